#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/host/FrameRecord.h"
#include "engine/host/sdl/SdlCanvas.h"

namespace engine {

class Director;

/// The picture that a window shows, kept from one frame to the next, so that a frame is drawn again only where it
/// differs from the last (see FrameRecord) and not at all where it is the same.
///
/// Showing it puts on the window only what the window's back buffer lacks. Each frame shown marks its back buffer
/// with its number, in the lowest bit of the alpha of a row of pixels at the top left corner (the window is opaque,
/// so nothing of it shows): the next show reads which frame the buffer it gets holds, and copies the picture only
/// where it changed since that frame. A buffer that holds no mark, or one too old, has the whole picture copied, as
/// does every frame where the back buffer has no alpha to keep a mark in.
class KeptPicture {
public:
    explicit KeptPicture(SDL_Renderer& renderer);

    /// Opens a window whose back buffers have alpha, to keep the marks in, as SDL_CreateWindow's arguments say.
    static SDL_Window* createWindow(const char* title, int x, int y, int width, int height, Uint32 flags);

    /// Draws the director's frame into the picture; `whole` draws all of it, as after a change of the window.
    /// False when it looks as the last did, and nothing was drawn.
    bool draw(Director& director, const Viewport& viewport, bool whole = false);
    /// Puts the picture on the renderer's own target, to be presented: only what changed since the frame that the
    /// target holds.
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
    /// Of the frames shown, the share of the output copied onto the window, summed.
    double outputsShown() const { return outputsShown_; }

private:
    /// A frame shown: its mark, and where its picture differs from the one shown before it.
    struct Shown {
        uint16_t mark;
        std::vector<Rect> changed;
    };

    /// The mark that the renderer's target holds, if it holds one.
    std::optional<uint16_t> readMark() const;
    void writeMark(uint16_t mark);
    /// Where the target differs from the picture, when it holds the frame marked `held`; nothing when that is not
    /// known.
    std::optional<std::vector<Rect>> missingSince(std::optional<uint16_t> held) const;

    SDL_Renderer& renderer_;
    SdlCanvas canvas_;
    SdlPointer<SDL_Texture> picture_;
    Size size_;
    std::array<FrameRecord, 2> records_;
    size_t last_ = 0;
    uint64_t framesDrawn_ = 0;
    double outputsDrawn_ = 0;
    double outputsShown_ = 0;
    /// What was drawn since the last show; nothing when the whole picture may have changed.
    std::optional<std::vector<Rect>> unshown_;
    /// The last few frames shown, the latest last.
    std::vector<Shown> shown_;
    uint16_t nextMark_ = 1;
    /// Whether the renderer can write the mark, which it needs a blending of its own for.
    bool marks_ = true;
};

}  // namespace engine
