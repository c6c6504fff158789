#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/Model.h"
#include "engine/io/Http.h"

namespace game {

enum class CommentKind { Card = 1, Section = 2 };

/// What comments are about: a key of `cardDef` or of `sectionDef`.
struct CommentSubject {
    CommentKind kind;
    int id;

    bool operator==(const CommentSubject&) const = default;
};

/// Another player's words: valid UTF-8, but never to be used as a pattern.
struct Comment {
    int64_t mid = 0;
    std::string nickname;
    std::string message;
    int64_t num = 0;  ///< likes
};

/// A reply of the comment service, with what it was asked, since replies come late and in any order.
struct CommentReply {
    static constexpr int kSuccess = 100;
    static constexpr int kBadParameter = 101;
    static constexpr int kAlreadyDone = 102;

    CommentSubject subject;
    int64_t mid = 0;  ///< the comment that was liked
    int code = 0;
    std::vector<Comment> comments;  ///< after listing and adding
    std::optional<int64_t> likes;   ///< after liking
};

/// The client of the comment service, which is a web service of its own. A request that fails causes no event.
class CommentManager : public engine::EventSource {
public:
    struct EVENT {
        static constexpr engine::Event<CommentReply> ADD_COMMENT{"ADD_COMMENT"};
        static constexpr engine::Event<CommentReply> ALL_COMMENT{"ALL_COMMENT"};
        static constexpr engine::Event<CommentReply> THUMB_UP{"THUMB_UP"};
    };

    explicit CommentManager(const PlayerRecord& record) : record_(record) {}

    void addCommentReq(CommentSubject subject, const std::string& text);
    void getAllCommentReq(CommentSubject subject);
    void thumbUpReq(int64_t mid, CommentSubject subject);

    /// Whether comments fly across the screen. The choice outlives the login.
    static bool isShowBarrage();
    static void openBarrage();
    static void closeBarrage();

private:
    void httpRequest(engine::Event<CommentReply> event, const CommentReply& asked, engine::HttpForm form);

    const PlayerRecord& record_;
    std::vector<engine::Subscription> requests_;
};

}  // namespace game
