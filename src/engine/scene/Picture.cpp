/*
 * Finds images and sheet frames and hands them out as Picture values. loadSpriteSheet() stores
 * each frame in the asset cache under its name, where fromFrame() and hasFrame() look, so a sheet
 * has to be loaded before its frames are asked for.
 */
#include "engine/scene/Picture.h"

#include "engine/base/Log.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ImageIndex.h"
#include "engine/scene/Texture.h"

namespace engine {

Picture Picture::fromFile(std::string_view path) {
    Picture picture{std::string(path), path.empty() ? nullptr : Texture::load(path)};
    if (picture) picture.region.size = picture.texture->size();
    return picture;
}

Picture Picture::fromFrame(std::string_view frameName) {
    if (const auto frame = assets().find<Picture>(frameName)) return *frame;
    if (!frameName.empty()) reportMissing("sprite frame", frameName);
    return {std::string(frameName)};
}

bool Picture::hasFrame(std::string_view frameName) {
    return assets().find<Picture>(frameName) != nullptr;
}

// Needs a texture. Shares count upwards but texture rows downwards, hence 1 - share.y: for a
// region of 100 x 50 at (10, 20) in a texture of 200 x 200, the share (0, 0) gives (0.05, 0.35).
Vec2 Picture::uvAt(Vec2 share) const {
    const Size whole = texture->size();
    return {(region.origin.x + share.x * region.size.width) / whole.width,
            (region.origin.y + (1 - share.y) * region.size.height) / whole.height};
}

void loadSpriteSheet(std::string_view indexPath) {
    assets().get<ImageIndex>(indexPath, [indexPath]() -> std::shared_ptr<const ImageIndex> {
        auto sheet = ImageIndex::load(indexPath, "frames");
        if (!sheet) return nullptr;
        for (const auto& frame : sheet->entries) {
            assets().store<Picture>(frame.picture.name, std::make_shared<Picture>(frame.picture));
        }
        return std::make_shared<ImageIndex>(std::move(*sheet));
    });
}

}  // namespace engine
