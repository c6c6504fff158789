#include "engine/host/FrameRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/scene/Texture.h"

namespace engine {
namespace {

/// Rectangles this near are drawn as one, whose corners cost less than another pass over the frame's commands.
constexpr float kNear = 16;
/// At most so many rectangles are drawn again; more are merged. Each costs a pass over the frame's commands and a
/// few batches more; with fewer, the petals that drift over a screen merge into rectangles several times the size of
/// what they change (of 8, the home screen's held 200,000 pixels where 20,000 changed).
constexpr size_t kMostAreas = 16;
/// Beyond this share of the output, the whole picture is drawn again. Below it, what lies outside the rectangles is
/// left as it is: a large figure that breathes, with its bounds some 70 % of the picture, spares the rest.
constexpr float kWholeShare = 0.85f;
/// A part of an area that an opaque quad hides is left out only when it is this share of the piece at least; an area
/// is cut into so many pieces at most, and a frame's areas into so many in all, or else left whole.
constexpr float kLeastHidden = 0.125f;
constexpr size_t kMostPieces = 8;
constexpr size_t kMostPiecesInAll = 32;
/// In output pixels: a quad whose box is smaller reaches all of it, whatever of its picture shows.
constexpr float kLeastTrimmed = 48 * 48;
/// The pixels around a quad's corners that filtering and rounding may touch.
constexpr float kFringe = 2;
/// A clip still open at the end of the frame.
constexpr uint32_t kNoEnd = std::numeric_limits<uint32_t>::max();
/// As the canvas does: text is rasterised at three sizes for each doubling of its scale.
constexpr float kSizesPerDoubling = 3;

uint64_t mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash * 0xff51afd7ed558ccdULL;
}

template <class T>
uint64_t mixBytes(uint64_t hash, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    size_t i = 0;
    for (; i + 8 <= sizeof(T); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        hash = mix(hash, word);
    }
    uint64_t rest = 0;
    std::memcpy(&rest, bytes + i, sizeof(T) - i);
    return mix(hash, rest);
}

uint64_t mixRect(uint64_t hash, const Rect& rect) {
    hash = mixBytes(hash, rect.origin.x);
    hash = mixBytes(hash, rect.origin.y);
    hash = mixBytes(hash, rect.size.width);
    return mixBytes(hash, rect.size.height);
}

Vec2 rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

float area(const Rect& rect) {
    return rect.isEmpty() ? 0 : rect.size.width * rect.size.height;
}

bool areNear(const Rect& a, const Rect& b) {
    return a.left() - kNear <= b.right() && b.left() - kNear <= a.right() && a.bottom() - kNear <= b.top() &&
           b.bottom() - kNear <= a.top();
}

/// Whole pixels within the output.
Rect snapped(const Rect& rect, Size output) {
    return Rect::between(std::max(std::floor(rect.left()), 0.0f), std::max(std::floor(rect.bottom()), 0.0f),
                         std::min(std::ceil(rect.right()), output.width),
                         std::min(std::ceil(rect.top()), output.height));
}

/// A few rectangles that cover all of them.
std::vector<Rect> merged(const std::vector<Rect>& rects, Size output) {
    std::vector<Rect> result;
    for (const Rect& rect : rects) {
        Rect growing = snapped(rect, output);
        if (growing.isEmpty()) continue;
        // What it swallows may now be near others.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < result.size(); ++i) {
                if (!areNear(result[i], growing)) continue;
                growing = growing.united(result[i]);
                result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
                grew = true;
                break;
            }
        }
        result.push_back(growing);
    }
    while (result.size() > kMostAreas) {
        size_t bestI = 0, bestJ = 1;
        float bestGrowth = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < result.size(); ++i) {
            for (size_t j = i + 1; j < result.size(); ++j) {
                const float growth = area(result[i].united(result[j])) - area(result[i]) - area(result[j]);
                if (growth < bestGrowth) std::tie(bestGrowth, bestI, bestJ) = std::tuple(growth, i, j);
            }
        }
        result[bestI] = result[bestI].united(result[bestJ]);
        result.erase(result.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    float total = 0;
    for (const Rect& rect : result) total += area(rect);
    if (total > kWholeShare * output.width * output.height) return {Rect{{}, output}};
    return result;
}

}  // namespace

