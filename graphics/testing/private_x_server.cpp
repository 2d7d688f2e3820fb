#include "graphics/testing/private_x_server.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace graphics::testing {

PrivateXServer::PrivateXServer(const std::string& screen) {
  int fds[2];
  if (pipe(fds) != 0) return;
  server_ = fork();
  if (server_ == 0) {
    close(fds[0]);
    // The server's own notes on the display numbers it tries are of no interest here.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-noreset",
           "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // The server writes the number and a newline; the pipe stays open until the server is gone,
  // since a server that finds its reader gone while it writes gives up.
  numberPipe_ = fds[0];
  std::string number;
  char byte = 0;
  while (server_ > 0 && read(numberPipe_, &byte, 1) == 1 && byte != '\n') number += byte;
  if (byte == '\n' && !number.empty()) display_ = ":" + number;
  // The number comes as the server starts listening; on a busy machine the first connections
  // may still fail for a moment, so wait until a client gets through. (-noreset: without it the
  // server restarts whenever its last client leaves, as SDL's own probe of the display does.)
  const std::string probe = "DISPLAY=" + display_ + " xdotool getmouselocation >/dev/null 2>&1";
  for (int attempt = 0; !display_.empty() && attempt < 100; ++attempt) {
    if (std::system(probe.c_str()) == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  display_.clear();
}

PrivateXServer::~PrivateXServer() {
  Kill();
  if (numberPipe_ >= 0) close(numberPipe_);
}

void PrivateXServer::Kill(int signal) {
  if (server_ <= 0) return;
  kill(server_, signal);
  waitpid(server_, nullptr, 0);
  server_ = -1;
}

}  // namespace graphics::testing
