/*
 * Puts a looping figure on the running scene from a model file and a motion file. The two are
 * merged in memory into one armature description with a single movement, which is parsed, placed,
 * added to the scene and played. A content error ends up in the log and does not reach the caller.
 */
#include "engine/host/ArmatureFigures.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/content/ArmatureData.h"
#include "engine/scene/content/Fields.h"

namespace engine {
namespace {

// The motion is stored and played under this one name, so both uses must agree.
constexpr const char* kMovement = "idle";

/// Turns each bone's "texture" into the "image" of that number.
void nameTextures(Json& bones, const FigureFiles& figure) {
    for (Json& bone : bones) {
        if (const Json texture = extract(bone, "texture"); !texture.is_null()) {
            const int number = texture.get<int>();
            // Numbers start at 0, so with a textureCount of 3 the last one allowed is 2.
            if (number < 0 || number >= figure.textureCount) throwUnknown("texture", texture.dump());
            bone["image"] = formatText(figure.texturePattern, number);
        }
        // Bones nest, so the same renaming goes down through every level.
        if (bone.contains("children")) nameTextures(bone["children"], figure);
    }
}

std::unique_ptr<Armature> buildFigure(const FigureFiles& figure) {
    auto model = readJsonObject(figure.model);
    auto motion = readJsonObject(figure.motion);
    if (!model || !motion) return nullptr;

    // Read before the model is moved into the parser; a figure without a place goes to the screen
    // centre.
    const Json place = extract(*model, "at");
    nameTextures((*model)["bones"], figure);
    (*motion)["loop"] = true;
    (*model)["movements"] = {{kMovement, std::move(*motion)}};
    auto armature = std::make_unique<Armature>(std::make_shared<ArmatureData>(ArmatureData::parse(std::move(*model))));
    armature->setName("Figure").setPosition(place.is_null() ? screenCenter() : toPair(place, {screenSize()}));
    return armature;
}

}  // namespace

void ArmatureFigures::addFigure(const FigureFiles& figure, int z) {
    Scene* scene = director().runningScene();
    // Without a running scene neither file is read.
    if (!scene) return;
    try {
        auto armature =
            within(fmt::format("{} with {}", figure.model, figure.motion), [&] { return buildFigure(figure); });
        if (armature) scene->addChild(std::move(armature), z).play(kMovement);
    } catch (const ContentError& error) {
        writeLog(LogKind::Error, error.what());
    }
}

}  // namespace engine
