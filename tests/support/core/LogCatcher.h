#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Keeps the console quiet, and fails the test on a miss or an error that the test did not take.
class LogCatcher {
public:
    LogCatcher()
        : redirection_(redirectLog([this](LogKind kind, std::string_view text) {
              (kind == LogKind::Line ? lines_ : faults_).emplace_back(text);
          })) {}
    ~LogCatcher() { EXPECT_THAT(faults_, testing::IsEmpty()); }

    const std::vector<std::string>& lines() const { return lines_; }
    /// The misses and errors so far, which then count as expected.
    std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> faults_;
    Subscription redirection_;
};

}  // namespace engine
