// The SDL2 backend's window: 8-bit frames through their palette into a streaming texture drawn
// letterboxed into a resizable (HiDPI-aware) window, the introduction picture through SDL_image,
// colour and system cursors, and the window icon. Without a GPU renderer the frames go straight
// into the window's own surface in one converting and scaling pass, with no texture between.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "platform/backend/backend_internal.h"

namespace {

constexpr int MAX_CURSORS = 32;
constexpr int FIRST_CURSOR_ID = 16; // ids below are the system cursors
constexpr int SYSTEM_CURSOR_COUNT = CURSOR_KIND_COUNT;

struct SdlVideoRec {
    SDL_Window* window;
    SDL_Renderer* renderer; // null when the window surface is drawn into directly
    SDL_Texture* texture;
    bool softwareRenderer; // the renderer draws on the processor: frames come to it scaled
    int textureWidth, textureHeight;
    int frameWidth, frameHeight; // of the last frame, or the window's size before one
    bool haveFrame;
    std::vector<uint8_t> shownPixels;  // the last frame uploaded, width * height bytes
    std::vector<uint8_t> shownPalette; // and its palette, 768 bytes
    uint64_t uploads;                  // frames converted and uploaded
    Uint32 textureFormat;
    SDL_Cursor* cursors[MAX_CURSORS];
    int cursorCount;
    SDL_Cursor* systemCursors[SYSTEM_CURSOR_COUNT];
    std::vector<uint8_t> icon;
    int iconWidth, iconHeight;
};

SdlVideoRec gVideo;

SDL_Surface* SurfaceFromRgba(const uint8_t* rgba, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                              width * 4, SDL_PIXELFORMAT_RGBA32);
}

// The window surface when frames are written into it directly, else null. A resize makes SDL
// give a new surface, so it is asked for every time.
SDL_Surface* DirectSurface() {
    if (gVideo.window == nullptr || gVideo.renderer != nullptr) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(gVideo.window);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return nullptr;
    return surface;
}

// Black bars round the box on the surface.
void FillBars(SDL_Surface* surface, const backend::detail::LetterboxRec& box) {
    const int outW = surface->w, outH = surface->h;
    const SDL_Rect bars[4] = {{0, 0, outW, box.y},
                              {0, box.y + box.height, outW, outH - box.y - box.height},
                              {0, box.y, box.x, box.height},
                              {box.x + box.width, box.y, outW - box.x - box.width, box.height}};
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
}

// The frame converted and scaled into the letterbox of the window surface, and shown. False when
// there is no such surface.
bool ShowOnSurface(const uint8_t* pixels, int width, int height, int pitch,
                   const uint8_t* palette) {
    SDL_Surface* surface = DirectSurface();
    if (surface == nullptr) return false;
    const backend::detail::LetterboxRec box =
        backend::detail::LetterboxRect(surface->w, surface->h, width, height);
    if (box.width <= 0 || box.height <= 0) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        return SDL_UpdateWindowSurface(gVideo.window) == 0;
    }
    FillBars(surface, box);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = SDL_MapRGBA(surface->format, palette[3 * i], palette[3 * i + 1],
                                 palette[3 * i + 2], 255);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    uint8_t* origin =
        static_cast<uint8_t*>(surface->pixels) + size_t(box.y) * surface->pitch + size_t(box.x) * 4;
    backend::detail::ScaleFrameNearest(pixels, width, height, pitch, colours,
                                       reinterpret_cast<uint32_t*>(origin), box.width, box.height,
                                       surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return SDL_UpdateWindowSurface(gVideo.window) == 0;
}

// A picture scaled letterboxed onto the window surface and shown.
void ShowPictureOnSurface(SDL_Surface* picture) {
    SDL_Surface* surface = DirectSurface();
    if (surface == nullptr) return;
    const backend::detail::LetterboxRec box =
        backend::detail::LetterboxRect(surface->w, surface->h, picture->w, picture->h);
    FillBars(surface, box);
    SDL_Rect to{box.x, box.y, box.width, box.height};
    SDL_BlitScaled(picture, nullptr, surface, &to);
    SDL_UpdateWindowSurface(gVideo.window);
}

