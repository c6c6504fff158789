/*
 * Sends real requests to a small web server on the loopback address and checks what reaches the
 * handlers. The function serve picks a behaviour by path, from a plain echo to replies that are
 * cut off or never come. Handlers put their replies in a shared list, which the tests read after
 * finishRequests has returned.
 */
#include "engine/io/Http.h"

#include "support/core/HeadlessTest.h"
#include "support/core/LoopbackWeb.h"

namespace engine {
namespace {

using namespace testing;

void serve(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/echo") return response.set_content(request.body, "text/plain");
    if (request.path == "/large") return response.set_content(std::string(1 << 20, 'x'), "text/plain");
    if (request.path == "/moved") return response.set_redirect("/large");
    if (request.path == "/to-a-file") return response.set_redirect("file:///etc/passwd");
    if (request.path == "/cut") return replyCutOff(response);
    if (request.path == "/endless") return replyEndlessly(response);
    if (request.path == "/never") return replyNever(response);
    // A path not named above gets this status, which the tests use through "/absent".
    response.status = 404;
}

class HttpTest : public HeadlessTest {
protected:
    HttpResponse fetch(const std::string& url, HttpOptions options = {}) {
        const Subscription request = http().get(url, keepReply, std::move(options));
        finishRequests();
        // Taking the list away leaves it empty for the next fetch, and at(0) throws if no reply
        // came.
        return std::exchange(replies, {}).at(0);
    }

    LoopbackWeb web{serve};
    std::vector<HttpResponse> replies;
    const HttpHandler keepReply = [this](const HttpResponse& reply) { replies.push_back(reply); };
};

TEST_F(HttpTest, AFormCannotBeBrokenOutOf) {
    const Subscription request = http().post(web.url() + "echo", {{"a b", "1&c=2+%"}, {"名", ""}}, keepReply);
    finishRequests();
    // The separators inside names and values are escaped, so "1&c=2+%" remains one value, and a
    // field with an empty value keeps its "=".
    EXPECT_THAT(replies, ElementsAre(Field(&HttpResponse::body, "a%20b=1%26c%3D2%2B%25&%E5%90%8D=")));
}

TEST_F(HttpTest, ASinkTakesTheBodyAndProgressCountsIt) {
    size_t taken = 0;
    int64_t progress = 0;
    // The request goes through a redirect to the large reply. Progress is assigned, not added up,
    // so the last call must give the total, 1048576 bytes, and the body stays empty because the
    // sink took it all.
    const HttpResponse reply =
        fetch(web.url() + "moved", {.onProgress = [&](int64_t bytes) { progress = bytes; },
                                    .sink = [&](std::string_view piece) { return taken += piece.size(), true; }});
    EXPECT_TRUE(reply.ok());
    EXPECT_THAT(reply.body, IsEmpty());
    EXPECT_EQ(taken, 1u << 20);
    EXPECT_EQ(progress, 1 << 20);
}

TEST_F(HttpTest, OnlyAWholeReplyCompletesAndOnlyStatus200IsOk) {
    for (const std::string& url :
         {web.url() + "cut", web.url() + "endless", web.url() + "never", web.url() + "to-a-file",
          std::string(kClosedUrl), std::string("file:///etc/passwd"), std::string()}) {
        // The short timeout is what ends the replies that never finish by themselves.
        const HttpResponse reply = fetch(url, {.timeout = 0.3});
        EXPECT_FALSE(reply.completed) << url;
        EXPECT_THAT(reply.error, Not(IsEmpty())) << url;
    }
    const HttpResponse absent = fetch(web.url() + "absent");
    EXPECT_TRUE(absent.completed);
    EXPECT_FALSE(absent.ok());
}

TEST_F(HttpTest, AHandlerMayCancelStartOrThrow) {
    // The follow-up's subscription is declared outside the handler that starts it, so it outlives
    // that call.
    Subscription stalled = http().get(web.url() + "never", keepReply), followUp;
    const Subscription first = http().get(web.url() + "echo", [&](const HttpResponse&) {
        stalled.cancel();
        followUp = http().get(web.url() + "absent", keepReply);
        throw std::runtime_error("a fault in the handler");
    });
    finishRequests();
    // Only the follow-up's 404 is kept: the cancelled request never calls its handler, and the
    // exception is logged without stopping the request begun just before it.
    EXPECT_THAT(replies, ElementsAre(Field(&HttpResponse::status, 404)));
    EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("a fault in the handler")));
}

}  // namespace
}  // namespace engine
