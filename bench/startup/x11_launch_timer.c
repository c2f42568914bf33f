/* Times a launch of a window program as a user sees it. From the start of the process:
 *   mapped   its window (the first top-level whose name starts with TITLE) is mapped; the
 *            timer then gives it the input focus, as a window manager does;
 *   painted  the last drawing into that window before it goes quiet (X Damage extension),
 *            leaving out the text cursor's blink, a small rectangle redrawn every half second;
 *   ready    (with -r) its name starts with READY.
 * Then it ends the process and prints "mapped painted ready peak_rss_kb" (ms, ms, ms, KB;
 * ready is 0 without -r). Exit status 3 when the window never appeared or never settled.
 * Usage: x11_launch_timer [-t TITLE] [-r READY] [-q QUIET_MS] PROGRAM [ARG...]
 *        (DISPLAY must name a running X server) */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// The text cursor's blink redraws a rectangle about 10 x 15 pixels at the default font.
enum { kCursorWidth = 16, kCursorHeight = 40, kGiveUpMs = 30000 };

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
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
  const char* title = "Trovik";
  const char* ready_prefix = NULL;
  int quiet_ms = 700;  // longer than the cursor's half-second blink, so a blink cannot end it
  int opt;
  while ((opt = getopt(argc, argv, "+t:r:q:")) != -1) {
    if (opt == 't') title = optarg;
    else if (opt == 'r') ready_prefix = optarg;
    else if (opt == 'q') quiet_ms = atoi(optarg);
    else return 2;
  }
  if (optind >= argc) {
    fprintf(stderr, "usage: x11_launch_timer [-t TITLE] [-r READY] [-q QUIET_MS] PROGRAM [ARG...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  int damage_event, damage_error;
  if (!XDamageQueryExtension(d, &damage_event, &damage_error)) {
    fprintf(stderr, "x11_launch_timer: the X server has no Damage extension\n");
    return 2;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);

  const double start = now_ms();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[optind], argv + optind);
    _exit(127);
  }
  Window win = 0;
  double mapped = 0, painted = 0, ready = 0;
  double last_event = start;  // the quiet time counts from the last drawing (or the map)
  int settled = 0;
  while (!settled) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      const double t = now_ms() - start;
      if (e.type == MapNotify && !win && name_starts(d, e.xmap.window, title)) {
        win = e.xmap.window;
        mapped = t;
        last_event = now_ms();
        XSelectInput(d, win, PropertyChangeMask);
        XDamageCreate(d, win, XDamageReportRawRectangles);
        XSetInputFocus(d, win, RevertToParent, CurrentTime);
        XFlush(d);
      } else if (e.type == damage_event + XDamageNotify) {
        const XDamageNotifyEvent* de = (const XDamageNotifyEvent*)&e;
        if (de->drawable == win && (de->area.width > kCursorWidth || de->area.height > kCursorHeight)) {
          painted = t;
          last_event = now_ms();
        }
      } else if (e.type == PropertyNotify && ready_prefix && !ready && e.xproperty.window == win &&
                 name_starts(d, win, ready_prefix)) {
        ready = t;
      }
    }
    const double now = now_ms();
    if (win && now - last_event >= quiet_ms && (!ready_prefix || ready)) {
      settled = 1;
    } else if (now - start > kGiveUpMs) {
      break;
    } else {
      struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
      poll(&p, 1, 20);
    }
  }
  kill(pid, SIGKILL);
  int status;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  XCloseDisplay(d);
  if (!settled) {
    fprintf(stderr, "x11_launch_timer: %s\n", win ? "the window never settled" : "no window appeared");
    return 3;
  }
  printf("%.1f %.1f %.1f %ld\n", mapped, painted, ready, usage.ru_maxrss);
  return 0;
}
