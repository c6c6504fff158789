/*
 * Drives a login over successive connections: the directory lists the worlds, the chosen world's
 * authentication server returns the account id and key, and the zone server takes these and starts
 * the loading chain. The connections after the directory go through connectTo, which drops the
 * listeners of the previous step. During loading, the player's progress events come back here and
 * are handed to the player again, which sends the next request.
 */
#include "app/data/login/LoginFlow.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/login/Session.h"
#include "app/net/Net.h"
#include "app/net/Schema.h"
#include "config/Config.h"
#include "config/Deployment.h"
#include "config/Message.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "proto/login.pb.h"

namespace game {

using namespace engine;

namespace {

constexpr double kDirectoryRetryInterval = 3;
/// Older attempts stay open for a while, since a slow directory may still answer them.
constexpr size_t kMostDirectoryAttempts = 3;
constexpr int64_t kLoginLockSeconds = 3;

constexpr std::string_view kAuthRefusedText = "帳號驗證失敗，請稍後再試";

std::string_view textOf(LoginFailure failure) {
    switch (failure) {
        case LoginFailure::ZoneRefused: return "伺服器拒絕登入，請稍後再試";
        case LoginFailure::NoCards: return "角色資料異常，請聯絡客服";
        default: return "資料載入失敗，請重新登入";
    }
}

// The region is neither saved nor loaded; it is filled from the chosen world once the
// authentication succeeds.
void loadAccount(CustomerData& customer) {
    customer.uin = settings().getInteger("uin");
    customer.worldId = static_cast<int>(settings().getInteger("worldId"));
    customer.worldName = settings().getString("worldName");
}

void saveAccount(const CustomerData& customer) {
    settings().setInteger("uin", customer.uin);
    settings().setInteger("worldId", customer.worldId);
    settings().setString("worldName", customer.worldName);
    const int today = localTime(deviceTime()).day;
    // The notice flag is raised by the first save whose day of the month differs from the stored
    // one.
    if (settings().getInteger("date") != today) {
        settings().setBool("gameNotice", true);
        settings().setInteger("date", today);
    }
}

}  // namespace

LoginFlow::LoginFlow(Session& session, PartnerAccount partner) : session_(session), partner_(std::move(partner)) {
    loadAccount(session_.CONFIG_CUSTOMER_DATA);
    registerSchema(CONFIG_PROTOBUF_PATH, files().tryRead(CONFIG_PROTOBUF_PATH));
    session_.refreshNotice();
}

LoginFlow::~LoginFlow() {
    stop();
}

void LoginFlow::start() {
    session_.stop();
    directoryTimer_ = scheduler().every(kDirectoryRetryInterval, [this] { connectDirectory(); });
    connectDirectory();
}

void LoginFlow::stop() {
    directoryTimer_.cancel();
    // The deque is emptied before any connection is closed, so code that runs during a close finds
    // no attempts left.
    for (const DirectoryAttempt& attempt : std::exchange(directoryAttempts_, {})) attempt.net->close();
}

void LoginFlow::connectDirectory() {
    // With three attempts open, a fourth drops the oldest together with its two subscriptions.
    if (directoryAttempts_.size() == kMostDirectoryAttempts) directoryAttempts_.pop_front();
    const auto net = session_.replaceNet(deployment().directoryHost(), deployment().CONFIG_DIRSVR_PORT);
    const auto ask = [&directory = *net] {
        cs::DirReq request;
        request.set_lastver(0);
        directory.send(MSG_TYPE::DIR_REQ, request);
    };
    // Each attempt shares ownership of its connection, so an earlier one stays alive after the
    // session has been given a newer one.
    directoryAttempts_.push_back({net, net->addEventListener(Net::EVENT_CONNECTED, ask),
                                  net->addEvent(MSG_TYPE::DIR_RES, this, &LoginFlow::onDirRes)});
    net->connect();
}

void LoginFlow::onDirRes(const cs::DirRes& answer) {
    stop();
    // The selection points into this list, so the list is replaced first and the selection looked
    // up anew.
    worlds_ = WorldList(answer);
    selectWorld(worlds_.defaultWorldId(session_.CONFIG_CUSTOMER_DATA.worldId));
    dispatchEvent(kWorldsListed);
}

void LoginFlow::login() {
    if (!selected_) return;
    if (selected_->StatFlag == WorldStat::Forbidden) {
        dispatchEvent(kRefused, MESSAGE_TIPS::GAME_MAINTENACE);
        return;
    }
    if (deployment().OPEN_SDK && !partner_.isLogin()) {
        partner_.login();
        return;
    }
    // After an attempt at second 100, presses up to 103 are ignored and one at 104 passes. The
    // second test also lets a press through when the device clock was set back, instead of locking
    // the button until the clock catches up.
    if (deviceTime() - lastAttemptTime_ <= kLoginLockSeconds && deviceTime() >= lastAttemptTime_) return;
    lastAttemptTime_ = deviceTime();
    target_ = *selected_;
    connectTo(target_.AuthIP, target_.AuthPort, &LoginFlow::authenticate);
}

void LoginFlow::connectTo(const std::string& host, int port, void (LoginFlow::*onOpened)()) {
    step_.clear();
    session_.stop();
    const auto net = session_.replaceNet(host, port);
    step_.push_back(net->addEventListener(Net::EVENT_CONNECTED, [this, onOpened] {
        step_.clear();
        (this->*onOpened)();
    }));
    net->connect();
}

void LoginFlow::authenticate() {
    cs::AuthReq request;
    request.set_enc("");
    request.set_uin(session_.CONFIG_CUSTOMER_DATA.uin);
    request.set_type(cs::AuthReq::QUICK);
    if (deployment().OPEN_SDK && platformKind() == PlatformKind::Android) {
        const std::string userId = partner_.getUserId().value_or("");
        // An empty id or "-1" counts as having no partner account, and no request is sent for it.
        if (userId.empty() || userId == "-1") return;
        request.set_type(cs::AuthReq::PARTNER);
        request.set_partner_id(userId);
        request.set_partner_channel(GAME_CHANNEL);
    }
    // Listening starts before the request is sent, so the answer cannot arrive unheard.
    step_.push_back(session_.net().addEvent(MSG_TYPE::AUTH_RES, this, &LoginFlow::onAuthRes));
    session_.net().send(MSG_TYPE::AUTH_REQ, request);
}

void LoginFlow::onAuthRes(const cs::AuthRes& answer) {
    if (answer.uin() <= 0) {
        engine::logLine("The authentication server refused the login: uin {}", answer.uin());
        // The listeners go before the connection is closed, so the closing cannot trigger another
        // step.
        step_.clear();
        session_.net().disconnect();
        session_.net().close();
        dispatchEvent(kRefused, kAuthRefusedText);
        return;
    }
    // Only the id and the key come from the answer. The world comes from the copy made when the
    // attempt began, so the saved world is the one that was really authenticated against.
    session_.CONFIG_CUSTOMER_DATA = {.uin = answer.uin(),
                                     .enc = answer.enc(),
                                     .regionId = target_.RegionID,
                                     .worldId = target_.WorldID,
                                     .worldName = target_.Name};
    saveAccount(session_.CONFIG_CUSTOMER_DATA);
    connectTo(target_.IP, target_.Port, &LoginFlow::enterZone);
}

void LoginFlow::enterZone() {
    MainPlayer& player = session_.createMainPlayer();
    // These listeners must be in place before the zone login is sent below, because the answer to
    // it already raises events on the player.
    step_.push_back(player.addEventListener(EVENT_CODE::LOGINPROESS, [this](MsgId answer) { onProgress(answer); }));
    step_.push_back(player.addEventListener(EVENT_CODE::CAMPSELECT, [this] { dispatchEvent(kCampSelect); }));
    step_.push_back(player.addEventListener(
        MainPlayer::kLoginFailed, [this](LoginFailure failure) { dispatchEvent(kRefused, textOf(failure)); }));
    step_.push_back(player.addEventListener(EVENT_CODE::ONENTERWORLD, [this] {
        // The progress listener goes with the rest, so from here on an answer that is a link of
        // the chain no longer triggers the next request.
        step_.clear();
        dispatchEvent(kWorldEntered);
    }));
    sendZoneLogin(session_.net(), session_.CONFIG_CUSTOMER_DATA);
}

// Two of the answers change the plate text, but every answer is passed to the player, which picks
// the next request.
void LoginFlow::onProgress(MsgId answer) {
    if (answer == MSG_TYPE::TUJIAN_RES) dispatchEvent(kProgress, MESSAGE_TIPS::LOAD_DATA_DESC1);
    if (answer == MSG_TYPE::MONTH_CARD_RES) dispatchEvent(kProgress, MESSAGE_TIPS::LOAD_DATA_DESC2);
    session_.mainPlayer().progress(answer);
}

}  // namespace game
