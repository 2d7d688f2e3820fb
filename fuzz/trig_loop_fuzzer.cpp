// trigstudy in the headless window, fed a stream of pointer positions (inside, outside and
// wrapped) and button states frame by frame: every frame draws without fault whatever the
// pointer's x, and the run ends with the first frame in which a key waits.
#include <cstdint>

#include "fuzz/byte_reader.h"
#include "fuzz/program_script.h"
#include "fuzz/require.h"
#include "graphics/headless/headless_window.h"
#include "trigstudy/trigstudy_screen.h"

namespace {

constexpr int kMaxFrames = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  graphics::HeadlessWindow window;
  int keyFrame = 0;
  for (int n = 1; n <= kMaxFrames; ++n) {
    window.AtShownPage(n, [&in, &keyFrame, n](graphics::HeadlessWindow& w) {
      fuzz::Require(keyFrame == 0, "the study drew a frame after a key waited");
      // A key pressed now is waiting when this frame ends; it is pressed once the input is spent.
      if (in.Empty() || n == kMaxFrames || in.Byte() == 0xFF) {
        if (in.Flag()) {
          w.PressTwoCodeKey(in.Byte());
        } else {
          w.PressKey(in.Byte());
        }
        keyFrame = n;
        return;
      }
      fuzz::ReadPointerMove(in, w);
    });
  }
  const int frames = fuzz::RunToItsEnd(window, trigstudy::RunTrigStudy, kMaxFrames);
  fuzz::Require(frames == keyFrame, "the study did not end with the key's frame");
  return 0;
}
