/*
 * Wraps a new SdlTypeface, made from bytes or a path, and gives null instead when the face holds
 * no font after its constructor has run.
 */
#include "engine/host/sdl/SdlFonts.h"

#include "engine/host/sdl/SdlTypeface.h"

namespace engine {

std::unique_ptr<Typeface> SdlFonts::open(std::string bytes) {
    auto face = std::make_unique<SdlTypeface>(std::move(bytes));
    return face->isOpen() ? std::move(face) : nullptr;
}

std::unique_ptr<Typeface> SdlFonts::openFile(const std::filesystem::path& path) {
    auto face = std::make_unique<SdlTypeface>(path);
    return face->isOpen() ? std::move(face) : nullptr;
}

}  // namespace engine
