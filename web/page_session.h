#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/platform/platform.h"

// The programs as the page runs them: opened from the page's address by their own command lines,
// then run, and read while they run (a link to the same state, a sentence for screen readers,
// the state itself for the page's script).
namespace web {

// A program opened for the page, ready to run; readable while it runs and after it ends.
class PageProgram {
 public:
  virtual ~PageProgram() = default;
  virtual int Run(graphics::Platform& platform) = 0;
  // The address's query that opens the program as it is now.
  virtual std::string ShareQuery() const = 0;
  // What it shows now, in one English sentence.
  virtual std::string StatusText() const = 0;
  // What it shows now as a JSON object: "program", and lifegame's "generation" and "live"
  // ([[column, row], ...]), trigstudy's "pointerX", "degrees" and "radians" (as drawn), or
  // funcplot's "slide" (from 1), "slides", "formulas", "x" and "y" (as typed).
  virtual std::string StateJson() const = 0;
  // The address asked for full screen (&fullscreen), which the page can give only after a click.
  bool wantsFullscreen = false;
};

// What opening gave: a program ready to run, or the text its command line would print instead
// (a message on one line, or the text of --help or --version).
struct PageOpening {
  bool ready = false;
  int status = 0;  // the command line's exit status when not ready: 2, or 0 for --help
  std::string text;
};

class PageSession {
 public:
  // Reads the address's query as the program's command line; when the program can start it is
  // the next to run, otherwise nothing changes.
  PageOpening Open(std::string_view query);
  // The same for a program and the arguments of its command line.
  PageOpening OpenArguments(std::string_view program, const std::vector<std::string>& arguments);
  // Runs the program opened last and keeps it as the one running; 2 when none was opened.
  int Run(graphics::Platform& platform);
  // The program opened and not yet run, else nothing.
  const PageProgram* Next() const { return next_.get(); }
  // The program running, or the one that ran last; else nothing.
  const PageProgram* Running() const { return running_.get(); }

 private:
  std::unique_ptr<PageProgram> next_;
  std::unique_ptr<PageProgram> running_;
};

// A string as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace web
