#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/headless/png_file.h"

namespace graphics::testing {

// True when DISPLAY names an X server that accepts a connection.
bool DisplayAvailable();

// A program started under the test's X display, found by its window caption, and driven as a
// person would: pointer and keys through xdotool, pixels read back from the window itself.
class RealWindowSession {
 public:
  // Starts the executable and waits until a window with exactly this caption is mapped and shows
  // its first picture; nothing (and the program killed) when it does not appear within timeout.
  static std::unique_ptr<RealWindowSession> Start(
      const std::string& executable, const std::string& caption,
      std::chrono::milliseconds timeout = std::chrono::seconds(15));
  // The same on the given X display (":N"), with the program's stderr sent to errorsFd.
  static std::unique_ptr<RealWindowSession> StartOn(const std::string& display, int errorsFd,
                                                    const std::string& executable,
                                                    const std::string& caption);
  // The same with arguments, for a window of the given size (a scaled or full-screen one).
  static std::unique_ptr<RealWindowSession> StartSized(const std::string& display,
                                                       const std::string& executable,
                                                       const std::vector<std::string>& arguments,
                                                       const std::string& caption, int width,
                                                       int height);
  ~RealWindowSession();  // kills the program if it still runs

  // Pointer positions are window pixels: surface pixels of an unscaled window (0..799, 0..599).
  void MovePointer(int x, int y);
  // button: 1 left, 2 middle, 3 right (X numbering).
  void PressButton(int button);
  void ReleaseButton(int button);
  void Click(int button);
  // A key by its X name, e.g. "space", "Escape", "a", "shift+a", "Up".
  void PressKey(const std::string& keyName);
  // Types the text as fast as xdotool can: a press and release per character, no pause between.
  void Type(const std::string& text);
  // Holds or lets go of a key such as "shift_L" or "ctrl".
  void KeyDown(const std::string& keyName);
  void KeyUp(const std::string& keyName);
  // Asks the window to close as a window manager would (WM_DELETE_WINDOW).
  void RequestClose();

  // The window's picture (800 x 600 unless started sized) as it is on the screen now.
  RgbImage Capture();
  // Polls Capture until the pixel has the colour; false after the timeout.
  bool WaitForPixel(int x, int y, Rgb colour,
                    std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Closes the session's own connection to the X server, so that the server may go away without
  // taking the test with it; after this only WaitForExit is of use.
  void Disconnect();

  // The program's exit status once it has ended; nothing if it still runs after the timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  struct Impl;
  static std::unique_ptr<RealWindowSession> Launch(const std::string& display, int errorsFd,
                                                   const std::string& executable,
                                                   const std::vector<std::string>& arguments,
                                                   const std::string& caption,
                                                   std::chrono::milliseconds timeout, int width,
                                                   int height);
  explicit RealWindowSession(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace graphics::testing
