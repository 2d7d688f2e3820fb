/*
 * Writes each call down as text such as DrawLine(0, 0, 9, 9), then passes the same arguments on to
 * target_ if one is set. Calls that read the screen size, the keys or the pointer hand their text
 * to RecordQuery, the others to Record. With no target_, calls that return something give fixed
 * answers, so a program can run with no window behind it. The text is handed over before the call
 * is forwarded, so it comes ahead of anything the target does.
 */
#include "graphics/call_recorder.h"

#include <initializer_list>

namespace graphics {

namespace {
// Joins the numbers with commas: MovePen with 3 and -4 gives MovePen(3, -4), and an empty list
// leaves the brackets empty. As long holds both signed and unsigned 16-bit values, a line pattern
// of 0xFFFF reads 65535 while a coordinate of -1 stays -1.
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
}  // namespace

// A palette number is written as digits, whatever colour its entry shows. A fixed colour gets a
// name only if all three components match the table, otherwise the components themselves: palette
// entry 12 gives 12, {255, 0, 0} gives red and {1, 2, 3} gives rgb(1, 2, 3).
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
  // The numbers are read here, before the target gets driver and mode by reference and could
  // change them.
  std::string call = Call("OpenGraphWindow", {driver, mode});
  // Takes off the closing bracket so that the quoted caption can follow the numbers inside the
  // same pair.
  call.pop_back();
  Record(call + ", \"" + std::string(caption) + "\")");
  return target_ ? target_->OpenGraphWindow(driver, mode, caption) : OpenStatus{true, ""};
}

void CallRecorder::CloseGraphWindow() {
  Record("CloseGraphWindow()");
  if (target_) target_->CloseGraphWindow();
}

std::int16_t CallRecorder::ScreenMaxX() {
  RecordQuery("ScreenMaxX()");
  // Coordinates start at 0, so 799 here and 599 in ScreenMaxY describe a surface of 800 by 600.
  return target_ ? target_->ScreenMaxX() : 799;
}

std::int16_t CallRecorder::ScreenMaxY() {
  RecordQuery("ScreenMaxY()");
  return target_ ? target_->ScreenMaxY() : 599;
}

void CallRecorder::SetDrawPage(std::int16_t page) {
  Record(Call("SetDrawPage", {page}));
  if (target_) target_->SetDrawPage(page);
}

void CallRecorder::SetShownPage(std::int16_t page) {
  Record(Call("SetShownPage", {page}));
  if (target_) target_->SetShownPage(page);
}

void CallRecorder::ClearScreen() {
  Record("ClearScreen()");
  if (target_) target_->ClearScreen();
}

void CallRecorder::SetDrawArea(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                               bool clip) {
  // The flag becomes a number like the rest: a clipped area may read SetDrawArea(0, 0, 9, 9, 1).
  Record(Call("SetDrawArea", {x1, y1, x2, y2, clip ? 1 : 0}));
  if (target_) target_->SetDrawArea(x1, y1, x2, y2, clip);
}

void CallRecorder::ClearDrawArea() {
  Record("ClearDrawArea()");
  if (target_) target_->ClearDrawArea();
}

void CallRecorder::SetPenColour(Colour colour) {
  Record("SetPenColour(" + ColourName(colour) + ")");
  if (target_) target_->SetPenColour(colour);
}

void CallRecorder::SetPenStyle(std::int16_t style, std::uint16_t pattern, std::int16_t thickness) {
  Record(Call("SetPenStyle", {style, pattern, thickness}));
  if (target_) target_->SetPenStyle(style, pattern, thickness);
}

void CallRecorder::SetFillPattern(std::int16_t pattern, Colour colour) {
  // Put together by hand because Call takes numbers only and a colour may be a name.
  Record("SetFillPattern(" + std::to_string(pattern) + ", " + ColourName(colour) + ")");
  if (target_) target_->SetFillPattern(pattern, colour);
}

void CallRecorder::FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Record(Call("FillBox", {x1, y1, x2, y2}));
  if (target_) target_->FillBox(x1, y1, x2, y2);
}

void CallRecorder::OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Record(Call("OutlineBox", {x1, y1, x2, y2}));
  if (target_) target_->OutlineBox(x1, y1, x2, y2);
}

void CallRecorder::DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Record(Call("DrawLine", {x1, y1, x2, y2}));
  if (target_) target_->DrawLine(x1, y1, x2, y2);
}

void CallRecorder::MovePen(std::int16_t x, std::int16_t y) {
  Record(Call("MovePen", {x, y}));
  if (target_) target_->MovePen(x, y);
}

void CallRecorder::LineToPoint(std::int16_t x, std::int16_t y) {
  Record(Call("LineToPoint", {x, y}));
  if (target_) target_->LineToPoint(x, y);
}

void CallRecorder::DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) {
  Record(Call("DrawCircle", {x, y, radius}));
  if (target_) target_->DrawCircle(x, y, radius);
}

void CallRecorder::SetTextFont(std::int16_t font, std::int16_t direction, std::int16_t size) {
  Record(Call("SetTextFont", {font, direction, size}));
  if (target_) target_->SetTextFont(font, direction, size);
}

void CallRecorder::SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) {
  Record(Call("SetTextAnchor", {horizontal, vertical}));
  if (target_) target_->SetTextAnchor(horizontal, vertical);
}

void CallRecorder::DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) {
  std::string call = Call("DrawTextAt", {x, y});
  // Reopens the brackets for the text, as OpenGraphWindow does for its caption; the text goes
  // between the quotes unchanged.
  call.pop_back();
  Record(call + ", \"" + std::string(text) + "\")");
  if (target_) target_->DrawTextAt(x, y, text);
}

bool CallRecorder::KeyWaiting() {
  RecordQuery("KeyWaiting()");
  // With no target no key ever waits, so a loop that polls this needs another way to end; NextKey
  // still answers at once, with 27.
  return target_ ? target_->KeyWaiting() : false;
}

std::uint8_t CallRecorder::NextKey() {
  RecordQuery("NextKey()");
  return target_ ? target_->NextKey() : 27;
}

std::uint16_t CallRecorder::PointerX() {
  RecordQuery("PointerX()");
  return target_ ? target_->PointerX() : 0;
}

std::uint16_t CallRecorder::PointerY() {
  RecordQuery("PointerY()");
  return target_ ? target_->PointerY() : 0;
}

std::uint16_t CallRecorder::PointerButtons() {
  RecordQuery("PointerButtons()");
  return target_ ? target_->PointerButtons() : 0;
}

}  // namespace graphics
