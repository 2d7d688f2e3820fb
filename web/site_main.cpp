// The site's module: the three programs, each opened from the page's address by its own command
// line and run over the tab's canvas window on the page's request. A program that ends returns
// its status to the page, which offers to start it again.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/page_address.h"
#include "graphics/web/web_window.h"
#include "web/page_session.h"

namespace {

web::PageSession session;

// Text the page writes before it calls tg_open, and the texts the page reads back.
std::string input;
std::string output;

// Where a dropped pattern file goes: the module's working folder, so that a message names the
// file as the command line would, run in the file's own folder.
constexpr char kDroppedFolder[] = "/dropped";

std::string DroppedFileName(std::string name) {
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "pattern";
  return name;
}

const char* Output(std::string text) {
  output = std::move(text);
  return output.c_str();
}

}  // namespace

extern "C" {

// A buffer of `size` bytes for the page to fill before tg_open.
EMSCRIPTEN_KEEPALIVE char* tg_input(int size) {
  input.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  return input.data();
}

// Opens a program from what the page wrote: kind 0, the address's query; kind 1, a dropped
// pattern file for lifegame, its name, a NUL and its bytes. Returns 0 when it can run (tg_run),
// else the command line's status (2 with its message, 0 with --help's text) and the text at
// tg_message.
EMSCRIPTEN_KEEPALIVE int tg_open(int kind) {
  web::PageOpening opening;
  if (kind == 0) {
    opening = session.Open(input);
  } else {
    const std::size_t end = input.find('\0');
    const std::string name = DroppedFileName(input.substr(0, end));
    ::mkdir(kDroppedFolder, 0777);
    if (::chdir(kDroppedFolder) == 0) {
      std::ofstream(name, std::ios::binary | std::ios::trunc)
          << input.substr(end == std::string::npos ? input.size() : end + 1);
    }
    opening = session.OpenArguments("lifegame", {name});
    ::unlink(name.c_str());
  }
  Output(opening.text);
  return opening.ready ? 0 : (opening.status == 0 ? 1 : 2);
}

EMSCRIPTEN_KEEPALIVE const char* tg_message() { return output.c_str(); }

// Runs the program opened last; when none was opened, the given one of the page's order with no
// arguments, as today.
EMSCRIPTEN_KEEPALIVE int tg_run(int program) {
  if (!session.Next()) {
    if (program < 0 || program >= int(std::size(app::kPagePrograms))) return 2;
    session.OpenArguments(app::kPagePrograms[program], {});
  }
  return session.Run(graphics::TheWebWindow());
}

// What the program running (or the one that ran last) shows now: the query of a link that opens
// it again, one sentence for screen readers, the state as JSON (web/page_session.h); "" when
// no program has run.
EMSCRIPTEN_KEEPALIVE const char* tg_share_query() {
  return Output(session.Running() ? session.Running()->ShareQuery() : "");
}
EMSCRIPTEN_KEEPALIVE const char* tg_status_text() {
  return Output(session.Running() ? session.Running()->StatusText() : "");
}
EMSCRIPTEN_KEEPALIVE const char* tg_state() {
  const web::PageProgram* program = session.Running() ? session.Running() : session.Next();
  if (!program) return Output("{}");
  std::string json = program->StateJson();
  json.insert(json.size() - 1,
              std::string(R"(,"fullscreen":)") + (program->wantsFullscreen ? "true" : "false"));
  return Output(json);
}
}
