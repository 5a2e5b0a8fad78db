/* A disk that is slow to take the general data: fsync(2) of a file named GeneralData.* (its files
   and their temporary copies) prints "syncing general data" on stdout and waits a quarter second
   (SLOW_GENERAL_DATA_MS milliseconds where that is set) before it syncs, or for ever where
   SLOW_GENERAL_DATA_NEVER is set (a disk that stopped answering); every other file syncs as fast as
   the machine's. Preloaded into the program by the process tests that end the display during a
   game, so that writing the general data at the end lasts long enough for the program's other
   threads to meet the lost display meanwhile, as they may on a loaded machine, or never ends. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  char link[64];
  char file[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, file, sizeof file - 1);
  if (length > 0) {
    file[length] = '\0';
    const char* name = strrchr(file, '/');
    if (strncmp(name ? name + 1 : file, "GeneralData.", 12) == 0) {
      static const char said[] = "syncing general data\n";
      (void)!write(STDOUT_FILENO, said, sizeof said - 1);
      const char* ms = getenv("SLOW_GENERAL_DATA_MS");
      const long waited = ms ? atol(ms) : 250;
      const int never = getenv("SLOW_GENERAL_DATA_NEVER") != NULL;
      do {
        struct timespec wait = {waited / 1000, (waited % 1000) * 1000000};
        while (nanosleep(&wait, &wait) != 0) {
        }
      } while (never);
    }
  }
  return real(fd);
}
