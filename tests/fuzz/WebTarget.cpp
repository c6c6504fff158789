// Hostile replies of the web services that the client reads: the game notice, the gift codes, the three kinds of
// comment request, the pages of the web view and the update list. The updates target plays the list and its files
// through the whole updater.
//
// The first byte chooses the request. The second shapes the reply: its low three bits the status, its bit 3 a break
// of the connection after the body, its bits 4 and 5 the size of the pieces in which the body arrives. The rest is
// the body.

#include <utf8.h>

#include <array>

#include "Target.h"
#include "app/data/cards/CommentManager.h"
#include "app/data/hub/GiftCodeService.h"
#include "app/data/login/CustomerData.h"
#include "app/data/login/NoticeDownload.h"
#include "app/data/login/PlayerRecord.h"
#include "config/Deployment.h"
#include "config/Message.h"
#include "engine/base/Text.h"
#include "engine/host/TextWebView.h"
#include "engine/io/Digest.h"
#include "support/Sandbox.h"
#include "update/launcher/FileList.h"

namespace fuzz {

using namespace engine;

namespace {

enum class Kind : uint8_t { Notice, GiftCode, Comments, AddComment, Like, Page, UpdateList, Count };

constexpr std::array kStatuses{200, 200, 404, 500, 302, 204, 0, 999};
constexpr std::array<size_t, 4> kPieceSizes{0, 1, 7, 4096};
constexpr uint8_t kStatusBits = 0x07;
constexpr uint8_t kCutOffBit = 0x08;
constexpr int kPieceShift = 4;
constexpr double kReplyTime = 0.1;

void requireValidText(const std::string& text, const char* what) {
    require(utf8::is_valid(text.begin(), text.end()), std::string(what) + " is no valid UTF-8");
}

/// Makes the request of that kind, so that the reply lands in the real handler.
std::vector<engine::Subscription> ask(Kind kind, game::CommentManager& comments, game::GiftCodeService& giftCodes) {
    using game::CommentKind;
    std::vector<engine::Subscription> kept;
    const auto checkComments = [](const game::CommentReply& reply) {
        for (const game::Comment& comment : reply.comments) {
            requireValidText(comment.nickname, "a nickname");
            requireValidText(comment.message, "a comment");
        }
    };
    switch (kind) {
        case Kind::Notice: kept.push_back(game::downloadGameNotice()); break;
        case Kind::GiftCode: giftCodes.redeem(77, "PEACH2026", [](const game::GiftCodeService::Answer&) {}); break;
        case Kind::Comments:
            kept.push_back(comments.addEventListener(game::CommentManager::EVENT::ALL_COMMENT, checkComments));
            comments.getAllCommentReq({CommentKind::Card, 1});
            break;
        case Kind::AddComment:
            kept.push_back(comments.addEventListener(game::CommentManager::EVENT::ADD_COMMENT, checkComments));
            comments.addCommentReq({CommentKind::Section, 101}, "好");
            break;
        case Kind::Like:
            kept.push_back(comments.addEventListener(game::CommentManager::EVENT::THUMB_UP, checkComments));
            comments.thumbUpReq(5, {CommentKind::Card, 1});
            break;
        case Kind::Page:
        case Kind::UpdateList:
        case Kind::Count: break;
    }
    return kept;
}

std::string input(uint8_t kind, uint8_t shape, std::string_view body) {
    return std::string{static_cast<char>(kind), static_cast<char>(shape)} + std::string(body);
}

}  // namespace

std::vector<std::string> seeds() {
    const std::string comments =
        R"({"code":100,"info":[{"mid":"5","nickname":"劉備","message":"好卡","num":3},{"mid":6,"nickname":"x",)"
        R"("message":12,"num":"7"}]})";
    return {
        input(0, 0, R"({"move_notice":"今日維護","static_notice":"歡迎來到桃花戰旗"})"),
        input(1, 0, R"({"flg":true,"info":"兌換成功"})"),
        input(1, 2, "<html>not found</html>"),
        input(2, 0x10, engine::encodeBase64(comments)),
        input(3, 0, engine::encodeBase64(R"({"code":102,"info":[]})")),
        input(4, 0x20, engine::encodeBase64(R"({"code":100,"info":"8"})")),
        input(5, 0, "<html><head><style>p{}</style></head><body><p>活動&amp;獎勵</p><br>第二行&nbsp;</body></html>"),
        input(5, 0x0b, "<p>cut"),
        input(6, 0,
              R"(return { appVersion = 1, version = "v2", dirPaths = { {name = "res"} }, fileInfoList = { )"
              R"({name = "res/a.zip", code = "0cc175b9c0f1b6a831c399e269772661", size = 1, )"
              R"(needUnCompressDir = "true"}, {name = 'b', size = -1e3}, } })"),
    };
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz;
    if (size < 2) return 0;
    const auto kind = static_cast<Kind>(data[0] % static_cast<uint8_t>(Kind::Count));
    const std::string_view body(reinterpret_cast<const char*>(data) + 2, size - 2);
    WebReply reply{.status = kStatuses[data[1] & kStatusBits],
                   .body = std::string(body),
                   .pieceSize = kPieceSizes[(data[1] >> kPieceShift) & 3],
                   .cutOff = (data[1] & kCutOffBit) != 0};

    // These two read only a whole reply with status 200.
    const bool whole = reply.status == 200 && !reply.cutOff;
    if (kind == Kind::Page) {
        if (whole) engine::visibleTextOf(reply.body);
        return 0;
    }
    if (kind == Kind::UpdateList) {
        if (whole) launcher::FileList::parse(reply.body);
        return 0;
    }

    Sandbox sandbox;
    game::Deployment deployed;
    game::GAME_NOTICE = {};
    game::PlayerRecord record;
    record.uin = 77;
    record.name = "Liu";
    game::CustomerData customer{.uin = 77, .regionId = 9, .worldId = 1};
    game::GiftCodeService giftCodes(customer);
    game::CommentManager comments(record);

    const auto kept = ask(kind, comments, giftCodes);
    require(sandbox.web().answerNext(std::move(reply)), "no request was made");
    sandbox.advance(kReplyTime);
    return 0;
}