// The last frame again (or black before one) on the window surface.
void RedrawSurface() {
    if (gVideo.haveFrame && gVideo.shownPalette.size() == 768 &&
        gVideo.shownPixels.size() == size_t(gVideo.frameWidth) * size_t(gVideo.frameHeight)) {
        ShowOnSurface(gVideo.shownPixels.data(), gVideo.frameWidth, gVideo.frameHeight,
                      gVideo.frameWidth, gVideo.shownPalette.data());
        return;
    }
    if (SDL_Surface* surface = DirectSurface()) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(gVideo.window);
    }
}

// The renderer string of the OpenGL context current on this thread (an OpenGL renderer's, just
// after it is made), or null.
const char* CurrentGlRendererName() {
    if (SDL_GL_GetCurrentContext() == nullptr) return nullptr;
    using GetStringFn = const unsigned char* (*)(unsigned);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01; // GL_RENDERER
    const auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return nullptr;
    return reinterpret_cast<const char*>(getString(GL_RENDERER_NAME));
}

// A renderer that draws on the processor: SDL's own, one that does not claim a GPU, or an OpenGL
// one whose driver is a software rasterizer.
bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0 ||
        (info.flags & SDL_RENDERER_ACCELERATED) == 0)
        return true;
    return info.name != nullptr && std::strncmp(info.name, "opengl", 6) == 0 &&
           backend::detail::IsSoftwareGlRenderer(CurrentGlRendererName());
}

void ApplyIcon() {
    if (gVideo.window == nullptr || gVideo.icon.empty()) return;
    SDL_Surface* surface = SurfaceFromRgba(gVideo.icon.data(), gVideo.iconWidth, gVideo.iconHeight);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(gVideo.window, surface);
    SDL_FreeSurface(surface);
}

