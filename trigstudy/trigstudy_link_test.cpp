/*
 * Compares the query and the sentence with their full expected texts, at both edges and one column
 * between.
 */
#include "trigstudy/trigstudy_link.h"

#include <gtest/gtest.h>

namespace trigstudy {
namespace {

TEST(TrigStudyLink, TheQueryNamesThePointerAndTheSentenceReadsTheDrawnValues) {
  EXPECT_EQ(ShareQuery(533), "trigstudy&pointer-x=533");
  // Column 533 is 533 / 799 * 360 - 180 = 60.15 degrees.
  const struct {
    std::uint16_t x;
    std::string text;
  } cases[] = {
      {0, "Angle -180.00 degrees, -3.14 radians, cosine -1.00, sine -0.00."},
      {533, "Angle 60.15 degrees, 1.05 radians, cosine 0.50, sine 0.87."},
      {799, "Angle 180.00 degrees, 3.14 radians, cosine -1.00, sine 0.00."},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusText(c.x), c.text) << c.x;
}

}  // namespace
}  // namespace trigstudy
