/*
 * Turns the JSON of an armature into bones and named movements. parse() defines the file's values
 * first, because everything after is read in their scope, then reads the common bones, and last
 * the movements, which look those bones up by name. Bones are stored in a flat list where a parent
 * comes before its children and is referred to by index. Repeated bones and movements are expanded
 * here, so the result holds each copy separately.
 */
#include "engine/scene/content/ArmatureData.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/content/Fields.h"
#include "engine/scene/content/Scope.h"

namespace engine {
namespace {

using Bone = ArmatureData::Bone;
using Movement = ArmatureData::Movement;

Bone readBone(const Json& source, const Variables& variables) {
    Fields fields(source, variables);
    Bone bone;
    bone.name = fields.text("name").value_or("");
    bone.z = fields.integer("z").value_or(0);
    // The repeat offset is added to the position, which sets the copies of one bone apart.
    bone.position = fields.pair("at").value_or(Vec2{}) + fields.repeatOffset();
    bone.stretch = fields.pair("stretch").value_or(Vec2(1, 1));
    bone.image = fields.text("image").value_or("");
    bone.frame = fields.text("frame").value_or("");
    bone.size = fields.size("size");
    bone.anchor = fields.anchor("anchor").value_or(anchor::kCenter);
    bone.flip = fields.flip().value_or(std::pair(false, false));
    bone.blend = fields.blend().value_or(Blend::Normal);
    // Has to come after the other fields are taken, because whatever is left over is read as
    // motion.
    bone.motion = Motion::parse(fields.others(), variables);
    return bone;
}

// Adds each bone and then its children, depth first. For A with children B and C, followed by D,
// the list is A, B, C, D, and B and C have parent 0. If A is repeated twice, each copy gets
// children of its own. Parents are indices because the vector may move its bones as it grows.
void readBones(const Json& sources, const Scope& scope, std::optional<size_t> parent, std::vector<Bone>& bones) {
    int number = 0;
    for (Json source : oneOrMany(sources)) {
        // Names the bone in error messages: by its name, or else by its place in the list, from 1.
        const Json label = source.contains("name") ? source["name"] : Json(number + 1);
        ++number;
        within("bone " + label.dump(), [&] {
            const std::vector<Scope> copies = scope.copiesOf(source);
            // Taken out before fill(), so that the children are filled by the recursive call, in
            // the scope of their own copies.
            const Json children = extract(source, "children");
            for (const Scope& copy : copies) {
                bones.push_back(readBone(copy.fill(source), copy.variables()));
                bones.back().parent = parent;
                readBones(children, copy, bones.size() - 1, bones);
            }
        });
    }
}

// A target ending in * matches by prefix: "arm*" finds "arm" and "arm2", and "*" alone finds every
// bone. A target that finds nothing is an error, so a misspelt name does not pass unnoticed.
std::vector<size_t> findBones(const std::vector<Bone>& bones, std::string_view target) {
    std::vector<size_t> found;
    for (size_t index = 0; index < bones.size(); ++index) {
        const std::string& name = bones[index].name;
        if (target.ends_with('*') ? name.starts_with(target.substr(0, target.size() - 1)) : name == target) {
            found.push_back(index);
        }
    }
    if (found.empty()) throwUnknown("bone", target);
    return found;
}

// The latest end among the motions that do not cycle, as a cycle has no end to wait for. Ends at
// 0.4 and 1.2 beside a cycle give 1.2; cycles alone give 0.
double naturalDuration(const Movement& movement, const std::vector<Bone>& common) {
    double duration = 0;
    const auto outlast = [&](const Motion& motion) {
        if (!motion.cycles) duration = std::max(duration, motion.end());
    };
    for (const Bone& bone : common) outlast(bone.motion);
    for (const Bone& bone : movement.bones) outlast(bone.motion);
    for (const auto& [bone, motion] : movement.motions) outlast(motion);
    return duration;
}

Movement readMovement(Json source, const Scope& scope, const std::vector<Bone>& common) {
    Movement movement;
    // Taken out before the rest is filled, since these bones are filled copy by copy.
    readBones(extract(source, "bones"), scope, std::nullopt, movement.bones);
    source = scope.fill(source);
    Fields fields(source, scope.variables());
    if (const Json* motions = fields.take("motions")) {
        for (const auto& entry : motions->get_ref<const Json::object_t&>()) {
            const std::vector<size_t> targets = findBones(common, entry.first);
            // The motion is parsed anew for each bone found, with an index that goes up by one. If
            // "arm*" finds three bones, count is 3 and an expression can delay each a little more.
            Variables variables{.count = static_cast<int>(targets.size())};
            for (const size_t bone : targets) {
                movement.motions.emplace_back(
                    bone, within(entry.first, [&] { return Motion::parse(entry.second, variables); }));
                ++variables.index;
            }
        }
    }
    movement.loops = fields.flag("loop").value_or(false);
    // The natural duration depends on the bones and motions read above.
    movement.duration = fields.seconds("duration").value_or(naturalDuration(movement, common));
    fields.rejectOthers();
    return movement;
}

}  // namespace

ArmatureData ArmatureData::parse(Json source) {
    ArmatureData data;
    Scope scope;
    scope.define(extract(source, "values"));
    Fields fields(source, scope.variables());
    data.name = fields.text("name").value_or("");
    data.scale = fields.number("scale").value_or(1);
    const auto toPaths = [](const Json& paths) { return paths.get<std::vector<std::string>>(); };
    data.sheets = fields.read("sheets", toPaths).value_or(data.sheets);
    if (const Json* bones = fields.take("bones")) readBones(*bones, scope, std::nullopt, data.bones);

    const Json* movements = fields.take("movements");
    if (!movements || !movements->is_object()) throw ContentError("an armature needs an object of \"movements\"");
    for (const auto& entry : movements->get_ref<const Json::object_t&>()) {
        within(fmt::format("movement \"{}\"", entry.first), [&] {
            Json movement = entry.second;
            for (const Scope& copy : scope.copiesOf(movement)) {
                // The key is filled too, so copies can get different names. Copies with the same
                // name replace one another, and the last stays.
                data.movements[copy.fill(entry.first).get<std::string>()] = readMovement(movement, copy, data.bones);
            }
        });
    }
    fields.rejectOthers();
    return data;
}

}  // namespace engine
