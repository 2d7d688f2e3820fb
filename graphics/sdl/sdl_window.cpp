#include "graphics/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "graphics/core/argb_mirror.h"
#include "graphics/platform/program_thread.h"
#include "graphics/sdl/lost_display.h"
#include "graphics/sdl/sdl_keys.h"
#include "graphics/sdl/video_drivers.h"
#include "graphics/sdl/window_scale.h"

namespace graphics {
namespace {

using Clock = std::chrono::steady_clock;

// User event codes that the program's thread pushes to wake the window's thread.
enum UserEventCode : Sint32 { kPictureChanged = 1, kWake = 2 };

// A key press that waits for its text gives up after this long without any event.
constexpr int kTextWaitMilliseconds = 10;

void PushUserEvent(UserEventCode code) {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  event.user.code = code;
  SDL_PushEvent(&event);
}

// SDL falls back to a video driver that draws into memory when it finds no display; a program
// would then wait for keys nobody can press. Those drivers serve only when asked for by name.
std::string InvisibleDriverReason() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && name == asked) return "";
  return "SDL found only its " + name + " video driver (is DISPLAY set?)";
}

// The SDL2 window: owns SDL from SDL_Init to SDL_Quit and everything SDL creates, all on the
// window's thread.
class SdlService final : public WindowService {
 public:
  explicit SdlService(const SdlWindowSettings& settings) : settings_(settings) {}

  OpenStatus Open(const std::string& caption, WindowedPlatform& platform) override {
    platform_ = &platform;
    return OpenWindow(caption);
  }

  void ServeUntilWoken() override {
    for (;;) {
      SDL_Event event;
      const std::optional<int> timeout = WaitLimit();
      // A 0 from either wait means no event (a timeout, or an error treated alike).
      const int got = timeout ? SDL_WaitEventTimeout(&event, *timeout) : SDL_WaitEvent(&event);
      if (got) {
        if (event.type == SDL_USEREVENT && event.user.code == kWake) return;
        Handle(event);
      } else {
        PushKeys(translator_.EndOfEvents());
      }
      if (presentDue_ && Clock::now() - lastPresent_ >= MinimumPresentGap()) {
        Present();
      }
    }
  }

  void Close() override {
    DestroyWindow();
    SDL_Quit();
  }

  void Wake() override { PushUserEvent(kWake); }
  void PictureChanged() override { PushUserEvent(kPictureChanged); }

 private:
  OpenStatus Fail(const std::string& what) {
    std::string reason = what + ": " + SDL_GetError();
    DestroyWindow();
    SDL_Quit();
    return {false, reason};
  }

  OpenStatus OpenWindow(const std::string& caption) {
    // Without this SDL would turn Ctrl+C and SIGTERM into a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL drops a click that arrives within moments of the window gaining focus; a program
    // that polls the buttons would miss that press for good.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The picture is copied into the window's own surface, never through a renderer: where there
    // is no GPU, a renderer means Mesa's software OpenGL, which costs a hundred megabytes and half
    // a second of start-up for what a plain image copy does.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Before SDL_Init: SDL keeps the handler it finds and puts it back before its last X calls,
    // which is where the stray wake-up error of a closed window arrives.
    IgnoreWakeUpsForGoneWindows();
    LeaveOutUnreachableVideoDrivers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("the video system did not start");
    // After SDL_Init, so that whatever SDL sets up does not replace it.
    EndProcessWhenDisplayLost(caption);
    if (const std::string reason = InvisibleDriverReason(); !reason.empty()) {
      SDL_SetError("%s", reason.c_str());
      return Fail("no display to show the window on");
    }
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return Fail("no display mode");
    if (desktop.w < kSurfaceWidth || desktop.h < kSurfaceHeight) {
      SDL_SetError("the desktop is %d x %d, smaller than the 800 x 600 window", desktop.w,
                   desktop.h);
      return Fail("the window does not fit");
    }
    if (!CreateWindow(caption, {desktop.w, desktop.h})) return {false, failure_};
    if (!SDL_GetWindowSurface(window_)) return Fail("the window has no surface to draw on");
    if (!settings_.icon.empty()) SetIcon();

    SDL_DisplayMode shown{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const int refresh =
        SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &shown) == 0 ? shown.refresh_rate : 0;
    frameInterval_ = std::chrono::microseconds(1'000'000 / (refresh > 0 ? refresh : 60));
    lastPresent_ = Clock::now() - frameInterval_;
    presentDue_ = true;
    wholeWindowDue_ = true;
    changedPictures_ = 0;
    modifiers_ = SDL_GetModState();
    buttons_ = 0;
    translator_ = KeyTranslator{};
    return {true, ""};
  }

