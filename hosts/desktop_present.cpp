#include "hosts/desktop_present.h"

#include <algorithm>
#include <cstring>

#include "hosts/desktop_scaler.h"

namespace {

void ensure_textures(SDL_Renderer* renderer, RendererTextures& t, int w, int h, const SDL_Rect& dest)
{
    if (w != t.screen_w || h != t.screen_h) {
        if (t.screen) SDL_DestroyTexture(t.screen);
        t.screen = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        SDL_SetTextureScaleMode(t.screen, SDL_ScaleModeNearest);
        t.screen_w = w;
        t.screen_h = h;
        t.scaled_w = t.scaled_h = 0;
    }
    // Whole pixels first, then one smooth step to the window: sharp at any size.
    const int kx = std::max(1, (dest.w + w - 1) / w);
    const int ky = std::max(1, (dest.h + h - 1) / h);
    if (kx * w != t.scaled_w || ky * h != t.scaled_h) {
        if (t.scaled) SDL_DestroyTexture(t.scaled);
        t.scaled_w = kx * w;
        t.scaled_h = ky * h;
        t.scaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.scaled_w,
                                     t.scaled_h);
        if (t.scaled) SDL_SetTextureScaleMode(t.scaled, SDL_ScaleModeLinear);
    }
}

}  // namespace

void present_through_renderer(SDL_Renderer* renderer, RendererTextures& t, const uint32_t* argb, int w, int h,
                              const SDL_Rect& dest)
{
    ensure_textures(renderer, t, w, h, dest);
    SDL_UpdateTexture(t.screen, nullptr, argb, w * 4);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    if (t.scaled) {
        SDL_SetRenderTarget(renderer, t.scaled);
        SDL_RenderCopy(renderer, t.screen, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, t.scaled, nullptr, &dest);
    } else {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, t.screen, nullptr, &dest);
    }
    SDL_RenderPresent(renderer);
}

void release_textures(RendererTextures& t)
{
    if (t.scaled) SDL_DestroyTexture(t.scaled);
    if (t.screen) SDL_DestroyTexture(t.screen);
    t = RendererTextures{};
}

SDL_Rect present_on_surface(SDL_Surface* surface, SurfacePicture& picture, const uint32_t* argb, int w, int h,
                            const SDL_Rect& dest)
{
    const SDL_Rect nothing{0, 0, 0, 0};
    if (!surface || dest.w <= 0 || dest.h <= 0 || dest.x < 0 || dest.y < 0 || dest.x + dest.w > surface->w ||
        dest.y + dest.h > surface->h)
        return nothing;
    const SDL_Rect& d = picture.drawn;
    if (dest.w != d.w || dest.h != d.h || dest.x != d.x || dest.y != d.y) picture.whole = true;
    picture.drawn = dest;
    int first = 0, last = h - 1;
    const auto same_row = [&](int y) {
        return std::memcmp(&argb[y * w], &picture.shown[y * w], sizeof(uint32_t) * w) == 0;
    };
    if (picture.whole) SDL_FillRect(surface, nullptr, 0);
    while (!picture.whole && first < h && same_row(first)) ++first;
    while (!picture.whole && last >= first && same_row(last)) --last;
    if (first > last) return nothing;
    std::memcpy(picture.shown, argb, sizeof(uint32_t) * static_cast<size_t>(w) * h);
    const int pitch_pixels = surface->pitch / 4;
    auto* pixels = static_cast<uint32_t*>(surface->pixels) + static_cast<size_t>(dest.y) * pitch_pixels + dest.x;
    int out_first = 0, out_last = -1;
    scale_frame_rows(argb, w, h, pixels, dest.w, dest.h, pitch_pixels, first, last, out_first, out_last);
    if (picture.whole) {
        picture.whole = false;
        return SDL_Rect{0, 0, surface->w, surface->h};
    }
    if (out_first > out_last) return nothing;
    return SDL_Rect{dest.x, dest.y + out_first, dest.w, out_last - out_first + 1};
}
