/*
 * Checks the page address reader against tables of queries, each with the exact command line or
 * the exact message it must give, and then QueryValue, first on chosen values and last in a round
 * trip through the reader. The messages are compared whole, so a change of wording in the reader
 * or in its list of refused options has to be made here as well.
 */
#include "app/page_address.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ReadPageAddress, EachLinkIsACommandLine) {
  // Several queries each turn on one rule. The ranges given after the formulas must come out
  // before "--"; "%242bo" is '$' and then "2bo", as an escape has just two digits; "%66" stands
  // for 'f' in a program's name and in an option's; a doubled or trailing '&' adds nothing.
  const struct {
    std::string query;
    PageCommand command;
  } cases[] = {
      {"", {"lifegame", {}}},
      {"?", {"lifegame", {}}},
      {"?trigstudy", {"trigstudy", {}}},
      {"funcplot", {"funcplot", {}}},
      {"?funcplot&f=sin(x)/x&f=tan(x)&x=-2*pi:2*pi&y=-3:3",
       {"funcplot", {"--x=-2*pi:2*pi", "--y=-3:3", "--", "sin(x)/x", "tan(x)"}}},
      {"?funcplot&f=-x%5E2+%2B+1", {"funcplot", {"--", "-x^2 + 1"}}},
      {"?lifegame&pattern=gosper-glider-gun&generations=60",
       {"lifegame", {"--pattern=gosper-glider-gun", "--generations=60"}}},
      {"?lifegame&rle=bo$2bo$3o!&at=10,5", {"lifegame", {"--rle=bo$2bo$3o!", "--at=10,5"}}},
      {"?lifegame&rle=bo%242bo%243o%21%0A&&at=10%2C5&",
       {"lifegame", {"--rle=bo$2bo$3o!\n", "--at=10,5"}}},
      {"?trigstudy&angle=60&fullscreen", {"trigstudy", {"--angle=60", "--fullscreen"}}},
      {"?trigstudy&embed&angle=60", {"trigstudy", {"--angle=60"}}},
      {"?lifegame&embed=1", {"lifegame", {"--embed=1"}}},
      {"?trigstudy&angle=&x=a=b", {"trigstudy", {"--angle=", "--x=a=b"}}},
      {"?funcplot&f=%C3%A9&help", {"funcplot", {"--help", "--", "\xC3\xA9"}}},
      {"?%66uncplot&%66=x", {"funcplot", {"--", "x"}}},
  };
  for (const auto& c : cases) {
    const auto read = ReadPageAddress(c.query);
    // Stops the test here, since std::get below would throw on the other alternative. The message
    // is built only on failure, when the variant holds the string.
    ASSERT_TRUE(std::holds_alternative<PageCommand>(read))
        << c.query << ": " << std::get<std::string>(read);
    EXPECT_EQ(std::get<PageCommand>(read), c.command) << c.query;
  }
}

TEST(ReadPageAddress, ABadLinkIsOneLine) {
  // "f=x" in first place is taken whole as a program's name and not as a formula, and "life%2" is
  // shown undecoded. The cases "png=a.png" and a bare "gif" show that an option is refused with or
  // without a value.
  const std::pair<std::string, std::string> cases[] = {
      {"?paint", "the address names no program of this site: 'paint' (start it with ?lifegame, "
                 "?trigstudy or ?funcplot)"},
      {"?f=x", "the address names no program of this site: 'f=x' (start it with ?lifegame, "
               "?trigstudy or ?funcplot)"},
      {"?life%2", "the address names no program of this site: 'life%2' (start it with "
                  "?lifegame, ?trigstudy or ?funcplot)"},
      {"?lifegame&at=1%2", "lifegame: '%2' in the address is not a percent escape ('%' and two "
                           "hex digits)"},
      {"?funcplot&f=%zz", "funcplot: '%zz' in the address is not a percent escape ('%' and two "
                          "hex digits)"},
      {"?lifegame&=5", "lifegame: a value without a name in the address: '=5'"},
      {"?lifegame&png=a.png",
       "lifegame: option '--png' writes a file: in a page, use the Save picture button"},
      {"?lifegame&save=b.rle", "lifegame: option '--save' writes a file, which a page cannot"},
      {"?trigstudy&scale=2", "trigstudy: option '--scale' sizes the desktop window: the page fits "
                             "the canvas to the browser's window"},
      {"?funcplot&gif", "funcplot: option '--gif' writes a file: in a page, use the Record button"},
      {"?lifegame&delay=100",
       "lifegame: option '--delay' times the frames of a --gif, which a page cannot write"},
      {"?trigstudy&frames=20",
       "trigstudy: option '--frames' sets the steps of a --gif, which a page cannot write"},
  };
  for (const auto& [query, message] : cases) {
    const auto read = ReadPageAddress(query);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << query;
    EXPECT_EQ(std::get<std::string>(read), message);
  }
}

TEST(QueryValue, EncodesOnlyWhatWouldEndOrChangeTheValue) {
  EXPECT_EQ(QueryValue("sin(x)/x"), "sin(x)/x");
  // '*', ':' and '-' keep their form, so a range stays readable in a link.
  EXPECT_EQ(QueryValue("-2*pi:2*pi"), "-2*pi:2*pi");
  // The space becomes %20 and the plus %2B, because a bare '+' would come back as a space; '^' is
  // left alone.
  EXPECT_EQ(QueryValue("x^2 + 1"), "x^2%20%2B%201");
  // The last letter is two bytes in UTF-8, and each gets an escape of its own.
  EXPECT_EQ(QueryValue("a&b#c%d\"e'\n\xC3\xA9"), "a%26b%23c%25d%22e%27%0A%C3%A9");
  const std::string every = [] {
    std::string bytes;
    // All byte values but zero, 255 in number. Among them are '&', '%' and '+', which must be
    // encoded to survive, and '=', which survives as it is.
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
  }();
  const auto read = ReadPageAddress("?funcplot&f=" + QueryValue(every));
  ASSERT_TRUE(std::holds_alternative<PageCommand>(read));
  // Formulas follow "--" at the end of the arguments, so the only one given is the last.
  EXPECT_EQ(std::get<PageCommand>(read).arguments.back(), every);
}

}  // namespace
}  // namespace app
