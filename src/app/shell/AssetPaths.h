#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Turns card, item, arm and money ids into the paths of their pictures.
namespace game::Common {

std::string getIconPathById(int iconId);
std::string getHugeIconPathById(int iconId);
std::string getSmallIconPathById(int iconId);
std::string getPkIconById(int iconId);
std::string getSmallIconBorderByQuality(int quality);
std::string getQualityFrame(int quality);

/// The sizes in which a card's name is drawn: a plate on card tiles and in battle, a label on result and reward
/// tiles, and a gold title on the growth, book and showcase screens.
enum class CardNameSize { Plate, Label, Title };
/// A card's name picture, by card id or group id. A monster's name has only the plate.
std::string getCardNameIconById(int id, CardNameSize size = CardNameSize::Plate);

/// These four fall back to a default picture when the id has none.
std::string getArmIconById(int icon);
std::string getMoneyIconByType(int moneyType);
std::string getDayBgByLevelId(int bgId);
std::string getNightBgByLevelId(int bgId);

/// The last part of the path, when it has an extension.
std::optional<std::string> getFileName(std::string_view path);

}  // namespace game::Common
