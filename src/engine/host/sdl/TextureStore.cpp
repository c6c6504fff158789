#include "engine/host/sdl/TextureStore.h"

#include "engine/base/Log.h"
#include "engine/scene/Canvas.h"

namespace engine {
namespace {

constexpr int kDimBrightnessPercent = 90;

Color greyed(Color pixel, Grey grey) {
    if (grey == Grey::None) return pixel;
    const int level = grey == Grey::Bright ? std::min((pixel.r + pixel.g + pixel.b) * 4 / 10, 255)
                                           : (2 * pixel.r + 3 * pixel.g + 5 * pixel.b) * kDimBrightnessPercent / 1000;
    const auto value = static_cast<uint8_t>(level);
    return {value, value, value, pixel.a};
}

void prepare(Image& image, TextureStore::Variant variant) {
    for (Color& pixel : image.pixels) {
        pixel = greyed(pixel, variant.grey);
        if (variant.threshold) pixel.a = pixel.a > *variant.threshold ? 255 : 0;
        if (pixel.a < 255) pixel = modulate(pixel, {pixel.a, pixel.a, pixel.a, 255});
    }
}

}  // namespace

SDL_Texture* TextureStore::find(const Texture& texture, Variant variant) {
    Copies& copies = copies_[&texture];
    const auto [entry, isNew] = copies.variants.try_emplace(variant);
    if (!isNew) return entry->second.get();

    copies.source = &texture;
    if (auto image = Image::decode(texture.encoded())) {
        prepare(*image, variant);
        entry->second = upload(renderer_, *image);
    }
    if (!entry->second) reportMissing("readable image", texture.path());
    return entry->second.get();
}

void TextureStore::trim() {
    std::erase_if(copies_, [](const auto& entry) { return !entry.second.source; });
}

}  // namespace engine
