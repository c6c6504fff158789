/*
 * Asks the update server for a JSON text and copies two of its strings into the shared
 * `GAME_NOTICE`. `onNotice` checks the reply in stages and logs why one is dropped.
 */
#include "app/data/login/NoticeDownload.h"

#include <nlohmann/json.hpp>

#include "config/Deployment.h"
#include "config/Message.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"

namespace game {
namespace {

constexpr double kTimeout = 30;

void takeText(const nlohmann::json& notice, const char* field, std::string& text) {
    const auto found = notice.find(field);
    // A field of another type, such as null or a number, is passed over, because
    // `get<std::string>` would throw on it.
    if (found != notice.end() && found->is_string()) text = found->get<std::string>();
}

void onNotice(const engine::HttpResponse& response) {
    if (!response.ok()) {
        engine::logLine("No game notice: {}", response.completed ? std::to_string(response.status) : response.error);
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below rejects as well.
    const auto notice = nlohmann::json::parse(response.body, nullptr, false);
    if (!notice.is_object()) {
        engine::logLine("No game notice: the reply is not a JSON object");
        return;
    }
    takeText(notice, "move_notice", GAME_NOTICE.MOVE_NOTICE);
    takeText(notice, "static_notice", GAME_NOTICE.STATIC_NOTICE);
}

}  // namespace

engine::Subscription downloadGameNotice() {
    return engine::http().get(deployment().UPDATE_SERVER + "GameNotice.txt", onNotice, {.timeout = kTimeout});
}

}  // namespace game
