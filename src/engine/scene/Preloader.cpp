/*
 * Gathers pictures once, when it is made, and has the canvas prepare them whenever it is drawn. It
 * therefore has to be on show to have an effect, and does not follow sprites that change their
 * picture later.
 */
#include "engine/scene/Preloader.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

void addSprites(const Node& node, std::vector<std::pair<Picture, Grey>>& pictures) {
    // Sprites without a texture are left out here, as failed files are below, because draw()
    // dereferences each texture unchecked.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->picture()) {
        pictures.emplace_back(sprite->picture(), sprite->grey());
    }
    for (const Node* child : node.children()) addSprites(*child, pictures);
}

}  // namespace

Preloader::Preloader(const std::set<std::string>& paths) {
    for (const std::string& path : paths) {
        if (Picture picture = Picture::fromFile(path)) pictures_.emplace_back(std::move(picture), Grey::None);
    }
}

Preloader::Preloader(const Node& shownSoon) {
    addSprites(shownSoon, pictures_);
}

void Preloader::draw(Canvas& canvas, const Placement&) const {
    for (const auto& [picture, grey] : pictures_) canvas.prepare(*picture.texture, grey);
}

}  // namespace engine
