#include "hosts/desktop_renderer.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr unsigned gl_renderer = 0x1F01;  // GL_RENDERER

// Whether the current OpenGL context is drawn by Mesa's or another software rasteriser.
bool software_opengl()
{
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(gl_renderer) : nullptr;
    if (!name) return false;
    const char* text = reinterpret_cast<const char*>(name);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(text, software)) return true;
    return false;
}

}  // namespace

SDL_Renderer* desktop_create_renderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    SDL_RendererInfo info;
    if (!renderer || (chosen && *chosen) || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strncmp(info.name, "opengl", 6) != 0 || !software_opengl())
        return renderer;
    SDL_DestroyRenderer(renderer);
    // Left alone, SDL would back the window's surface with a texture of an OpenGL renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
}
