#include "graphics/testing/display_loss.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "graphics/testing/private_x_server.h"

namespace graphics::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(2ms);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

}  // namespace

DisplayLoss RunAndLoseDisplay(const std::string& executable, const std::string& caption, int signal,
                              std::chrono::milliseconds patience) {
  DisplayLoss loss;
  PrivateXServer server;
  if (server.Display().empty()) {
    loss.problem = "no X server of its own started";
    return loss;
  }
  // stderr goes to an unlinked file: a pipe could fill, and the file outlives the program.
  char errorsPath[] = "/tmp/display-loss-XXXXXX";
  const int errorsFile = mkstemp(errorsPath);
  if (errorsFile < 0) {
    loss.problem = "no file for the program's stderr";
    return loss;
  }
  unlink(errorsPath);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(errorsFile, 2);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    setenv("DISPLAY", server.Display().c_str(), 1);
    execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The test's process never connects to this server itself: its own Xlib would end it when
  // the server goes. xdotool waits for the window in a process of its own.
  const std::string search = "DISPLAY=" + server.Display() +
                             " timeout 20 xdotool search --sync --onlyvisible --name '^" + caption +
                             "$' >/dev/null 2>&1";
  if (std::system(search.c_str()) != 0) {
    loss.problem = "no window \"" + caption + "\" appeared";
  } else {
    // A moment to draw frames, or to show its picture and wait for a key.
    std::this_thread::sleep_for(500ms);
    const auto killed = Clock::now();
    server.Kill(signal);
    loss.exitStatus = WaitForExit(pid, patience);
    loss.timeToExit = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killed);
  }
  if (!loss.exitStatus) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  loss.errors = ReadAll(errorsFile);
  close(errorsFile);
  return loss;
}

std::string FaultsOfDisplayLoss(const DisplayLoss& loss, const std::string& caption) {
  if (!loss.problem.empty()) return loss.problem;
  std::string faults;
  if (!loss.exitStatus) {
    faults += "still running " + std::to_string(loss.timeToExit.count()) + " ms after; ";
  } else if (*loss.exitStatus != 1) {
    faults += "status " + std::to_string(*loss.exitStatus) + "; ";
  }
  if (loss.exitStatus && loss.timeToExit >= 2s) {
    faults += "ended only after " + std::to_string(loss.timeToExit.count()) + " ms; ";
  }
  const bool oneLine = !loss.errors.empty() && loss.errors.find('\n') == loss.errors.size() - 1;
  if (!oneLine || loss.errors.find("\"" + caption + "\" lost its display") == std::string::npos) {
    faults += "stderr was not one line naming the window: \"" + loss.errors + "\"";
  }
  return faults;
}

}  // namespace graphics::testing
