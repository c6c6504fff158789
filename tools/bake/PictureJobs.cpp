/*
 * Plans the pictures described by the art manifests: single drawings, sprite sheets and bitmap
 * fonts. All three use one grid class, where cells are added one by one and then turned into a
 * recipe. Templates are expanded during planning, so their SVG can tell whether anything changed,
 * and rasterising waits until the recipe is made. Sheets and fonts also write an index that maps
 * names or glyphs to boxes in the picture.
 */
#include <fmt/core.h>

#include <cmath>

#include "bake/Canvas.h"
#include "bake/Manifest.h"
#include "engine/base/Text.h"

namespace bake {
namespace {

/// Keeps the neighbours in a sheet from bleeding into each other when scaled.
constexpr int kGutter = 2;

/// Drawings of one size on a grid.
class Sheet {
public:
    // The cell count is needed up front because the column count fixes where each cell goes. Ten
    // cells give 4 columns and so 3 rows. The entry is kept by reference, so a sheet must not
    // outlive the planning call.
    Sheet(const ManifestEntry& entry, size_t cellCount)
        : entry_(entry),
          width_(entry["size"].at(0)),
          height_(entry["size"].at(1)),
          columns_(static_cast<int>(std::ceil(std::sqrt(cellCount)))) {}

    // Gives each cell a fresh scope, so names set for one frame or glyph do not leak into the
    // next.
    Scope cellScope() const {
        Scope scope = entry_.scope.inner();
        scope.set("w", width_);
        scope.set("h", height_);
        return scope;
    }

    /// Expands the template for one more cell and gives its [x, y, w, h].
    Value add(const Scope& scope) {
        std::string svg = scope.sources().drawing(entry_["template"]).expand(scope);
        const size_t start = svg.find_first_not_of(" \n");
        // A template may be a whole SVG document or just its content. Content is wrapped in a root
        // element of the cell's size, and so is a blank template, which gives an empty cell. The
        // blank case is tested first because comparing from npos would throw.
        if (start == std::string::npos || svg.compare(start, 10, "<svg xmlns") != 0) {
            svg = fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                width_, height_, svg);
        }
        // Cells fill the rows from left to right. With 4 columns and cells of 30 by 20, index 5 is
        // in column 1 of row 1, at x = 32 and y = 22.
        const int index = static_cast<int>(cells_.size());
        cells_.push_back(
            {std::move(svg), index % columns_ * (width_ + kGutter), index / columns_ * (height_ + kGutter)});
        return {cells_.back().x, cells_.back().y, width_, height_};
    }

    /// The picture at each density, and after them the index when there is one. The index is in points, and so
    /// serves every density.
    Recipe recipe(const std::string& picturePath, const std::string& indexPath = {}, Value index = {}) const {
        // The size is part of the inputs because a template with its own root element need not
        // mention it.
        Recipe recipe{pathsAtEachDensity(picturePath), fmt::format("{}x{}", width_, height_)};
        if (!indexPath.empty()) {
            index["image"] = std::filesystem::path(picturePath).filename();
            recipe.outputs.push_back(indexPath);
            // A renamed frame or a changed advance alters no drawing, but it must still cause the
            // files to be made again.
            recipe.inputs += index.dump();
        }
        for (const Cell& cell : cells_) recipe.inputs += cell.svg;
        // Copies everything, since the sheet is gone when the recipe is made.
        recipe.make = [cells = cells_, width = width_, height = height_, columns = columns_, index,
                       names = recipe.outputs] {
            std::vector<std::string> files;
            for (const int density : kDensities) {
                // No gutter follows the last column: 4 columns of width 30 need 126 points. The
                // last cell is in the lowest row, so its bottom edge is the height; there must be
                // at least one cell.
                Canvas canvas(columns * (width + kGutter) - kGutter, cells.back().y + height, density);
                for (const Cell& cell : cells) canvas.drawSvg(cell.svg, cell.x, cell.y, width, height);
                files.push_back(canvas.toPng(names[files.size()]));
            }
            // Comes last to match its place in the outputs. It is null when no index path was
            // given.
            if (!index.is_null()) files.push_back(index.dump());
            return files;
        };
        return recipe;
    }

private:
    struct Cell {
        std::string svg;
        int x, y;
    };

    const ManifestEntry& entry_;
    int width_, height_, columns_;
    std::vector<Cell> cells_;
};

// Swaps the suffix: coin.sheet.json gives coin.png.
std::string pictureBeside(const std::string& index, std::string_view suffix) {
    if (!index.ends_with(suffix)) throw std::invalid_argument(fmt::format("the path must end in {}", suffix));
    return index.substr(0, index.size() - suffix.size()) + ".png";
}

Recipe planSpriteSheet(const ManifestEntry& entry, const std::string& path) {
    const Value& frames = entry.keys["frames"];
    // Both ends count, so frames 3 to 6 are four.
    const int first = frames.at("from"), count = frames.at("to").get<int>() - first + 1;
    if (count < 1) throw std::invalid_argument("the sheet has no frames");
    Sheet sheet(entry, count);
    Value index;
    for (int i = 0; i < count; ++i) {
        Scope scope = sheet.cellScope();
        scope.set("n", first + i);
        // Runs from 0 to just below 1: four frames get 0, 0.25, 0.5 and 0.75. An animation that
        // loops thus does not show its first moment twice.
        scope.set("t", static_cast<double>(i) / count);
        // The name is expanded in the frame's scope and should differ by frame, since a repeated
        // name keeps just the last box.
        index["frames"][toText(entry.expand(frames.at("name"), scope))] = sheet.add(scope);
    }
    return sheet.recipe(pictureBeside(path, ".sheet.json"), path, index);
}

Recipe planBitmapFont(const ManifestEntry& entry, const std::string& path) {
    const std::u32string glyphs = engine::decodeUtf8(toText(entry["glyphs"]));
    if (glyphs.empty()) throw std::invalid_argument("the font has no glyphs");
    Sheet sheet(entry, glyphs.size());
    Value index = {{"lineHeight", entry["size"].at(1)}};
    for (const char32_t code : glyphs) {
        const std::string glyph = engine::encodeUtf8({&code, 1});
        Scope scope = sheet.cellScope();
        scope.set("glyph", glyph);
        Value& box = index["glyphs"][glyph] = sheet.add(scope);
        // Adds the advance as a fifth number after x, y, w and h. The manifest gives it as a bare
        // expression, evaluated for each glyph; by default it is the cell's full width.
        box.push_back(entry.expand("{{" + toText(entry.keys.value("advance", Value("w"))) + "}}", scope));
    }
    return sheet.recipe(pictureBeside(path, ".fnt"), path, index);
}

Recipe planPicture(const ManifestEntry& entry) {
    const std::string path = toText(entry["path"]);
    // Frames take precedence when an entry has glyphs as well.
    if (entry.keys.contains("frames")) return planSpriteSheet(entry, path);
    if (entry.keys.contains("glyphs")) return planBitmapFont(entry, path);
    Sheet single(entry, 1);
    single.add(single.cellScope());
    return single.recipe(path);
}

}  // namespace

void addPictureJobs(Sources& sources, Jobs& jobs) {
    for (const std::string& file : sources.list("art")) {
        if (!file.ends_with("/manifest.json")) continue;
        addManifestJobs(sources, file, {"template", "size", "frames", "glyphs", "advance"}, planPicture, jobs);
    }
}

}  // namespace bake
