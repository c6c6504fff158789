#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/host/Image.h"

namespace engine {
namespace {

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
    }
    return ~crc;
}

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return bigEndian(static_cast<uint32_t>(data.size())) + typed + bigEndian(crc32(typed));
}

/// A PNG of the given colour type whose rows are stored without compression or filters.
std::string png(int width, int height, uint8_t colourType, const std::string& samples,
                const std::string& palette = {}) {
    const size_t rowBytes = samples.size() / height;
    std::string rows;
    for (int y = 0; y < height; ++y) rows += '\0' + samples.substr(y * rowBytes, rowBytes);
    uint32_t low = 1, high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    const auto size = static_cast<uint16_t>(rows.size());
    std::string stored = {'\x78',
                          '\x01',
                          '\x01',
                          static_cast<char>(size),
                          static_cast<char>(size >> 8),
                          static_cast<char>(~size),
                          static_cast<char>(~size >> 8)};
    stored += rows + bigEndian(high << 16 | low);
    const std::string header =
        bigEndian(width) + bigEndian(height) + std::string{'\x08', static_cast<char>(colourType), '\0', '\0', '\0'};
    std::string file = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header);
    if (!palette.empty()) file += chunk("PLTE", palette);
    return file + chunk("IDAT", stored) + chunk("IEND", "");
}

/// The decoder hands over pictures in several layouts by their colour type; each must come out as the same pixels,
/// in order, with no alpha but where the file has it.
TEST(ImageTest, EveryColourTypeDecodesToTheSamePixels) {
    // Three pixels a row and two rows, so that the rows' length is not a multiple of four bytes.
    const std::array<Color, 6> colours = {Color::hex(0x102030), Color::hex(0xff0000), Color::hex(0x00ff00),
                                          Color::hex(0x0000ff), Color::hex(0xfefdfc), Color::hex(0x000000)};
    std::string rgb, rgba, indices;
    for (size_t i = 0; i < colours.size(); ++i) {
        rgb += {static_cast<char>(colours[i].r), static_cast<char>(colours[i].g), static_cast<char>(colours[i].b)};
        rgba += rgb.substr(rgb.size() - 3) + static_cast<char>(40 * i);
        indices += static_cast<char>(i);
    }
    struct Case {
        const char* name;
        std::string file;
        bool hasAlpha;
    };
    for (const auto& [name, file, hasAlpha] :
         {Case{"RGB", png(3, 2, 2, rgb), false}, Case{"RGBA", png(3, 2, 6, rgba), true},
          Case{"palette", png(3, 2, 3, indices, rgb), false}}) {
        SCOPED_TRACE(name);
        const auto image = Image::decode(file);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 3);
        ASSERT_EQ(image->height, 2);
        for (size_t i = 0; i < colours.size(); ++i) {
            Color wanted = colours[i];
            wanted.a = hasAlpha ? static_cast<uint8_t>(40 * i) : 255;
            EXPECT_EQ(image->pixels[i], wanted) << "pixel " << i;
        }
    }
}

}  // namespace
}  // namespace engine
