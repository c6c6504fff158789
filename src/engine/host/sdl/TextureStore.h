#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/host/sdl/Sdl.h"
#include "engine/host/sdl/TexturePages.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"

namespace engine {

/// The renderer's copies of the textures that have been drawn, with premultiplied alpha. A grey or a stencil is a copy
/// of its own. A small copy shares a page with others (see TexturePages); a large one is a texture of its own.
class TextureStore {
public:
    struct Variant {
        Grey grey = Grey::None;
        /// For a stencil: alpha above this becomes full, and the rest none.
        std::optional<uint8_t> threshold;

        auto operator<=>(const Variant&) const = default;
    };

    /// Where a copy lies: its texture, and the part of it that the copy takes, in the texture's coordinates.
    struct Found {
        SDL_Texture* texture = nullptr;
        Rect uv{{0, 0}, {1, 1}};
        /// Where, in the copy's own coordinates, a quad of it of a full alpha hides what is beneath (see
        /// Canvas::opaquePart).
        Rect opaquePart;
        /// Where, in the same coordinates, a quad of it can change what is beneath (see Canvas::visiblePart).
        VisiblePart visiblePart;
    };

    TextureStore(SDL_Renderer& renderer, TexturePages& pages) : renderer_(renderer), pages_(pages) {}

    /// A null texture, reported once, when the file cannot be decoded.
    Found find(const Texture& texture, Variant variant);
    /// Starts decoding a copy of a texture beside the frames, so that the frame that first draws it only has to hand it
    /// to the renderer. Nothing is done for one that is already there or on its way.
    void prefetch(const Texture& texture, Variant variant);
    /// Where a copy that is already there is opaque (see Canvas::opaquePart); none for one that is not there yet.
    Rect opaquePart(const Texture& texture, Variant variant) const;
    /// Where a copy that is already there shows at all (see Canvas::visiblePart); all of it for one that is not there
    /// yet.
    VisiblePart visiblePart(const Texture& texture, Variant variant) const;
    /// How many copies there are, decoded or on their way.
    size_t copyCount() const;
    /// Frees the copies of textures that are gone. Call it before each frame: a new texture may have an old address.
    void trim();
    /// Drops every copy, which the renderer has lost with its device; they are made again when next drawn.
    void clear() { copies_.clear(); }

private:
    /// A picture decoded and made ready to upload.
    struct Prepared {
        Image image;
        Rect opaquePart;
        VisiblePart visiblePart;
    };
    /// Decodes pictures on a few threads, taking them in the order asked.
    class Decoder {
    public:
        ~Decoder();
        std::future<std::optional<Prepared>> decode(std::string encoded, Variant variant);

    private:
        void work();

        std::mutex mutex_;
        std::condition_variable wake_;
        std::deque<std::packaged_task<std::optional<Prepared>()>> queue_;
        bool stopping_ = false;
        /// SDL's own, so that what SDL keeps for each thread, such as a failed decoding's message, ends with it.
        std::vector<SDL_Thread*> threads_;
    };

    struct Copy {
        /// One of the two, or neither for a file that cannot be decoded.
        SdlPointer<SDL_Texture> own;
        TexturePages::Slot shared;
        Found found;
    };
    struct Copies {
        Weak<const Texture> source;
        std::map<Variant, Copy> variants;
        /// The pixels of copies still being decoded.
        std::map<Variant, std::future<std::optional<Prepared>>> pending;
    };

    static std::optional<Prepared> prepared(std::string_view encoded, Variant variant);
    /// The copy of a texture, if it is there.
    const Found* found(const Texture& texture, Variant variant) const;
    Copy make(const Prepared& prepared);

    SDL_Renderer& renderer_;
    TexturePages& pages_;
    std::unordered_map<const Texture*, Copies> copies_;
    // Last, so that it stops first: nothing is decoded for a store that is going.
    Decoder decoder_;
};

}  // namespace engine
