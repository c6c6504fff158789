#include "bake/Canvas.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/io/Files.h"

namespace bake {
namespace {

using SurfacePointer = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void throwIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::invalid_argument("the expanded SVG is faulty: " + message);
}

}  // namespace

struct Canvas::Surface {
    SurfacePointer pixels;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen{cairo_create(pixels.get()), &cairo_destroy};
};

Canvas::Canvas(int width, int height, int density)
    : surface_(new Surface{{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * density, height * density),
                            &cairo_surface_destroy}}),
      density_(density) {}

Canvas::~Canvas() = default;

void Canvas::drawSvg(const std::string& document, int x, int y, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        &g_object_unref);
    throwIfSet(error);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width * density_), static_cast<double>(height * density_)};
    const bool whole = x == 0 && y == 0 && width * density_ == cairo_image_surface_get_width(surface_->pixels.get()) &&
                       height * density_ == cairo_image_surface_get_height(surface_->pixels.get());
    if (whole) {
        rsvg_handle_render_document(svg.get(), surface_->pen.get(), &viewport, &error);
        return throwIfSet(error);
    }
    // A surface of its own keeps filters and masks from costing the whole sheet's area.
    const Canvas cell(width, height, density_);
    rsvg_handle_render_document(svg.get(), cell.surface_->pen.get(), &viewport, &error);
    throwIfSet(error);
    cairo_set_source_surface(surface_->pen.get(), cell.surface_->pixels.get(), x * density_, y * density_);
    cairo_paint(surface_->pen.get());
}

void Canvas::drawPng(const std::filesystem::path& file, int x, int y, int width, int height) {
    const SurfacePointer picture(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
        throw std::invalid_argument("cannot read " + file.string());
    const double ownWidth = cairo_image_surface_get_width(picture.get());
    const double ownHeight = cairo_image_surface_get_height(picture.get());
    const double scale = std::min({1.0, width / ownWidth, height / ownHeight}) * density_;
    cairo_t* pen = surface_->pen.get();
    cairo_save(pen);
    cairo_translate(pen, (x + width / 2.0) * density_, (y + height / 2.0) * density_);
    cairo_scale(pen, scale, scale);
    cairo_set_source_surface(pen, picture.get(), -ownWidth / 2, -ownHeight / 2);
    cairo_paint(pen);
    cairo_restore(pen);
}

std::string Canvas::toPng() const {
    std::string png;
    const auto append = [](void* to, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_->pixels.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::invalid_argument("a picture of this size cannot be made");
    }
    return png;
}

std::vector<std::string> pathsAtEachDensity(const std::string& path) {
    std::vector<std::string> paths;
    paths.reserve(kDensities.size());
    for (const int density : kDensities) paths.push_back(density == 1 ? path : engine::denserFileName(path, density));
    return paths;
}

std::string contactSheet(const std::filesystem::path& folder) {
    constexpr int kCell = 200, kCaption = 22;
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    }
    if (pictures.empty()) throw std::invalid_argument("there are no pictures in " + folder.string());
    std::ranges::sort(pictures);
    const int count = static_cast<int>(pictures.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.5)));
    Canvas sheet(columns * kCell, (count + columns - 1) / columns * (kCell + kCaption));
    for (int i = 0; i < count; ++i) {
        const int x = i % columns * kCell, y = i / columns * (kCell + kCaption);
        sheet.drawSvg(
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                        R"(<rect width="100%" height="100%" fill="#4a4456" stroke="#1d1626"/>)"
                        R"(<text x="50%" y="98%" text-anchor="middle" font-size="15" fill="#fff">{}</text></svg>)",
                        kCell, kCell + kCaption, pictures[i].stem().string()),
            x, y, kCell, kCell + kCaption);
        sheet.drawPng(pictures[i], x, y, kCell, kCell);
    }
    return sheet.toPng();
}

}  // namespace bake
