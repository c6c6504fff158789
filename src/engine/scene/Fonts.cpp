/*
 * Resolves a font name by trying a bitmap font for ".fnt" names, and otherwise builds a TrueType
 * font over cached typefaces: the named one, the default and the picture one. Each path is looked
 * up once, and a failure is kept as a null entry, so later calls neither retry nor report it.
 */
#include "engine/scene/Fonts.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/BitmapFont.h"

namespace engine {

// Only the null entries go: fonts already handed out hold plain pointers to the open typefaces.
void Fonts::setDefaultFace(std::string_view path) {
    defaultFace_ = path;
    // Search paths may have been added since these were looked for.
    std::erase_if(faces_, [](const auto& entry) { return !entry.second; });
}

std::shared_ptr<const Font> Fonts::find(std::string_view name) {
    const bool isBitmap = name.ends_with(".fnt");
    if (const auto bitmap = isBitmap ? BitmapFont::load(name) : nullptr) return bitmap;
    const Typeface* fallback = face(defaultFace_, true);
    // A ".fnt" name that failed to load gets no face of its own, just like an empty name, so the
    // default face serves it.
    return std::make_shared<TrueTypeFont>(isBitmap || name.empty() ? nullptr : face(name, false), fallback,
                                          face(kPictureFace, false));
}

std::unique_ptr<Typeface> Fonts::openFile(const std::filesystem::path& path) {
    auto bytes = readWholeFile(path);
    return bytes ? open(std::move(*bytes)) : nullptr;
}

const Typeface* Fonts::face(std::string_view path, bool isRequired) {
    if (const auto found = faces_.find(path); found != faces_.end()) return found->second.get();
    // A font of all of Chinese is tens of megabytes, of which a game's texts need little.
    if (const auto onDisk = files().pathOnDisk(path)) {
        auto opened = openFile(*onDisk);
        if (!opened) reportMissing("readable font", path);
        return faces_.emplace(path, std::move(opened)).first->second.get();
    }
    auto bytes = isRequired ? files().read(path) : files().tryRead(path);
    auto opened = bytes ? open(std::move(*bytes)) : nullptr;
    if (bytes && !opened) reportMissing("readable font", path);
    return faces_.emplace(path, std::move(opened)).first->second.get();
}

}  // namespace engine
