/*
 * Plays numbered frames from an effect sheet as an endless loop. Each concrete type passes one
 * Film, a plain set of data, to the shared constructor, which loads the sheet, shows the still
 * frame and then starts the loop.
 */
#include "app/shell/widgets/FlashSprite.h"
#include "config/Assets.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Picture.h"

namespace game {

using namespace engine;

struct FlashSprite::Film {
    std::string_view sheet;
    std::string_view framePattern;
    int stillFrame;
    int firstFrame;
    int lastFrame;
    double loopTime;
    float scale = 1;
    double pause = 0;
};

FlashSprite::FlashSprite(const Film& film) {
    loadSpriteSheet(film.sheet);
    setFrame(formatText(film.framePattern, film.stillFrame)).setScale(film.scale);
    std::vector<std::string> frames;
    for (int n = film.firstFrame; n <= film.lastFrame; ++n) frames.push_back(formatText(film.framePattern, n));
    // Needs at least one frame, as the count is the divisor. Diamond's frames 1 to 68 share 3
    // seconds, about 0.044 each.
    const double frameTime = film.loopTime / frames.size();
    runAction(act::forever(act::sequence({act::delay(film.pause), act::animate(std::move(frames), frameTime)})));
}

Diamond::Diamond() : FlashSprite({GAME_DIA_DATA_FILENAME, "effect_gem1_%03d.png", 0, 1, 68, 3, 0.7f}) {}

Gold::Gold() : FlashSprite({GAME_MONEY_DATA_FILENAME, "effect_coin_%03d.png", 0, 0, 67, 3, 0.7f}) {}

Shuijing::Shuijing() : FlashSprite({GAME_SHUIJING_DATA_FILENAME, "effect_shining%04d.png", 0, 1, 46, 3}) {}

Spark::Spark() : FlashSprite({GAME_SPARK_DATA_FILENAME, "effect_coin_without_coin_%03d.png", 0, 0, 67, 1, 5}) {}

// Each round waits 1 second and then plays 14 frames in 1 second; the still frame, 14, is also the
// last one.
Star::Star() : FlashSprite({GAME_STAR_DATA_FILENAME, "star%d.png", 14, 1, 14, 1, 1, 1}) {}

}  // namespace game