  // Creates the window at the chosen scale: windowed, centred, a fixed size with no high-DPI flag
  // so that one window pixel is one pixel of the enlarged picture; or over the whole screen.
  bool CreateWindow(const std::string& caption, PixelSize desktop) {
    SDL_Rect area{};
    if (settings_.fullscreen) {
      if (SDL_GetDisplayBounds(0, &area) != 0) return Failed("no display bounds");
    } else if (SDL_GetDisplayUsableBounds(0, &area) != 0) {
      return Failed("no usable display area");
    }
    int scale = settings_.scale;
    if (scale == 0) scale = FittingScale({area.w, area.h}, {0, 0});
    if (kSurfaceWidth * scale > desktop.width || kSurfaceHeight * scale > desktop.height) {
      SDL_SetError("the desktop is %d x %d, smaller than the %d x %d window at scale %d",
                   desktop.width, desktop.height, kSurfaceWidth * scale, kSurfaceHeight * scale,
                   scale);
      return Failed("the window does not fit");
    }
    if (settings_.fullscreen) {
      // Where no window manager answers the full-screen request, the window is already the
      // screen's size and place, and without a frame.
      window_ = SDL_CreateWindow(caption.c_str(), area.x, area.y, area.w, area.h,
                                 SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    } else {
      window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 kSurfaceWidth * scale, kSurfaceHeight * scale, SDL_WINDOW_SHOWN);
    }
    if (!window_) return Failed("the window could not be created");
    if (!settings_.fullscreen && settings_.scale == 0 && scale > 1) {
      // A window manager that has already framed the window says how large the frame is.
      PixelSize frame;
      int top = 0, left = 0, bottom = 0, right = 0;
      if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        frame = {left + right, top + bottom};
      }
      if (const int framed = FittingScale({area.w, area.h}, frame); framed < scale) {
        scale = framed;
        SDL_SetWindowSize(window_, kSurfaceWidth * scale, kSurfaceHeight * scale);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      }
    }
    scale_ = scale;
    PlacePicture();
    return true;
  }

  bool Failed(const std::string& what) {
    failure_ = Fail(what).reason;
    return false;
  }

  // The picture's place in the window as it is now; a full-screen window may change size after
  // the window manager has seen it.
  void PlacePicture() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    picture_ = CentredPicture({width, height}, scale_);
  }

  void SetIcon() {
    // SDL reads the pixels only while setting the icon, so the surface may borrow them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(settings_.icon.data()), settings_.iconSize, settings_.iconSize,
        32, settings_.iconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }

  void DestroyWindow() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }

  // Presents never come faster than the display refreshes.
  Clock::duration MinimumPresentGap() const { return frameInterval_; }

  // How long the next wait may last: forever, unless a key press waits for its text or a
  // picture waits for the next refresh.
  std::optional<int> WaitLimit() const {
    std::optional<int> limit;
    if (translator_.PressWaiting()) limit = kTextWaitMilliseconds;
    if (presentDue_) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(
          lastPresent_ + MinimumPresentGap() - Clock::now());
      const int ms = std::max(0, int(left.count()));
      limit = limit ? std::min(*limit, ms) : ms;
    }
    return limit;
  }

  void Handle(const SDL_Event& event) {
    if (event.type != SDL_TEXTINPUT && event.type != SDL_KEYDOWN) {
      PushKeys(translator_.EndOfEvents());
    }
    switch (event.type) {
      case SDL_KEYDOWN:
        modifiers_ = event.key.keysym.mod;
        PushKeys(translator_.Press(KeyPressOf(event.key.keysym)));
        break;
      case SDL_KEYUP:
        modifiers_ = event.key.keysym.mod;
        break;
      case SDL_TEXTINPUT:
        PushKeys(translator_.Text(event.text.text));
        break;
      case SDL_MOUSEMOTION:
        buttons_ = ButtonBits(event.motion.state);
        SetPointer(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        buttons_ |= ButtonBit(event.button.button);
        SetPointer(event.button.x, event.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        buttons_ &= ~ButtonBit(event.button.button);
        SetPointer(event.button.x, event.button.y);
        break;
      case SDL_WINDOWEVENT:
        // The close box only asks; the program decides. SDL_QUIT, which follows it for the
        // last window, is ignored so that one request gives one key.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          platform_->Keys().PushTwoCodeKey(keys::kCloseRequest);
          platform_->InputArrived();
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) PlacePicture();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          presentDue_ = true;
          wholeWindowDue_ = true;
        }
        break;
      case SDL_USEREVENT:
        if (event.user.code == kPictureChanged) presentDue_ = true;
        break;
      default:
        break;
    }
  }

  void SetPointer(int x, int y) {
    std::uint16_t bits = buttons_;
    if (modifiers_ & KMOD_SHIFT) bits |= kShiftHeld;
    if (modifiers_ & KMOD_CTRL) bits |= kCtrlHeld;
    platform_->Pointer().Set(SurfacePixel(x, picture_.left, picture_.scale),
                             SurfacePixel(y, picture_.top, picture_.scale), bits);
    platform_->InputArrived();
  }

  void PushKeys(const std::vector<KeyCode>& codes) {
    for (KeyCode code : codes) platform_->Keys().Push(code);
    if (!codes.empty()) platform_->InputArrived();
  }

  void Present() {
    platform_->PictureTaken();
    // SDL may hand out a new surface after the window changed; asking is cheap.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    RowSpan rows;
    bool sent = false;
    if (surface && SDL_LockSurface(surface) == 0) {
      if (surface->pixels != surfacePixels_ || surface->pitch != surfacePitch_) {
        surfacePixels_ = surface->pixels;
        surfacePitch_ = surface->pitch;
        wholeWindowDue_ = true;
      }
      if (wholeWindowDue_) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        // The fill covered the picture too, so all of it is written again.
        mirror_.Forget();
      }
      rows = CopyPicture(*surface);
      SDL_UnlockSurface(surface);
      sent = wholeWindowDue_ || !rows.Empty();
      if (wholeWindowDue_) {
        SDL_UpdateWindowSurface(window_);
      } else if (!rows.Empty()) {
        // The border around a full-screen picture never changes once it is black, and neither
        // do the picture's rows that the page kept.
        const SDL_Rect shown = ShownRectangle(*surface);
        const SDL_Rect changed{shown.x, shown.y + rows.first * picture_.scale, shown.w,
                               (rows.last - rows.first + 1) * picture_.scale};
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
      }
      wholeWindowDue_ = false;
    }
    presentDue_ = false;
    // A picture sent holds back the next one for a refresh, except until the program's first
    // picture has followed the one sent as the window opened, black as a rule: that first picture
    // is what the start-up waits for. A picture that changed nothing sends nothing and holds back
    // nothing, so that a press on a still program shows as soon as the program has drawn it.
    if (!rows.Empty() && changedPictures_ < 2) ++changedPictures_;
    if (changedPictures_ == 2 && sent) lastPresent_ = Clock::now();
  }

  // The part of the window surface that the picture covers.
  SDL_Rect ShownRectangle(const SDL_Surface& surface) const {
    SDL_Rect picture{picture_.left, picture_.top, kSurfaceWidth * picture_.scale,
                     kSurfaceHeight * picture_.scale};
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect shown{};
    SDL_IntersectRect(&picture, &whole, &shown);
    return shown;
  }

  // The shown page into the window surface at the picture's place; returns the page's rows
  // written. The surface and the copy below keep their pixels from one picture to the next, so
  // only the rows that changed are written. At scale 1 the page is converted straight into the
  // surface; otherwise it is converted into a copy, which is all the time the program's thread may
  // wait on the page lock, and enlarged from there.
  RowSpan CopyPicture(SDL_Surface& surface) {
    const SDL_Rect shown = ShownRectangle(surface);
    const bool wholePicture =
        shown.w == kSurfaceWidth * picture_.scale && shown.h == kSurfaceHeight * picture_.scale;
    if (!wholePicture) return {};  // a window not yet the size it asked for shows nothing
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels) +
                   std::ptrdiff_t(shown.y) * surface.pitch +
                   std::ptrdiff_t(shown.x) * surface.format->BytesPerPixel;
    const Uint32 format = surface.format->format;
    const bool ours = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    if (ours && picture_.scale == 1)
      return platform_->MirrorShownArgb(mirror_, reinterpret_cast<std::uint32_t*>(pixels),
                                        surface.pitch / 4);
    page_.resize(std::size_t(kSurfaceWidth) * kSurfaceHeight);
    const RowSpan rows = platform_->MirrorShownArgb(mirror_, page_.data(), kSurfaceWidth);
    if (rows.Empty()) return rows;
    const std::uint32_t* band = page_.data() + std::ptrdiff_t(rows.first) * kSurfaceWidth;
    const int bandRows = rows.last - rows.first + 1;
    const int scale = picture_.scale;
    if (ours) {
      EnlargePicture(band, kSurfaceWidth, bandRows, scale,
                     reinterpret_cast<std::uint32_t*>(pixels) +
                         std::ptrdiff_t(rows.first) * scale * (surface.pitch / 4),
                     surface.pitch / 4);
      return rows;
    }
    // A display of another depth: enlarged in our format, then converted by SDL.
    enlarged_.resize(std::size_t(shown.w) * shown.h);
    EnlargePicture(band, kSurfaceWidth, bandRows, scale, enlarged_.data(), shown.w);
    SDL_ConvertPixels(shown.w, bandRows * scale, SDL_PIXELFORMAT_ARGB8888, enlarged_.data(),
                      shown.w * 4, format,
                      pixels + std::ptrdiff_t(rows.first) * scale * surface.pitch, surface.pitch);
    return rows;
  }

  const SdlWindowSettings settings_;
  WindowedPlatform* platform_ = nullptr;
  SDL_Window* window_ = nullptr;
  std::string failure_;
  int scale_ = 1;
  PictureInWindow picture_;
  // The shown page at scale 1, and for a display of another depth the enlarged picture.
  std::vector<std::uint32_t> page_;
  std::vector<std::uint32_t> enlarged_;
  // What the surface and the page's copy hold, so that a present writes only the rows that
  // changed; a new surface, perhaps at the old address, is known by its pixels and pitch.
  ArgbMirror mirror_;
  const void* surfacePixels_ = nullptr;
  int surfacePitch_ = 0;
  bool wholeWindowDue_ = false;
  Clock::duration frameInterval_{};
  Clock::time_point lastPresent_{};
  int changedPictures_ = 0;  // since the window opened, counted up to 2
  bool presentDue_ = false;
  Uint16 modifiers_ = 0;
  std::uint16_t buttons_ = 0;
  KeyTranslator translator_;
};

}  // namespace

int RunInSdlWindow(const std::function<int(Platform&)>& program,
                   const SdlWindowSettings& settings) {
  SdlService service(settings);
  return RunProgramInWindow(service, program);
}

}  // namespace graphics
