#pragma once

#include <sys/types.h>
#include <time.h>

#include <chrono>
#include <string>
#include <vector>

namespace window_figures {

using Nanoseconds = std::chrono::nanoseconds;

// The reading of a CPU-time clock: a thread's (pthread_getcpuclockid) or this process's.
Nanoseconds ClockTime(clockid_t clock);

// User plus system time of a process or of one of its threads, from /proc (in clock ticks, so
// 10 ms steps); zero when it cannot be read.
Nanoseconds ProcessCpu(pid_t pid);

struct ThreadCpu {
  pid_t tid = 0;
  std::string name;
  Nanoseconds cpu{};
};
// Every thread of the process with the CPU time it has used so far.
std::vector<ThreadCpu> ThreadsCpu(pid_t pid);

}  // namespace window_figures
