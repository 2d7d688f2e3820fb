/*
 * Opens one of three programs from a page address or an argument list, runs it, and gives the page
 * its link, status sentence and JSON state. A page class with options keeps a request that parsing
 * fills in; Run starts the program from it, and the readers consult it too. PageSession::Open
 * splits the address, OpenArguments picks the class, and OpenPage parses into a fresh object that
 * becomes next_ only on success. Run then moves it to running_, where it stays readable during and
 * after the run.
 */
#include "web/page_session.h"

#include <optional>
#include <sstream>
#include <variant>

#include "app/command_line.h"
#include "app/page_address.h"
#include "lifegame/lifegame_command_line.h"
#include "lifegame/lifegame_link.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trig_scene.h"
#include "trigstudy/trigstudy_command_line.h"
#include "trigstudy/trigstudy_link.h"
#include "trigstudy/trigstudy_screen.h"
#include "trigstudy/value_text.h"
#ifdef TG_PAGE_FORMULAS
#include "funcplot/funcplot_command_line.h"
#include "funcplot/funcplot_link.h"
#endif
#include "funcplot/funcplot_screen.h"
#include "funcplot/slide_table.h"

namespace web {

namespace {

class LifeGamePage : public PageProgram {
 public:
  // The options write into request_, the object Run and the readers use, so the command line must
  // not be used after this page is gone.
  app::CommandLine MakeCommandLine() { return lifegame::LifeGameCommandLine(request_); }
  int Run(graphics::Platform& platform) override {
    // The runner is a temporary that is gone once Run returns, so the readers below look only at
    // request_.board.
    return lifegame::LifeGameOnBoard(request_.board).Run(platform);
  }
  std::string ShareQuery() const override { return lifegame::ShareQuery(request_.board); }
  std::string StatusText() const override { return lifegame::StatusText(request_.board); }
  std::string StateJson() const override {
    std::string live;
    // Cells come row by row, but each pair is written column first. The comma goes before every
    // pair except the first, so a board without live cells gives an empty array.
    for (std::int32_t row = 0; row < lifegame::kBoardSize; ++row) {
      for (std::int32_t column = 0; column < lifegame::kBoardSize; ++column) {
        if (!lifegame::IsShownLive(request_.board, column, row)) continue;
        if (!live.empty()) live += ',';
        live += "[" + std::to_string(column) + "," + std::to_string(row) + "]";
      }
    }
    return R"({"program":"lifegame","generation":)" + std::to_string(request_.board.generation) +
           R"(,"live":[)" + live + "]}";
  }

 private:
  lifegame::LifeGameRequest request_;
};

class TrigStudyPage : public PageProgram {
 public:
  app::CommandLine MakeCommandLine() { return trigstudy::TrigStudyCommandLine(request_); }
  int Run(graphics::Platform& platform) override {
    // The study is built here and not with the page, because parsing fills request_ only after the
    // page exists.
    study_.emplace(trigstudy::StartPointerX(request_));
    return study_->Run(platform);
  }
  std::string ShareQuery() const override { return trigstudy::ShareQuery(ShownX()); }
  std::string StatusText() const override { return trigstudy::StatusText(ShownX()); }
  std::string StateJson() const override {
    // Only scene.angle is read from this scene, which is never drawn, so the height is passed as
    // 0.
    const trigstudy::TrigScene scene = trigstudy::MakeTrigScene(trigstudy::kMaxX, 0, ShownX());
    const trigstudy::AngleTexts texts = trigstudy::AngleTextsOf(scene.angle);
    // The angles go out as JSON strings, not numbers, so the script gets the drawn text with its
    // two decimals, such as "60.15".
    return R"({"program":"trigstudy","pointerX":)" + std::to_string(ShownX()) +
           R"(,"degrees":)" + JsonString(texts.degrees) + R"(,"radians":)" +
           JsonString(texts.radians) + "}";
  }

