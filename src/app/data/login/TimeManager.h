#pragma once

#include <memory>
#include <string>

#include "app/data/Model.h"
#include "app/data/login/ServerClock.h"
#include "engine/base/Clock.h"

namespace game {

/// The server's clock, and the heartbeat that watches the zone connection.
class TimeManager final : public engine::EventSource, public ServerClock {
public:
    /// The server closed the connection. The heartbeat has stopped.
    static constexpr engine::Event<> kLinkClosed{"linkClosed"};
    /// At every beat while nothing arrives. The connection has been disconnected.
    static constexpr engine::Event<> kLinkSilent{"linkSilent"};

    explicit TimeManager(std::shared_ptr<Net> net);

    /// Takes a time from the server. The first one fixes the offset from the device's clock.
    void update(int64_t serverTime);
    int64_t getSvrTime() const override;

    /// These describe the last time received, in the device's time zone; they do not run on.
    int getSvrMonth() const { return calendar_.month; }
    std::string getSvrHour() const;
    std::string getSvrMin() const;
    std::string getSvrSecond() const;
    std::string getSvrDate() const;

    void heartReq();
    void startTick();
    /// Also stops listening to heartbeat answers.
    void stopTick();

private:
    void beat();

    std::shared_ptr<Net> net_;
    int64_t svrTime_ = 0;
    int64_t timeInterval_ = 0;
    engine::LocalTime calendar_{};
    engine::Subscription answers_;
    engine::Subscription heartbeat_;
};

}  // namespace game
