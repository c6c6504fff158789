/*
 * Posts forms to the comment web service and turns its base64-coded JSON replies into events. The
 * three public requests differ in operation code and extra fields, and all go through
 * `httpRequest`, which adds the subject and whose callback joins the question to the decoded
 * answer. A reply that can't be decoded to a JSON object is dropped without an event. The barrage
 * switch is independent of all this and lives in the settings.
 */
#include "app/data/cards/CommentManager.h"

#include <nlohmann/json.hpp>

#include "app/data/login/PlayerRecord.h"
#include "config/Deployment.h"
#include "engine/base/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Settings.h"

namespace game {

using namespace engine;

namespace {

using nlohmann::json;

constexpr std::string_view kBarrageKey = "barrageConfig";
constexpr int kBarrageShown = 0;
constexpr int kBarrageHidden = 1;

constexpr char kAddOp[] = "1";
constexpr char kListOp[] = "2";
constexpr char kLikeOp[] = "3";

// The shared null outlives the call, so the returned reference is valid even for a missing field,
// and the converters below turn it into their empty result.
const json& fieldOf(const json& object, const char* name) {
    static const json kAbsent;
    const auto found = object.find(name);
    return found == object.end() ? kAbsent : *found;
}

/// The service writes some of its numbers as texts.
std::optional<int64_t> numberOf(const json& value) {
    // A fraction such as 3.0 is no integer here and gives nothing.
    if (value.is_number_integer()) return value.get<int64_t>();
    return value.is_string() ? parseInteger(value.get<std::string>()) : std::nullopt;
}

std::string textOf(const json& value) {
    if (value.is_number()) return value.dump();
    return value.is_string() ? value.get<std::string>() : std::string();
}

// `info` is an array only in some replies; anything else gives an empty list. An entry with
// missing fields stays in, with 0 or empty text in their place.
std::vector<Comment> dataWrap(const json& info) {
    std::vector<Comment> comments;
    if (!info.is_array()) return comments;
    for (const json& entry : info) {
        if (!entry.is_object()) continue;
        comments.push_back({.mid = numberOf(fieldOf(entry, "mid")).value_or(0),
                            .nickname = textOf(fieldOf(entry, "nickname")),
                            .message = textOf(fieldOf(entry, "message")),
                            .num = numberOf(fieldOf(entry, "num")).value_or(0)});
    }
    return comments;
}

std::optional<json> getResponseInfo(const HttpResponse& response) {
    const auto text = response.ok() ? decodeBase64(response.body) : std::nullopt;
    if (!text) return std::nullopt;
    // One comment with a broken character must not cost the whole list, as it would in the parser.
    json reply = json::parse(encodeUtf8(decodeUtf8(*text)), nullptr, false);
    // With exceptions turned off, a parse error yields a discarded value, which is no object and
    // so ends here too.
    if (!reply.is_object()) return std::nullopt;
    return reply;
}

}  // namespace

void CommentManager::addCommentReq(CommentSubject subject, const std::string& text) {
    httpRequest(
        EVENT::ADD_COMMENT, {subject},
        {{"opertype", kAddOp}, {"uin", std::to_string(record_.uin)}, {"message", text}, {"nickname", record_.name}});
}

void CommentManager::getAllCommentReq(CommentSubject subject) {
    httpRequest(EVENT::ALL_COMMENT, {subject}, {{"opertype", kListOp}});
}

void CommentManager::thumbUpReq(int64_t mid, CommentSubject subject) {
    httpRequest(EVENT::THUMB_UP, {subject, mid},
                {{"opertype", kLikeOp}, {"mid", std::to_string(mid)}, {"uin", std::to_string(record_.uin)}});
}

void CommentManager::httpRequest(Event<CommentReply> event, const CommentReply& asked, HttpForm form) {
    form.emplace_back("type", std::to_string(static_cast<int>(asked.subject.kind)));
    form.emplace_back("kid", std::to_string(asked.subject.id));
    std::erase_if(requests_, [](const Subscription& request) { return !request.isActive(); });
    // `asked` is captured by copy, because the caller's temporary is gone when the reply comes.
    requests_.push_back(http().post(deployment().commentUrl, form, [this, event, asked](const HttpResponse& response) {
        const auto object = getResponseInfo(response);
        if (!object) return;
        CommentReply reply = asked;
        reply.code = static_cast<int>(numberOf(fieldOf(*object, "code")).value_or(0));
        reply.comments = dataWrap(fieldOf(*object, "info"));
        // The same field is read both ways: 57 or "57" gives likes and no comments, an array gives
        // comments and no likes.
        reply.likes = numberOf(fieldOf(*object, "info"));
        dispatchEvent(event, reply);
    }));
}

bool CommentManager::isShowBarrage() {
    // Without a stored choice the barrage is shown.
    return settings().getInteger(kBarrageKey, kBarrageShown) == kBarrageShown;
}

void CommentManager::openBarrage() {
    settings().setInteger(kBarrageKey, kBarrageShown);
}

void CommentManager::closeBarrage() {
    settings().setInteger(kBarrageKey, kBarrageHidden);
}

}  // namespace game
