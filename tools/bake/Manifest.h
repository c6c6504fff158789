#pragma once

#include "bake/Job.h"

namespace bake {

/// One entry of a manifest, for one member of its family.
struct ManifestEntry {
    const Value& keys;
    const Scope& scope;
    const std::string& file;
    int line;

    Value expand(const Value& value, const Scope& names) const { return expandValue(value, names, file, line); }
    /// The expanded value of a key that must be there.
    Value operator[](const std::string& key) const;
};

/// Adds a job for every member of every entry of a manifest. `ownKeys` are allowed beside path, values, each and where.
void addManifestJobs(Sources& sources, const std::string& file, const std::vector<std::string>& ownKeys,
                     Recipe (*plan)(const ManifestEntry&), Jobs& jobs);

}  // namespace bake
