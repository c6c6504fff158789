#pragma once

#include <map>
#include <unordered_map>

#include "engine/host/sdl/Sdl.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"

namespace engine {

/// The renderer's copies of the textures that have been drawn, with premultiplied alpha. A grey or a stencil is a copy
/// of its own.
class TextureStore {
public:
    struct Variant {
        Grey grey = Grey::None;
        /// For a stencil: alpha above this becomes full, and the rest none.
        std::optional<uint8_t> threshold;

        auto operator<=>(const Variant&) const = default;
    };

    explicit TextureStore(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Null, and reported once, when the file cannot be decoded.
    SDL_Texture* find(const Texture& texture, Variant variant);
    /// Frees the copies of textures that are gone. Call it before each frame: a new texture may have an old address.
    void trim();

private:
    struct Copies {
        Weak<const Texture> source;
        std::map<Variant, SdlPointer<SDL_Texture>> variants;
    };

    SDL_Renderer& renderer_;
    std::unordered_map<const Texture*, Copies> copies_;
};

}  // namespace engine
