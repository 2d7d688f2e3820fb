#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>

namespace graphics::testing {

// An Xvfb server of the test's own, started by the constructor and stopped by the destructor
// unless Kill stopped it first. Display() is empty when it did not start or accept a client.
class PrivateXServer {
 public:
  explicit PrivateXServer(const std::string& screen = "1280x1024x24");
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  const std::string& Display() const { return display_; }
  // Sends the signal and waits until the server has gone.
  void Kill(int signal = SIGTERM);

 private:
  pid_t server_ = -1;
  int numberPipe_ = -1;
  std::string display_;
};

}  // namespace graphics::testing
