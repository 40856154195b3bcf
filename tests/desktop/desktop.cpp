/*
 * Starts an X server as a child process, connects to it and drives a program there with synthetic
 * input, reading windows and pixels back. The constructor learns the display's number from the
 * server's output, and the name made from it reaches the child processes through their
 * environment. Starting a program waits on `windows`; resizing, closing and focusing act on the
 * first window found there. The program has to end before the connection and the server do.
 */
#include "tests/desktop/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

#include "content/theme/palette.h"
#include "platform/base/text.h"

namespace rig {
namespace {

// Windows come and go while they are being asked about.
int ignoreError(Display*, XErrorEvent*) { return 0; }

XWindowAttributes attributesOf(Display* connection, Window window) {
    // Starts as zeros, so that a window that has vanished reads as unmapped instead of as leftover
    // memory.
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection, window, &attributes);
    return attributes;
}

}  // namespace

std::uint32_t shownColour(int colour) {
    const Rgb rgb = content::gamePalette()[colour];
    return toEightBits(rgb.r) << 16 | toEightBits(rgb.g) << 8 | toEightBits(rgb.b);
}

Desktop::Desktop(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", strf("%dx%dx24", width, height),
               "-nolisten", "tcp", "-noreset"}) {
    // The newline shows that the number is complete: a "1" read too early could still become "12".
    // The full "12" gives the name ":12".
    if (eventually([this] { return server_.output().ends_with('\n'); })) {
        name_ = strf(":%d", std::stoi(server_.output()));
        connection_ = XOpenDisplay(name_.c_str());
    }
    if (!connection_) throw std::runtime_error("Xvfb did not start: " + server_.errors());
    // Xlib's default handler would exit the test process on the first request about a vanished
    // window.
    XSetErrorHandler(ignoreError);
}

Desktop::~Desktop() {
    program_.reset();
    XCloseDisplay(connection_);
}

Process& Desktop::start(std::vector<std::string> command, const std::filesystem::path& folder,
                        std::vector<std::string> environment) {
    const std::vector<std::string> own = this->environment();
    // Changes apply in order, so the caller's come last and win: QK_DRIVES is first removed, then
    // set if the caller gives it.
    environment.insert(environment.begin(), own.begin(), own.end());
    program_ = std::make_unique<Process>(std::move(command), folder, environment);
    if (!eventually([this] { return window() != None; })) {
        throw std::runtime_error("no window: " + program_->output() + program_->errors());
    }
    return *program_;
}

void Desktop::run(const std::string& command) const {
    Process shell({"sh", "-c", command}, ".", {"DISPLAY=" + name_, "LC_ALL=C.UTF-8"});
    if (shell.finish() != 0) throw std::runtime_error(command + ": " + shell.errors());
}

std::unique_ptr<Process> Desktop::runWithoutWindow(std::vector<std::string> command,
                                                   const std::filesystem::path& folder) const {
    const std::size_t before = windows().size();
    auto program = std::make_unique<Process>(std::move(command), folder, environment());
    eventually([&] { return program->ended() || windows().size() > before; });
    // Does nothing to a program already seen to end, which keeps its own status; a killed one
    // reports 128 + 9 = 137.
    program->signal(SIGKILL);
    program->finish();
    return program;
}

std::vector<std::string> Desktop::environment() const {
    return {"DISPLAY=" + name_, "WAYLAND_DISPLAY",      "XMODIFIERS",
            "SDL_VIDEODRIVER",  "SDL_AUDIODRIVER=none", "QK_DRIVES"};
}

void Desktop::click(Point at) const { run(strf("xdotool mousemove %d %d click 1", at.x, at.y)); }

std::uint32_t Desktop::colourAt(Point at) const { return colours({at.x, at.y, 1, 1}).front(); }

std::vector<std::uint32_t> Desktop::colours(Rect area) const {
    // Read from the root window, so the result is what the desktop shows there, whichever window
    // it belongs to. Rows follow one another: in an area 10 wide, the pixel (3, 2) is at index 2 *
    // 10 + 3 = 23.
    XImage* image = XGetImage(connection_, DefaultRootWindow(connection_), area.x, area.y, area.w,
                              area.h, AllPlanes, ZPixmap);
    if (!image) throw std::out_of_range("the area is not on the desktop");
    std::vector<std::uint32_t> result;
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) {
            result.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        }
    }
    XDestroyImage(image);
    return result;
}

Rect Desktop::windowArea() const {
    const XWindowAttributes attributes = attributesOf(connection_, window());
    return {attributes.x, attributes.y, attributes.width, attributes.height};
}

void Desktop::resizeWindow(Rect area) const {
    XMoveResizeWindow(connection_, window(), area.x, area.y, area.w, area.h);
    XSync(connection_, False);
}

void Desktop::closeWindow() const {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window(),
                             .message_type = XInternAtom(connection_, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
    // With an empty event mask the message goes to the client that created the window, which
    // decides itself how to close.
    XSendEvent(connection_, event.xclient.window, False, NoEventMask, &event);
    XSync(connection_, False);
}

// A window that shows nothing, in the corner of the desktop.
void Desktop::focusElsewhere() {
    // Made once and reused. It takes input only, so it covers no pixels, and it must be mapped
    // because X gives the focus only to viewable windows.
    if (elsewhere_ == None) {
        XSetWindowAttributes attributes{.override_redirect = True};
        elsewhere_ = XCreateWindow(connection_, DefaultRootWindow(connection_), 0, 0, 1, 1, 0,
                                   CopyFromParent, InputOnly, CopyFromParent, CWOverrideRedirect,
                                   &attributes);
        XMapWindow(connection_, elsewhere_);
    }
    XSetInputFocus(connection_, elsewhere_, RevertToParent, CurrentTime);
    XSync(connection_, False);
}

void Desktop::focusProgram() const {
    XSetInputFocus(connection_, window(), RevertToParent, CurrentTime);
    XSync(connection_, False);
}

// The programs' windows that are shown.
std::vector<Window> Desktop::windows() const {
    Window root = DefaultRootWindow(connection_);
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(connection_, root, &root, &parent, &children, &count);
    std::vector<Window> shown;
    std::copy_if(children, children + count, std::back_inserter(shown), [this](Window child) {
        return child != elsewhere_ && attributesOf(connection_, child).map_state == IsViewable;
    });
    XFree(children);
    return shown;
}

Window Desktop::window() const {
    const std::vector<Window> shown = windows();
    // X lists children from the bottom of the stack up, so with several windows this is the lowest
    // one.
    return shown.empty() ? None : shown.front();
}

}  // namespace rig
