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
    /// `density` is how many pixels of the file make a point.
    Texture(std::string path, std::string encoded, Size pixels, int density = 1);

    /// Cached. A file that is absent or no image is reported, and gives null. Where the cache's picture density is 2,
    /// "x@2x.png" is read in place of "x.png" when it is there, and not found later in the search than "x.png": an
    /// update or a dropped-in picture that brings only the plain file is not hidden by an older sharp one.
    static std::shared_ptr<const Texture> load(std::string_view path);

    /// The file read, which is the sharper one when that was taken.
    const std::string& path() const { return path_; }
    /// Of the path, made once: a frame's record tells its drawings apart by it.
    size_t pathHash() const { return pathHash_; }
    const std::string& encoded() const { return encoded_; }
    /// In points, whatever the density of the file: layouts, frames and regions keep their numbers.
    Size size() const { return size_; }
    int density() const { return density_; }

private:
    std::string path_;
    size_t pathHash_;
    std::string encoded_;
    Size size_;
    int density_;
};

}  // namespace engine
