#pragma once

#include "engine/host/Engine.h"
#include "engine/host/Image.h"
#include "engine/host/SilentAudio.h"

namespace engine {

/// An engine that needs no display and draws only for a screenshot. Input goes straight to the director:
/// director().touch, turnWheel, pressBackKey and keyboard().type.
class OffscreenEngine final : public Engine {
public:
    /// The screen is the one that a window of the display's size shows (screenFor): 640 points wide whatever the
    /// display's width in pixels, and of the display's shape as far as the game's heights go.
    explicit OffscreenEngine(const EngineOptions& options, Size displayPixels = {640, 1136});

    Image screenshot();
    SilentAudio& silentAudio() const;

    /// From now on, presents each frame that changes as a window does, keeping its picture and drawing again only
    /// what differs, into a window that nobody sees: for a bench that watches the real frame loop.
    void showFrames();
    /// How many frames have been drawn since showFrames, and the share of the picture that they drew, summed.
    uint64_t framesShown() const;
    double picturesShown() const;
    /// How many batches those frames handed to the renderer.
    uint64_t batchesShown() const;

    /// From now on, the frame loop (run) keeps time by `clock`, which must outlive the engine: where it would wait, it
    /// moves the clock on to the moment, and it draws each frame that changes (into nothing), as a test of its pace
    /// would have it.
    void keepTimeBy(ManualClock& clock);
    /// How often the frame loop has waited, and so woken.
    uint64_t wakes() const;
};

}  // namespace engine
