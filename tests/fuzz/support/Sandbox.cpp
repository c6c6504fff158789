/*
 * Sets up the engine's services in a temporary folder for one fuzz input, and aborts the process
 * when a required condition fails or an error is logged.
 */
#include "Sandbox.h"

#include <cstdio>
#include <cstdlib>

#include "support/core/Frames.h"

namespace fuzz {

FaultWatch::FaultWatch()
    : redirection_(engine::redirectLog([](engine::LogKind kind, std::string_view text) {
          if (kind != engine::LogKind::Error) return;
          // The length is passed along because a string view need not end in a null character.
          std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
          require(false, "a handler was abandoned");
      })) {}

// An absolute folder replaces the temporary one instead of lying below it, as joining paths does.
Sandbox::Sandbox(const std::filesystem::path& packageFolder, const std::filesystem::path& writableFolder)
    : files_(folder_.path() / packageFolder, folder_.path() / writableFolder),
      settings_(folder_.path() / writableFolder / "settings.json") {
    std::filesystem::create_directories(files_.writableFolder());
    files_.addSearchPath("res/");
    files_.addSearchPath("res/Json/");
}

void Sandbox::advance(double seconds) {
    engine::runFrames(seconds, clock_, http_, runtime_);
}

void require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
