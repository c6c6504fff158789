/*
 * Walks the package's resource folder and loads each armature, particle and layout file it
 * recognises by name, expecting no fault in the log. The log is emptied after each entry, so a
 * fault is reported with the path that caused it.
 */
#include <filesystem>

#include "engine/scene/Armature.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/content/ArmatureData.h"
#include "engine/scene/content/LoadContent.h"
#include "engine/ui/Layout.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

using BakedContentTest = StageTest;

void playEveryMovement(const std::string& path) {
    const auto data = loadContent<ArmatureData>(path, ArmatureData::parse);
    if (!data) return;
    Armature armature(data);
    // Loading alone doesn't play a movement, so each is started once by name.
    for (const auto& [name, movement] : data->movements) armature.play(name);
}

TEST_F(BakedContentTest, EveryLayoutArmatureAndParticleFileLoadsWithAllItNames) {
    const auto root = defaultPackageFolder() / "res";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().lexically_relative(root);
        if (path.ends_with(".anim.json")) {
            playEveryMovement(path);
        } else if (path.ends_with(".particle.json")) {
            // Building the object is the whole check. This suffix and .anim.json are tested before
            // the Json/ branch, so such files aren't read as layouts.
            const ParticleSystem particles(path);
        } else if (path.starts_with("Json/") && path.ends_with(".json") && !path.ends_with(".sheet.json")) {
            const Layout layout(path);
        }
        EXPECT_THAT(log.takeFaults(), testing::IsEmpty()) << path;
    }
}

}  // namespace
}  // namespace engine
