#include "engine/host/sdl/Sdl.h"

namespace engine {

SdlSubsystem::SdlSubsystem(Uint32 flag) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(SDL_GetError());
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

SDL_RWops* readFromMemory(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

namespace {

/// The rows of a surface that is already RGBA or plain RGB, read straight into an image: the decoder gives one of
/// these for nearly every picture, and a general conversion would go over every pixel once more.
std::optional<Image> copyRows(const SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) return std::nullopt;
    Image image(surface.w, surface.h);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
        if (format == SDL_PIXELFORMAT_RGBA32) {
            SDL_memcpy(&image.at(0, y), row, image.bytesPerRow());
            continue;
        }
        Color* pixel = &image.at(0, y);
        for (int x = 0; x < image.width; ++x, row += 3) pixel[x] = {row[0], row[1], row[2], 255};
    }
    return image;
}

}  // namespace

std::optional<Image> toImage(SDL_Surface& surface) {
    if (surface.w == 0 || surface.h == 0) return std::nullopt;
    if (!SDL_MUSTLOCK(&surface)) {
        if (auto image = copyRows(surface)) return image;
    }
    const SdlPointer<SDL_Surface> converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted || converted->w == 0) return std::nullopt;
    Image image(converted->w, converted->h);
    for (int y = 0; y < image.height; ++y) {
        SDL_memcpy(&image.at(0, y), static_cast<const char*>(converted->pixels) + y * converted->pitch,
                   image.bytesPerRow());
    }
    return image;
}

SdlPointer<SDL_Texture> upload(SDL_Renderer& renderer, const Image& image) {
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.bytesPerRow());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlPointer<SDL_Texture> createTarget(SDL_Renderer& renderer, int width, int height) {
    return SdlPointer<SDL_Texture>(
        require(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height)));
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep memory in their globals. Unloading them would make the leak check take it all for lost.
extern "C" int dlclose(void*) {
    return 0;
}

// The leak check guesses the bounds of a driver's thread-local block from its address, and crashes on a wrong guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
