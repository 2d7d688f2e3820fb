#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The site's page address as a command line: "index.html?PROGRAM&name=value&flag&f=FORMULA".
namespace app {

// A program and the arguments its command line would be given.
struct PageCommand {
  std::string program;
  std::vector<std::string> arguments;
  friend bool operator==(const PageCommand&, const PageCommand&) = default;
};

// The programs a page runs, in the page's order.
inline constexpr std::string_view kPagePrograms[] = {"lifegame", "trigstudy", "funcplot"};

// The page's own flag, read by its script and not by the program: the canvas and its buttons only,
// for a course page's frame.
inline constexpr std::string_view kPageLayoutFlag = "embed";

// Reads the query part of the address, with or without its '?'. The first part names the program
// (none at all: lifegame, with no arguments); each later part between '&' is percent-decoded, '+'
// a space, and becomes "--name=value", or "--name" without '=', in the address's order; "f=TEXT"
// is a formula, taken after "--" so that it may start with a minus. Empty parts and the page's
// "embed" are skipped. Options that write files or size the desktop window (png, gif, delay,
// frames, save, scale) are refused here,
// since a page can do neither. Otherwise the reason, one line, which starts with the program's
// name once the address has named it ("lifegame: ...").
std::variant<PageCommand, std::string> ReadPageAddress(std::string_view query);

// The value as it goes into a query: bytes that would end or change it ('&', '#', '%', '+',
// spaces, quotes, controls, bytes outside ASCII) percent-encoded, everything else as it is, so
// that a formula stays readable.
std::string QueryValue(std::string_view value);

}  // namespace app
