#pragma once

#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "support/core/TempFolder.h"

namespace bake {

/// A content folder that holds only a palette and a plain template "box", and a package to bake it into.
class BakeTest : public testing::Test {
protected:
    BakeTest() {
        content.write("styles/palette.json", R"({"colors": {"gold": "#e9c46a"}})");
        content.write("art/box.svg", R"(<rect width="{{w}}" height="{{h}}" fill="{{color ?? gold}}"/>)");
    }

    /// Bakes all but the two font faces, which are large and have no source here.
    BakeReport bake() const {
        Sources sources(content.path());
        Jobs jobs;
        try {
            for (const auto add : {addSoundJobs, addPictureJobs, addCopyJobs}) add(sources, jobs);
        } catch (const SourceError& error) {
            return {.errors = {error.what()}};
        }
        return runJobs(jobs, package.path());
    }

    std::filesystem::path pathOf(const std::string& output) const { return package.path() / "res" / output; }
    /// Empty when there is no such file.
    std::string baked(const std::string& output) const { return engine::readWholeFile(pathOf(output)).value_or(""); }

    engine::TempFolder content;
    engine::TempFolder package;
};

}  // namespace bake