void FrameRecord::begin(const Viewport& viewport, Canvas& canvas, const FrameRecord* last) {
    const bool isLike = last && last != this && last->canvas_ && last->viewport_.output() == viewport.output() &&
                        last->viewport_.scene() == viewport.scene();
    last_ = isLike ? last : nullptr;
    nodes_.clear();
    nodeIndex_.clear();
    openNodes_.clear();
    layerCommands_ = 0;
    viewport_ = viewport;
    canvas_ = &canvas;
    isPreparing_ = false;
    commands_.clear();
    quads_.clear();
    solids_.clear();
    runs_.clear();
    glyphs_.clear();
    clipBoxes_.clear();
    clipEnds_.clear();
    openClips_.clear();
    thresholds_.clear();
    clips_ = {Rect{{}, viewport.output()}};
    erasing_.clear();
}

void FrameRecord::add(Kind kind, size_t index, uint64_t hash, Rect reach) {
    commands_.push_back({kind, static_cast<uint32_t>(index), mix(hash, static_cast<uint64_t>(kind)), reach});
}

uint64_t FrameRecord::context() const {
    uint64_t hash = mixRect(0, clips_.back());
    return mix(mix(hash, erasing_.size()), erasing_.empty() ? 0 : erasing_.back());
}

void FrameRecord::drawQuad(const Paint& paint, const Quad& quad) {
    if (!isRecording()) return canvas_->drawQuad(paint, quad);
    Corners corners;
    for (size_t i = 0; i < quad.size(); ++i) corners[i] = viewport_.toOutput(quad[i].position);
    Vec2 low = corners[0], high = low;
    for (const Vec2 at : corners) {
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    // A small quad's reach is not worth the reckoning.
    const bool isLarge = (high.x - low.x) * (high.y - low.y) > kLeastTrimmed;
    const VisiblePart visible = paint.texture && isLarge ? canvas_->visiblePart(paint) : VisiblePart{};
    const auto shown = visible.isWhole() ? std::optional(std::pair(low, high)) : shownBox(quad, corners, visible);
    if (!shown) return;  // it changes no pixel
    const auto [from, to] = *shown;
    const Rect reach =
        Rect::between(from.x - kFringe, from.y - kFringe, to.x + kFringe, to.y + kFringe).intersected(clips_.back());
    if (reach.isEmpty()) return;
    uint64_t hash = context();
    if (paint.texture) {
        hash = mix(hash, paint.texture->pathHash());
        hash = mix(hash, std::bit_cast<uintptr_t>(paint.texture));
    }
    hash = mix(hash, static_cast<uint64_t>(paint.blend) << 8 | static_cast<uint64_t>(paint.grey));
    for (const Vertex& corner : quad) {
        hash = mixBytes(hash, corner.position);
        hash = mixBytes(hash, corner.color);
        hash = mixBytes(hash, corner.uv);
    }
    add(Kind::Quad, quads_.size(), hash, reach);
    quads_.emplace_back(paint, quad);
    solids_.push_back(erasing_.empty() ? solidOf(paint, quad, corners, low, high) : std::nullopt);
}

std::optional<FrameRecord::Solid> FrameRecord::solidOf(const Paint& paint, const Quad& quad, const Corners& corners,
                                                       Vec2 low, Vec2 high) const {
    if (paint.blend != Blend::Normal) return std::nullopt;
    for (const Vertex& corner : quad) {
        if (corner.color.a != 255) return std::nullopt;
    }
    // Upright: the four distinct corners of the box in order around it, each differing from the next in one axis and
    // from the one across in both. A triangle, drawn as a quad with its last corner repeated, fills half its box.
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 at = corners[i];
        const Vec2 next = corners[(i + 1) % quad.size()];
        const Vec2 across = corners[(i + 2) % quad.size()];
        if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return std::nullopt;
        if ((at.x != next.x) == (at.y != next.y) || at.x == across.x || at.y == across.y) return std::nullopt;
    }
    // The clip and the scene, which the canvas cuts everything to.
    Solid solid{low, high, clips_.back().intersected(scenePixels()), std::nullopt};
    // As the canvas clamps them.
    const auto uvAt = [&](Vec2 at) -> std::optional<Vec2> {
        for (size_t i = 0; i < quad.size(); ++i) {
            if (corners[i] == at)
                return Vec2{std::clamp(quad[i].uv.x, 0.0f, 1.0f), std::clamp(quad[i].uv.y, 0.0f, 1.0f)};
        }
        return std::nullopt;
    };
    const auto first = uvAt(low), last = uvAt(high);
    if (first && last && uvAt({low.x, high.y}) == Vec2{first->x, last->y} &&
        uvAt({high.x, low.y}) == Vec2{last->x, first->y}) {
        solid.uv = std::pair(*first, *last);
    }
    return solid;
}

