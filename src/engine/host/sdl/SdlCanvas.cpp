#include "engine/host/sdl/SdlCanvas.h"

#include <cmath>

namespace engine {
namespace {

/// The preparing walk decodes the pictures within a clip's own size of it, on every side, besides those inside it: a
/// row or a page that slides in, or a panel that comes in from the edge of the screen, comes into view with nothing
/// new on stage, and the drawing would decode it on the frame's thread. Glyphs keep to the clip: they are made on
/// that thread either way.
Rect withReach(const Rect& clip) {
    const Size size = clip.size;
    return {{clip.origin.x - size.width, clip.origin.y - size.height}, {3 * size.width, 3 * size.height}};
}

/// Text on a scaled node is rasterised at so many sizes for each doubling, so that a zoom does not fill the atlas.
constexpr float kSizesPerDoubling = 3;
constexpr float kNegligible = 1e-3f;
/// In output pixels, within the clip.
constexpr float kLargestColourOnPage = 128 * 128;
/// In output pixels: so many of a quad's where its picture shows nothing are worth a batch of its own to leave out.
constexpr float kLeastCut = 128 * 128;

SDL_BlendMode blendKeeping(SDL_BlendFactor source) {
    constexpr auto kUncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, kUncovered, SDL_BLENDOPERATION_ADD, source, kUncovered,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(Color color, Blend blend = Blend::Normal) {
    const Color result = color.a == 255 ? color : modulate(color, {color.a, color.a, color.a, 255});
    return {result.r, result.g, result.b, blend == Blend::Additive ? Uint8{0} : result.a};
}

Vec2 rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

bool onlyMoves(const Transform& transform) {
    return std::max({std::abs(transform.a - 1), std::abs(transform.b), std::abs(transform.c),
                     std::abs(transform.d - 1)}) < kNegligible;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, int largestShared)
    : renderer_(renderer), pages_(renderer, largestShared), textures_(renderer, pages_), glyphs_(pages_) {}

void SdlCanvas::startFrame(const Viewport& viewport) {
    if (viewport.output() != viewport_.output()) layerTargets_.clear();
    viewport_ = viewport;
    textures_.trim();
    glyphs_.setScale(viewport.scale());
    glyphs_.trim();
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    clips_ = {Rect{{}, viewport.output()}};
    // The renderer may still hold the last frame's clip, which a clip of the whole scene would not replace.
    applyClip();
}

void SdlCanvas::beginFrame(const Viewport& viewport) {
    startFrame(viewport);
    glyphs_.drawingWhole();
    const Rect output = clips_.back();
    if (output.intersected(pixelsOf({{}, viewport.scene()})) == output) {
        SDL_RenderClear(&renderer_);
    } else {
        clear(output);
    }
    pushClip({{}, viewport.scene()});
}

void SdlCanvas::beginKeptFrame(const Viewport& viewport) {
    startFrame(viewport);
}

void SdlCanvas::beginArea(const Rect& pixels, bool isCovered) {
    flush();
    const Rect output{{}, viewport_.output()};
    clips_ = {output.intersected(pixels)};
    if (clips_.back() == output) glyphs_.drawingWhole();
    applyClip();
    if (!isCovered) clear(clips_.back());
    pushClip({{}, viewport_.scene()});
}

void SdlCanvas::clear(const Rect& area) {
    const auto fill = [&](const Rect& pixels, Color color) {
        const SDL_Rect cleared{static_cast<int>(pixels.origin.x), static_cast<int>(pixels.origin.y),
                               static_cast<int>(pixels.size.width), static_cast<int>(pixels.size.height)};
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, 255);
        SDL_RenderFillRect(&renderer_, &cleared);
    };
    const Rect scene = area.intersected(pixelsOf({{}, viewport_.scene()}));
    if (scene != area) fill(area, bands_);
    if (!scene.isEmpty()) fill(scene, Color::black());
}

void SdlCanvas::endArea() {
    flush();
    clips_.resize(1);
}

void SdlCanvas::drawQuad(const Paint& paint, const Quad& quad) {
    const auto threshold = erasingThreshold();
    std::array<SDL_Vertex, 4> corners;
    Vec2 low = viewport_.toOutput(quad[0].position);
    Vec2 high = low;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 at = viewport_.toOutput(quad[i].position);
        const SDL_Color color = premultiplied(quad[i].color, threshold ? Blend::Normal : paint.blend);
        // SDL drops a whole batch for one texture coordinate that rounding has put outside the texture.
        corners[i] = {
            {at.x, at.y}, color, {std::clamp(quad[i].uv.x, 0.0f, 1.0f), std::clamp(quad[i].uv.y, 0.0f, 1.0f)}};
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    const Rect box = Rect::between(low.x, low.y, high.x, high.y);
    if (isPreparing_) {
        if (paint.texture && !box.intersected(reaches_.back()).isEmpty()) {
            textures_.prefetch(*paint.texture, {paint.grey, threshold});
        }
        return;
    }
    const Rect shown = box.intersected(clips_.back());
    if (shown.isEmpty()) return;
    if (!paint.texture) {
        // A small plain colour keeps to the page of the batch, drawn from its white; a large one would cost the
        // rasteriser more in filtered samples than the batch saves.
        const Vec2* white = pages_.whiteOn(batchTexture_);
        if (!white || shown.size.width * shown.size.height > kLargestColourOnPage) return append(nullptr, corners);
        for (SDL_Vertex& corner : corners) corner.tex_coord = {white->x, white->y};
        return append(batchTexture_, corners);
    }
    const TextureStore::Found found = textures_.find(*paint.texture, {paint.grey, threshold});
    if (!found.texture) return;
    // Where the picture has no alpha, it changes nothing: a large part of its quad so is cut away, and not
    // rasterised, at the cost of a batch of its own.
    std::optional<Rect> cut;
    if (isCutting_ && !found.visiblePart.isWhole() && areaOf(shown) > kLeastCut) {
        std::array<Vec2, 4> at;
        for (size_t i = 0; i < at.size(); ++i) at[i] = {corners[i].position.x, corners[i].position.y};
        const auto part = shownBox(quad, at, found.visiblePart);
        if (!part) return;
        const auto [from, to] = *part;
        const Rect showing = clips_.back().intersected(
            Rect::between(std::floor(from.x) - 1, std::floor(from.y) - 1, std::ceil(to.x) + 1, std::ceil(to.y) + 1));
        if (showing.isEmpty()) return;
        if (areaOf(shown) - areaOf(showing) > kLeastCut) cut = showing;
    }
    const Rect& uv = found.uv;
    for (SDL_Vertex& corner : corners) {
        corner.tex_coord = {uv.origin.x + corner.tex_coord.x * uv.size.width,
                            uv.origin.y + corner.tex_coord.y * uv.size.height};
    }
    if (!cut) return append(found.texture, corners);
    flush();
    clips_.push_back(*cut);
    applyClip();
    append(found.texture, corners);
    flush();
    clips_.pop_back();
    applyClip();
}

Rect SdlCanvas::opaquePart(const Paint& paint) const {
    if (paint.blend != Blend::Normal) return {};
    return paint.texture ? textures_.opaquePart(*paint.texture, {paint.grey, std::nullopt}) : kWhole;
}

VisiblePart SdlCanvas::visiblePart(const Paint& paint) const {
    return paint.texture ? textures_.visiblePart(*paint.texture, {paint.grey, std::nullopt}) : VisiblePart{};
}

void SdlCanvas::forgetTextures() {
    forgetTargets();
    textures_.clear();
    glyphs_.clear();
    // The next frame gets all it draws ready again before drawing.
    preparedOutput_.reset();
}

void SdlCanvas::prepare(const Texture& texture, Grey grey) {
    textures_.prefetch(texture, {grey, std::nullopt});
}

bool SdlCanvas::beginPreparing(bool treeChanged) {
    if (!treeChanged && preparedOutput_ == viewport_.output()) return false;
    preparedOutput_ = viewport_.output();
    flush();
    isPreparing_ = true;
    reaches_ = {withReach({{}, viewport_.output()})};
    glyphs_.holdUploads();
    return true;
}

void SdlCanvas::endPreparing() {
    isPreparing_ = false;
    glyphs_.uploadPacked();
    applyClip();
}

void SdlCanvas::drawGlyphs(const GlyphRun& run, const Transform& transform) {
    const float madeAt = run.madeAt > 0 ? run.madeAt : transform.magnification();
    const float zoom = std::exp2(std::ceil(std::log2(madeAt) * kSizesPerDoubling - kNegligible) / kSizesPerDoubling);
    const float wantedSize = std::round(run.fontSize * viewport_.scale() * zoom);
    if (!(wantedSize >= 1)) return;
    const int size = static_cast<int>(std::min<float>(wantedSize, GlyphAtlas::kLargestSize));
    const float texelsPerPoint = static_cast<float>(size) / run.fontSize;

    // Unscaled, upright text lands on whole pixels and stays sharp.
    const bool snaps = onlyMoves(transform) && run.madeAt <= 0 && wantedSize <= GlyphAtlas::kLargestSize;
    const float k = viewport_.scale() / texelsPerPoint;
    Transform toPixels;
    if (!snaps) toPixels = {transform.a * k, -transform.b * k, -transform.c * k, transform.d * k};
    const Vec2 origin = viewport_.toOutput(transform.apply(Vec2{}));
    const float reach = 2 * (run.fontSize + run.spread) * viewport_.scale() * std::max(zoom, transform.magnification());
    const SDL_Color tinted = premultiplied(run.color);
    const SDL_Color faded = premultiplied({.a = run.color.a});

    for (const PlacedGlyph& glyph : run.glyphs) {
        Vec2 pen = viewport_.toOutput(transform.apply(glyph.pen));
        if (isClippedAway({pen - Vec2{reach, reach}, {2 * reach, 2 * reach}})) continue;
        const auto& slot = glyphs_.find(*glyph.face, glyph.character, size, run.spread * texelsPerPoint);
        if (!slot.page || isPreparing_) continue;
        // Rounded from the text's own corner, so that the glyphs of a moving text move as one.
        if (snaps) pen = rounded(origin) + rounded(Vec2{glyph.pen.x, -glyph.pen.y} * viewport_.scale());
        toPixels.tx = pen.x;
        toPixels.ty = pen.y;
        appendRect(slot.page, slot.box, toPixels, slot.uv, slot.isColoured ? faded : tinted);
    }
}

Rect SdlCanvas::pixelsOf(const Rect& box) const {
    const Rect pixels = viewport_.toOutput(box);
    const Vec2 low = rounded(pixels.origin);
    const Vec2 high = rounded({pixels.right(), pixels.top()});
    return Rect::between(low.x, low.y, high.x, high.y);
}

void SdlCanvas::pushClip(const Rect& box) {
    const Rect clip = pixelsOf(box);
    if (isPreparing_) reaches_.push_back(reaches_.back().intersected(withReach(clip)));
    changeClip([&] { clips_.push_back(clips_.back().intersected(clip)); });
}

void SdlCanvas::popClip() {
    if (isPreparing_) reaches_.pop_back();
    changeClip([&] { clips_.pop_back(); });
}

template <class Change>
void SdlCanvas::changeClip(const Change& change) {
    const Rect before = clips_.back();
    change();
    // A clip that leaves the pixels as they were cut (one that holds all of a damaged area, say) keeps the batch.
    if (clips_.back() == before) return;
    flush();
    applyClip();
}

void SdlCanvas::applyClip() {
    const Rect& clip = clips_.back();
    if (clip.isEmpty() || isPreparing_) return;  // nothing gets as far as the renderer
    const SDL_Rect pixels{static_cast<int>(clip.origin.x), static_cast<int>(clip.origin.y),
                          static_cast<int>(clip.size.width), static_cast<int>(clip.size.height)};
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

bool SdlCanvas::isClippedAway(const Rect& pixels) const {
    return pixels.intersected(clips_.back()).isEmpty();
}

void SdlCanvas::beginLayer() {
    flush();
    if (isPreparing_) return layers_.push_back({});
    if (layerTargets_.size() == layers_.size()) {
        const Size output = viewport_.output();
        layerTargets_.push_back(
            createTarget(renderer_, static_cast<int>(output.width), static_cast<int>(output.height)));
    }
    layers_.push_back({SDL_GetRenderTarget(&renderer_)});
    SDL_SetRenderTarget(&renderer_, layerTargets_[layers_.size() - 1].get());
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
    applyClip();
}

void SdlCanvas::beginErasing(float alphaThreshold) {
    flush();
    layers_.back().threshold = static_cast<uint8_t>(std::clamp(alphaThreshold, 0.0f, 1.0f) * 255);
}

std::optional<uint8_t> SdlCanvas::erasingThreshold() const {
    return layers_.empty() ? std::nullopt : layers_.back().threshold;
}

void SdlCanvas::endLayer() {
    flush();
    if (isPreparing_) return layers_.pop_back();
    SDL_SetRenderTarget(&renderer_, layers_.back().beneath);
    layers_.pop_back();
    applyClip();
    if (clips_.back().isEmpty()) return;
    appendRect(layerTargets_[layers_.size()].get(), {{}, viewport_.output()}, {}, kWhole, {255, 255, 255, 255});
}

void SdlCanvas::appendRect(SDL_Texture* texture, const Rect& box, const Transform& toPixels, const Rect& uv,
                           SDL_Color color) {
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 at = toPixels.apply(Vec2{x, y});
        return SDL_Vertex{{at.x, at.y}, color, {u, v}};
    };
    append(texture,
           {corner(box.left(), box.bottom(), uv.left(), uv.bottom()),
            corner(box.right(), box.bottom(), uv.right(), uv.bottom()),
            corner(box.right(), box.top(), uv.right(), uv.top()), corner(box.left(), box.top(), uv.left(), uv.top())});
}

void SdlCanvas::append(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners) {
    if (texture != batchTexture_) flush();
    batchTexture_ = texture;
    const auto first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void SdlCanvas::flush() {
    if (vertices_.empty()) return;
    const SDL_BlendMode mode = blendKeeping(erasingThreshold() ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE);
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer_, mode);
    }
    SDL_RenderGeometry(&renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++batchCount_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
