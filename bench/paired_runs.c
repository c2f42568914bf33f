/* Runs whole programs side by side and reports their times as ratios.
 *
 * Each round runs every command once, in an order that rotates from round to round, so
 * that a machine that slows down or speeds up affects all of them alike. A command's time
 * is from posix_spawn to its exit (standard output to /dev/null). Prints each command's
 * median with its quartiles, then for each command after the first the per-round ratio to
 * the others (median and quartiles of the ratios, which cancel the drift between rounds).
 *
 * Usage: paired_runs [-n ROUNDS] [-w WARMUP] NAME=COMMAND... (a COMMAND is split at spaces)
 *   paired_runs -n 75 "trovik=build/trovik-cli cat" "sdcv=sdcv -n cat" "true=/bin/true"
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { kMaxCommands = 16, kMaxArgs = 64 };

typedef struct {
  const char* name;
  char* argv[kMaxArgs];
  double* times;
} Command;

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static double run_once(const Command* c, int devnull) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, devnull, STDOUT_FILENO);
  const double start = now_ms();
  pid_t pid;
  if (posix_spawnp(&pid, c->argv[0], &actions, NULL, c->argv, environ) != 0) {
    fprintf(stderr, "paired_runs: cannot start %s\n", c->argv[0]);
    exit(2);
  }
  int status;
  while (waitpid(pid, &status, 0) < 0) {
  }
  const double elapsed = now_ms() - start;
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {  /* 1 is "nothing found" */
    fprintf(stderr, "paired_runs: %s failed (status %d)\n", c->name, status);
    exit(2);
  }
  return elapsed;
}

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

/* Quartiles of n values (sorts a copy): the median and the middle half's ends. */
static void quartiles(const double* values, int n, double q[3]) {
  double* v = malloc(sizeof(double) * (size_t)n);
  memcpy(v, values, sizeof(double) * (size_t)n);
  qsort(v, (size_t)n, sizeof(double), by_value);
  for (int i = 0; i < 3; ++i) {
    const double at = (n - 1) * (i + 1) / 4.0;
    const int lo = (int)at;
    const double frac = at - lo;
    q[i] = lo + 1 < n ? v[lo] * (1 - frac) + v[lo + 1] * frac : v[lo];
  }
  free(v);
}

int main(int argc, char** argv) {
  int rounds = 75, warmup = 5, count = 0;
  Command commands[kMaxCommands];
  for (int i = 1; i < argc; ++i) {
    if (!strcmp(argv[i], "-n") && i + 1 < argc) {
      rounds = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "-w") && i + 1 < argc) {
      warmup = atoi(argv[++i]);
    } else {
      char* eq = strchr(argv[i], '=');
      if (!eq || count == kMaxCommands) {
        fprintf(stderr, "usage: paired_runs [-n ROUNDS] [-w WARMUP] NAME=COMMAND...\n");
        return 2;
      }
      Command* c = &commands[count++];
      *eq = '\0';
      c->name = argv[i];
      int n = 0;
      for (char* word = strtok(eq + 1, " "); word && n < kMaxArgs - 1; word = strtok(NULL, " "))
        c->argv[n++] = word;
      c->argv[n] = NULL;
      c->times = calloc((size_t)rounds, sizeof(double));
    }
  }
  if (count == 0 || rounds < 1) return 2;
  const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);

  for (int r = 0; r < warmup; ++r)
    for (int k = 0; k < count; ++k) run_once(&commands[k], devnull);
  for (int r = 0; r < rounds; ++r)
    for (int k = 0; k < count; ++k) {
      const Command* c = &commands[(r + k) % count];
      c->times[r] = run_once(c, devnull);
    }

  printf("%d interleaved rounds; median [25%%..75%%] in ms\n", rounds);
  for (int k = 0; k < count; ++k) {
    double q[3];
    quartiles(commands[k].times, rounds, q);
    printf("  %-10s %7.2f  [%6.2f .. %6.2f]\n", commands[k].name, q[1], q[0], q[2]);
  }
  printf("per-round ratios: median [25%%..75%%]\n");
  double* ratios = malloc(sizeof(double) * (size_t)rounds);
  for (int a = 0; a < count; ++a)
    for (int b = a + 1; b < count; ++b) {
      for (int r = 0; r < rounds; ++r) ratios[r] = commands[a].times[r] / commands[b].times[r];
      double q[3];
      quartiles(ratios, rounds, q);
      printf("  %-10s / %-10s %5.2f  [%5.2f .. %5.2f]\n", commands[a].name, commands[b].name, q[1], q[0],
             q[2]);
    }
  free(ratios);
  return 0;
}
