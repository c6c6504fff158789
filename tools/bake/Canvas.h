#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The densities that every drawn picture is baked at, in pixels to the point. The first is the plain file's.
inline constexpr std::array kDensities = {1, 2};

using PngWriter = std::function<void(std::string_view bytes)>;

/// A transparent picture to draw SVG and other pictures on. Sizes and places are in points, of which a pixel of the
/// picture has `density` to a side.
class Canvas {
public:
    Canvas(int width, int height, int density = 1);
    ~Canvas();

    /// Throws std::invalid_argument for a document that does not parse.
    void drawSvg(const std::string& document, int x, int y, int width, int height);
    /// Centres a PNG file in the box, shrunk to fit.
    void drawPng(const std::filesystem::path& file, int x, int y, int width, int height);
    /// Encodes the picture as a PNG file, handing its bytes to `write` as they come. A fault, of the encoding or
    /// thrown by `write`, is a std::runtime_error that names the file by `name` and says what went wrong.
    void writePng(std::string_view name, const PngWriter& write) const;
    std::string toPng(std::string_view name) const;

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;
    int density_;
};

/// The files of one picture at each density, from the path of its plain one.
std::vector<std::string> pathsAtEachDensity(const std::string& path);

/// All the pictures of a folder side by side with their names, as a PNG; `name` is its file's, for an error.
std::string contactSheet(const std::filesystem::path& folder, std::string_view name);

}  // namespace bake
