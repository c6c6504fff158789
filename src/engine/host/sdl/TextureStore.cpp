#include "engine/host/sdl/TextureStore.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Canvas.h"

namespace engine {
namespace {

constexpr int kDimBrightnessPercent = 90;
/// Enough for a screen's pictures to decode side by side; one core is left to the frames.
constexpr unsigned kMostDecoders = 3;

unsigned decoderCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, kMostDecoders + 1) - 1;
}

Color greyed(Color pixel, Grey grey) {
    if (grey == Grey::None) return pixel;
    const int level = grey == Grey::Bright ? std::min((pixel.r + pixel.g + pixel.b) * 4 / 10, 255)
                                           : (2 * pixel.r + 3 * pixel.g + 5 * pixel.b) * kDimBrightnessPercent / 1000;
    const auto value = static_cast<uint8_t>(level);
    return {value, value, value, pixel.a};
}

/// Makes alpha all or nothing, but for the pixels along the border: they keep where the threshold falls between them,
/// or an enlarged shape would have steps.
void cutOut(Image& image, int threshold) {
    const Image source = image;
    const auto isInside = [&](int x, int y) {
        return source.at(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1)).a > threshold;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int neighboursInside =
                isInside(x - 1, y) + isInside(x + 1, y) + isInside(x, y - 1) + isInside(x, y + 1);
            uint8_t& alpha = image.at(x, y).a;
            if (alpha > threshold) {
                alpha = neighboursInside == 4 ? 255 : 128 + 127 * (alpha - threshold) / (255 - threshold);
            } else if (alpha > 0) {
                alpha = neighboursInside == 0 ? 0 : 127 * alpha / threshold;
            }
        }
    }
}

