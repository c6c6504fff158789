/*
 * Pins MD5 and Base64 to known results, with Base64 checked in both directions.
 */
#include "engine/io/Digest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Digest, Md5KeepsLeadingZeros) {
    // This digest starts with a zero digit, which printing without padding would drop.
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Digest, Base64KeepsTheLengthAndRefusesJunk) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xfb\xff\0", 3), "+/8A"}};
    for (const auto& [data, text] : cases) {
        EXPECT_EQ(encodeBase64(data), text);
        EXPECT_EQ(decodeBase64(text), data);
    }
    // White space between groups is skipped, whereas data after the padding, as in "Zg==Zg=="
    // below, is refused.
    EXPECT_EQ(decodeBase64(" Zm9v\r\nZg==\n"), "foof");
    for (const char* junk : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9!"}) EXPECT_FALSE(decodeBase64(junk)) << junk;
}

}  // namespace
}  // namespace engine