// Draws a texture of a sourceW x sourceH picture letterboxed into the whole output and shows it:
// black bars where the picture leaves the output free.
void DrawLetterboxed(SDL_Texture* texture, int sourceW, int sourceH) {
    if (gVideo.renderer == nullptr) {
        RedrawSurface();
        return;
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(gVideo.renderer, &outW, &outH);
    SDL_SetRenderDrawColor(gVideo.renderer, 0, 0, 0, 255);
    if (texture == nullptr) {
        SDL_RenderClear(gVideo.renderer);
    } else {
        backend::detail::LetterboxRec box =
            backend::detail::LetterboxRect(outW, outH, sourceW, sourceH);
        SDL_Rect to{box.x, box.y, box.width, box.height};
        // The bars alone are cleared; the picture covers the rest.
        const SDL_Rect bars[4] = {{0, 0, outW, box.y},
                                  {0, box.y + box.height, outW, outH - box.y - box.height},
                                  {0, box.y, box.x, box.height},
                                  {box.x + box.width, box.y, outW - box.x - box.width, box.height}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(gVideo.renderer, &bar);
        SDL_RenderCopy(gVideo.renderer, texture, nullptr, &to);
    }
    SDL_RenderPresent(gVideo.renderer);
}

// True when the frame and palette are the ones the texture holds and the window shows. A screen
// that waits presents on every pass of its polling loop; such a frame is not converted, uploaded
// or shown again (the window is drawn again on its own when it is exposed or resized).
bool SameAsShown(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette) {
    if (!gVideo.haveFrame || (gVideo.texture == nullptr && gVideo.renderer != nullptr) ||
        gVideo.frameWidth != width || gVideo.frameHeight != height ||
        gVideo.shownPalette.size() != 768 ||
        gVideo.shownPixels.size() != size_t(width) * size_t(height))
        return false;
    if (std::memcmp(gVideo.shownPalette.data(), palette, 768) != 0) return false;
    for (int y = 0; y < height; ++y)
        if (std::memcmp(gVideo.shownPixels.data() + size_t(y) * width, pixels + size_t(y) * pitch,
                        size_t(width)) != 0)
            return false;
    return true;
}

void KeepShown(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette) {
    gVideo.shownPixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(gVideo.shownPixels.data() + size_t(y) * width, pixels + size_t(y) * pitch,
                    size_t(width));
    gVideo.shownPalette.assign(palette, palette + 768);
}

// The window's own 32-bit pixel format, which the renderer copies without converting; ARGB8888
// when the window's format is not one of four bytes a pixel.
Uint32 FramePixelFormat() {
    const Uint32 format = SDL_GetWindowPixelFormat(gVideo.window);
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_BYTESPERPIXEL(format) != 4 ||
        SDL_ISPIXELFORMAT_INDEXED(format) || SDL_ISPIXELFORMAT_FOURCC(format))
        return SDL_PIXELFORMAT_ARGB8888;
    return format;
}

// The frame into the streaming texture: converted through the palette to the window's pixel
// format and, on a renderer without a GPU, scaled here in one nearest-neighbour pass to the size
// it is shown at (the renderer then only copies it); a GPU renderer scales the frame-sized
// texture itself. False when no texture can be had.
bool UploadFrame(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette) {
    const bool software = gVideo.softwareRenderer;
    int textureW = width, textureH = height;
    if (software) {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(gVideo.renderer, &outW, &outH);
        const backend::detail::LetterboxRec box =
            backend::detail::LetterboxRect(outW, outH, width, height);
        if (box.width > 0 && box.height > 0) {
            textureW = box.width;
            textureH = box.height;
        }
    }
    const Uint32 format = FramePixelFormat();
    if (gVideo.texture == nullptr || gVideo.textureWidth != textureW ||
        gVideo.textureHeight != textureH || gVideo.textureFormat != format) {
        if (gVideo.texture != nullptr) SDL_DestroyTexture(gVideo.texture);
        gVideo.texture = SDL_CreateTexture(gVideo.renderer, format, SDL_TEXTUREACCESS_STREAMING,
                                           textureW, textureH);
        gVideo.textureWidth = gVideo.textureHeight = 0;
        if (gVideo.texture == nullptr) return false;
        gVideo.textureWidth = textureW;
        gVideo.textureHeight = textureH;
        gVideo.textureFormat = format;
    }
    SDL_PixelFormat* mapping = SDL_AllocFormat(format);
    if (mapping == nullptr) return false;
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] =
            SDL_MapRGBA(mapping, palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], 255);
    SDL_FreeFormat(mapping);
    void* out = nullptr;
    int outPitch = 0;
    if (SDL_LockTexture(gVideo.texture, nullptr, &out, &outPitch) != 0) return false;
    backend::detail::ScaleFrameNearest(pixels, width, height, pitch, colours,
                                       static_cast<uint32_t*>(out), textureW, textureH, outPitch);
    SDL_UnlockTexture(gVideo.texture);
    return true;
}

bool IsPictureEndKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

} // namespace

