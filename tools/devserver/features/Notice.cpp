/*
 * Serves one fixed JSON page under the update path, holding two welcome texts, a one-line notice
 * and a longer one; the reply depends on neither the world nor the request.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "devserver/Registry.h"

namespace devserver {

namespace {

constexpr char kMoveNotice[] = "歡迎來到桃花戰旗！";
constexpr char kStaticNotice[] =
    "主公，歡迎來到桃花戰旗！\n"
    "\n"
    "一、每日簽到、七日活動與任務都有豐厚獎勵，記得領取。\n"
    "二、行動力每三分鐘恢復一點，每四小時還能免費領取一次。\n"
    "三、點擊左上角的主公資訊開啟設定，輸入禮包碼 PEACH2026 即可領取開服禮包。\n"
    "\n"
    "祝主公旗開得勝！";

WebReply notice(World&, const WebRequest&) {
    return {nlohmann::json{{"move_notice", kMoveNotice}, {"static_notice", kStaticNotice}}.dump()};
}

}  // namespace

void installNotice(Registry& on) {
    on.page("GET", fmt::format("{}GameNotice.txt", kUpdatePath), notice);
}

}  // namespace devserver
