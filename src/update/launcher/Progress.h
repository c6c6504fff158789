#pragma once

#include <algorithm>
#include <string>

#include "engine/base/Text.h"

namespace launcher {

/// How far the downloads have come, in bytes. The sizes are the list's word and may be wrong.
struct Progress {
    double _needDownloadSize = 0;
    double _hasDownloadSize = 0;
    double _hasCurFileDownloadSize = 0;

    /// From 0 to 100.
    double barPercent() const { return percent() >= 0 ? std::min(percent(), 100.0) : 0; }
    std::string label() const { return engine::formatText("%d%%", percent() >= 0 ? barPercent() : 100); }

private:
    double percent() const {
        return _needDownloadSize == 0 ? 100 : (_hasDownloadSize + _hasCurFileDownloadSize) * 100 / _needDownloadSize;
    }
};

}  // namespace launcher
