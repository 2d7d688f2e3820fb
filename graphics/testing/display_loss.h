#pragma once

#include <signal.h>

#include <chrono>
#include <optional>
#include <string>

namespace graphics::testing {

// What a program did once the X server under its window went away.
struct DisplayLoss {
  std::string problem;            // why the run could not get as far as the loss; empty when it did
  std::optional<int> exitStatus;  // nothing: still running when the patience ran out (then killed)
  std::chrono::milliseconds timeToExit{};  // from the server's end to the program's
  std::string errors;                      // everything it wrote to stderr
};

// Starts the executable under an X server of its own, waits until the window with this caption
// shows its first picture and the program has run a moment longer, then kills the server with
// the signal.
DisplayLoss RunAndLoseDisplay(const std::string& executable, const std::string& caption,
                              int signal = SIGTERM,
                              std::chrono::milliseconds patience = std::chrono::seconds(5));

// What is wrong with how the program took the loss, in words; empty when it ended within two
// seconds with status 1 and exactly one line on stderr, which names the window.
std::string FaultsOfDisplayLoss(const DisplayLoss& loss, const std::string& caption);

}  // namespace graphics::testing
