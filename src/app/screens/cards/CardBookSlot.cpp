/*
 * Draws one place of the card book and reports taps on a collected card. The constructor derives
 * the state from the entry, and the state decides the rest: a placeholder for a number without a
 * card, a grey card for one not collected, a coloured card that listens for taps for one
 * collected. The touch handlers share `moved_`, which tells a tap from a drag.
 */
#include "app/screens/cards/CardBookSlot.h"

#include <cmath>

#include "app/screens/cards/BaseCardLayer.h"
#include "app/shell/AssetPaths.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Text.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kCardCenter{48, 157};
constexpr int kGodQuality = 6;
constexpr Vec2 kTapTolerance{30, 70};
constexpr double kTapLock = 0.1;

CardBookSlot::State stateOf(const std::optional<BookEntry>& entry) {
    using enum CardBookSlot::State;
    if (!entry) return CLOSE;
    return entry->isOpen ? CARD : OPEN;
}

}  // namespace

CardBookSlot::CardBookSlot(int number, std::optional<BookEntry> entry, std::function<void(int)> onPicked)
    : Node(kSize) {
    setName(formatText("Slot%d", number));
    const State state = stateOf(entry);
    // Padded to three digits: 7 becomes "No.007".
    add<Label>(formatText("No.%03d", number), TTF_FILE::BODY, 18)
        .setColor(Color::hex(state == State::CARD ? 0xe9c46a : 0x9a90a3))
        .setPosition({kCardCenter.x, 19});

    // CLOSE means that `entry` is empty, so this return must stay ahead of the lines that read
    // entry->id.
    if (state == State::CLOSE) {
        add<Sprite>("Json/CardBook/zanweikaifang.png").setName("Placeholder").setPosition(kCardCenter);
        return;
    }
    if (const auto* kind = db::cardDef.require(entry->id)) drawCard(*kind, state);
    if (state == State::CARD) {
        setTag(entry->id);
        // The id and the callback are captured by value, since both parameters are gone when a tap
        // comes.
        listenForTaps([onPicked = std::move(onPicked), id = entry->id] { onPicked(id); });
    }
}

void CardBookSlot::drawCard(const db::CardDef& kind, State state) {
    const Grey grey = state == State::CARD ? Grey::None : Grey::Dim;
    const auto addLayer = [&](std::string_view path) -> Node& {
        return add<Sprite>(path).setGrey(grey).setPosition(kCardCenter);
    };
    // Added from back to front: background, art, shade, frame, then the name, which lies over the
    // shade.
    addLayer(CardPictures::slimBackground(kind.quality));
    addLayer(Common::getPkIconById(kind.icon)).setName("Art");
    addLayer("Json/CardBook/nameShade.png").setY(62);
    Node& frame = addLayer(CardPictures::slimFrame(kind.quality)).setName("Frame");
    addLayer(Common::getCardNameIconById(kind.groupid)).setY(58);

    const Size size = frame.size();
    if (state == State::CARD && kind.quality == kGodQuality) {
        loadArmatureFile("effect/shenka/shenka.anim.json");
        // The frame's own picture becomes invisible, but the node stays as the parent of the
        // animation and of the badges below.
        frame.setOpacity(0).add<Armature>("shenka").play("Animation1").setPosition(size.center() + Vec2{-1, 2});
    }
    // The badges sit in the frame's upper corners, 18 in from the sides and 17 down, measured from
    // the frame's real size.
    frame.add<Sprite>(CardPictures::gradeBadge(kind.grade)).setScale(0.8f).setPosition({18, size.height - 17});
    frame.add<Sprite>(formatText("Json/cardTemplate/career/career_%d.png", kind.career))
        .setPosition({size.width - 18, size.height - 17});
}

// The slot only watches the touch, so that the pages can be turned from anywhere.
void CardBookSlot::listenForTaps(Callback onTapped) {
    listenToTouches({
        .began =
            [this](const Touch& touch) {
                moved_ = false;
                // A touch that starts outside the slot is declined, so its later moves don't reach
                // these handlers.
                return hitTest(touch.position) ? TouchClaim::Watch : TouchClaim::Decline;
            },
        .moved =
            [this](const Touch& touch) {
                const Vec2 way = touch.position - touch.start;
                // Once set, the flag holds until the next touch begins: a finger that strays 31
                // sideways and comes back picks nothing, while one that drifts 60 up or down still
                // counts as a tap.
                if (std::abs(way.x) > kTapTolerance.x || std::abs(way.y) > kTapTolerance.y) moved_ = true;
            },
        .ended =
            [this, onTapped = std::move(onTapped)](const Touch& touch) {
                // The finger must also be lifted inside the slot.
                if (moved_ || !hitTest(touch.position)) return;
                // The lock comes before the callback, so it is already in force while the card is
                // being opened.
                lockTouchFor(kTapLock);
                onTapped();
            },
        .cancelled = {},
    });
}

}  // namespace game
