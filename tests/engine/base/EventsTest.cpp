/*
 * Tests event dispatch and weak handles, above all what happens when listeners, sources or targets
 * go away at awkward moments. A listener stays registered while the Subscription returned for it
 * lives, so the tests hold each handle in a variable and end it by scope, by cancel or with the
 * source.
 */
#include <gmock/gmock.h>

#include "engine/base/EventSource.h"
#include "engine/base/Log.h"
#include "engine/base/Weak.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Event<int> kScore{"updateScore"};

TEST(Events, MatchByNameInAnyCaseAndEndWithTheirHandle) {
    EventSource source;
    std::vector<int> heard;
    {
        const auto listener = source.addEventListener(kScore, [&](int score) { heard.push_back(score); });
        source.dispatchEvent(Event<int>{"UPDATESCORE"}, 1);
        source.dispatchEvent(Event<int>{"other"}, 2);
    }
    source.dispatchEvent(kScore, 3);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(source.listenerCount(), 0u);
}

TEST(Events, ADispatchSkipsListenersAddedOrRemovedMeanwhile) {
    EventSource source;
    std::string heard;
    Subscription first, second, late;
    first = source.addEventListener(kScore, [&] {
        // The callback goes on after cancelling itself, so what it captured has to stay alive
        // until it returns.
        first.cancel();
        second.cancel();
        late = source.addEventListener(kScore, [&] { heard += "late "; });
        heard += "first ";
    });
    second = source.addEventListener(kScore, [&] { heard += "second "; });
    source.dispatchEvent(kScore, 0);
    EXPECT_EQ(heard, "first ");
    // Now only late is registered: first and second were cancelled during the first dispatch,
    // which also passed over late.
    source.dispatchEvent(kScore, 0);
    EXPECT_EQ(heard, "first late ");
}

TEST(Events, AListenerMayDestroyTheSource) {
    auto source = std::make_unique<EventSource>();
    // The source is gone when this callback returns, so the dispatch may not touch it again, nor
    // call next.
    const auto destroyer = source->addEventListener(kScore, [&] { source.reset(); });
    const auto next = source->addEventListener(kScore, [] { ADD_FAILURE(); });
    source->dispatchEvent(kScore, 0);
    EXPECT_FALSE(next.isActive());
}

TEST(Events, AnErrorIsPrintedAndTheOthersStillHear) {
    std::string printed;
    // Only the last message is kept, which is enough for the single error thrown here.
    const auto log = redirectLog([&](LogKind, std::string_view text) { printed = text; });
    EventSource source;
    bool heard = false;
    const auto faulty = source.addEventListener(kScore, [] { throw std::runtime_error("no such card"); });
    const auto sound = source.addEventListener(kScore, [&] { heard = true; });
    source.dispatchEvent(kScore, 0);
    EXPECT_TRUE(heard);
    EXPECT_THAT(printed, HasSubstr("no such card\n\n"));
    // The report is framed by 40 dashes at its start and its end.
    EXPECT_TRUE(printed.starts_with(std::string(40, '-')) && printed.ends_with(std::string(40, '-')));
}

TEST(WeakHandles, TurnNullWithTheirTarget) {
    struct Thing final : Tracked {};
    auto thing = std::make_unique<Thing>();
    const Weak<Thing> handle = thing.get();
    int calls = 0;
    // The wrapped callback can be called after its target has gone and then does nothing, so the
    // second call leaves the count at 1.
    const auto callback = thing->ifAlive([&] { ++calls; });
    callback();
    EXPECT_EQ(handle.get(), thing.get());
    thing.reset();
    callback();
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
