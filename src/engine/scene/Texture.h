#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Weak.h"

namespace engine {

/// A PNG file. Only its header is read here; a canvas decodes the pixels when it first draws them.
class Texture : public Tracked {
public:
    Texture(std::string path, std::string encoded, Size size);

    /// Cached. A file that is absent or no image is reported, and gives null.
    static std::shared_ptr<const Texture> load(std::string_view path);

    const std::string& path() const { return path_; }
    const std::string& encoded() const { return encoded_; }
    Size size() const { return size_; }

private:
    std::string path_;
    std::string encoded_;
    Size size_;
};

}  // namespace engine