/// The largest rectangle of the image's pixels, in whole pixels from its top left corner, that all have a full alpha.
Rect largestOpaque(const Image& image) {
    // Row by row, how many full pixels stand above and on each; the largest rectangle under that outline, by a stack
    // of the columns whose heights rise.
    std::vector<int> heights(static_cast<size_t>(image.width) + 1, 0);
    std::vector<int> rising;
    Rect best;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            heights[static_cast<size_t>(x)] = image.at(x, y).a == 255 ? heights[static_cast<size_t>(x)] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= image.width; ++x) {
            const int height = heights[static_cast<size_t>(x)];
            while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= height) {
                const int top = heights[static_cast<size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (static_cast<float>((x - left) * top) > best.size.width * best.size.height) {
                    best = Rect::between(static_cast<float>(left), static_cast<float>(y + 1 - top),
                                         static_cast<float>(x), static_cast<float>(y + 1));
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

/// The texture coordinates at which a filtered sample reads only pixels of `pixels`: half a pixel and a little
/// within it, but to the image's own edge, past which a sample reads the edge's pixels again.
Rect sampledWithin(const Rect& pixels, const Image& image) {
    constexpr float kWithin = 0.5f + 1.0f / 16;
    if (pixels.isEmpty()) return {};
    const auto width = static_cast<float>(image.width), height = static_cast<float>(image.height);
    const float left = pixels.left() <= 0 ? 0 : (pixels.left() + kWithin) / width;
    const float right = pixels.right() >= width ? 1 : (pixels.right() - kWithin) / width;
    const float top = pixels.bottom() <= 0 ? 0 : (pixels.bottom() + kWithin) / height;
    const float bottom = pixels.top() >= height ? 1 : (pixels.top() - kWithin) / height;
    if (right <= left || bottom <= top) return {};
    return Rect::between(left, top, right, bottom);
}

/// Where a filtered sample reads only pixels of no alpha, whose premultiplied colour is nothing: beyond the box of the
/// pixels with any alpha by half a pixel and a little, and beyond their diagonals, x + y and x - y, by as much as a
/// sample reaches along them.
VisiblePart sampledVisible(const Image& image) {
    constexpr float kBeyond = 0.5f + 1.0f / 16;
    constexpr float kLittle = 1.0f / 16;
    int left = image.width, right = -1, top = image.height, bottom = -1;
    int leastSum = std::numeric_limits<int>::max(), mostSum = std::numeric_limits<int>::min();
    int leastDifference = leastSum, mostDifference = mostSum;
    for (int y = 0; y < image.height; ++y) {
        const Color* row = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
        int first = 0;
        while (first < image.width && row[first].a == 0) ++first;
        if (first == image.width) continue;
        int last = image.width - 1;
        while (row[last].a == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
        leastSum = std::min(leastSum, first + y);
        mostSum = std::max(mostSum, last + y);
        leastDifference = std::min(leastDifference, first - y);
        mostDifference = std::max(mostDifference, last - y);
    }
    if (right < left) return {.box = {}};
    const auto width = static_cast<float>(image.width), height = static_cast<float>(image.height);
    const float boxLeft = std::max(static_cast<float>(left) - kBeyond, 0.0f);
    const float boxTop = std::max(static_cast<float>(top) - kBeyond, 0.0f);
    const float boxRight = std::min(static_cast<float>(right + 1) + kBeyond, width);
    const float boxBottom = std::min(static_cast<float>(bottom + 1) + kBeyond, height);
    // A sample at (x, y) reads the pixels whose centres lie within one pixel of it on each axis: a pixel at (i, j), its
    // corner, is read from x + y between i + j - 1 and i + j + 3, and x - y between i - j - 2 and i - j + 2.
    VisiblePart visible{.box = Rect::between(boxLeft / width, boxTop / height, boxRight / width, boxBottom / height),
                        .pixels = {width, height},
                        .leastSum = static_cast<float>(leastSum) - 1 - kLittle,
                        .mostSum = static_cast<float>(mostSum) + 3 + kLittle,
                        .leastDifference = static_cast<float>(leastDifference) - 2 - kLittle,
                        .mostDifference = static_cast<float>(mostDifference) + 2 + kLittle};
    // Diagonals that cut off none of the box's corners tell nothing more, and a whole box nothing at all.
    if (boxLeft + boxTop >= visible.leastSum && boxRight + boxBottom <= visible.mostSum &&
        boxLeft - boxBottom >= visible.leastDifference && boxRight - boxTop <= visible.mostDifference) {
        visible.pixels = {};
    }
    return visible;
}

/// `value * alpha / 255`, rounded as `modulate` rounds, without a division: this runs for every pixel of every
/// picture that is opened.
uint8_t premultiplied(uint8_t value, uint8_t alpha) {
    const unsigned product = value * alpha + 127u;
    return static_cast<uint8_t>((product + 1 + (product >> 8)) >> 8);
}

}  // namespace

std::optional<TextureStore::Prepared> TextureStore::prepared(std::string_view encoded, Variant variant) {
    std::optional<Image> image = Image::decode(encoded);
    if (!image) return std::nullopt;
    if (variant.threshold) cutOut(*image, *variant.threshold);
    if (variant.grey != Grey::None) {
        for (Color& pixel : image->pixels) pixel = greyed(pixel, variant.grey);
    }
    bool isOpaque = true;
    for (Color& pixel : image->pixels) {
        const uint8_t alpha = pixel.a;
        if (alpha == 255) continue;
        isOpaque = false;
        pixel = {premultiplied(pixel.r, alpha), premultiplied(pixel.g, alpha), premultiplied(pixel.b, alpha), alpha};
    }
    const Rect opaque = isOpaque ? Canvas::kWhole : sampledWithin(largestOpaque(*image), *image);
    const VisiblePart visible = isOpaque ? VisiblePart{} : sampledVisible(*image);
    return Prepared{std::move(*image), opaque, visible};
}

TextureStore::Found TextureStore::find(const Texture& texture, Variant variant) {
    Copies& copies = copies_[&texture];
    const auto [entry, isNew] = copies.variants.try_emplace(variant);
    if (!isNew) return entry->second.found;

    copies.source = &texture;
    // The copy may have been decoded and prepared ahead.
    const auto ahead = copies.pending.find(variant);
    const bool isAhead = ahead != copies.pending.end();
    const auto picture = isAhead ? ahead->second.get() : prepared(texture.encoded(), variant);
    if (isAhead) copies.pending.erase(ahead);
    if (picture) entry->second = make(*picture);
    if (!entry->second.found.texture) reportMissing("readable image", texture.path());
    return entry->second.found;
}

TextureStore::Copy TextureStore::make(const Prepared& prepared) {
    const Image& image = prepared.image;
    Copy copy;
    if (pages_.fits(image.width, image.height)) copy.shared = pages_.reserve(image.width, image.height);
    if (copy.shared) {
        pages_.upload(copy.shared, image);
        copy.found = {copy.shared.texture(), copy.shared.uv()};
    } else {
        copy.own = upload(renderer_, image);
        copy.found.texture = copy.own.get();
    }
    if (copy.found.texture) {
        copy.found.opaquePart = prepared.opaquePart;
        copy.found.visiblePart = prepared.visiblePart;
    }
    return copy;
}

const TextureStore::Found* TextureStore::found(const Texture& texture, Variant variant) const {
    const auto copies = copies_.find(&texture);
    if (copies == copies_.end()) return nullptr;
    const auto copy = copies->second.variants.find(variant);
    return copy == copies->second.variants.end() ? nullptr : &copy->second.found;
}

Rect TextureStore::opaquePart(const Texture& texture, Variant variant) const {
    const Found* copy = found(texture, variant);
    return copy ? copy->opaquePart : Rect{};
}

VisiblePart TextureStore::visiblePart(const Texture& texture, Variant variant) const {
    const Found* copy = found(texture, variant);
    return copy && copy->texture ? copy->visiblePart : VisiblePart{};
}

void TextureStore::prefetch(const Texture& texture, Variant variant) {
    Copies& copies = copies_[&texture];
    if (copies.pending.contains(variant) || copies.variants.contains(variant)) return;
    copies.source = &texture;
    copies.pending.emplace(variant, decoder_.decode(std::string(texture.encoded()), variant));
}

TextureStore::Decoder::~Decoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (SDL_Thread* thread : threads_) SDL_WaitThread(thread, nullptr);
}

std::future<std::optional<TextureStore::Prepared>> TextureStore::Decoder::decode(std::string encoded, Variant variant) {
    std::packaged_task<std::optional<Prepared>()> task(
        [encoded = std::move(encoded), variant] { return prepared(encoded, variant); });
    auto result = task.get_future();
    if (threads_.empty()) {
        const auto run = [](void* decoder) {
            static_cast<Decoder*>(decoder)->work();
            return 0;
        };
        for (unsigned i = 0; i < decoderCount(); ++i) {
            if (SDL_Thread* thread = SDL_CreateThread(run, "decoder", this)) threads_.push_back(thread);
        }
    }
    if (threads_.empty()) {
        task();  // no thread to be had: decoded here and now
        return result;
    }
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
}

void TextureStore::Decoder::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto next = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        next();
    }
}

size_t TextureStore::copyCount() const {
    size_t count = 0;
    for (const auto& [texture, copies] : copies_) count += copies.variants.size() + copies.pending.size();
    return count;
}

void TextureStore::trim() {
    std::erase_if(copies_, [](const auto& entry) { return !entry.second.source; });
}

}  // namespace engine
