/*
 * Checks how a gift code reply is parsed: a JSON object always yields an answer, with defaults for
 * fields of the wrong type, and other bodies yield none.
 */
#include "app/data/hub/GiftCodeService.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GiftCodeService, OnlyAJsonTrueAcceptsAndOnlyATextInforms) {
    const struct {
        const char* body;
        bool accepted;
        const char* info;
    } cases[] = {
        {R"({"flg": true, "info": "ok"})", true, "ok"},
        {R"({"flg": false, "info": "100%s"})", false, "100%s"},
        {R"({"flg": 1, "info": 7})", false, ""},
        {R"({"flg": "true"})", false, ""},
        {"{}", false, ""},
    };
    for (const auto& [body, accepted, info] : cases) {
        const auto answer = GiftCodeService::parseReply(body);
        ASSERT_TRUE(answer) << body;
        EXPECT_EQ(answer->accepted, accepted) << body;
        EXPECT_EQ(answer->info, info) << body;
    }
    for (const char* body : {"", "<html>", "[true]"}) EXPECT_FALSE(GiftCodeService::parseReply(body)) << body;
}

}  // namespace
}  // namespace game
