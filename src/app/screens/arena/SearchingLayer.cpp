/*
 * Builds a dark cover with an animated globe and a blinking caption once, then shows it for a
 * second per search before it runs the caller's action.
 */
#include "app/screens/arena/SearchingLayer.h"

#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kShade{0, 0, 0, 150};
constexpr Vec2 kCaptionOffset{0, -150};
constexpr int kBlinksPerSecond = 3;
constexpr double kSearchTime = 1;

}  // namespace

SearchingLayer::SearchingLayer() : ColorLayer(kShade) {
    // Starts hidden, so it covers nothing until the first search.
    swallowAllTouches().hide();
    loadArmatureFile("effect/pvpSearch/diqiu.anim.json");
    add<Armature>("diqiu").play("diqiu").setPosition(screenCenter());
    add<Sprite>("Json/Pvp/souxunduishou.png")
        .setPosition(screenCenter() + kCaptionOffset)
        .runAction(act::forever(act::blink(1, kBlinksPerSecond)));
}

void SearchingLayer::search(Callback action) {
    // The action comes before the hide, so whatever it starts begins under the cover.
    show().runSequence({act::delay(kSearchTime), act::call(std::move(action)), act::hide()});
}

}  // namespace game
