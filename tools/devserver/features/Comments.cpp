/*
 * Serves comments on cards and sections through one web page, whose `opertype` field chooses
 * between adding, listing and liking. The comments of all subjects share one list in the shared
 * state, which `World::serve` commits after the page returns. Replies are JSON in base64, and a
 * refusal shows in its `code`, not in the HTTP status.
 */
#include <nlohmann/json.hpp>
#include <ranges>

#include "devserver/Registry.h"
#include "devserver/World.h"
#include "devserver/state/comments.pb.h"
#include "engine/base/Text.h"
#include "engine/io/Digest.h"

namespace devserver {

namespace {

using nlohmann::json;

// Compared with the number in the request, so the order matters: list is 2 and like is 3.
enum Operation { kAdd = 1, kList, kLike };
enum Kind { kCard = 1, kSection };
enum Code { kSuccess = 100, kBadParameter, kAlreadyDone };

constexpr size_t kMaxMessageCharacters = 60;
constexpr size_t kMaxNicknameCharacters = 12;
constexpr size_t kMaxListed = 50;

constexpr struct {
    Kind kind;
    int subject;
    const char* nickname;
    const char* message;
} kFirstComments[] = {
    {kCard, 492, "常山舊友", "七進七出，開局選她準沒錯！"},   {kCard, 492, "白馬義從", "銀槍一出，誰與爭鋒。"},
    {kCard, 492, "江州小吏", "記得留著進化，後期一樣能打。"}, {kCard, 493, "江東弓手", "追擊階段就靠郡主收尾了。"},
    {kCard, 494, "合肥守卒", "八百破十萬，名不虛傳。"},       {kSection, 11, "涿郡屠戶", "第一關放心打，輸不了的。"},
    {kSection, 11, "織蓆少年", "受傷了記得先去治療。"},       {kSection, 34, "下邳漁翁", "呂布好痛，多帶一位守護。"},
    {kSection, 34, "轅門看客", "追擊別省，差一點血最可惜。"},
};

struct Subject {
    int64_t kind;
    int64_t id;

    bool has(const state::Comment& comment) const { return comment.kind() == kind && comment.subject() == id; }
};

/// Also mends invalid UTF-8, which JSON cannot carry.
std::string clipped(const std::string& text, size_t characters) {
    // Cuts between characters, not bytes: 60 Chinese characters may take 180 bytes.
    return engine::encodeUtf8(engine::decodeUtf8(text).substr(0, characters));
}

void append(state::Comments& comments, Subject subject, int64_t author, const std::string& nickname,
            const std::string& message) {
    state::Comment& comment = *comments.add_all();
    // The mid is the comment's place in the list, counted from 1, and `like` finds it again at mid
    // - 1. Removing or reordering comments would break that.
    comment.set_mid(comments.all_size());
    comment.set_kind(static_cast<int>(subject.kind));
    comment.set_subject(subject.id);
    comment.set_author(author);
    comment.set_nickname(clipped(nickname, kMaxNicknameCharacters));
    comment.set_message(clipped(message, kMaxMessageCharacters));
}

WebReply reply(Code code, const json& info = "") {
    return {engine::encodeBase64(json{{"code", code}, {"info", info}}.dump()), "text/plain"};
}

/// Newest first.
WebReply list(const state::Comments& comments, Subject subject) {
    json entries = json::array();
    for (const state::Comment& comment : comments.all() | std::views::reverse) {
        // The limit counts comments on this subject alone, so those on others do not use it up.
        if (!subject.has(comment) || entries.size() == kMaxListed) continue;
        entries.push_back({{"mid", comment.mid()},
                           {"nickname", comment.nickname()},
                           {"message", comment.message()},
                           {"num", comment.liked_by_size()}});
    }
    // With nothing to list, `info` is an empty string and not an empty array.
    return entries.empty() ? reply(kSuccess) : reply(kSuccess, entries);
}

WebReply add(state::Comments& comments, Subject subject, int64_t uin, const WebRequest& request) {
    if (request.field("message").empty()) return reply(kBadParameter);
    // One comment per uin on each subject; a second is refused, not put in place of the first.
    const auto own = [&](const state::Comment& comment) { return subject.has(comment) && comment.author() == uin; };
    if (std::ranges::any_of(comments.all(), own)) return reply(kAlreadyDone);
    append(comments, subject, uin, request.field("nickname"), request.field("message"));
    return list(comments, subject);
}

WebReply like(state::Comments& comments, Subject subject, int64_t uin, int64_t mid) {
    if (mid < 1 || mid > comments.all_size()) return reply(kBadParameter);
    state::Comment& comment = *comments.mutable_all(static_cast<int>(mid - 1));
    // The mid is valid across the whole list, so it could belong to another card or section.
    if (!subject.has(comment)) return reply(kBadParameter);
    if (contains(comment.liked_by(), uin)) return reply(kAlreadyDone);
    comment.add_liked_by(uin);
    return reply(kSuccess, comment.liked_by_size());
}

WebReply serveComments(World& world, const WebRequest& request) {
    auto& comments = world.shared().get<state::Comments>();
    // Happens once, as the list is not empty afterwards. Author 0 matches no player, since adding
    // needs a uin above 0.
    if (comments.all().empty()) {
        for (const auto& first : kFirstComments) {
            append(comments, {first.kind, first.subject}, 0, first.nickname, first.message);
        }
    }
    // A field that is absent or no number becomes 0, which is no valid kind, subject, operation,
    // uin or mid, so the checks below need no case of their own for it.
    const auto number = [&](const char* name) { return engine::parseInteger(request.field(name)).value_or(0); };
    const Subject subject{number("type"), number("kid")};
    const int64_t operation = number("opertype");
    const int64_t uin = number("uin");
    if ((subject.kind != kCard && subject.kind != kSection) || subject.id <= 0) return reply(kBadParameter);
    if (operation == kList) return list(comments, subject);
    if (operation == kAdd && uin > 0) return add(comments, subject, uin, request);
    if (operation == kLike && uin > 0) return like(comments, subject, uin, number("mid"));
    return reply(kBadParameter);
}

}  // namespace

void installComments(Registry& on) {
    on.page("POST", "/message/message.php", serveComments);
}

}  // namespace devserver
