#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace bake {

/// A transparent picture to draw SVG and other pictures on.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();

    /// Throws std::invalid_argument for a document that does not parse.
    void drawSvg(const std::string& document, int x, int y, int width, int height);
    /// Centres a PNG file in the box, shrunk to fit.
    void drawPng(const std::filesystem::path& file, int x, int y, int width, int height);
    std::string toPng() const;

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;
};

/// All the pictures of a folder side by side with their names, as a PNG.
std::string contactSheet(const std::filesystem::path& folder);

}  // namespace bake
