#include "engine/scene/Preloader.h"

#include "engine/scene/Canvas.h"

namespace engine {

Preloader::Preloader(const std::set<std::string>& paths) {
    for (const std::string& path : paths) {
        if (Picture picture = Picture::fromFile(path)) pictures_.push_back(std::move(picture));
    }
}

void Preloader::draw(Canvas& canvas, const Placement&) const {
    for (const Picture& picture : pictures_) canvas.prepare(*picture.texture);
}

}  // namespace engine
