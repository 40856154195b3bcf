/*
 * Shows the program's frame, scaled, in a resizable window, with a mouse cursor made from the
 * program's pointer. l_shown keeps what the window already has, so that a showing redraws only
 * what differs from display(), unless l_windowStale asks for everything. hasDisplay starts SDL's
 * video and the handling of signals, openWindow builds on it, and closeWindow ends both.
 */
#include <csignal>
#include <memory>
#include <string>
#include <utility>

#include "platform/host/frames.h"
#include "platform/host/scaler.h"
#include "platform/host/sdl.h"

namespace host {
namespace {

constexpr int kPointerSize = 16;

std::string l_title;
SDL_Window* l_window = nullptr;
bool l_windowStale = true;

Display l_shown;  // as the window has it
SDL_Cursor* l_cursor = nullptr;
int l_cursorScale = 0;

// Only for use while SDL's video is running, since the driver's name is null otherwise.
bool videoDriverIs(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

// Without a display SDL settles for a driver that shows nothing.
bool videoDriverWillDo() {
    // A driver that the user asks for by name is taken, even one that shows nothing.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (asked && *asked) ||
           std::ranges::none_of(std::array{"offscreen", "dummy", "evdev"}, videoDriverIs);
}

// SDL turns SIGINT and SIGTERM into a quit event only where they have no handler yet; the
// program's own handler then passes them on to it, and SIGHUP too, so that closing the terminal
// that started us does not cut a save short either.
bool initVideo() {
    for (const int number : {SIGINT, SIGTERM}) {
        struct sigaction now {};
        sigaction(number, nullptr, &now);
        if (now.sa_handler != SIG_IGN) std::signal(number, SIG_DFL);
    }
    const bool done = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    struct sigaction quit {};
    // A plain handler found on SIGTERM after the start is taken for SDL's. Without one there is
    // nothing to pass signals on to, and the program's reports are installed instead.
    sigaction(SIGTERM, nullptr, &quit);
    const bool passes = done && (quit.sa_flags & SA_SIGINFO) == 0 && quit.sa_handler != SIG_DFL &&
                        quit.sa_handler != SIG_IGN;
    closeOnSignals(passes ? quit.sa_handler : nullptr);
    if (!passes) sayWhyOnSignals();
    return done;
}

// The largest whole scale at which the screen fits: with room for three widths but two heights it
// is 2. When the bounds are unknown, room stays zero and the scale is 1.
int largestScale() {
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    return std::max(std::min(room.w / kScreenWidth, room.h / kScreenHeight), 1);
}

// The first 16 words of the mask tell where the desktop shows through, the next 16 whether a dot
// is white or black. The surface starts out transparent, so dots that show through are just
// skipped. The caller owns the cursor, which is null on failure.
SDL_Cursor* makeCursor(const Pointer& pointer, int scale) {
    const int size = kPointerSize * scale;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!image) return nullptr;

    for (int y = 0; y < kPointerSize; ++y) {
        for (int x = 0; x < kPointerSize; ++x) {
            const int bit = 0x8000 >> x;
            if (pointer.mask[y] & bit) continue;
            const Uint8 level = pointer.mask[kPointerSize + y] & bit ? 255 : 0;
            const SDL_Rect dot{x * scale, y * scale, scale, scale};
            SDL_FillRect(image.get(), &dot, SDL_MapRGB(image->format, level, level, level));
        }
    }
    // The middle of the scaled dot: 5 at scale 3 becomes 5 * 3 + 1 = 16. A hot spot outside the
    // shape moves to its edge, as SDL refuses one outside the image.
    const auto hot = [scale](int at) {
        return std::clamp(at, 0, kPointerSize - 1) * scale + scale / 2;
    };
    return SDL_CreateColorCursor(image.get(), hot(pointer.hotSpot.x), hot(pointer.hotSpot.y));
}

void showPointerShape() {
    Pointer shape = display().pointer;
    // Leaves visibility out of the comparison below, so that hiding the pointer does not make a
    // new cursor.
    shape.visible = l_shown.pointer.visible;
    // Rounded to the nearest whole scale: a view 2.5 screens wide gives 3.
    const int scale = std::max((sdl::view().w + kScreenWidth / 2) / kScreenWidth, 1);
    if (shape == l_shown.pointer && scale == l_cursorScale) return;
    l_shown.pointer = shape;
    l_cursorScale = scale;
    if (SDL_Cursor* cursor = makeCursor(shape, scale)) {
        SDL_SetCursor(cursor);
        // The old cursor is freed only after the new one has taken its place.
        SDL_FreeCursor(std::exchange(l_cursor, cursor));
    }
}

void showPixels() {
    const Rect area = l_windowStale ? kScreenRect : changedArea(l_shown, display());
    // Asked for each time, because a resize makes the earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(l_window);
    if (area.empty() || !surface) return;
    // Must come before scaleArea, which reads the new pixels and palette from l_shown.
    l_shown.pixels = display().pixels;
    l_shown.palette = display().palette;

    const auto putRow = [surface](Point start, std::span<const std::uint32_t> row) {
        const int offset = start.y * surface->pitch + start.x * surface->format->BytesPerPixel;
        SDL_ConvertPixels(static_cast<int>(row.size()), 1, SDL_PIXELFORMAT_RGB888, row.data(),
                          static_cast<int>(row.size_bytes()), surface->format->format,
                          static_cast<Uint8*>(surface->pixels) + offset, surface->pitch);
    };
    // Blackens the borders around the view, which scaleArea does not draw.
    if (l_windowStale) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    Rect made = scaleArea(l_shown, area, viewIn(surface->w, surface->h), putRow);
    if (std::exchange(l_windowStale, false)) made = {0, 0, surface->w, surface->h};
    const SDL_Rect update{made.x, made.y, made.w, made.h};
    SDL_UpdateWindowSurfaceRects(l_window, &update, 1);
}

}  // namespace

// Takes effect when a window is next opened; one that is open keeps its title.
void setWindowTitle(std::string_view title) { l_title = title; }

// On success video stays running for openWindow, and closeWindow must end it even if no window was
// opened.
bool hasDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // From here until the window closes, SIGINT, SIGTERM and SIGHUP become a quit event.
    if (!initVideo()) return false;
    if (videoDriverWillDo()) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    closeOnSignals(nullptr);
    return false;
}

