#pragma once

#include <array>

#include "engine/host/FrameRecord.h"
#include "engine/host/sdl/SdlCanvas.h"

namespace engine {

class Director;

/// The picture that a window shows, kept from one frame to the next, so that a frame is drawn again only where it
/// differs from the last (see FrameRecord) and not at all where it is the same.
class KeptPicture {
public:
    explicit KeptPicture(SDL_Renderer& renderer);

    /// Draws the director's frame into the picture; `whole` draws all of it, as after a change of the window.
    /// False when it looks as the last did, and nothing was drawn.
    bool draw(Director& director, const Viewport& viewport, bool whole = false);
    /// Puts the picture on the renderer's own target, to be presented.
    void show();
    /// Drops the picture, which the renderer has lost with its targets (`SDL_RENDER_TARGETS_RESET`) or its device
    /// (`SDL_RENDER_DEVICE_RESET`), with the canvas's targets and, with the device, its textures and glyphs: the next
    /// frame is drawn whole into a new picture, and makes them again.
    void lose(uint32_t loss);

    SDL_Texture* texture() const { return picture_.get(); }
    SdlCanvas& canvas() { return canvas_; }
    const SdlCanvas& canvas() const { return canvas_; }
    /// Of the frames given to draw, how many drew something, and the share of the output that they drew, summed.
    uint64_t framesDrawn() const { return framesDrawn_; }
    double outputsDrawn() const { return outputsDrawn_; }

private:
    SDL_Renderer& renderer_;
    SdlCanvas canvas_;
    SdlPointer<SDL_Texture> picture_;
    Size size_;
    std::array<FrameRecord, 2> records_;
    size_t last_ = 0;
    uint64_t framesDrawn_ = 0;
    double outputsDrawn_ = 0;
};

}  // namespace engine
