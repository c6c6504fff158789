#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace {

nlohmann::json readJson(const std::string& path) {
    std::ifstream file(std::string(CONTENT_DIR) + "/" + path);
    return nlohmann::json::parse(file, nullptr, true, true);
}

// The month card's night sky is baked as tall as the card's picture ever grows: its height at 960 and the most that
// it gains on a taller screen.
TEST(ContentSizes, TheMonthCardsSkyIsAsTallAsItsPictureGrows) {
    const nlohmann::json layout = readJson("layouts/Json/GiftLayer/MonthCardGift.json");
    std::smatch most;
    const std::string tall = layout["values"]["tall"];
    ASSERT_TRUE(std::regex_search(tall, most, std::regex(R"(^min\((\d+),)"))) << tall;
    const nlohmann::json picture = layout["children"][0]["children"][0]["children"][0];
    ASSERT_EQ(picture["name"], "CardPicture");
    std::smatch least;
    const std::string height = picture["size"][1];
    ASSERT_TRUE(std::regex_search(height, least, std::regex(R"(^(\d+)\+\{tall\}$)"))) << height;

    int sky = 0;
    for (const auto& entry : readJson("art/shop/manifest.json")) {
        if (entry.value("path", "") == "Json/GiftLayer/monthCard/sky.png") sky = entry["size"][1];
    }
    EXPECT_EQ(sky, std::stoi(least[1]) + std::stoi(most[1]));
}

// A venture row's scheme shrinks to the room that the row leaves it by the height that its picture is baked.
TEST(ContentSizes, TheVentureSchemeShrinksByItsBakedHeight) {
    const nlohmann::json detail = readJson("styles/explore.json")["ventureDetail"];
    const nlohmann::json scheme = detail["children"][0];
    ASSERT_EQ(scheme["name"], "scheme");
    std::smatch height;
    const std::string scale = scheme["scale"];
    ASSERT_TRUE(std::regex_search(scale, height, std::regex(R"(\)/(\d+)\)$)"))) << scale;

    int baked = 0;
    for (const auto& entry : readJson("art/explore/manifest.json")) {
        if (entry.value("path", "") == "photo/ventureIcon/scheme_{{n}}.png") baked = entry["size"][1];
    }
    EXPECT_EQ(baked, std::stoi(height[1]));
}

}  // namespace
