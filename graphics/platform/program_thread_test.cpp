#include "graphics/platform/program_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace graphics {
namespace {

// A window service without a window system: it records what it is asked and on which thread,
// serves until woken as a real window does, and delivers the keys it is given as its first
// events once open.
class FakeWindow : public WindowService {
 public:
  explicit FakeWindow(OpenStatus answer = {true, ""}, std::string keys = "")
      : answer_(std::move(answer)), keys_(std::move(keys)) {}

  OpenStatus Open(const std::string& caption, WindowedPlatform& platform) override {
    std::lock_guard lock(mutex_);
    Note("Open " + caption);
    platform_ = &platform;
    return answer_;
  }
  void ServeUntilWoken() override {
    std::unique_lock lock(mutex_);
    for (char key : keys_) platform_->Keys().PushKey(std::uint8_t(key));
    keys_.clear();
    woken_.wait(lock, [&] { return wakes_ > 0; });
    --wakes_;
  }
  void Close() override {
    std::lock_guard lock(mutex_);
    Note("Close");
  }
  void Wake() override {
    {
      std::lock_guard lock(mutex_);
      ++wakes_;
    }
    woken_.notify_all();
  }
  void PictureChanged() override {
    std::lock_guard lock(mutex_);
    ++pictureChanges_;
  }

  // What the window's thread was asked, in order; each also checks it ran on that thread.
  std::vector<std::string> asked;
  bool allOnWindowThread = true;
  int pictureChanges_ = 0;

 private:
  void Note(std::string what) {
    asked.push_back(std::move(what));
    allOnWindowThread = allOnWindowThread && std::this_thread::get_id() == windowThread_;
  }

  const std::thread::id windowThread_ = std::this_thread::get_id();
  OpenStatus answer_;
  std::string keys_;
  WindowedPlatform* platform_ = nullptr;
  std::mutex mutex_;
  std::condition_variable woken_;
  int wakes_ = 0;
};

bool Open(Platform& platform, std::string_view caption) {
  std::int16_t driver = kDriver256Colours, mode = kMode800x600;
  return OpenGraphWindowOrReport(platform, driver, mode, caption);
}

TEST(ProgramThread, TheWindowOpensAndClosesOnTheCallingThreadAndTheProgramsStatusReturns) {
  FakeWindow window;
  std::thread::id programThread;
  const int status = RunProgramInWindow(window, [&](Platform& p) {
    programThread = std::this_thread::get_id();
    if (!Open(p, "FIRST")) return 1;
    p.SetShownPage(1);
    p.CloseGraphWindow();
    if (!Open(p, "SECOND")) return 1;
    p.CloseGraphWindow();
    return 7;
  });
  EXPECT_EQ(status, 7);
  EXPECT_NE(programThread, std::this_thread::get_id());
  EXPECT_EQ(window.asked,
            (std::vector<std::string>{"Open FIRST", "Close", "Open SECOND", "Close"}));
  EXPECT_TRUE(window.allOnWindowThread);
  EXPECT_GE(window.pictureChanges_, 1);
}

TEST(ProgramThread, AWindowLeftOpenClosesWhenTheProgramEnds) {
  FakeWindow window;
  EXPECT_EQ(RunProgramInWindow(window, [](Platform& p) { return Open(p, "LEFT OPEN") ? 0 : 1; }),
            0);
  EXPECT_EQ(window.asked, (std::vector<std::string>{"Open LEFT OPEN", "Close"}));
}

// The window's thread delivers keys from the moment the window opens, before the program's thread
// hears that it did: none of them may be lost to the platform's start. The program looks for them
// for a few seconds, instead of waiting for them, so that a lost key fails the test.
TEST(ProgramThread, KeysTheWindowDeliversAtOnceReachTheProgram) {
  FakeWindow window({true, ""}, "ok");
  std::string taken;
  const int status = RunProgramInWindow(window, [&](Platform& p) {
    if (!Open(p, "KEYS")) return 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (taken.size() < 2 && std::chrono::steady_clock::now() < deadline) {
      if (p.KeyWaiting()) {
        taken += char(p.NextKey());
      } else {
        std::this_thread::yield();
      }
    }
    p.CloseGraphWindow();
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(taken, "ok");
}

TEST(ProgramThread, AProgramThatThrowsEndsWithStatusOneOneLineAndTheWindowClosed) {
  FakeWindow window;
  testing::internal::CaptureStderr();
  const int status = RunProgramInWindow(window, [](Platform& p) -> int {
    Open(p, "THROWS");
    throw std::runtime_error("out of patience");
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(said, "the program stopped: out of patience\n");
  EXPECT_EQ(window.asked, (std::vector<std::string>{"Open THROWS", "Close"}));
}

TEST(ProgramThread, AWindowThatCannotOpenIsReportedAndNeverClosed) {
  FakeWindow window({false, "no display"});
  testing::internal::CaptureStderr();
  bool drewAfterwards = false;
  const int status = RunProgramInWindow(window, [&](Platform& p) {
    if (Open(p, "NOWHERE")) return 0;
    p.FillBox(0, 0, 10, 10);  // a closed platform ignores drawing
    drewAfterwards = true;
    return 1;
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(drewAfterwards);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  EXPECT_EQ(window.asked, std::vector<std::string>{"Open NOWHERE"});
}

TEST(ProgramThread, AProgramThatNeverOpensAsksTheWindowNothing) {
  FakeWindow window;
  EXPECT_EQ(RunProgramInWindow(window, [](Platform&) { return 3; }), 3);
  EXPECT_TRUE(window.asked.empty());
}

}  // namespace
}  // namespace graphics
