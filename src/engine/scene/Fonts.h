#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Current.h"
#include "engine/scene/TrueTypeFont.h"

namespace engine {

/// Finds fonts by name. Typefaces stay open for as long as this lives.
class Fonts : public Current<Fonts> {
public:
    static constexpr std::string_view kDefaultFace = "Font/body.ttf";
    /// Coloured pictures, such as emoji, for what neither a label's face nor the default one has. It may be absent.
    static constexpr std::string_view kPictureFace = "Font/emoji.ttf";

    virtual ~Fonts() = default;

    /// The file that serves empty and unknown font names, in labels made from now on.
    void setDefaultFace(std::string_view path);
    /// Never null.
    std::shared_ptr<const Font> find(std::string_view name);

protected:
    /// Null when the bytes are no font.
    virtual std::unique_ptr<Typeface> open(std::string bytes) = 0;
    /// The same for a file on disk, which a typeface may read a part at a time instead of holding all of it.
    virtual std::unique_ptr<Typeface> openFile(const std::filesystem::path& path);

private:
    const Typeface* face(std::string_view path, bool isRequired);

    std::string defaultFace_{kDefaultFace};
    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> faces_;
};

inline Fonts& fonts() {
    return Fonts::current();
}

}  // namespace engine
