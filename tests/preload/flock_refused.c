/* A stand-in for flock(2) that refuses every lock as a file system without a lock service does
   (ENOLCK, as a network home without one): preloaded into the program by the process tests of the
   data folder's lock, where the machine's own file systems all offer locks. */
#include <errno.h>

int flock(int fd, int operation) {
  (void)fd;
  (void)operation;
  errno = ENOLCK;
  return -1;
}
