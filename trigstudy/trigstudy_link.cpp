/*
 * Forms the link query and the status sentence from the pointer's column alone, computing the
 * scene anew instead of reading a drawn frame.
 */
#include "trigstudy/trigstudy_link.h"

#include "graphics/core/page.h"
#include "trigstudy/trig_scene.h"
#include "trigstudy/value_text.h"

namespace trigstudy {

std::string ShareQuery(std::uint16_t pointerX) {
  return "trigstudy&pointer-x=" + std::to_string(pointerX);
}

std::string StatusText(std::uint16_t pointerX) {
  // MakeTrigScene takes the last column and row, one less than the sizes.
  const TrigScene scene =
      MakeTrigScene(graphics::kSurfaceWidth - 1, graphics::kSurfaceHeight - 1, pointerX);
  const AngleTexts texts = AngleTextsOf(scene.angle);
  return "Angle " + texts.degrees + " degrees, " + texts.radians + " radians, cosine " +
         texts.cosine + ", sine " + texts.sine + ".";
}

}  // namespace trigstudy
