/* Times a launch of trovik as a user sees it: from the start of the process to its main
 * window being mapped, and to the window being usable (after focus, the first activation's
 * start-up work ends with the caption "Trovik 1.3..."). Prints both in milliseconds and the
 * process's peak RSS in kilobytes, then ends the process.
 * Usage: x11_launch_timer PROGRAM [ARG...]   (DISPLAY must name a running X server) */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int name_starts(Display* d, Window w, const char* prefix) {
  char* name = NULL;
  int hit = 0;
  if (XFetchName(d, w, &name) && name) {
    hit = strncmp(name, prefix, strlen(prefix)) == 0;
    XFree(name);
  }
  return hit;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  const double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  Window win = 0;
  double mapped = 0, ready = 0;
  while (!ready) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify && !win && name_starts(d, e.xmap.window, "Trovik")) {
      mapped = now_ms() - start;
      win = e.xmap.window;
      XSelectInput(d, win, PropertyChangeMask);
      XSetInputFocus(d, win, RevertToParent, CurrentTime);
      XFlush(d);
    } else if (e.type == PropertyNotify && e.xproperty.window == win && name_starts(d, win, "Trovik 1.3")) {
      ready = now_ms() - start;
    }
  }
  kill(pid, SIGTERM);
  int status;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  printf("%.1f %.1f %ld\n", mapped, ready, usage.ru_maxrss);
  XCloseDisplay(d);
  return 0;
}