namespace backend::detail {

void* SdlWindowHandle() {
    return gVideo.window;
}

// A second call changes the open window: its title, size and full-screen state.
bool SdlOpenWindow(const char* title, int width, int height, bool fullscreen) {
    SdlEnsureVideo(true);
    Uint32 screenFlag = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (gVideo.window != nullptr) {
        SDL_SetWindowTitle(gVideo.window, title);
        SDL_SetWindowFullscreen(gVideo.window, screenFlag);
        if (!fullscreen) SDL_SetWindowSize(gVideo.window, width, height);
    } else {
        gVideo.window =
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | screenFlag);
        if (gVideo.window == nullptr) return false;
        gVideo.renderer = SDL_CreateRenderer(gVideo.window, -1, 0);
        // A renderer without a GPU would only copy our scaled frame once more: the frames are
        // written into the window surface instead.
        if (gVideo.renderer != nullptr && IsSoftwareRenderer(gVideo.renderer)) {
            SDL_DestroyRenderer(gVideo.renderer);
            gVideo.renderer = nullptr;
            // SDL would put the window surface itself behind an OpenGL texture, through the same
            // renderer; the system's own framebuffer is asked for instead (decided by SDL at the
            // first window surface of the process; the environment may still say otherwise).
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            // A surface of another pixel size keeps the renderer.
            if (DirectSurface() == nullptr)
                gVideo.renderer = SDL_CreateRenderer(gVideo.window, -1, SDL_RENDERER_SOFTWARE);
        }
        gVideo.softwareRenderer = gVideo.renderer != nullptr && IsSoftwareRenderer(gVideo.renderer);
        if (gVideo.renderer == nullptr && DirectSurface() == nullptr) {
            SDL_DestroyWindow(gVideo.window);
            gVideo.window = nullptr;
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        ApplyIcon();
        SDL_StartTextInput();
    }
    if (!gVideo.haveFrame) {
        gVideo.frameWidth = width;
        gVideo.frameHeight = height;
    }
    DrawLetterboxed(gVideo.haveFrame ? gVideo.texture : nullptr, gVideo.frameWidth,
                    gVideo.frameHeight);
    return true;
}

void SdlCloseWindow() {
    if (gVideo.texture != nullptr) SDL_DestroyTexture(gVideo.texture);
    if (gVideo.renderer != nullptr) SDL_DestroyRenderer(gVideo.renderer);
    if (gVideo.window != nullptr) SDL_DestroyWindow(gVideo.window);
    gVideo.texture = nullptr;
    gVideo.renderer = nullptr;
    gVideo.window = nullptr;
    gVideo.textureWidth = gVideo.textureHeight = 0;
    gVideo.haveFrame = false;
}

void SdlPresent(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette) {
    if (gVideo.window == nullptr && !SdlOpenWindow("korvan", width, height, false)) return;
    if (SameAsShown(pixels, width, height, pitch, palette)) return;
    if (gVideo.renderer == nullptr) {
        if (!ShowOnSurface(pixels, width, height, pitch, palette)) return;
    } else if (!UploadFrame(pixels, width, height, pitch, palette)) {
        return;
    }
    KeepShown(pixels, width, height, pitch, palette);
    ++gVideo.uploads;
    gVideo.frameWidth = width;
    gVideo.frameHeight = height;
    gVideo.haveFrame = true;
    if (gVideo.renderer != nullptr) DrawLetterboxed(gVideo.texture, width, height);
}

// Asked of SDL once for each window (a window moved to another display keeps the first answer).
int SdlRefreshHz() {
    static SDL_Window* askedFor = nullptr;
    static int hz = 60;
    if (gVideo.window != askedFor) {
        askedFor = gVideo.window;
        SDL_DisplayMode mode{};
        hz = askedFor != nullptr && SDL_GetWindowDisplayMode(askedFor, &mode) == 0 &&
                     mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
    }
    return hz;
}

uint64_t SdlUploadCount() {
    return gVideo.uploads;
}

void SdlRedraw() {
    if (gVideo.window == nullptr) return;
    if (gVideo.renderer == nullptr) {
        RedrawSurface(); // from the kept frame, scaled to the window's new size
        return;
    }
    // A resized window may want a texture of another size: the next frame is uploaded again.
    gVideo.shownPixels.clear();
    DrawLetterboxed(gVideo.haveFrame ? gVideo.texture : nullptr, gVideo.frameWidth,
                    gVideo.frameHeight);
}

void SdlWindowPointToFrame(int windowX, int windowY, int* frameX, int* frameY) {
    int windowW = 0, windowH = 0;
    if (gVideo.window != nullptr) SDL_GetWindowSize(gVideo.window, &windowW, &windowH);
    LetterboxRec box = LetterboxRect(windowW, windowH, gVideo.frameWidth, gVideo.frameHeight);
    WindowToFrame(box, gVideo.frameWidth, gVideo.frameHeight, windowX, windowY, frameX, frameY);
}

// Input that arrives while the picture shows is the picture's; a request to quit is put back
// for the program's own pump.
bool SdlShowPicture(const char* path, uint32_t maxMs) {
    SdlEnsureVideo(true);
    SDL_Surface* picture = IMG_Load(path);
    if (picture == nullptr) return false;
    if (gVideo.window == nullptr) {
        int w = 0, h = 0;
        SdlDesktopSize(&w, &h);
        if (!SdlOpenWindow("korvan", w, h, true)) {
            SDL_FreeSurface(picture);
            return false;
        }
    }
    SDL_Texture* texture = nullptr;
    if (gVideo.renderer != nullptr) {
        texture = SDL_CreateTextureFromSurface(gVideo.renderer, picture);
        SDL_FreeSurface(picture);
        picture = nullptr;
        if (texture == nullptr) return false;
    }
    int textureW = picture ? picture->w : 0, textureH = picture ? picture->h : 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    uint32_t start = SDL_GetTicks();
    bool quit = false, ended = false, draw = true;
    while (!ended && !quit && SDL_GetTicks() - start < maxMs) {
        // Drawn once, and again only when the window was exposed or resized.
        if (draw && texture) DrawLetterboxed(texture, textureW, textureH);
        if (draw && picture) ShowPictureOnSurface(picture);
        draw = false;
        SDL_Event event;
        while (!ended && !quit && SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                quit = true;
            else if (event.type == SDL_WINDOWEVENT &&
                     (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                      event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                draw = true;
            else if ((event.type == SDL_KEYDOWN && IsPictureEndKey(event.key.keysym.sym)) ||
                     event.type == SDL_MOUSEBUTTONDOWN)
                ended = true;
        }
        SDL_Delay(10);
    }
    if (texture) SDL_DestroyTexture(texture);
    if (picture) SDL_FreeSurface(picture);
    if (quit) {
        SDL_Event again{};
        again.type = SDL_QUIT;
        SDL_PushEvent(&again);
    }
    SdlRedraw();
    return true;
}

int SdlCreateCursor(const uint8_t* rgba, int width, int height, int hotX, int hotY) {
    if (!SdlEnsureVideo(false) || gVideo.cursorCount >= MAX_CURSORS) return 0;
    SDL_Surface* surface = SurfaceFromRgba(rgba, width, height);
    if (surface == nullptr) return 0;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, SDL_clamp(hotX, 0, width - 1),
                                               SDL_clamp(hotY, 0, height - 1));
    SDL_FreeSurface(surface);
    if (cursor == nullptr) return 0;
    gVideo.cursors[gVideo.cursorCount] = cursor;
    return FIRST_CURSOR_ID + gVideo.cursorCount++;
}

void SdlSetCursor(int cursorId) {
    if (!SdlEnsureVideo(false)) return;
    SDL_Cursor* cursor = nullptr;
    if (cursorId >= FIRST_CURSOR_ID && cursorId < FIRST_CURSOR_ID + gVideo.cursorCount) {
        cursor = gVideo.cursors[cursorId - FIRST_CURSOR_ID];
    } else {
        static constexpr SDL_SystemCursor system[SYSTEM_CURSOR_COUNT] = {
            SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_WAIT};
        int kind = (cursorId >= 0 && cursorId < SYSTEM_CURSOR_COUNT) ? cursorId : CURSOR_ARROW;
        if (gVideo.systemCursors[kind] == nullptr)
            gVideo.systemCursors[kind] = SDL_CreateSystemCursor(system[kind]);
        cursor = gVideo.systemCursors[kind];
    }
    if (cursor != nullptr) SDL_SetCursor(cursor);
}

void SdlSetWindowIcon(const uint8_t* rgba, int width, int height) {
    gVideo.icon.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    gVideo.iconWidth = width;
    gVideo.iconHeight = height;
    ApplyIcon();
}

} // namespace backend::detail
