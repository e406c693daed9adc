/*
 * Runs an Xvfb process of its own, connects to it through Xlib and drives one window on it with
 * faked input. The constructor learns the display's number from the process's output and opens the
 * connection. find_window must succeed next, because it sets the window_ that resizing, shooting,
 * pointing and the Escape key work on. Requests that expect no answer are followed by XFlush, as
 * Xlib would otherwise hold them in its buffer.
 */
#include "hosts/window/x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <thread>

namespace tandoloop::test {

using namespace std::chrono_literals;

XServer::XServer()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1700x24", "-nolisten", "tcp"}, 300) {
  // It says which display it took, after a warning for each that another server took first.
  const auto is_number = [](const std::string& line) {
    return !line.empty() && std::ranges::all_of(line, [](char letter) { return std::isdigit(letter); });
  };
  // The last line is tested again after each wait, so warnings are passed over and only a line of
  // digits alone ends the loop.
  while (!is_number(server_.lines.empty() ? "" : server_.lines.back())) {
    if (!server_.wait_for("", 30s)) throw std::runtime_error("the X server did not start");
  }
  // A last line of "12" gives ":12", the form that XOpenDisplay takes.
  name_ = ":" + server_.lines.back();
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) throw std::runtime_error("cannot reach the X server " + name_);
  // A window that is gone by the time it is asked about is no error here: the program makes and drops some as
  // it starts.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

XServer::~XServer() {
  if (display_) XCloseDisplay(display_);
}

bool XServer::find_window(const std::string& title) {
  // 600 tries with pauses of 50 ms give the window about 30 seconds to appear.
  for (int tries = 0; tries < 600; ++tries) {
    if (const std::optional<unsigned long> found = window_named(title)) {
      window_ = *found;
      // All of a window must be on the screen to be seen whole.
      XMoveWindow(display_, window_, 0, 0);
      XFlush(display_);
      return true;
    }
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// Looks only at the root's direct children. XQueryTree lists them from the bottom of the stack to
// the top, so when several match, the topmost wins.
std::optional<unsigned long> XServer::window_named(const std::string& title) const {
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
  std::optional<unsigned long> found;
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, children[i], &attributes);
    // A window without a name leaves the pointer null, and the first condition then keeps it from
    // being compared.
    if (XFetchName(display_, children[i], &name) && name == title && attributes.map_state == IsViewable)
      found = children[i];
    XFree(name);
  }
  XFree(children);
  return found;
}

void XServer::resize(SDL_Point size) {
  XResizeWindow(display_, window_, size.x, size.y);
  XFlush(display_);
}

Shot XServer::shoot() const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window_, &attributes);
  XImage* image = XGetImage(display_, window_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  Shot shot{attributes.width, attributes.height};
  // Without an image the shot has its size but no pixels, so at() must not be called on it.
  if (!image) return shot;
  shot.pixels.reserve(shot.width * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    // Pixels are added row by row, as at() counts them, and the mask keeps the lower 24 bits:
    // 0xff102030 becomes 0x102030.
    for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
  }
  XDestroyImage(image);
  return shot;
}

void XServer::move_pointer(SDL_Point at) {
  int x = 0, y = 0;
  ::Window child = 0;
  // XTest takes positions on the root window, so the window's own are translated first.
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), at.x, at.y, &x, &y, &child);
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XFlush(display_);
}

void XServer::press_button(bool down) {
  XTestFakeButtonEvent(display_, Button1, down, CurrentTime);
  XFlush(display_);
}

void XServer::press_escape() {
  // The server sends keys to the window with the focus, so this must come before the key events.
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  const KeyCode escape = XKeysymToKeycode(display_, XK_Escape);
  XTestFakeKeyEvent(display_, escape, True, CurrentTime);
  XTestFakeKeyEvent(display_, escape, False, CurrentTime);
  XFlush(display_);
}

}  // namespace tandoloop::test
