// Any bytes as the query of the page's address, opened as the page opens it. Either a program is
// ready to run and nothing else changed, or the text is one line naming the program (or saying
// that the address names none) and the program opened before is still the next; --help's text
// is the one answer of several lines. Never a crash or a hang.
#include <cstdint>
#include <string_view>

#include "fuzz/require.h"
#include "web/page_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  web::PageSession session;
  fuzz::Require(session.Open("?trigstudy").ready, "a plain link opens");
  const web::PageProgram* before = session.Next();
  const web::PageOpening opening = session.Open(query);
  if (opening.ready) {
    fuzz::Require(opening.text.empty() && session.Next() != nullptr && session.Next() != before,
                  "a program opened is the next to run");
    fuzz::Require(!session.Next()->ShareQuery().empty() && !session.Next()->StateJson().empty(),
                  "an opened program can be read");
    return 0;
  }
  fuzz::Require(session.Next() == before, "a link that fails leaves the next program as it was");
  if (opening.status == 0) return 0;  // --help or --version
  fuzz::Require(opening.status == 2, "a refused link has the command line's status");
  fuzz::Require(!opening.text.empty() && opening.text.find('\n') == std::string::npos,
                "a refused link says why in one line");
  const bool named = opening.text.starts_with("lifegame: ") ||
                     opening.text.starts_with("trigstudy: ") ||
                     opening.text.starts_with("funcplot: ") ||
                     opening.text.starts_with("the address names no program");
  fuzz::Require(named, "the message names its program");
  return 0;
}