Rect FrameRecord::hiddenBy(size_t quad, const Canvas& canvas) const {
    const std::optional<Solid>& solid = solids_[quad];
    if (!solid) return {};
    const Paint& paint = quads_[quad].first;
    const Rect part = canvas.opaquePart(paint);
    if (part.isEmpty()) return {};
    Vec2 low = solid->low, high = solid->high;
    if (paint.texture && part != Canvas::kWhole) {
        if (!solid->uv) return {};
        const auto [first, last] = *solid->uv;
        // The span of one axis of the box whose texture coordinates lie within the part's.
        const auto keep = [](float& from, float& to, float atFrom, float atTo, float partFrom, float partTo) {
            if (partFrom <= 0 && partTo >= 1) return;
            if (atFrom == atTo) {
                if (atFrom < partFrom || atFrom > partTo) to = from;
                return;
            }
            float start = (partFrom - atFrom) / (atTo - atFrom), end = (partTo - atFrom) / (atTo - atFrom);
            if (start > end) std::swap(start, end);
            const float length = to - from;
            to = from + std::min(end, 1.0f) * length;
            from += std::max(start, 0.0f) * length;
        };
        keep(low.x, high.x, first.x, last.x, part.left(), part.right());
        keep(low.y, high.y, first.y, last.y, part.bottom(), part.top());
    }
    // The pixels wholly inside.
    const Rect inside = Rect::between(std::ceil(low.x), std::ceil(low.y), std::floor(high.x), std::floor(high.y));
    return inside.intersected(solid->cut);
}

Rect FrameRecord::scenePixels() const {
    const Rect pixels = viewport_.toOutput(Rect{{}, viewport_.scene()});
    const Vec2 low = rounded(pixels.origin);
    const Vec2 high = rounded({pixels.right(), pixels.top()});
    return Rect::between(low.x, low.y, high.x, high.y);
}

std::optional<size_t> FrameRecord::coverOf(const Rect& pixels, const Canvas& canvas) const {
    for (size_t i = commands_.size(); i-- > 0;) {
        const Command& command = commands_[i];
        if (command.kind != Kind::Quad || command.reach.intersected(pixels) != pixels) continue;
        const Rect hidden = hiddenBy(command.index, canvas);
        if (!hidden.isEmpty() && hidden.intersected(pixels) == pixels) return i;
    }
    return std::nullopt;
}

