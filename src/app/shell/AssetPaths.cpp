/*
 * Builds picture paths from ids by putting the number into a fixed folder and name. Most functions
 * only format the text and don't look whether the picture exists. The ones that go through
 * pictureOr do look, and change to a default id when it doesn't.
 */
#include "app/shell/AssetPaths.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/io/Files.h"

namespace game::Common {
namespace {

// For arm icon 57 this gives "photo/itemIcon/57.png", or "photo/itemIcon/1.png" when that is
// absent. The fallback itself isn't looked up.
std::string pictureOr(std::string_view stem, int id, int fallbackId) {
    std::string path = fmt::format("{}{}.png", stem, id);
    return engine::files().exists(path) ? path : fmt::format("{}{}.png", stem, fallbackId);
}

}  // namespace

std::string getIconPathById(int iconId) {
    return fmt::format("photo/icon/normal/{}.png", iconId);
}

std::string getHugeIconPathById(int iconId) {
    return fmt::format("photo/imgs/normal/{}.png", iconId);
}

std::string getSmallIconPathById(int iconId) {
    return fmt::format("photo/smallicon/normal/{}.png", iconId);
}

std::string getPkIconById(int iconId) {
    return fmt::format("photo/pkicon/normal/{}.png", iconId);
}

std::string getCardNameIconById(int id, CardNameSize size) {
    // The folders stand in the order of CardNameSize, whose value is the index. A new size needs
    // its folder at the same place.
    static constexpr std::array kFolders = {"Json/cardTemplate/cardName", "photo/cardName", "photo/newAssets/cardname"};
    return fmt::format("{}/{}.png", kFolders[static_cast<size_t>(size)], id);
}

std::string getSmallIconBorderByQuality(int quality) {
    static constexpr std::array kBorders = {"border/s_greenkuang.png", "border/s_bluekuang.png",
                                            "border/s_purplekuang.png", "border/s_yellowkuang.png",
                                            "border/s_redkuang.png"};
    // Qualities count from 1, and those out of range take the nearest border: 0 gives the green
    // one, 9 the red one.
    return kBorders[std::clamp<int>(quality, 1, kBorders.size()) - 1];
}

std::string getQualityFrame(int quality) {
    return fmt::format("photo/newAssets/quality/frame{}.png", quality);
}

std::string getArmIconById(int icon) {
    return pictureOr("photo/itemIcon/", icon, 1);
}

std::string getMoneyIconByType(int moneyType) {
    return pictureOr("photo/moneyIcon/money", moneyType, 13);
}

std::string getDayBgByLevelId(int bgId) {
    return pictureOr("bg/baitian/", bgId, 0);
}

std::string getNightBgByLevelId(int bgId) {
    return pictureOr("bg/heiye/", bgId, 0);
}

std::optional<std::string> getFileName(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view extension = name.substr(dot + 1);
    // The characters are taken as unsigned because isalnum is undefined for negative values.
    const bool plain = std::ranges::all_of(extension, [](unsigned char c) { return std::isalnum(c) != 0; });
    // all_of is true for an empty extension, so "icon." needs its own test. "a/b.tar.gz" gives
    // "b.tar.gz", since only the part after the last dot is checked.
    return plain && !extension.empty() ? std::optional<std::string>(name) : std::nullopt;
}

}  // namespace game::Common
