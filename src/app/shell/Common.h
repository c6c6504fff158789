#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {
class Armature;
}

namespace game {

namespace TTF_COLOR {
inline constexpr engine::Color BROWN{138, 65, 44, 255};
}

/// The battle's timings, in seconds.
struct AttackTimes {
    double attackTime = 1.2;
    double hitCardTime = 1.2;
    double huixinTime = 1.4;
    double huixinTotalTime = 4.5;
    double normalTotalTime = 4;
    double shakeTime = 1.2;
    double zhenjianTotalTime = 10;
};

/// Turns ids into asset paths.
namespace Common {

std::string getIconPathById(int iconId);
std::string getHugeIconPathById(int iconId);
std::string getSmallIconPathById(int iconId);
std::string getPkIconById(int iconId);
/// The plain name picture, by card id or group id; the gold title is `CardPictures::title`.
std::string getCardNameIconById(int id);
std::string getSmallIconBorderByQuality(int quality);
std::string getQualityFrame(int quality);

/// These four fall back to a default picture when the id has none.
std::string getArmIconById(int icon);
std::string getMoneyIconByType(int moneyType);
std::string getDayBgByLevelId(int bgId);
std::string getNightBgByLevelId(int bgId);

/// The last part of the path, when it has an extension.
std::optional<std::string> getFileName(std::string_view path);

/// Its animation file must be loaded.
std::unique_ptr<engine::Armature> createGameArmature(std::string_view name, engine::Vec2 position = {},
                                                     float scale = 2);
const AttackTimes& getAttackTimeManage();

}  // namespace Common
}  // namespace game
