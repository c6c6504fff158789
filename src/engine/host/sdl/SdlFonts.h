#pragma once

#include "engine/scene/Fonts.h"

namespace engine {

/// Opens font files as SdlTypeface.
class SdlFonts final : public Fonts {
protected:
    std::unique_ptr<Typeface> open(std::string bytes) override;
    std::unique_ptr<Typeface> openFile(const std::filesystem::path& path) override;
};

}  // namespace engine
