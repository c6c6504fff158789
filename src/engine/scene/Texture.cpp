#include "engine/scene/Texture.h"

#include <functional>
#include <optional>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/AssetCache.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

/// The signature and the start of the first chunk, which the width and the height follow.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;

uint32_t bigEndianAt(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

std::optional<Size> pngSize(std::string_view bytes) {
    if (!bytes.starts_with(kPngStart) || bytes.size() < kPngStart.size() + 8) return std::nullopt;
    const Size size(bigEndianAt(bytes, kPngStart.size()), bigEndianAt(bytes, kPngStart.size() + 4));
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

/// The sharper file, when it is there and the plain one does not take precedence over it.
std::shared_ptr<const Texture> loadDenser(std::string_view path, int density) {
    const std::string name = denserFileName(path, density);
    const auto place = files().placeOf(name);
    if (!place) return nullptr;
    if (const auto plainPlace = files().placeOf(path); plainPlace && *plainPlace < *place) return nullptr;
    auto bytes = files().tryRead(name);
    const auto pixels = bytes ? pngSize(*bytes) : std::nullopt;
    if (!pixels) return nullptr;
    return std::make_shared<Texture>(name, std::move(*bytes), *pixels, density);
}

}  // namespace

Texture::Texture(std::string path, std::string encoded, Size pixels, int density)
    : path_(std::move(path)),
      pathHash_(std::hash<std::string>()(path_)),
      encoded_(std::move(encoded)),
      size_(pixels.width / density, pixels.height / density),
      density_(density) {}

std::shared_ptr<const Texture> Texture::load(std::string_view path) {
    const int density = assets().pictureDensity();
    // Each density has a place of its own, so that a change of density leaves what was read before as it was.
    const std::string key = density == 1 ? std::string(path) : fmt::format("{}x:{}", density, path);
    return assets().get<Texture>(key, [path, density]() -> std::shared_ptr<const Texture> {
        if (density > 1) {
            if (auto denser = loadDenser(path, density)) return denser;
        }
        auto bytes = files().read(path);
        if (!bytes) return nullptr;
        const auto size = pngSize(*bytes);
        if (size) return std::make_shared<Texture>(std::string(path), std::move(*bytes), *size);
        reportMissing("readable image", path);
        return nullptr;
    });
}

}  // namespace engine
