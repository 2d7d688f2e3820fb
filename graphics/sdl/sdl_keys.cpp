#include "graphics/sdl/sdl_keys.h"

#include "graphics/core/pointer_state.h"

namespace graphics {
namespace {

struct SpecialKey {
  SDL_Keycode sym;
  Key key;
};
constexpr SpecialKey kSpecialKeys[] = {
    {SDLK_ESCAPE, Key::kEscape},  {SDLK_RETURN, Key::kEnter},        {SDLK_RETURN2, Key::kEnter},
    {SDLK_KP_ENTER, Key::kEnter}, {SDLK_BACKSPACE, Key::kBackspace}, {SDLK_TAB, Key::kTab},
    {SDLK_UP, Key::kUp},          {SDLK_DOWN, Key::kDown},           {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},    {SDLK_HOME, Key::kHome},           {SDLK_END, Key::kEnd},
    {SDLK_PAGEUP, Key::kPageUp},  {SDLK_PAGEDOWN, Key::kPageDown},   {SDLK_INSERT, Key::kInsert},
    {SDLK_DELETE, Key::kDelete},
};

// Keypad keys give their character with Num Lock on and act as the editing key with it off;
// the operator keys (marked kPrintable) give their character either way.
struct KeypadKey {
  SDL_Keycode sym;
  Key withoutNumLock;
  char character;
};
constexpr KeypadKey kKeypadKeys[] = {
    {SDLK_KP_8, Key::kUp, '8'},
    {SDLK_KP_2, Key::kDown, '2'},
    {SDLK_KP_4, Key::kLeft, '4'},
    {SDLK_KP_6, Key::kRight, '6'},
    {SDLK_KP_7, Key::kHome, '7'},
    {SDLK_KP_1, Key::kEnd, '1'},
    {SDLK_KP_9, Key::kPageUp, '9'},
    {SDLK_KP_3, Key::kPageDown, '3'},
    {SDLK_KP_0, Key::kInsert, '0'},
    {SDLK_KP_PERIOD, Key::kDelete, '.'},
    {SDLK_KP_5, Key::kIgnored, '5'},
    {SDLK_KP_DIVIDE, Key::kPrintable, '/'},
    {SDLK_KP_MULTIPLY, Key::kPrintable, '*'},
    {SDLK_KP_MINUS, Key::kPrintable, '-'},
    {SDLK_KP_PLUS, Key::kPrintable, '+'},
};

}  // namespace

KeyPress KeyPressOf(const SDL_Keysym& keysym) {
  KeyPress press;
  press.ctrl = (keysym.mod & KMOD_CTRL) != 0;
  press.alt = (keysym.mod & KMOD_ALT) != 0;
  for (const SpecialKey& special : kSpecialKeys) {
    if (special.sym == keysym.sym) {
      press.key = special.key;
      return press;
    }
  }
  for (const KeypadKey& keypad : kKeypadKeys) {
    if (keypad.sym != keysym.sym) continue;
    const bool numLock = (keysym.mod & KMOD_NUM) != 0;
    if (numLock || keypad.withoutNumLock == Key::kPrintable) {
      press.key = Key::kPrintable;
      press.character = keypad.character;
    } else {
      press.key = keypad.withoutNumLock;
    }
    return press;
  }
  if (keysym.sym >= SDLK_F1 && keysym.sym <= SDLK_F12) {
    press.key = Key(int(Key::kF1) + (keysym.sym - SDLK_F1));
    return press;
  }
  // Keys without a character have keycodes marked with the scancode bit; every other keycode
  // is the key's own character (Unicode), which the text input event will refine.
  if ((keysym.sym & SDLK_SCANCODE_MASK) == 0 && keysym.sym >= ' ') {
    press.key = Key::kPrintable;
    press.character = keysym.sym < 256 ? char(keysym.sym) : '?';
  }
  return press;
}

std::uint16_t ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return kLeftButton;
    case SDL_BUTTON_RIGHT:
      return kRightButton;
    case SDL_BUTTON_MIDDLE:
      return kMiddleButton;
    default:
      return 0;
  }
}

std::uint16_t ButtonBits(Uint32 state) {
  std::uint16_t bits = 0;
  if (state & SDL_BUTTON_LMASK) bits |= kLeftButton;
  if (state & SDL_BUTTON_RMASK) bits |= kRightButton;
  if (state & SDL_BUTTON_MMASK) bits |= kMiddleButton;
  return bits;
}

}  // namespace graphics
