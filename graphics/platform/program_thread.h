#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "graphics/platform/idle_pacing.h"
#include "graphics/platform/input_bell.h"
#include "graphics/platform/surface_platform.h"

namespace graphics {

class WindowedPlatform;

// What a window system supplies to show a program that runs on a thread of its own: a window
// opened, served and closed on the thread that calls RunProgramInWindow. The service turns its
// events into keys and pointer state of the platform, and copies the shown page to the screen.
class WindowService {
 public:
  virtual ~WindowService() = default;

  // On the window's thread: opens the window, or says why it cannot.
  virtual OpenStatus Open(const std::string& caption, WindowedPlatform& platform) = 0;
  // On the window's thread: serves input and pictures until Wake has been called since the last
  // return, then returns.
  virtual void ServeUntilWoken() = 0;
  // On the window's thread: closes the window that Open opened.
  virtual void Close() = 0;

  // From the program's thread, only while the window is open: ServeUntilWoken should return soon.
  virtual void Wake() = 0;
  // From the program's thread, only while the window is open: the shown picture changed.
  virtual void PictureChanged() = 0;
};

// The platform as the program's thread sees it: drawing happens on this thread, the window lives
// on the window's thread, and opening or closing waits for that thread's answer.
class WindowedPlatform final : public SurfacePlatform {
 public:
  class Mailbox;
  WindowedPlatform(WindowService& service, Mailbox& mailbox)
      : service_(service), mailbox_(mailbox) {}

  OpenStatus OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                             std::string_view caption) override;
  void CloseGraphWindow() override;
  // Waits on a repeated picture as the interface describes.
  void SetShownPage(std::int16_t page) override;

  // For the window's thread, just before it copies the shown page: a change made during the copy
  // asks for another picture.
  void PictureTaken() { pictureChanged_.store(false); }
  // For the window's thread, after it has passed on input of any kind: ends a wait for it.
  void InputArrived() { inputs_.Ring(); }

 protected:
  void ShownPictureChanged() override;

 private:
  WindowService& service_;
  Mailbox& mailbox_;
  std::atomic<bool> pictureChanged_{false};
  InputBell inputs_;
  std::uint64_t inputsSeen_ = 0;  // as of the last SetShownPage
  std::size_t keysSeen_ = 0;      // codes in the queue then
  IdlePacing pacing_;
};

// Runs the program on a second thread while this thread serves its window through the service,
// from OpenGraphWindow to CloseGraphWindow. Returns the program's exit status; a program that
// throws is reported on stderr and gives 1.
int RunProgramInWindow(WindowService& service, const std::function<int(Platform&)>& program);

}  // namespace graphics
