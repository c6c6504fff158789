/*
 * Decodes encoded pictures into pixels and writes pixels out as PNG, with SDL_image doing both;
 * failure comes back as an empty optional or false.
 */
#include "engine/host/Image.h"

#include <SDL_image.h>

#include "engine/host/sdl/Sdl.h"

namespace engine {

std::optional<Image> Image::decode(std::string_view encoded) {
    const SdlPointer<SDL_Surface> surface(IMG_Load_RW(readFromMemory(encoded), 1));
    return surface ? toImage(*surface) : std::nullopt;
}

bool Image::savePng(const std::filesystem::path& path) const {
    // The surface borrows the pixels without copying them, and SDL takes no const pointer; saving
    // only reads them.
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(pixels.data()), width, height, 32, bytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
