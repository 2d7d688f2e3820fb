#include "graphics/platform/program_thread.h"

#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

namespace graphics {

enum class Request { kNone, kOpen, kClose, kProgramEnded };

// Hands requests from the program's thread to the window's thread and the answers back. While
// the window is open the window's thread is busy serving it, so a request also wakes it; that
// wake happens under the lock, and only while the window is open.
class WindowedPlatform::Mailbox {
 public:
  explicit Mailbox(WindowService& service) : service_(service) {}

  OpenStatus Ask(Request request, std::string caption = "") {
    std::unique_lock lock(mutex_);
    Post(request, std::move(caption));
    changed_.wait(lock, [&] { return answered_; });
    return answer_;
  }
  void Tell(Request request) {
    std::lock_guard lock(mutex_);
    Post(request, "");
  }

  // For the window's thread while no window is open: waits for the next request.
  Request Wait(std::string& caption) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return request_ != Request::kNone; });
    caption = caption_;
    return request_;
  }
  // For the window's thread while the window is open: the request waiting, kNone when none.
  Request Peek() {
    std::lock_guard lock(mutex_);
    return request_;
  }
  void Answer(OpenStatus answer, bool windowOpen) {
    std::lock_guard lock(mutex_);
    windowOpen_ = windowOpen;
    answer_ = std::move(answer);
    answered_ = true;
    request_ = Request::kNone;
    changed_.notify_all();
  }
  // Called before the window closes: from now on no request may wake it.
  void WindowClosing() {
    std::lock_guard lock(mutex_);
    windowOpen_ = false;
  }

 private:
  void Post(Request request, std::string caption) {
    request_ = request;
    caption_ = std::move(caption);
    answered_ = false;
    if (windowOpen_) service_.Wake();
    changed_.notify_all();
  }

  WindowService& service_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Request request_ = Request::kNone;
  std::string caption_;
  bool answered_ = false;
  OpenStatus answer_;
  bool windowOpen_ = false;
};

OpenStatus WindowedPlatform::OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                                             std::string_view caption) {
  if (std::string reason = CheckModeCodes(driver, mode); !reason.empty()) return {false, reason};
  CloseGraphWindow();
  // The window's thread serves keys from the moment the window opens, before this thread hears
  // the answer: the queue is emptied now, so that the first keys are kept.
  Keys().Clear();
  OpenStatus status = mailbox_.Ask(Request::kOpen, std::string(caption));
  if (status.opened) {
    ResetDrawingForOpen();
    pacing_ = IdlePacing{};
  }
  return status;
}

void WindowedPlatform::CloseGraphWindow() {
  if (!IsOpen()) return;
  MarkClosed();
  mailbox_.Ask(Request::kClose);
}

void WindowedPlatform::SetShownPage(std::int16_t page) {
  SurfacePlatform::SetShownPage(page);
  // Input since the last frame is news the program has yet to draw, and a key taken since may
  // have more behind it, so the comparison is left out; input during the wait counts for the next
  // frame.
  const std::uint64_t inputs = inputs_.Rings();
  const std::size_t keys = Keys().Size();
  const bool settled = pacing_.Settled(inputs != inputsSeen_ || keys != keysSeen_);
  const bool quiet = IsOpen() && settled && ShownPictureRepeats();
  inputsSeen_ = inputs;
  keysSeen_ = keys;
  if (const std::chrono::microseconds wait = pacing_.Next(quiet); wait.count() > 0)
    inputs_.WaitPast(inputs, wait);
}

void WindowedPlatform::ShownPictureChanged() {
  // One waiting notice is enough: the window copies the latest page when it gets to it, so a
  // fast frame loop cannot flood the window's events.
  if (!pictureChanged_.exchange(true)) service_.PictureChanged();
}

namespace {

// The window's thread: serves open and close requests until the program has ended.
void ServeRequests(WindowService& service, WindowedPlatform& platform,
                   WindowedPlatform::Mailbox& mailbox) {
  for (;;) {
    std::string caption;
    const Request request = mailbox.Wait(caption);
    if (request == Request::kProgramEnded) return;
    if (request == Request::kClose) {
      mailbox.Answer({true, ""}, false);
      continue;
    }
    platform.PictureTaken();
    const OpenStatus status = service.Open(caption, platform);
    mailbox.Answer(status, status.opened);
    if (!status.opened) continue;
    Request closing = Request::kNone;
    while (closing == Request::kNone) {
      service.ServeUntilWoken();
      const Request waiting = mailbox.Peek();
      if (waiting == Request::kClose || waiting == Request::kProgramEnded) closing = waiting;
    }
    mailbox.WindowClosing();
    service.Close();
    if (closing == Request::kProgramEnded) return;
    mailbox.Answer({true, ""}, false);
  }
}

}  // namespace

int RunProgramInWindow(WindowService& service, const std::function<int(Platform&)>& program) {
  WindowedPlatform::Mailbox mailbox(service);
  WindowedPlatform platform(service, mailbox);
  int status = 1;
  std::thread programThread([&] {
    try {
      status = program(platform);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "the program stopped: %s\n", error.what());
    }
    mailbox.Tell(Request::kProgramEnded);
  });
  ServeRequests(service, platform, mailbox);
  programThread.join();
  return status;
}

}  // namespace graphics
