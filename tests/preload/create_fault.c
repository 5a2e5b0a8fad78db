/* A full disk, or a kill, at the making of one file, or a file that cannot be read: preloaded into the program by the process
   tests of the data folder, so that a save or a copy meets it at a chosen step as it would on a
   player's machine.
     FARHAVEN_FAULT_FILE  the file's name (without its folder), e.g. "GeneralData.int.tmp", or
                          several names separated by commas
     FARHAVEN_FAULT       "kill" to end the program there by SIGKILL; otherwise the making fails
                          with "no space left on device", every time it is tried
     FARHAVEN_FAULT_SKIP  how many makings of that file succeed before the first fault (0 when
                          unset)
     FARHAVEN_FAULT_TIMES how many makings fail before the disk has room again (every one when
                          unset)
     FARHAVEN_FAULT_READ  a file's name whose opening for reading is refused, as another
                          account's file is
     FARHAVEN_PAUSE_FILE  a file's name whose first opening for reading waits, after printing
                          "paused" on stdout, until the file FARHAVEN_PAUSE_UNTIL exists (a
                          minute at most): another process acts meanwhile
     FARHAVEN_FAULT_MKDIR a folder's name (its last part, e.g. "data") whose making by mkdir fails
                          with "no space left on device", the first time it is tried
     FARHAVEN_FAULT_MKDIR_TIMES  how many makings of that folder fail before one is let through
                          (1 when unset) */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static int MakingFaultyFile(const char* path, int flags) {
  if ((flags & O_CREAT) == 0) return 0;
  const char* name = getenv("FARHAVEN_FAULT_FILE");
  if (name == NULL || *name == '\0') return 0;
  const char* base = strrchr(path, '/');
  base = base != NULL ? base + 1 : path;
  const size_t length = strlen(base);
  int named = 0;
  for (const char* at = name; *at != '\0' && !named; at += strcspn(at, ",") + (at[strcspn(at, ",")] == ',')) {
    named = strcspn(at, ",") == length && strncmp(at, base, length) == 0;
  }
  if (!named) return 0;
  static int made = 0;
  const char* skip = getenv("FARHAVEN_FAULT_SKIP");
  if (skip != NULL && made++ < atoi(skip)) return 0;
  static int failed = 0;
  const char* times = getenv("FARHAVEN_FAULT_TIMES");
  return times == NULL || failed++ < atoi(times);
}

static int Unreadable(const char* path, int flags) {
  if ((flags & O_CREAT) != 0) return 0;
  const char* name = getenv("FARHAVEN_FAULT_READ");
  if (name == NULL || *name == '\0') return 0;
  const char* base = strrchr(path, '/');
  return strcmp(base != NULL ? base + 1 : path, name) == 0;
}

static void PauseAtFirstReading(const char* path, int flags) {
  if ((flags & O_CREAT) != 0) return;
  const char* name = getenv("FARHAVEN_PAUSE_FILE");
  const char* until = getenv("FARHAVEN_PAUSE_UNTIL");
  if (name == NULL || *name == '\0' || until == NULL) return;
  const char* base = strrchr(path, '/');
  if (strcmp(base != NULL ? base + 1 : path, name) != 0) return;
  static int paused = 0;
  if (paused++ != 0) return;
  static const char said[] = "paused\n";
  (void)!write(STDOUT_FILENO, said, sizeof said - 1);
  for (int tries = 0; tries < 3000 && access(until, F_OK) != 0; ++tries) {
    struct timespec wait = {0, 20 * 1000000};
    nanosleep(&wait, NULL);
  }
}

static int Fault(void) {
  const char* how = getenv("FARHAVEN_FAULT");
  if (how != NULL && strcmp(how, "kill") == 0) raise(SIGKILL);
  errno = ENOSPC;
  return -1;
}

static mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? (mode_t)va_arg(args, int) : 0;
}

typedef int (*OpenFunction)(const char*, int, ...);

// The fault or refusal asked for `path`, else the C library's own `name` (open or open64), looked
// up once into `*real`.
static int OpenOrFail(const char* name, OpenFunction* real, const char* path, int flags,
                      mode_t mode) {
  if (MakingFaultyFile(path, flags)) return Fault();
  PauseAtFirstReading(path, flags);
  if (Unreadable(path, flags)) {
    errno = EACCES;
    return -1;
  }
  if (*real == NULL) *real = (OpenFunction)dlsym(RTLD_NEXT, name);
  return (*real)(path, flags, mode);
}

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  static OpenFunction real = NULL;
  return OpenOrFail("open", &real, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  static OpenFunction real = NULL;
  return OpenOrFail("open64", &real, path, flags, mode);
}

// A folder named by FARHAVEN_FAULT_MKDIR is not made, as on a full disk, as many times as
// FARHAVEN_FAULT_MKDIR_TIMES says (once when unset); every other folder is made by the C library.
int mkdir(const char* path, mode_t mode) {
  const char* name = getenv("FARHAVEN_FAULT_MKDIR");
  if (name != NULL && *name != '\0') {
    size_t length = strlen(path);
    while (length > 1 && path[length - 1] == '/') --length;  // "data/" is "data"
    size_t start = length;
    while (start > 0 && path[start - 1] != '/') --start;
    static int failed = 0;
    const char* times = getenv("FARHAVEN_FAULT_MKDIR_TIMES");
    if (length - start == strlen(name) && strncmp(path + start, name, length - start) == 0 &&
        failed < (times != NULL ? atoi(times) : 1)) {
      ++failed;
      errno = ENOSPC;
      return -1;
    }
  }
  typedef int (*MkdirFunction)(const char*, mode_t);
  static MkdirFunction real = NULL;
  if (real == NULL) real = (MkdirFunction)dlsym(RTLD_NEXT, "mkdir");
  return real(path, mode);
}