void FrameRecord::drawGlyphs(const GlyphRun& run, const Transform& transform) {
    if (!isRecording()) return canvas_->drawGlyphs(run, transform);
    if (run.glyphs.empty()) return;
    const float zoom =
        std::exp2(std::ceil(std::log2(transform.magnification()) * kSizesPerDoubling) / kSizesPerDoubling);
    const float reach = 2 * (run.fontSize + run.spread) * viewport_.scale() * zoom + kFringe;
    std::optional<Rect> box;
    for (const PlacedGlyph& glyph : run.glyphs) {
        const Vec2 pen = viewport_.toOutput(transform.apply(glyph.pen));
        const Rect around{pen - Vec2{reach, reach}, {2 * reach, 2 * reach}};
        box = box ? box->united(around) : around;
    }
    // A run outside the clip draws nothing, and needs no hash.
    const Rect clipped = box->intersected(clips_.back());
    if (clipped.isEmpty()) return;
    uint64_t hash = context();
    hash = mixBytes(hash, run.fontSize);
    hash = mixBytes(hash, run.color);
    hash = mixBytes(hash, run.spread);
    hash = mixBytes(hash, run.madeAt);
    hash = mixBytes(hash, transform);
    for (const PlacedGlyph& glyph : run.glyphs) {
        hash = mix(hash, std::bit_cast<uintptr_t>(glyph.face));
        hash = mix(hash, glyph.character);
        hash = mixBytes(hash, glyph.pen);
    }
    add(Kind::Glyphs, runs_.size(), hash, clipped);
    runs_.push_back({glyphs_.size(), run.glyphs.size(), run.fontSize, run.color, run.spread, run.madeAt, transform});
    glyphs_.insert(glyphs_.end(), run.glyphs.begin(), run.glyphs.end());
}

void FrameRecord::prepare(const Texture& texture, Grey grey) {
    canvas_->prepare(texture, grey);
}

bool FrameRecord::beginPreparing(bool treeChanged) {
    isPreparing_ = canvas_->beginPreparing(treeChanged);
    return isPreparing_;
}

void FrameRecord::endPreparing() {
    canvas_->endPreparing();
    isPreparing_ = false;
}

void FrameRecord::pushClip(const Rect& box) {
    if (!isRecording()) return canvas_->pushClip(box);
    const Rect pixels = viewport_.toOutput(box);
    const Vec2 low = rounded(pixels.origin);
    const Vec2 high = rounded({pixels.right(), pixels.top()});
    clips_.push_back(clips_.back().intersected(Rect::between(low.x, low.y, high.x, high.y)));
    openClips_.push_back({.index = clipBoxes_.size(), .layers = erasing_.size()});
    add(Kind::PushClip, clipBoxes_.size(), 0, clips_.back());
    clipBoxes_.push_back(box);
    clipEnds_.push_back(kNoEnd);
}

void FrameRecord::popClip() {
    if (!isRecording()) return canvas_->popClip();
    if (!openClips_.empty()) {
        const OpenClip& clip = openClips_.back();
        if (clip.isSkippable && clip.layers == erasing_.size()) {
            clipEnds_[clip.index] = static_cast<uint32_t>(commands_.size());
        }
        openClips_.pop_back();
    }
    add(Kind::PopClip, 0, 0, clips_.back());
    if (clips_.size() > 1) clips_.pop_back();
}

void FrameRecord::beginLayer() {
    if (!isRecording()) return canvas_->beginLayer();
    ++layerCommands_;
    add(Kind::BeginLayer, 0, context(), clips_.back());
    erasing_.push_back(0);
}

void FrameRecord::beginErasing(float alphaThreshold) {
    if (!isRecording()) return canvas_->beginErasing(alphaThreshold);
    ++layerCommands_;
    add(Kind::BeginErasing, thresholds_.size(), mixBytes(context(), alphaThreshold), clips_.back());
    thresholds_.push_back(alphaThreshold);
    if (!erasing_.empty()) erasing_.back() = mixBytes(1, alphaThreshold);
    // Erasing a layer that a clip did not begin goes on after the clip.
    for (OpenClip& clip : openClips_) clip.isSkippable &= clip.layers < erasing_.size();
}

void FrameRecord::endLayer() {
    if (!isRecording()) return canvas_->endLayer();
    ++layerCommands_;
    if (!erasing_.empty()) erasing_.pop_back();
    for (OpenClip& clip : openClips_) clip.isSkippable &= clip.layers <= erasing_.size();
    add(Kind::EndLayer, 0, context(), clips_.back());
}

void FrameRecord::beginNode(const NodeDrawing& drawing) {
    if (!isRecording()) return;
    openNodes_.emplace_back(static_cast<uint32_t>(nodes_.size()), layerCommands_);
    const auto first = static_cast<uint32_t>(commands_.size());
    nodes_.push_back({drawing.node, drawing.walk, drawing.parentWorld, drawing.alpha, drawing.parentSettled, context(),
                      first, first, 0, false});
}