 private:
  // Before Run there is no study, so the request's start x stands in, or 0 without one. A new
  // study reports the same value until its first frame, so the reading does not jump when the run
  // begins.
  std::uint16_t ShownX() const {
    return study_ ? study_->ShownX() : trigstudy::StartPointerX(request_).value_or(0);
  }
  trigstudy::TrigStudyRequest request_;
  std::optional<trigstudy::TrigStudyFrom> study_;
};

#ifdef TG_PAGE_FORMULAS
class FuncPlotPage : public PageProgram {
 public:
  app::CommandLine MakeCommandLine() { return funcplot::FuncPlotCommandLine(request_); }
  int Run(graphics::Platform& platform) override {
    show_.emplace(funcplot::SlideDrawingsOf(request_), request_.firstSlide);
    return show_->Run(platform);
  }
  std::string ShareQuery() const override { return funcplot::ShareQuery(request_, Shown()); }
  std::string StatusText() const override { return funcplot::StatusText(request_, Shown()); }
  std::string StateJson() const override {
    std::string formulas;
    for (const std::string& formula : request_.formulas) {
      formulas += (formulas.empty() ? "" : ",") + JsonString(formula);
    }
    // Without formulas of its own the program shows the built-in slide table, so the count comes
    // from there; two formulas give 2.
    const std::size_t slides =
        request_.formulas.empty() ? funcplot::Slides().size() : request_.formulas.size();
    // Shown() counts from 0 and the page from 1, hence the + 1.
    return R"({"program":"funcplot","slide":)" + std::to_string(Shown() + 1) +
           R"(,"slides":)" + std::to_string(slides) + R"(,"formulas":[)" + formulas +
           R"(],"x":)" + JsonString(request_.xText) + R"(,"y":)" + JsonString(request_.yText) +
           "}";
  }

 private:
  std::size_t Shown() const { return show_ ? show_->Shown() : request_.firstSlide; }
  funcplot::FuncPlotRequest request_;
  std::optional<funcplot::SlideShow> show_;
};
#else
// Until the browser build reads formulas: the six graphs, and no options.
class FuncPlotPage : public PageProgram {
 public:
  // There is no request to fill here; --fullscreen still works, because OpenPage adds it to
  // whatever command line it gets.
  app::CommandLine MakeCommandLine() {
    app::CommandLine commandLine;
    commandLine.program = {"funcplot", "Six function graphs, one after another, one per key.", ""};
    return commandLine;
  }
  int Run(graphics::Platform& platform) override { return funcplot::RunFuncPlot(platform); }
  std::string ShareQuery() const override { return "funcplot"; }
  std::string StatusText() const override { return "Function graphs"; }
  std::string StateJson() const override { return R"({"program":"funcplot"})"; }
};
#endif

// The program's command line as the page gives it: the program's own options and --fullscreen.
template <typename Page>
PageOpening OpenPage(std::unique_ptr<PageProgram>& next,
                     const std::vector<std::string>& arguments) {
  auto page = std::make_unique<Page>();
  app::CommandLine commandLine = page->MakeCommandLine();
  // The handler holds a reference to the local page pointer, so it may run only while
  // ParseCommandLine does, before page is moved into next.
  commandLine.options.push_back({"fullscreen", "", "fill the screen, after the first click",
                                 [&page](std::string_view) {
                                   page->wantsFullscreen = true;
                                   return std::string();
                                 }});
  // The words are pointers into the strings of arguments, which must stay alive and unchanged
  // until parsing is done. No program name goes in front of them.
  std::vector<char*> words;
  for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
  std::ostringstream out, err;
  const app::ParseOutcome outcome = app::ParseCommandLine(commandLine, words, out, err);
  if (!outcome.run) {
    // A message is its first line: the page has no use for the hint to run --help.
    std::string text = outcome.status == 0 ? out.str() : err.str();
    // Help text, with status 0, is passed on whole. An error without a line break also stays
    // whole, since find then gives npos.
    if (outcome.status != 0) text = text.substr(0, text.find('\n'));
    return {false, outcome.status, text};
  }
  // This is the only place that replaces next, so a failed opening leaves the earlier program
  // waiting. A successful one destroys a program that was opened but never run.
  next = std::move(page);
  return {true, 0, ""};
}

}  // namespace

PageOpening PageSession::Open(std::string_view query) {
  auto command = app::ReadPageAddress(query);
  // An address that cannot be read yields its reason as a string, reported with the same status 2
  // as an unknown program.
  if (const auto* why = std::get_if<std::string>(&command)) return {false, 2, *why};
  const app::PageCommand& page = std::get<app::PageCommand>(command);
  return OpenArguments(page.program, page.arguments);
}

PageOpening PageSession::OpenArguments(std::string_view program,
                                       const std::vector<std::string>& arguments) {
  if (program == "lifegame") return OpenPage<LifeGamePage>(next_, arguments);
  if (program == "trigstudy") return OpenPage<TrigStudyPage>(next_, arguments);
  if (program == "funcplot") return OpenPage<FuncPlotPage>(next_, arguments);
  return {false, 2, "no program '" + std::string(program) + "' in this page"};
}

int PageSession::Run(graphics::Platform& platform) {
  if (!next_) return 2;
  // The move comes before the run so that Running() already answers while the program runs, and
  // Open can prepare another one without touching it. It also destroys the previous program, so
  // pointers from an earlier Running() end here. A second Run without a new Open returns 2.
  running_ = std::move(next_);
  return running_->Run(platform);
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of UTF-8 text beyond ASCII are negative and would pass for
    // control characters; as unsigned they are 0x80 or more and are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

}  // namespace web
