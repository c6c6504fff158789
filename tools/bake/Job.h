#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/Sources.h"

namespace bake {

/// How to make some files, worked out cheaply so that the slow part can be skipped.
struct Recipe {
    /// Paths below res/.
    std::vector<std::string> outputs;
    /// All that the files depend on; they are made again when it changes.
    std::string inputs;
    /// Gives the content of each output.
    std::function<std::vector<std::string>()> make;
};

struct Job {
    /// The file and line that ask for it.
    std::string origin;
    std::function<Recipe()> plan;
};

using Jobs = std::vector<Job>;

/// A job that writes content which is already at hand.
Job fileJob(std::string origin, std::string output, std::function<std::string()> content);

// The kinds of job. The baker runs them all.
void addCopyJobs(Sources& sources, Jobs& jobs);
void addFontJobs(Sources& sources, Jobs& jobs);
void addMapJobs(Sources& sources, Jobs& jobs);
void addPictureJobs(Sources& sources, Jobs& jobs);
void addSoundJobs(Sources& sources, Jobs& jobs);

}  // namespace bake
