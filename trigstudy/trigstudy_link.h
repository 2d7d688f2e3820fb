#pragma once

#include <cstdint>
#include <string>

// What a page needs of the study in progress: a link that opens it again and a sentence for
// screen readers.
namespace trigstudy {

// The page address's query that starts trigstudy with the pointer at x: "trigstudy&pointer-x=X".
std::string ShareQuery(std::uint16_t pointerX);

// The angle of the pointer at x on the 800-pixel surface with its cosine and sine, as the frame
// shows them: "Angle 60.15 degrees, 1.05 radians, cosine 0.50, sine 0.87."
std::string StatusText(std::uint16_t pointerX);

}  // namespace trigstudy