void FrameRecord::endNode() {
    if (!isRecording() || openNodes_.empty()) return;
    const auto [index, layers] = openNodes_.back();
    openNodes_.pop_back();
    NodeCommands& node = nodes_[index];
    node.end = static_cast<uint32_t>(commands_.size());
    node.nodesEnd = static_cast<uint32_t>(nodes_.size());
    node.isTakeable = layerCommands_ == layers;
    nodeIndex_[node.node] = index;
}

bool FrameRecord::drawKept(const NodeDrawing& drawing) {
    if (!isRecording() || !last_) return false;
    const auto found = last_->nodeIndex_.find(drawing.node);
    if (found == last_->nodeIndex_.end()) return false;
    const uint32_t at = found->second;
    const NodeCommands& kept = last_->nodes_[at];
    // A node changed in the walk that drew it, or after, may look otherwise; one made since, at the same address, too.
    if (!kept.isTakeable || drawing.changedIn >= kept.walk || kept.parentWorld != drawing.parentWorld ||
        kept.alpha != drawing.alpha || kept.parentSettled != drawing.parentSettled || kept.context != context()) {
        return false;
    }
    // The nodes beneath come along, so that a later frame may take any of them alone.
    const auto commandShift = static_cast<int64_t>(commands_.size()) - kept.first;
    const auto nodeShift = static_cast<int64_t>(nodes_.size()) - at;
    for (uint32_t i = at; i < kept.nodesEnd; ++i) {
        NodeCommands inner = last_->nodes_[i];
        inner.first = static_cast<uint32_t>(inner.first + commandShift);
        inner.end = static_cast<uint32_t>(inner.end + commandShift);
        inner.nodesEnd = static_cast<uint32_t>(inner.nodesEnd + nodeShift);
        nodeIndex_[inner.node] = static_cast<uint32_t>(nodes_.size());
        nodes_.push_back(inner);
    }
    takeCommands(*last_, kept.first, kept.end);
    return true;
}

void FrameRecord::takeCommands(const FrameRecord& from, uint32_t first, uint32_t end) {
    const auto base = static_cast<int64_t>(commands_.size()) - first;
    for (uint32_t i = first; i < end; ++i) {
        Command command = from.commands_[i];
        switch (command.kind) {
            case Kind::Quad:
                command.index = static_cast<uint32_t>(quads_.size());
                quads_.push_back(from.quads_[from.commands_[i].index]);
                solids_.push_back(from.solids_[from.commands_[i].index]);
                break;
            case Kind::Glyphs: {
                Run run = from.runs_[command.index];
                const auto glyphs = from.glyphs_.begin() + static_cast<std::ptrdiff_t>(run.first);
                run.first = glyphs_.size();
                glyphs_.insert(glyphs_.end(), glyphs, glyphs + static_cast<std::ptrdiff_t>(run.count));
                command.index = static_cast<uint32_t>(runs_.size());
                runs_.push_back(run);
                break;
            }
            case Kind::PushClip: {
                const uint32_t clipEnd = from.clipEnds_[command.index];
                clipBoxes_.push_back(from.clipBoxes_[command.index]);
                clipEnds_.push_back(clipEnd == kNoEnd ? kNoEnd : static_cast<uint32_t>(clipEnd + base));
                command.index = static_cast<uint32_t>(clipBoxes_.size() - 1);
                break;
            }
            // Balanced within a node's commands, and without layers in those that are taken.
            case Kind::PopClip:
            case Kind::BeginLayer:
            case Kind::BeginErasing:
            case Kind::EndLayer: break;
        }
        commands_.push_back(command);
    }
}

