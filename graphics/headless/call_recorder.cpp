/*
 * Turns each platform call into a line of text that looks like the call, then passes the call to
 * ForwardingPlatform and returns its answer. Calls that open, close, set or draw go through
 * Record; questions about screen size, keys and pointer go through RecordQuery. The text is made
 * before the call is passed on, so it holds the arguments as the caller gave them and not the
 * answers.
 */
#include "graphics/headless/call_recorder.h"

#include <initializer_list>

#include "graphics/core/key_codes.h"
#include "graphics/core/page.h"

namespace graphics {

namespace {
// The arguments widen to long, so signed and unsigned 16-bit values can share one list and print
// as plain decimals: MovePen with 3 and -4 gives "MovePen(3, -4)".
std::string Call(const char* name, std::initializer_list<long> arguments) {
  std::string text = std::string(name) + "(";
  bool first = true;
  for (long argument : arguments) {
    if (!first) text += ", ";
    text += std::to_string(argument);
    first = false;
  }
  return text + ")";
}
// Answers as an open 800 x 600 window with no input, for a recorder that passes calls nowhere.
class NoWindow final : public Platform {
 public:
  // driver and mode are left as the caller set them.
  OpenStatus OpenGraphWindow(std::int16_t&, std::int16_t&, std::string_view) override {
    return {true, ""};
  }
  void CloseGraphWindow() override {}
  // The last coordinate, not the size: a width of 800 gives 799.
  std::int16_t ScreenMaxX() override { return kSurfaceWidth - 1; }
  std::int16_t ScreenMaxY() override { return kSurfaceHeight - 1; }
  void SetDrawPage(std::int16_t) override {}
  void SetShownPage(std::int16_t) override {}
  void ClearScreen() override {}
  void SetDrawArea(std::int16_t, std::int16_t, std::int16_t, std::int16_t, bool) override {}
  void ClearDrawArea() override {}
  void SetPenColour(Colour) override {}
  void SetPenStyle(std::int16_t, std::uint16_t, std::int16_t) override {}
  void SetFillPattern(std::int16_t, Colour) override {}
  void FillBox(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
  void OutlineBox(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
  void DrawLine(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
  void MovePen(std::int16_t, std::int16_t) override {}
  void LineToPoint(std::int16_t, std::int16_t) override {}
  void DrawCircle(std::int16_t, std::int16_t, std::int16_t) override {}
  void SetTextFont(std::int16_t, std::int16_t, std::int16_t) override {}
  void SetTextAnchor(std::int16_t, std::int16_t) override {}
  void DrawTextAt(std::int16_t, std::int16_t, std::string_view) override {}
  bool KeyWaiting() override { return false; }
  // Answers at once although KeyWaiting says no, so a caller that reads a key without asking first
  // gets Escape instead of waiting.
  std::uint8_t NextKey() override { return keys::kEscape; }
  std::uint16_t PointerX() override { return 0; }
  std::uint16_t PointerY() override { return 0; }
  std::uint16_t PointerButtons() override { return 0; }
};

}  // namespace

// One object, made on the first call, serves every caller. NoWindow has no fields of its own, so
// nothing carries over from one recorder to another.
Platform& CallRecorder::NoWindowTarget() {
  static NoWindow none;
  return none;
}

// A palette colour becomes its bare index, such as "4". Any other is looked up among the names,
// and one that matches none is written by its channels, such as "rgb(1, 2, 3)". Colour must hold
// one of these two types, or std::get throws.
std::string ColourName(Colour colour) {
  if (auto* number = std::get_if<PaletteColour>(&colour)) return std::to_string(number->index);
  const NamedColour named = std::get<NamedColour>(colour);
  const std::pair<NamedColour, const char*> names[] = {
      {kWhite, "white"},          {kRed, "red"},   {kCyan, "cyan"},    {kDarkGrey, "dark grey"},
      {kLightGrey, "light grey"}, {kPink, "pink"}, {kYellow, "yellow"}};
  for (const auto& [value, name] : names) {
    if (value == named) return name;
  }
  return "rgb(" + std::to_string(named.red) + ", " + std::to_string(named.green) + ", " +
         std::to_string(named.blue) + ")";
}

OpenStatus CallRecorder::OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                                         std::string_view caption) {
  // driver and mode are references the target may change, so they are written down before the call
  // is passed on.
  std::string call = Call("OpenGraphWindow", {driver, mode});
  // Call takes only numbers, so its closing bracket is removed to add the quoted caption:
  // "OpenGraphWindow(9, 2)" becomes "OpenGraphWindow(9, 2, "Title")".
  call.pop_back();
  Record(call + ", \"" + std::string(caption) + "\")");
  return ForwardingPlatform::OpenGraphWindow(driver, mode, caption);
}

void CallRecorder::CloseGraphWindow() {
  Record("CloseGraphWindow()");
  ForwardingPlatform::CloseGraphWindow();
}

// The size itself is not in the text, because the target is asked only afterwards.
std::int16_t CallRecorder::ScreenMaxX() {
  RecordQuery("ScreenMaxX()");
  return ForwardingPlatform::ScreenMaxX();
}

std::int16_t CallRecorder::ScreenMaxY() {
  RecordQuery("ScreenMaxY()");
  return ForwardingPlatform::ScreenMaxY();
}

void CallRecorder::SetDrawPage(std::int16_t page) {
  Record(Call("SetDrawPage", {page}));
  // The class name in front is needed here and in the other overrides: without it the call would
  // come back to this same method and never end.
  ForwardingPlatform::SetDrawPage(page);
}

void CallRecorder::SetShownPage(std::int16_t page) {
  Record(Call("SetShownPage", {page}));
  ForwardingPlatform::SetShownPage(page);
}

void CallRecorder::ClearScreen() {
  Record("ClearScreen()");
  ForwardingPlatform::ClearScreen();
}

void CallRecorder::SetDrawArea(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                               bool clip) {
  // The flag is written as a number like the rest: clipping to 0, 0, 99, 49 gives "SetDrawArea(0,
  // 0, 99, 49, 1)".
  Record(Call("SetDrawArea", {x1, y1, x2, y2, clip ? 1 : 0}));
  ForwardingPlatform::SetDrawArea(x1, y1, x2, y2, clip);
}

void CallRecorder::ClearDrawArea() {
  Record("ClearDrawArea()");
  ForwardingPlatform::ClearDrawArea();
}

// The text is joined by hand because a colour is written as a name or index, as in
// "SetPenColour(light grey)", which Call cannot take.
void CallRecorder::SetPenColour(Colour colour) {
  Record("SetPenColour(" + ColourName(colour) + ")");
  ForwardingPlatform::SetPenColour(colour);
}

void CallRecorder::SetPenStyle(std::int16_t style, std::uint16_t pattern, std::int16_t thickness) {
  // pattern is unsigned and stays so when widened: 0xffff is written as 65535, not -1.
  Record(Call("SetPenStyle", {style, pattern, thickness}));
  ForwardingPlatform::SetPenStyle(style, pattern, thickness);
}

void CallRecorder::SetFillPattern(std::int16_t pattern, Colour colour) {
  // The pattern number comes first and the colour second, in the order of the parameters, so the
  // text reads like the call: "SetFillPattern(1, red)".
  Record("SetFillPattern(" + std::to_string(pattern) + ", " + ColourName(colour) + ")");
  ForwardingPlatform::SetFillPattern(pattern, colour);
}

void CallRecorder::FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Record(Call("FillBox", {x1, y1, x2, y2}));
  ForwardingPlatform::FillBox(x1, y1, x2, y2);
}

void CallRecorder::OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Record(Call("OutlineBox", {x1, y1, x2, y2}));
  ForwardingPlatform::OutlineBox(x1, y1, x2, y2);
}

void CallRecorder::DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Record(Call("DrawLine", {x1, y1, x2, y2}));
  ForwardingPlatform::DrawLine(x1, y1, x2, y2);
}

