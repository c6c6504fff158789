#include "engine/host/sdl/KeptPicture.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// The pixels, in a row from the top left corner, that hold a frame's mark, one bit each.
constexpr int kMarkBits = 16;
/// An alpha of 255 is a one, 254 a zero; anything else is no mark.
constexpr uint8_t kOne = 255;
constexpr uint8_t kZero = 254;
/// Marks that a buffer all opaque, or all at 254, would give are never used.
constexpr uint16_t kNoMark = 0xffff;
/// How many frames back a back buffer may be: double and triple buffering, and some to spare.
constexpr size_t kShownKept = 4;
/// Above this share of the output, the whole picture is copied in one.
constexpr float kWholeShare = 0.85f;

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), static_cast<int>(rect.size.width),
            static_cast<int>(rect.size.height)};
}

}  // namespace

KeptPicture::KeptPicture(SDL_Renderer& renderer) : renderer_(renderer), canvas_(renderer) {}

SDL_Window* KeptPicture::createWindow(const char* title, int x, int y, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    if (SDL_Window* window = SDL_CreateWindow(title, x, y, width, height, flags)) return window;
    // A display without a back buffer that keeps alpha still shows the game; the frames are then copied whole.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    return SDL_CreateWindow(title, x, y, width, height, flags);
}

bool KeptPicture::draw(Director& director, const Viewport& viewport, bool whole) {
    const Size output = viewport.output();
    if (!picture_ || size_ != output) {
        picture_ = createTarget(renderer_, static_cast<int>(output.width), static_cast<int>(output.height));
        SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
        size_ = output;
        whole = true;
        shown_.clear();
    }
    // The bands lie outside every damaged area: a new colour repaints them all.
    if (director.bands() != canvas_.bands()) whole = true;
    SDL_Texture* const outside = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, picture_.get());
    canvas_.setBands(director.bands());
    canvas_.beginKeptFrame(viewport);
    FrameRecord& now = records_[1 - last_];
    now.begin(viewport, canvas_, &records_[last_]);
    director.draw(now);
    const std::vector<Rect> areas = whole ? std::vector{Rect{{}, output}} : now.damageSince(records_[last_], &canvas_);
    now.prepareGlyphs(canvas_, areas, records_[last_]);
    for (const Rect& area : areas) {
        const std::optional<size_t> cover = now.coverOf(area, canvas_);
        canvas_.beginArea(area, cover.has_value());
        now.replay(canvas_, area, cover.value_or(0));
        canvas_.endArea();
        outputsDrawn_ += areaOf(area) / areaOf({{}, output});
    }
    canvas_.endFrame();
    SDL_SetRenderTarget(&renderer_, outside);
    last_ = 1 - last_;
    if (areas.empty()) return false;
    ++framesDrawn_;
    if (whole) {
        unshown_.reset();
    } else if (unshown_) {
        unshown_->insert(unshown_->end(), areas.begin(), areas.end());
    }
    return true;
}

void KeptPicture::lose(uint32_t loss) {
    picture_.reset();
    shown_.clear();
    unshown_.reset();
    if (loss == SDL_RENDER_DEVICE_RESET) {
        canvas_.forgetTextures();
    } else {
        canvas_.forgetTargets();
    }
}

void KeptPicture::show() {
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    const Rect output{{}, size_};
    const std::optional<std::vector<Rect>> missing = missingSince(marks_ ? readMark() : std::nullopt);
    float copied = 0;
    if (missing) {
        for (const Rect& area : *missing) copied += areaOf(area);
    }
    if (!missing || copied > kWholeShare * areaOf(output)) {
        SDL_RenderCopy(&renderer_, picture_.get(), nullptr, nullptr);
        copied = areaOf(output);
    } else {
        for (const Rect& area : *missing) {
            const SDL_Rect pixels = toSdl(area);
            SDL_RenderCopy(&renderer_, picture_.get(), &pixels, &pixels);
        }
    }
    outputsShown_ += copied / areaOf(output);
    if (!marks_) return;
    const uint16_t mark = nextMark_;
    nextMark_ = nextMark_ + 1 == kNoMark ? 1 : nextMark_ + 1;
    writeMark(mark);
    shown_.push_back({mark, unshown_.value_or(std::vector{output})});
    if (shown_.size() > kShownKept) shown_.erase(shown_.begin());
    unshown_.emplace();
}

std::optional<std::vector<Rect>> KeptPicture::missingSince(std::optional<uint16_t> held) const {
    if (!held || !unshown_) return std::nullopt;
    std::vector<Rect> missing = *unshown_;
    // What changed after the frame held, up to the last one shown.
    for (auto frame = shown_.rbegin(); frame != shown_.rend(); ++frame) {
        if (frame->mark == *held) return missing;
        missing.insert(missing.end(), frame->changed.begin(), frame->changed.end());
    }
    return std::nullopt;
}

std::optional<uint16_t> KeptPicture::readMark() const {
    if (size_.width < kMarkBits || size_.height < 1) return std::nullopt;
    std::array<uint32_t, kMarkBits> row{};
    const SDL_Rect pixels{0, 0, kMarkBits, 1};
    if (SDL_RenderReadPixels(&renderer_, &pixels, SDL_PIXELFORMAT_RGBA32, row.data(), sizeof(row)) != 0) {
        return std::nullopt;
    }
    uint16_t mark = 0;
    for (int bit = 0; bit < kMarkBits; ++bit) {
        const auto alpha = static_cast<uint8_t>(reinterpret_cast<const uint8_t*>(&row[bit])[3]);
        if (alpha != kOne && alpha != kZero) return std::nullopt;
        mark = static_cast<uint16_t>(mark << 1 | (alpha == kOne ? 1 : 0));
    }
    if (mark == 0 || mark == kNoMark) return std::nullopt;
    return mark;
}

void KeptPicture::writeMark(uint16_t mark) {
    // The colours stay as they are; only the alpha is written.
    const SDL_BlendMode alphaOnly =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(&renderer_, alphaOnly) != 0) {
        marks_ = false;
        return;
    }
    std::array<SDL_Rect, kMarkBits> ones{}, zeros{};
    int oneCount = 0, zeroCount = 0;
    for (int bit = 0; bit < kMarkBits; ++bit) {
        const SDL_Rect pixel{bit, 0, 1, 1};
        if (mark >> (kMarkBits - 1 - bit) & 1) {
            ones[static_cast<size_t>(oneCount++)] = pixel;
        } else {
            zeros[static_cast<size_t>(zeroCount++)] = pixel;
        }
    }
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, kOne);
    SDL_RenderFillRects(&renderer_, ones.data(), oneCount);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, kZero);
    SDL_RenderFillRects(&renderer_, zeros.data(), zeroCount);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
}

}  // namespace engine
