/*
 * Reads processor time from clocks and from the stat files under /proc. The process and thread
 * readings share one parser, which gives an empty name and zero time for a file it cannot read.
 */
#include "bench/window/cpu_times.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace window_figures {
namespace {

struct StatLine {
  std::string name;
  Nanoseconds cpu{};
};

// Fields of a stat file: the name sits in parentheses and may hold spaces; utime and stime are
// the 14th and 15th fields.
StatLine ReadStat(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line)) return {};
  // The last closing parenthesis ends the name, since the name may itself contain one.
  const auto open = line.find('('), close = line.rfind(')');
  if (open == std::string::npos || close == std::string::npos) return {};
  // Skipping the parenthesis and the space after it makes field 3 the first one read.
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int number = 3; number <= 15 && rest >> field; ++number) {
    if (number == 14) utime = std::stoll(field);
    if (number == 15) stime = std::stoll(field);
  }
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  // Multiplying before dividing keeps parts of a second: 7 ticks at 100 per second give 70,000,000
  // ns.
  return {line.substr(open + 1, close - open - 1),
          Nanoseconds((utime + stime) * 1'000'000'000LL / ticksPerSecond)};
}

}  // namespace

Nanoseconds ClockTime(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + Nanoseconds(now.tv_nsec);
}

Nanoseconds ProcessCpu(pid_t pid) { return ReadStat("/proc/" + std::to_string(pid) + "/stat").cpu; }

std::vector<ThreadCpu> ThreadsCpu(pid_t pid) {
  std::vector<ThreadCpu> threads;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    // A thread that ends after being listed stays in the result, with no name and zero time.
    const StatLine stat = ReadStat(entry.path() / "stat");
    threads.push_back({pid_t(std::stoi(entry.path().filename())), stat.name, stat.cpu});
  }
  return threads;
}

}  // namespace window_figures