std::vector<Rect> FrameRecord::damageSince(const FrameRecord& before, const Canvas* canvas) const {
    const Size output = viewport_.output();
    if (!before.canvas_ || before.viewport_.output() != output || before.viewport_.scale() != viewport_.scale()) {
        return {Rect{{}, output}};
    }
    const auto isClip = [](const Command& command) {
        return command.kind == Kind::PushClip || command.kind == Kind::PopClip;
    };
    const auto same = [](const Command& a, const Command& b) { return a.kind == b.kind && a.hash == b.hash; };
    // Most of a frame is as it was: what is the same at the start and at the end needs no search.
    const std::vector<Command>& old = before.commands_;
    size_t head = 0;
    while (head < old.size() && head < commands_.size() && same(old[head], commands_[head])) ++head;
    size_t tail = 0;
    while (tail < old.size() - head && tail < commands_.size() - head &&
           same(old[old.size() - 1 - tail], commands_[commands_.size() - 1 - tail])) {
        ++tail;
    }
    const size_t oldEnd = old.size() - tail, newEnd = commands_.size() - tail;
    // Where each drawing between lies, by its hash and then in order, for the old ones to find: one sorted list,
    // with no allocation for each drawing.
    std::vector<std::pair<uint64_t, uint32_t>> places;
    places.reserve(newEnd - head);
    for (auto i = static_cast<uint32_t>(head); i < newEnd; ++i) {
        if (!isClip(commands_[i])) places.emplace_back(commands_[i].hash, i);
    }
    std::sort(places.begin(), places.end());
    // For each run of one hash, at its first entry: how many of the run are taken or passed.
    std::vector<uint32_t> taken(places.size());
    std::vector<bool> matched(newEnd - head);
    std::vector<Rect> damage;
    // Where each piece of damage lies in the new frame's order, in halves: twice its place for a new drawing, and one
    // more than twice the place of the last match before it for an old one.
    std::vector<int64_t> order;
    // Each old drawing takes the first like it after the last one taken, so the matches keep their order.
    int64_t last = -1;
    for (size_t o = head; o < oldEnd; ++o) {
        if (isClip(old[o])) continue;
        const uint64_t hash = old[o].hash;
        const auto first = std::lower_bound(places.begin(), places.end(), std::pair{hash, uint32_t{0}});
        if (first != places.end() && first->first == hash) {
            const auto start = static_cast<size_t>(first - places.begin());
            uint32_t& next = taken[start];
            const auto at = [&](size_t k) -> const std::pair<uint64_t, uint32_t>* {
                return start + k < places.size() && places[start + k].first == hash ? &places[start + k] : nullptr;
            };
            while (at(next) && static_cast<int64_t>(at(next)->second) <= last) ++next;
            if (const auto* place = at(next)) {
                last = place->second;
                matched[place->second - head] = true;
                ++next;
                continue;
            }
        }
        damage.push_back(old[o].reach);
        order.push_back(2 * std::max(last, static_cast<int64_t>(head) - 1) + 1);
    }
    for (size_t i = head; i < newEnd; ++i) {
        if (matched[i - head] || isClip(commands_[i])) continue;
        damage.push_back(commands_[i].reach);
        order.push_back(2 * static_cast<int64_t>(i));
    }
    std::vector<Rect> areas = merged(damage, output);
    return canvas ? withoutHidden(areas, damage, order, *canvas) : areas;
}

std::vector<Rect> FrameRecord::withoutHidden(const std::vector<Rect>& areas, const std::vector<Rect>& damage,
                                             const std::vector<int64_t>& order, const Canvas& canvas) const {
    std::vector<Rect> result;
    for (const Rect& box : areas) {
        // A pixel under an opaque quad that follows every change reaching it is the same in both frames: that quad
        // and all drawn over it are (the matches keep their order).
        int64_t latest = -1;
        for (size_t d = 0; d < damage.size(); ++d) {
            if (!damage[d].intersected(box).isEmpty()) latest = std::max(latest, order[d]);
        }
        std::vector<Rect> pieces{box};
        for (size_t i = commands_.size(); i-- > 0 && 2 * static_cast<int64_t>(i) > latest;) {
            const Command& command = commands_[i];
            if (command.kind != Kind::Quad || command.reach.intersected(box).isEmpty()) continue;
            const Rect hidden = hiddenBy(command.index, canvas);
            if (hidden.isEmpty()) continue;
            std::vector<Rect> left;
            for (size_t p = 0; p < pieces.size(); ++p) {
                const Rect& piece = pieces[p];
                const Rect under = piece.intersected(hidden);
                // Each piece costs a pass over the frame's commands and a few batches: a sliver is not cut out.
                const size_t cut = left.size() + pieces.size() - p + 3;
                if (area(under) < kLeastHidden * area(piece) || cut > kMostPieces) {
                    left.push_back(piece);
                    continue;
                }
                for (const Rect& rest : {Rect::between(piece.left(), piece.bottom(), piece.right(), under.bottom()),
                                         Rect::between(piece.left(), under.top(), piece.right(), piece.top()),
                                         Rect::between(piece.left(), under.bottom(), under.left(), under.top()),
                                         Rect::between(under.right(), under.bottom(), piece.right(), under.top())}) {
                    if (!rest.isEmpty()) left.push_back(rest);
                }
            }
            pieces = std::move(left);
        }
        result.insert(result.end(), pieces.begin(), pieces.end());
    }
    return result.size() > kMostPiecesInAll ? areas : result;
}

