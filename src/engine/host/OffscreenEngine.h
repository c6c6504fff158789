#pragma once

#include "engine/host/Engine.h"
#include "engine/host/Image.h"
#include "engine/host/SilentAudio.h"

namespace engine {

/// An engine that needs no display and draws only for a screenshot. Input goes straight to the director:
/// director().touch, turnWheel, pressBackKey and keyboard().type.
class OffscreenEngine final : public Engine {
public:
    /// The screen is 640 points wide whatever the display's width in pixels, and has the display's shape.
    explicit OffscreenEngine(const EngineOptions& options, Size displayPixels = {640, 1136});

    Image screenshot();
    SilentAudio& silentAudio() const;

    /// From now on, presents each frame that changes as a window does, keeping its picture and drawing again only
    /// what differs, into a window that nobody sees: for a bench that watches the real frame loop.
    void showFrames();
    /// How many frames have been drawn since showFrames, and the share of the picture that they drew, summed.
    uint64_t framesShown() const;
    double picturesShown() const;
};

}  // namespace engine
