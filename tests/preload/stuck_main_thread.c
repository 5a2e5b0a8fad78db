/* A main thread that stops for good: SIGUSR1, sent to the program's main thread (tgkill to the
   process id), stops it inside the signal handler, after it printed "stuck" on stdout. Whatever it
   was doing stays undone and no event loop turns any more, as when the thread waits forever for a
   lock. Preloaded into the program by the process test that ends the display under such a thread:
   the program must still end within seconds, its general data written by another thread. */
#define _GNU_SOURCE
#include <signal.h>
#include <string.h>
#include <unistd.h>

static void StopHere(int signal) {
  (void)signal;
  static const char said[] = "stuck\n";
  (void)!write(STDOUT_FILENO, said, sizeof said - 1);
  for (;;) pause();
}

__attribute__((constructor)) static void StopOnSigusr1(void) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = StopHere;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, NULL);
}
