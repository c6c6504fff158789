#include "engine/host/sdl/KeptPicture.h"

#include "engine/scene/Director.h"

namespace engine {

KeptPicture::KeptPicture(SDL_Renderer& renderer) : renderer_(renderer), canvas_(renderer) {}

bool KeptPicture::draw(Director& director, const Viewport& viewport, bool whole) {
    const Size output = viewport.output();
    if (!picture_ || size_ != output) {
        picture_ = createTarget(renderer_, static_cast<int>(output.width), static_cast<int>(output.height));
        SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
        size_ = output;
        whole = true;
    }
    SDL_Texture* const outside = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, picture_.get());
    canvas_.beginKeptFrame(viewport);
    FrameRecord& now = records_[1 - last_];
    now.begin(viewport, canvas_);
    director.draw(now);
    const std::vector<Rect> areas = whole ? std::vector{Rect{{}, output}} : now.damageSince(records_[last_]);
    for (const Rect& area : areas) {
        canvas_.beginArea(area);
        now.replay(canvas_, area);
        canvas_.endArea();
        outputsDrawn_ += area.size.width * area.size.height / (output.width * output.height);
    }
    canvas_.endFrame();
    SDL_SetRenderTarget(&renderer_, outside);
    last_ = 1 - last_;
    if (areas.empty()) return false;
    ++framesDrawn_;
    return true;
}

void KeptPicture::lose(uint32_t loss) {
    picture_.reset();
    if (loss == SDL_RENDER_DEVICE_RESET) {
        canvas_.forgetTextures();
    } else {
        canvas_.forgetTargets();
    }
}

void KeptPicture::show() {
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_RenderCopy(&renderer_, picture_.get(), nullptr, nullptr);
}

}  // namespace engine