void CallRecorder::MovePen(std::int16_t x, std::int16_t y) {
  Record(Call("MovePen", {x, y}));
  ForwardingPlatform::MovePen(x, y);
}

void CallRecorder::LineToPoint(std::int16_t x, std::int16_t y) {
  Record(Call("LineToPoint", {x, y}));
  ForwardingPlatform::LineToPoint(x, y);
}

void CallRecorder::DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) {
  Record(Call("DrawCircle", {x, y, radius}));
  ForwardingPlatform::DrawCircle(x, y, radius);
}

void CallRecorder::SetTextFont(std::int16_t font, std::int16_t direction, std::int16_t size) {
  Record(Call("SetTextFont", {font, direction, size}));
  ForwardingPlatform::SetTextFont(font, direction, size);
}

void CallRecorder::SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) {
  Record(Call("SetTextAnchor", {horizontal, vertical}));
  ForwardingPlatform::SetTextAnchor(horizontal, vertical);
}

// Built like OpenGraphWindow's text, for example "DrawTextAt(10, 20, "Hi")". The view is made into
// a std::string by its length, so it needs no terminating zero.
void CallRecorder::DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) {
  std::string call = Call("DrawTextAt", {x, y});
  call.pop_back();
  Record(call + ", \"" + std::string(text) + "\")");
  ForwardingPlatform::DrawTextAt(x, y, text);
}

// A loop that polls for a key reaches RecordQuery once a turn, whether or not a key is there.
bool CallRecorder::KeyWaiting() {
  RecordQuery("KeyWaiting()");
  return ForwardingPlatform::KeyWaiting();
}

// If the target waits for a key, the query has already been recorded by then.
std::uint8_t CallRecorder::NextKey() {
  RecordQuery("NextKey()");
  return ForwardingPlatform::NextKey();
}

std::uint16_t CallRecorder::PointerX() {
  RecordQuery("PointerX()");
  return ForwardingPlatform::PointerX();
}

std::uint16_t CallRecorder::PointerY() {
  RecordQuery("PointerY()");
  return ForwardingPlatform::PointerY();
}

// Position and buttons are three separate questions, so reading the whole pointer makes three
// queries, and its answers may come from different moments.
std::uint16_t CallRecorder::PointerButtons() {
  RecordQuery("PointerButtons()");
  return ForwardingPlatform::PointerButtons();
}

}  // namespace graphics
