#pragma once

#include "engine/base/Runtime.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "support/core/LogCatcher.h"
#include "support/core/TempFolder.h"

namespace engine {

/// The engine's services without a stage: a clock that the test moves, the baked content and a fresh writable folder.
class HeadlessTest : public testing::Test {
protected:
    static constexpr int64_t kStartTime = 1'780'000'000;

    HeadlessTest();

    /// Runs frames of 1/60 s.
    void advance(double seconds);
    /// Waits, in real time, for every web request to end.
    void finishRequests();

    LogCatcher log;
    TempFolder folder;
    ManualClock clock{kStartTime};
    Runtime runtime{clock, 1, PlatformKind::Other};

private:
    Files files_{defaultPackageFolder(), folder.path()};
    Settings settings_{folder.path() / "settings.json"};
    Http http_;
};

}  // namespace engine
