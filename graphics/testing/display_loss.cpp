#include "graphics/testing/display_loss.h"

#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "graphics/testing/private_x_server.h"
#include "graphics/testing/real_window.h"

namespace graphics::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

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
  if (auto session =
          RealWindowSession::StartOn(server.Display(), errorsFile, executable, caption)) {
    // The test's own Xlib would end the test when the server goes, as it ends the program.
    session->Disconnect();
    // A moment to draw frames, or to wait for a key under its first picture.
    std::this_thread::sleep_for(300ms);
    const auto killed = Clock::now();
    server.Kill(signal);
    loss.exitStatus = session->WaitForExit(patience);
    loss.timeToExit = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killed);
  } else {
    loss.problem = "the window \"" + caption + "\" did not show its first picture";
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
