/*
 * Resolves colour and font names through the palette file, which is loaded on first need and then
 * found in the asset cache. A name that the palette lacks passes through as it is, so literal
 * colours and paths take the same route.
 */
#include "engine/scene/content/Palette.h"

#include <charconv>
#include <map>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/content/Fields.h"
#include "engine/scene/content/LoadContent.h"

namespace engine {
namespace {

struct Palette {
    using Names = std::map<std::string, std::string, std::less<>>;

    static Palette parse(const Json& source) {
        return {source.value("colors", Names{}), source.value("fonts", Names{})};
    }

    Names colors;
    Names fonts;
};

std::string lookUp(Palette::Names Palette::*list, std::string_view name) {
    auto palette = assets().find<Palette>(kPaletteFile);
    // loadContent reports an absent file, so the check keeps a missing palette from being reported
    // as an error.
    if (!palette && files().exists(kPaletteFile)) palette = loadContent<Palette>(kPaletteFile, Palette::parse);
    if (palette) {
        const Palette::Names& names = (*palette).*list;
        if (const auto found = names.find(name); found != names.end()) return found->second;
    }
    return std::string(name);
}

Color parseHex(std::string_view text) {
    uint32_t value = 0;
    const char* last = text.data() + text.size();
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // from_chars stops at the first character that is no hex digit, so "#12345g" ends short of
    // `last` and is refused.
    if (!shaped || std::from_chars(text.data() + 1, last, value, 16).ptr != last) throwUnknown("colour", text);
    // With nine characters the low byte is the alpha: "#11223380" splits into 0x112233 and 0x80.
    return text.size() == 7 ? Color::hex(value) : Color::hex(value >> 8, static_cast<uint8_t>(value));
}

}  // namespace

Color parseColor(std::string_view text) {
    const size_t slash = text.find('/');
    Color color = parseHex(lookUp(&Palette::colors, text.substr(0, slash)));
    if (slash != text.npos) {
        const auto alpha = parseInteger(text.substr(slash + 1));
        if (!alpha || *alpha < 0 || *alpha > 255) throwUnknown("colour", text);
        // Decimal, and it replaces an alpha that the hex colour already had.
        color.a = static_cast<uint8_t>(*alpha);
    }
    return color;
}

std::string fontPath(std::string_view name) {
    return lookUp(&Palette::fonts, name);
}

}  // namespace engine
