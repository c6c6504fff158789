/*
 * Runs real HTTP requests against a small server on the loopback address, which answers with
 * whatever reply the test has set. A test calls replyWith, starts a request through the comment
 * manager or the login flow, and waits for it with finishRequests or lastForm before it looks at
 * the result. The server works on its own thread, so the reply and the recorded form are shared
 * under a mutex.
 */
#include <httplib.h>

#include <thread>

#include "app/data/cards/CommentManager.h"
#include "app/data/login/MainPlayer.h"
#include "config/Message.h"
#include "engine/io/Digest.h"
#include "support/net/LoggedInTest.h"

namespace game {

using namespace engine;

namespace {

using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr CommentSubject kCard{CommentKind::Card, 5};

/// The notice and the comments, against a web server that gives one canned reply.
class WebServicesTest : public LoggedInTest {
protected:
    WebServicesTest() {
        const auto respond = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            form_ = request.params;
            response.status = status_;
            response.set_content(body_, "text/plain");
        };
        server_.Post("/message/message.php", respond).Get("/update_android/GameNotice.txt", respond);
        // One request per connection: a kept-alive connection would hold a server worker waiting
        // for more and could delay stop().
        server_.set_keep_alive_max_count(1);
        // The system picks a free port, so the address can be handed on only after the bind and
        // must be set before a request goes out.
        deployed.pointAt("127.0.0.1", static_cast<uint16_t>(server_.bind_to_any_port("127.0.0.1")));
        // The constructor then waits until the server runs, so that neither a request nor stop()
        // can come before it listens.
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // stop() makes listen_after_bind return, which lets the jthread join. As the last member,
    // thread_ is destroyed first, while the server and mutex it uses still exist. GAME_NOTICE is
    // global and would otherwise leak into the next test.
    ~WebServicesTest() override {
        server_.stop();
        GAME_NOTICE = {};
    }

    void replyWith(std::string body, int status = 200) {
        const std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }

    httplib::Params lastForm() {
        finishRequests();
        const std::lock_guard lock(mutex_);
        return form_;
    }

    CommentManager& comments = player().getCommentManager();

private:
    std::mutex mutex_;
    std::string body_;
    int status_ = 200;
    httplib::Params form_;
    httplib::Server server_;
    std::jthread thread_;
};

TEST_F(WebServicesTest, TheNoticeOutlivesTheLoginSceneAndKeepsWhatTheReplyLacks) {
    // The order counts: the first reply sets both texts, the second has a number for static_notice
    // and so changes just move_notice, and the 404 and the array change nothing.
    for (const auto& [body, status] : {std::pair(R"({"static_notice": "hello", "move_notice": "run"})", 200),
                                       {R"({"static_notice": 5, "move_notice": "walk"})", 200},
                                       {R"({"static_notice": "error page"})", 404},
                                       {R"(["static_notice"])", 200}}) {
        replyWith(body, status);
        flow.emplace(session, partner);
        // The login scene goes away before finishRequests, so the reply has to be handled without
        // it.
        flow.reset();
        finishRequests();
        EXPECT_EQ(GAME_NOTICE.STATIC_NOTICE, "hello") << body;
    }
    EXPECT_EQ(GAME_NOTICE.MOVE_NOTICE, "walk");
}

TEST_F(WebServicesTest, ACommentGoesOutEncodedAndComesBackAsValidText) {
    const auto& replies = watch(comments, CommentManager::EVENT::ADD_COMMENT);
    // Numbers may come as strings and strings as numbers. The stray 7 in the list is skipped, and
    // the byte 0xFF, which is not valid UTF-8, becomes U+FFFD.
    replyWith(encodeBase64(
        "{\"code\": \"100\", \"info\": [7, {\"mid\": \"12\", \"nickname\": 8, \"message\": \"a\xff\", \"num\": 3}]}"));
    // Sent raw, the & would split the message and add a second uin field.
    comments.addCommentReq(kCard, "a&uin=1 %");
    EXPECT_THAT(lastForm(),
                UnorderedElementsAre(Pair("opertype", "1"), Pair("type", "1"), Pair("kid", "5"), Pair("uin", "77"),
                                     Pair("message", "a&uin=1 %"), Pair("nickname", "Liu")));
    ASSERT_THAT(replies, SizeIs(1));
    EXPECT_EQ(replies[0].code, CommentReply::kSuccess);
    EXPECT_EQ(replies[0].subject, kCard);
    EXPECT_THAT(replies[0].comments, testing::ElementsAre(testing::FieldsAre(12, "8", "a\uFFFD", 3)));
}

TEST_F(WebServicesTest, ALikesReplyNamesItsComment) {
    const auto& replies = watch(comments, CommentManager::EVENT::THUMB_UP);
    replyWith(encodeBase64(R"({"code": 100, "info": 4})"));
    comments.thumbUpReq(12, {CommentKind::Section, 23});
    EXPECT_THAT(lastForm(), UnorderedElementsAre(Pair("opertype", "3"), Pair("mid", "12"), Pair("type", "2"),
                                                 Pair("kid", "23"), Pair("uin", "77")));
    EXPECT_EQ(replies.at(0).mid, 12);
    EXPECT_EQ(replies.at(0).likes, 4);
}

TEST_F(WebServicesTest, OnlyAGoodReplyCausesAnEvent) {
    const auto& replies = watch(comments, CommentManager::EVENT::ALL_COMMENT);
    const std::string none = encodeBase64(R"({"code": 100, "info": ""})");
    for (const auto& [body, status] :
         {std::pair(none, 500), {"<html>", 200}, {encodeBase64("{"), 200}, {encodeBase64("[1]"), 200}, {none, 200}}) {
        // Checks the replies before this one, so the good reply at the end of the list must stay
        // last.
        EXPECT_THAT(replies, IsEmpty());
        replyWith(body, status);
        comments.getAllCommentReq(kCard);
        finishRequests();
    }
    EXPECT_THAT(replies.at(0).comments, IsEmpty());
}

}  // namespace
}  // namespace game
