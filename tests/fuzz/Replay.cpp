// Runs a target on its seeds and on every kept case, without the fuzzer: how the findings stay mended.
//
//     fuzz-frames-replay [FOLDER_OR_FILE...]      runs the seeds, then each file
//     fuzz-frames-replay --write-seeds FOLDER     writes the seeds, from which a fuzzing run starts

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Target.h"
#include "engine/io/Digest.h"

namespace {

namespace fs = std::filesystem;

void run(const std::string& input, const std::string& name) {
    std::printf("%s\n", name.c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::string contentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

int writeSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    for (const std::string& seed : fuzz::seeds()) {
        std::ofstream(folder / engine::md5(seed), std::ios::binary) << seed;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--write-seeds") return writeSeeds(arguments[1]);

    size_t count = 0;
    for (const std::string& seed : fuzz::seeds()) run(seed, "seed " + std::to_string(++count));
    for (const std::string_view argument : arguments) {
        std::vector<fs::path> files;
        if (!fs::exists(argument)) continue;  // a target without findings has no folder of cases
        if (fs::is_directory(argument)) {
            for (const auto& entry : fs::recursive_directory_iterator(argument)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
            std::ranges::sort(files);
        } else {
            files.emplace_back(argument);
        }
        for (const fs::path& file : files) {
            run(contentOf(file), file.string());
            ++count;
        }
    }
    std::printf("%zu inputs ran without a finding\n", count);
    return 0;
}