bool openWindow() {
    if (l_window) return true;
    if (!hasDisplay()) return false;

    // Loading GL would take longer than all the rest of start-up. Some drivers cannot do without.
    if (videoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int scale = largestScale();
    l_window = SDL_CreateWindow(l_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!l_window) return false;
    SDL_SetWindowMinimumSize(l_window, kScreenWidth, kScreenHeight);
    SDL_StartTextInput();
    // l_shown may still match the frame from an earlier window, and the new one would then stay
    // empty.
    sdl::invalidateWindow();
    return true;
}

void closeWindow() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_FreeCursor(std::exchange(l_cursor, nullptr));
    // No real scale is 0, so the next window gets a cursor even for an unchanged shape.
    l_cursorScale = 0;
    if (l_window) SDL_DestroyWindow(std::exchange(l_window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    closeOnSignals(nullptr);
}

void showFrame(bool withPointer) {
    if (!l_window) return;
    // What the window has to tell comes first: one that was uncovered is drawn whole.
    sdl::gatherEvents();
    sdl::showFrame();
    if (withPointer) SDL_ShowCursor(display().pointer.visible ? SDL_ENABLE : SDL_DISABLE);
}

SDL_Window* sdl::window() { return l_window; }

Rect sdl::view() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(l_window, &width, &height);
    return viewIn(width, height);
}

void sdl::invalidateWindow() { l_windowStale = true; }

void sdl::showFrame() {
    showPointerShape();
    // The flag is tested first so that it is cleared even when the window is stale; one call of
    // showPixels serves both.
    if (std::exchange(display().changed, false) || l_windowStale) showPixels();
}

}  // namespace host
