#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

/// The exploration with a boss's event first, on a screen of that height.
class EventSpeakers : public HeightPlayTest {
protected:
    EventSpeakers() {
        play(
            "server state Explore info { TsNum: 65 MaxGird: 7 SeekOne { EventID: 12 } SeekOne { EventID: 50 } "
            "SeekOne { EventID: 41 } SeekOne { EventID: 31 } SeekOne { EventID: 60 SectionID: 6011 } }\n"
            "login veteran\ntap Button_Fight\ntap Button_Explore\nsee eventLabel\nwait 1");
    }

    void expectOnScreen(std::string_view speaker) {
        const Rect box = widget(speaker).worldBox();
        EXPECT_GE(box.left(), 0) << speaker;
        EXPECT_LE(box.right(), screenSize().width) << speaker;
        EXPECT_GT(box.size.width, 400) << speaker;
        // Over the aside a speaker reaches up to the event row and leaves its tab to be seen.
        EXPECT_LE(box.top(), widget("showBtn").worldBox().bottom() + 0.5f) << speaker;
    }

    void expectOffScreen(std::string_view speaker) {
        const Rect box = harness.scene().get(speaker).worldBox();
        EXPECT_GT(box.size.width, 0) << speaker;
        EXPECT_TRUE(box.right() <= 0.5f || box.left() >= screenSize().width - 0.5f)
            << speaker << " lies at " << box.left() << ".." << box.right();
    }
};

// The card that speaks for the team, and the boss who answers, stand whole on the screen once they have come in.
TEST_P(EventSpeakers, StandWholeOnTheScreen) {
    play("tap event_1/eventIcon\nsee roleAside\nwait 0.5");
    expectOnScreen("roleImg");
    play("tap maskLayer\nsee bossAside\nwait 0.5");
    expectOnScreen("bossImg");
}

// A speaker who is not speaking waits wholly off the screen, whatever the size of the portrait: here one drawn a
// quarter wider than its frame.
TEST_P(EventSpeakers, HiddenSpeakersLieOffTheScreen) {
    harness.scene().get("roleImg").setScale(1.25f);
    harness.scene().get("bossImg").setScale(1.25f);
    play("tap event_1/eventIcon\nsee roleAside\nwait 0.5");
    expectOffScreen("bossImg");
    play("tap maskLayer\nsee bossAside\nwait 0.5\ntap maskLayer\nsee cancelBtn\ntap cancelBtn\nwait 0.5");
    expectOffScreen("roleImg");
    expectOffScreen("bossImg");
}

INSTANTIATE_TEST_SUITE_P(Heights, EventSpeakers, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
