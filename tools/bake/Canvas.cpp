#include "bake/Canvas.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/io/Files.h"

namespace bake {
namespace {

using SurfacePointer = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// How a picture's file is compressed, by its density. The plain set ships in the smallest files that zlib's usual
/// level finds, each row filtered as suits it best. The dense one has four times the pixels and is read only by sharp
/// screens: a lighter level, with every row filtered by its neighbours above and to the left, costs about 6 % more room
/// and saves about two fifths of the encoding time.
struct Compression {
    int level;
    int filters;
};

Compression compressionFor(int density) {
    constexpr Compression kPlain{6, PNG_ALL_FILTERS};
    constexpr Compression kDense{5, PNG_FILTER_PAETH};
    return density == 1 ? kPlain : kDense;
}

const uint32_t* rowOf(const unsigned char* data, int stride, int y) {
    return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
}

bool isOpaque(const unsigned char* data, int stride, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = rowOf(data, stride, y);
        for (int x = 0; x < width; ++x) {
            if (row[x] >> 24 != 0xff) return false;
        }
    }
    return true;
}

/// A row of premultiplied pixels as the straight RGB or RGBA of a PNG.
void straighten(const uint32_t* row, int width, bool withAlpha, png_byte* out) {
    for (int x = 0; x < width; ++x) {
        const uint32_t pixel = row[x];
        const unsigned alpha = pixel >> 24;
        const auto straight = [alpha](unsigned channel) {
            return static_cast<png_byte>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
        };
        *out++ = straight((pixel >> 16) & 0xff);
        *out++ = straight((pixel >> 8) & 0xff);
        *out++ = straight(pixel & 0xff);
        if (withAlpha) *out++ = static_cast<png_byte>(alpha);
    }
}

/// What an encoding writes to, and the first fault of it, kept in room of its own: libpng leaves its frames by a long
/// jump, past any destructor, and a fault found while memory has run out must not need more.
struct Encoding {
    const PngWriter& write;
    std::array<char, 256> fault{};

    void keep(const char* message) {
        if (message != fault.data()) std::snprintf(fault.data(), fault.size(), "%s", message);
    }
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    static_cast<Encoding*>(png_get_error_ptr(png))->keep(message);
    png_longjmp(png, 1);
}

/// A warning, such as of a value that it mends, is no fault of the picture.
void onPngWarning(png_structp, png_const_charp) {}

/// No exception may cross libpng's frames: a failure to take the bytes becomes a libpng error.
void writeBytes(png_structp png, png_bytep bytes, png_size_t size) {
    auto& encoding = *static_cast<Encoding*>(png_get_io_ptr(png));
    try {
        encoding.write({reinterpret_cast<const char*>(bytes), size});
        return;
    } catch (const std::exception& error) {
        encoding.keep(error.what());
    } catch (...) {
        encoding.keep("its bytes could not be written");
    }
    png_error(png, encoding.fault.data());
}

void encodePng(cairo_surface_t* surface, Compression compression, std::string_view name, const PngWriter& write) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (width <= 0 || height <= 0 || !data) throw std::invalid_argument("a picture of this size cannot be made");

    Encoding encoding{write};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error(fmt::format("{}: out of memory for a picture", name));
    }
    // An opaque picture is written without its alpha, in three quarters of the bytes.
    const bool withAlpha = !isOpaque(data, stride, width, height);
    std::vector<png_byte> row(static_cast<size_t>(width) * (withAlpha ? 4 : 3));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(fmt::format("{} could not be encoded: {}", name, encoding.fault.data()));
    }
    png_set_write_fn(png, &encoding, writeBytes, nullptr);
    png_set_compression_level(png, compression.level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, compression.filters);
    png_set_IHDR(png, info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        straighten(rowOf(data, stride, y), width, withAlpha, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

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

void Canvas::writePng(std::string_view name, const PngWriter& write) const {
    encodePng(surface_->pixels.get(), compressionFor(density_), name, write);
}

std::string Canvas::toPng(std::string_view name) const {
    std::string file;
    writePng(name, [&file](std::string_view bytes) { file += bytes; });
    return file;
}

std::vector<std::string> pathsAtEachDensity(const std::string& path) {
    std::vector<std::string> paths;
    paths.reserve(kDensities.size());
    for (const int density : kDensities) paths.push_back(density == 1 ? path : engine::denserFileName(path, density));
    return paths;
}

std::string contactSheet(const std::filesystem::path& folder, std::string_view name) {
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
    return sheet.toPng(name);
}

}  // namespace bake
