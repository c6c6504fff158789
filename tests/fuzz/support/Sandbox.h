#pragma once

#include <filesystem>
#include <string>

#include "LocalWeb.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "support/core/TempFolder.h"

namespace fuzz {

/// Stops the run, so that the fuzzer keeps the input: a handler abandoned through the error hook is a finding.
/// Missing things are not: a hostile peer may name any row.
class FaultWatch {
public:
    FaultWatch();

private:
    engine::Subscription redirection_;
};

/// The engine's services for one input, without a stage: a clock that moves only when told to, a fresh writable
/// folder that goes with the input, and the local web server.
class Sandbox {
public:
    static constexpr int64_t kStartTime = 1'780'000'000;

    /// Relative folders lie below `folder()`. The settings are kept in the writable folder.
    explicit Sandbox(const std::filesystem::path& packageFolder = engine::defaultPackageFolder(),
                     const std::filesystem::path& writableFolder = {});

    /// Runs frames of 1/60 s.
    void advance(double seconds);
    /// The input's own folder, which goes with it.
    const std::filesystem::path& folder() const { return folder_.path(); }
    LocalWeb& web() { return web_; }

private:
    FaultWatch faults_;
    LocalWeb web_;
    engine::TempFolder folder_;
    engine::ManualClock clock_{kStartTime};
    engine::Runtime runtime_{clock_, 1, engine::PlatformKind::Other};
    engine::Files files_;
    engine::Settings settings_;
    engine::Http http_;
};

/// Stops the run with a message when a promise of the harness does not hold, which makes the run a finding.
void require(bool holds, const std::string& what);

}  // namespace fuzz
