/*
 * Fetches the comments on one subject and sends each across the screen as a label of its own. On
 * entering, the layer subscribes and then asks; playBarrage() filters the replies, creates the
 * labels and hands them to launch(). Each label gets its own seeded random source, which decides
 * its height, size, colour, delay and speed. A label removes itself once its flight is over.
 */
#include "app/screens/cards/BarrageLayer.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kFont = "黑体";
constexpr size_t kSeedDigits = 8;
constexpr int kLowestTop = 100;
constexpr int kTopMargin = 200;

/// The last digits of the product, backwards: they differ most from one bullet and one second to the next.
uint64_t seedFor(int64_t position) {
    // With a time of 1700000123 and position 3 the product is 5100000369; reversed and cut to
    // eight digits it gives the seed 96300000.
    std::string digits = std::to_string(deviceTime() * position);
    std::ranges::reverse(digits);
    return parseInteger(digits.substr(0, kSeedDigits)).value_or(0);
}

bool isDark(Color color) {
    // Weighted brightness: pure red gives 76.5 and counts as dark, pure green gives 150.45 and
    // does not.
    return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b < 110;
}

void launch(Label& bullet, Random random) {
    const Size screen = screenSize();
    const auto channel = [&] { return static_cast<uint8_t>(random.between(1, 255)); };
    bullet.setPosition({screen.width, random.between(kLowestTop, static_cast<int>(screen.height) - kTopMargin)});
    bullet.setFontSize(random.between(30, 55));
    const Color ink{channel(), channel(), channel()};
    bullet.setOutline(isDark(ink) ? Color::white() : Color::black(), 1.5f).setColor(ink);

    // The bullet's width is read below, after the font size is set, so the flight carries the
    // whole text past the left edge before it is removed.
    const int wait = random.between(1, 10);
    const int flight = random.between(8, 15);
    // The comments drift by on their own, at the ambient pace.
    bullet.runAction(act::ambient(act::sequence(
        {act::delay(wait), act::moveBy(flight, {-(screen.width + bullet.size().width), 0}), act::removeSelf()})));
}

}  // namespace

void BarrageLayer::onEnter() {
    CommentManager& comments = mainPlayer().getCommentManager();
    // Subscribed before the request goes out, so that the answer finds a listener.
    whileEntered(comments.addEventListener(CommentManager::EVENT::ALL_COMMENT,
                                           [this](const CommentReply& reply) { playBarrage(reply); }));
    comments.getAllCommentReq(subject_);
}

void BarrageLayer::playBarrage(const CommentReply& reply) {
    if (reply.subject != subject_ || reply.code != CommentReply::kSuccess) return;
    // The flag is spent only when the comments are really shown; a reply that comes while they are
    // switched off leaves it set.
    if (!showOnce_ || !CommentManager::isShowBarrage()) return;
    showOnce_ = false;

    std::vector<Label*> barrages;
    barrages.reserve(reply.comments.size());
    for (const Comment& comment : reply.comments) barrages.push_back(&createBarrage(comment.message));
    showAllBarrages(barrages);
}

Label& BarrageLayer::createBarrage(std::string_view text) {
    Label& bullet = add<Label>("", kFont, 20).setForeignText(text);
    bullet.setName("Barrage").setAnchor({0, 1});
    return bullet;
}

void BarrageLayer::showAllBarrages(const std::vector<Label*>& barrages) {
    int64_t position = 0;
    // Positions start at 1, since 0 would make the product in seedFor() zero whatever the time.
    for (Label* bullet : barrages) launch(*bullet, Random(seedFor(++position)));
}

}  // namespace game