void FrameRecord::replay(Canvas& canvas, const Rect& pixels, size_t from) const {
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        // What comes before the cover is hidden, a layer too: the cover is in none, so one begun before it ends there.
        const bool isClip = command.kind == Kind::PushClip || command.kind == Kind::PopClip;
        if (i < from && !isClip) continue;
        switch (command.kind) {
            case Kind::Quad:
                if (!command.reach.intersected(pixels).isEmpty()) {
                    const auto& [paint, quad] = quads_[command.index];
                    canvas.drawQuad(paint, quad);
                }
                break;
            case Kind::Glyphs:
                if (!command.reach.intersected(pixels).isEmpty()) {
                    const Run& run = runs_[command.index];
                    canvas.drawGlyphs(glyphsOf(run), run.transform);
                }
                break;
            case Kind::PushClip:
                // A clip that misses the pixels leaves nothing within it to draw there: a clip and the breaks in the
                // batches that it would make are saved.
                if (command.reach.intersected(pixels).isEmpty() && clipEnds_[command.index] != kNoEnd) {
                    i = clipEnds_[command.index];
                    break;
                }
                canvas.pushClip(clipBoxes_[command.index]);
                break;
            case Kind::PopClip: canvas.popClip(); break;
            case Kind::BeginLayer: canvas.beginLayer(); break;
            case Kind::BeginErasing: canvas.beginErasing(thresholds_[command.index]); break;
            case Kind::EndLayer: canvas.endLayer(); break;
        }
    }
}

GlyphRun FrameRecord::glyphsOf(const Run& run) const {
    return {{glyphs_.data() + run.first, run.count}, run.fontSize, run.color, run.spread, run.madeAt};
}

void FrameRecord::prepareGlyphs(Canvas& canvas, const std::vector<Rect>& areas, const FrameRecord& before) const {
    // A run that the last frame had too has its glyphs already; each look-up costs about as much as drawing one.
    std::vector<uint64_t> drawnBefore;
    if (before.canvas_ && before.viewport_.output() == viewport_.output() &&
        before.viewport_.scale() == viewport_.scale()) {
        for (const Command& command : before.commands_) {
            if (command.kind == Kind::Glyphs) drawnBefore.push_back(command.hash);
        }
        std::ranges::sort(drawnBefore);
    }
    bool isPreparing = false;
    for (const Command& command : commands_) {
        if (command.kind != Kind::Glyphs || std::ranges::binary_search(drawnBefore, command.hash)) continue;
        if (std::ranges::none_of(areas, [&](const Rect& area) { return !command.reach.intersected(area).isEmpty(); })) {
            continue;
        }
        if (!isPreparing) {
            isPreparing = canvas.beginPreparing(true);
            if (!isPreparing) return;
        }
        const Run& run = runs_[command.index];
        canvas.drawGlyphs(glyphsOf(run), run.transform);
    }
    if (isPreparing) canvas.endPreparing();
}

void FrameRecord::replay(Canvas& canvas) const {
    replay(canvas, Rect{{}, viewport_.output()});
}

}  // namespace engine
