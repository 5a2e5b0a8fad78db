// X's errors under SDL's X11 driver. Xlib's own handlers print an error and call exit(), from deep
// inside whatever Xlib call met it: the program would end with its stack still running, its
// general data unwritten. SDL's handler (it restores a changed display mode) hands on to Xlib's.
// These take their place:
//
// - A protocol error that says the game's window no longer exists (another program destroyed it)
//   tells the application, which ends the program as on SIGTERM (Application::WindowDestroyed).
//   Any other protocol error is reported on stderr and the game plays on, as a desktop program
//   does for a request that failed.
// - The connection to the display broke (the X server ended): Xlib cannot go on and its handler
//   must not return, so the application's farewell runs and the process ends there
//   (Application::DisplayLost). Every thread that uses the display meets the break, SDL's audio
//   and timer threads too when they send an event: the farewell runs once, on the event loop's
//   thread (or a stand-in's, below), and the others wait inside the handler for the end it
//   brings. A watch on the game's connection learns of the break even when no thread meets it
//   (Application::WatchDisplayConnection), has a stand-in thread say the farewell when the loop
//   thread does not come within 3 s, and ends the process 10 s after the break whatever any
//   thread is doing; the writers of the general data take turns, so the stand-in's writing waits
//   for the loop thread's. These handlers run on whichever thread met the error.
//   SIGPIPE is caught and let pass, so that a request written to the closed connection meets the
//   break too rather than end the process before the farewell.
#pragma once

struct SDL_Window;

namespace platform {

// Installs both handlers, in place of SDL's and Xlib's; call once SDL's X11 driver is up.
void HandleX11Errors();
// The window whose destruction ends the program; its display's connection is watched from now on.
void WatchX11Window(SDL_Window* window);

}  // namespace platform
