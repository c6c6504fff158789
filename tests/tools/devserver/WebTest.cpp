/*
 * Fetches pages from the server's web port and checks files, gift codes, paid orders and comments.
 * Each request runs on a second thread while the test's own thread polls the server, which could
 * not answer otherwise. What a code or an order earns is then checked on the game side, through
 * the zone client or account().
 */
#include <httplib.h>
#include <openssl/evp.h>

#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "engine/io/Digest.h"
#include "proto/shop.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

using nlohmann::json;

// redeem() and comments() go through fetch() and parse the body, so a reply that is not JSON
// throws and fails the test.
class DevserverWeb : public ServerTest {
protected:
    /// A POST when there is a form.
    httplib::Response fetch(const std::string& path, const httplib::Params& form = {}) {
        // Capturing by reference works because fetch() does not return before the task has ended.
        // An exception from the task comes out of reply.get() on the test's thread.
        auto reply = std::async(std::launch::async, [&] {
            httplib::Client client(kHost, server->ports().web);
            const auto result = form.empty() ? client.Get(path) : client.Post(path, form);
            if (!result) throw std::runtime_error("no reply from " + path);
            return *result;
        });
        while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server->poll();
        return reply.get();
    }

    json redeem(int64_t uin, const std::string& code) {
        return json::parse(fetch("/index.php/Sendgift/senditem", {{"uin", std::to_string(uin)}, {"cdkey", code}}).body);
    }

    json comments(httplib::Params form, const std::string& subject = "7") {
        // The form is a copy, so a caller can send the same fields again without collecting these
        // two twice.
        form.insert({{"type", "1"}, {"kid", subject}});
        const std::string body = fetch("/message/message.php", form).body;
        // The reply is Base64, and decoding gives 3 bytes for every 4. The zero-filled buffer, one
        // byte longer than the body, therefore always ends in a NUL, which the parser needs
        // because it gets a C string.
        std::vector<unsigned char> text(body.size() + 1);
        EVP_DecodeBlock(text.data(), reinterpret_cast<const unsigned char*>(body.data()),
                        static_cast<int>(body.size()));
        return json::parse(reinterpret_cast<const char*>(text.data()));
    }
};

TEST_F(DevserverWeb, ServesTheNoticeAndTheUpdateFolderOnly) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "updates-" + std::to_string(getpid());
    std::filesystem::create_directories(folder / "served");
    std::ofstream(folder / "served/flist.txt") << "files";
    // Lies next to the served folder, so the path with ".." below would reach it if the server
    // followed it.
    std::ofstream(folder / "secret.txt") << "secret";
    // The fixture has already started a server without this folder, so it is replaced.
    start({.updateFolder = folder / "served"});

    EXPECT_TRUE(json::parse(fetch("/update_android/GameNotice.txt").body).at("static_notice").is_string());
    EXPECT_EQ(fetch("/update_android/flist.txt").body, "files");
    EXPECT_EQ(fetch("/update_android/absent.txt").status, 404);
    EXPECT_EQ(fetch("/update_android/../secret.txt").status, 404);
    std::filesystem::remove_all(folder);
}

