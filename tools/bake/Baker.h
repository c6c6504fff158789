#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Job.h"

namespace bake {

struct BakeReport {
    int made = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

Jobs allJobs(Sources& sources);

/// Brings PACKAGE/res up to date on all cores. A job that fails does not stop the others.
BakeReport runJobs(const Jobs& jobs, const std::filesystem::path& package);

}  // namespace bake
