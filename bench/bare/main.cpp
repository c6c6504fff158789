// The floor of the start-up time and of memory: a bare window, in the client's shape, that draws one Chinese label
// and shows it. It prints the moment of its first shown frame on the monotonic clock, in nanoseconds, and quits.
// Usage: bare-window FONT

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <ctime>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

int fail(const char* what) {
    std::fprintf(stderr, "bare-window: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare-window FONT\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("no video");
    if (TTF_Init() != 0) return fail("no fonts");
    SDL_Window* window = SDL_CreateWindow("桃花戰旗", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return fail("no window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return fail("no renderer");
    TTF_Font* font = TTF_OpenFont(argv[1], 32);
    if (!font) return fail("no font");
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "桃花戰旗", SDL_Color{233, 196, 106, 255});
    if (!text) return fail("no label");
    SDL_Texture* label = SDL_CreateTextureFromSurface(renderer, text);
    if (!label) return fail("no texture");
    const SDL_Rect place{(640 - text->w) / 2, (960 - text->h) / 2, text->w, text->h};
    SDL_SetRenderDrawColor(renderer, 29, 22, 38, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, label, nullptr, &place);
    SDL_RenderPresent(renderer);
    std::printf("presented %lld\n", monotonicNanoseconds());
    std::fflush(stdout);

    SDL_DestroyTexture(label);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
}
