#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/host/Image.h"

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Throws SDL's last error for a null result.
template <class T>
T* require(T* result) {
    if (!result) throw std::runtime_error(SDL_GetError());
    return result;
}

/// Keeps a part of SDL running. Throws when it cannot start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

private:
    Uint32 flag_;
};

/// The bytes must outlive the stream.
SDL_RWops* readFromMemory(std::string_view bytes);
std::optional<Image> toImage(SDL_Surface& surface);

/// Null when the renderer cannot hold it.
SdlPointer<SDL_Texture> upload(SDL_Renderer& renderer, const Image& image);
SdlPointer<SDL_Texture> createTarget(SDL_Renderer& renderer, int width, int height);

}  // namespace engine
