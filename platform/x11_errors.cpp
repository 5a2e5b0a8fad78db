#include "platform/x11_errors.h"

// Before Xlib's header, whose macros (None, Status, Bool) would rename the form layer's words.
#include "platform/application.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <signal.h>

#include <atomic>
#include <cstdio>

namespace platform {

namespace {

// The handlers below run on whichever thread met the error in Xlib (SDL's audio and timer threads
// too, through the events they send), so what they share is atomic.

// The game's window; 0 until it is open.
std::atomic<Window> watchedWindow{0};

// A display that refuses request after request is reported a few times, not on every frame.
constexpr int kErrorsReported = 5;
std::atomic<int> errorsReported{0};

// Runs inside Xlib, which may call no Xlib function from here: it only notes what happened.
int OnProtocolError(Display*, XErrorEvent* error) {
  const Window window = watchedWindow;
  const bool windowGone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                          window != 0 && error->resourceid == window;
  if (windowGone) {
    App().WindowDestroyed();
    return 0;
  }
  // Counted only while under the limit, so that the count never grows far past it.
  if (errorsReported < kErrorsReported && errorsReported.fetch_add(1) < kErrorsReported) {
    std::fprintf(stderr,
                 "Farhaven 4: the display refused a request (X error %d, request %d.%d, resource "
                 "0x%lx); playing on\n",
                 error->error_code, error->request_code, error->minor_code, error->resourceid);
  }
  return 0;
}

void LetTheWriteFail(int) {}

// Xlib ends the process itself when this returns, so it never does.
int OnConnectionLost(Display*) { App().DisplayLost(); }

}  // namespace

void HandleX11Errors() {
  XSetErrorHandler(&OnProtocolError);
  XSetIOErrorHandler(&OnConnectionLost);
  // A request written after the X server closed the connection raises SIGPIPE, whose default ends
  // the process there and then, the general data unwritten. Caught (by a handler that does
  // nothing, so that a program the game starts, such as the browser, still gets the default), the
  // write fails instead and Xlib calls the handler above, as for a connection that broke while it
  // read.
  struct sigaction caught {};
  caught.sa_handler = &LetTheWriteFail;
  sigemptyset(&caught.sa_mask);
  sigaction(SIGPIPE, &caught, nullptr);
}

void WatchX11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    watchedWindow = info.info.x11.window;
    App().WatchDisplayConnection(ConnectionNumber(info.info.x11.display));
  }
}

}  // namespace platform