TEST_F(DevserverWeb, PeersThatSendTheirHeadersSlowlyHoldUpNobody) {
    constexpr int kSlowPeers = 24;
    // Declared before the sockets, which must not outlive their context. The vector keeps all 24
    // open until the test ends.
    asio::io_context io;
    std::vector<asio::ip::tcp::socket> slow;
    for (int i = 0; i < kSlowPeers; ++i) {
        slow.emplace_back(io).connect({asio::ip::make_address(kHost), server->ports().web});
        asio::write(slow.back(), asio::buffer("G", 1));  // and the next byte in three seconds
    }
    const auto asked = std::chrono::steady_clock::now();
    // Each slow peer has an unfinished request. A server that read its peers in turn, or gave each
    // a worker from a small pool, would keep this one waiting.
    EXPECT_EQ(fetch("/update_android/GameNotice.txt").status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
}

TEST_F(DevserverWeb, GiftCodePaysOnce) {
    login();
    EXPECT_EQ(redeem(ticket.uin(), "PEACH2026").at("flg"), true);
    // The code adds 200 to the 10,000, and the push arrives on the game connection although the
    // request came over the web.
    EXPECT_EQ(zone->receive().last<cs::CsRoleInfoChgRes>().baseinfo().rmb(), 10'200);
    // A used code, an empty one and one that looks like form syntax are refused. The last would
    // add a second uin if the form were split after unescaping.
    for (const char* code : {"PEACH2026", "", "A&uin=1"}) EXPECT_EQ(redeem(ticket.uin(), code).at("flg"), false);
    EXPECT_EQ(redeem(5, "TAOYUAN").at("flg"), false);
    // Takes whatever came since the payment: the refusals must have pushed nothing.
    EXPECT_EQ(zone->receive().keys(), "");
}

TEST_F(DevserverWeb, AnOrderIsDeliveredOnceAndOnlyForItsWholePrice) {
    login();
    EXPECT_NE(send<cs::ChargeOrderReq>("Type: 1 Value: 6 Rmb: 30").last<cs::ChargeOrderRsp>().succ(), 0);
    EXPECT_NE(send<cs::ChargeOrderReq>("Type: 1 Value: 7 Rmb: 30").last<cs::ChargeOrderRsp>().succ(), 0);
    const auto order = send<cs::ChargeOrderReq>("Type: 1 Value: 2 Rmb: 150").last<cs::ChargeOrderRsp>();
    const auto pay = [&](const std::string& amount) {
        const std::string extra = engine::encodeBase64(std::to_string(account().uin()) + ",1,1");
        return fetch("/pay/notify", {{"order", order.transaction()}, {"amount", amount}, {"extra", extra}}).status;
    };
    // A payment that is too small must leave the order open, since the same order is paid in full
    // next. Its 600 are credited once; a second delivery would make 11,200.
    EXPECT_EQ(pay("30"), 400);
    EXPECT_EQ(account().base().rmb(), 10'000);
    EXPECT_EQ(pay("150"), 200);
    EXPECT_EQ(pay("150"), 400);
    EXPECT_EQ(account().base().rmb(), 10'600);
}

TEST_F(DevserverWeb, OneCommentAndOneLikeEach) {
    // No login comes first, as the uin is just a form field here. Subject 7 starts empty, so the
    // entry read below at index 0 is this test's own; subject 492 already has comments.
    EXPECT_EQ(comments({{"opertype", "2"}}), json({{"code", 100}, {"info", ""}}));
    EXPECT_FALSE(comments({{"opertype", "2"}}, "492").at("info").empty());

    // The nickname is not valid UTF-8 and must not spoil the JSON reply. Of the message's 99
    // characters, 60 are kept.
    const httplib::Params add{{"opertype", "1"}, {"uin", "5"}, {"nickname", "\xff"}, {"message", std::string(99, 'x')}};
    const json entry = comments(add).at("info").at(0);
    EXPECT_EQ(entry.at("message"), std::string(60, 'x'));
    EXPECT_EQ(comments(add).at("code"), 102);

    const httplib::Params like{{"opertype", "3"}, {"uin", "6"}, {"mid", entry.at("mid").dump()}};
    // The comment belongs to subject 7, so a like under subject 8 gets 101. That refusal must not
    // use up the one like of this uin, which succeeds next and gets 102 when repeated.
    EXPECT_EQ(comments(like, "8").at("code"), 101);
    EXPECT_EQ(comments(like), json({{"code", 100}, {"info", 1}}));
    EXPECT_EQ(comments(like).at("code"), 102);
    EXPECT_EQ(comments({{"opertype", "3"}, {"uin", "6"}, {"mid", "9999"}}).at("code"), 101);
    EXPECT_EQ(comments({{"opertype", "1"}, {"uin", "6"}}).at("code"), 101);
}

}  // namespace
}  // namespace devserver
