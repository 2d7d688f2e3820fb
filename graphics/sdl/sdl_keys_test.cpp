#include "graphics/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/core/pointer_state.h"

namespace graphics {
namespace {

struct Case {
  SDL_Keycode sym;
  Uint16 mod;
  std::vector<KeyCode> codes;
};

KeyCode One(std::uint8_t code) { return {false, code}; }
KeyCode Two(std::uint8_t code) { return {true, code}; }

// Each key-down alone, with no text after it (as with Ctrl held, or a key the layout gives no
// text for): the codes the queue receives, the same as the browser's for the same key.
TEST(SdlKeys, EachKeyDownGivesItsCodes) {
  const std::vector<Case> cases = {
      {SDLK_a, KMOD_NONE, {One('a')}},
      {SDLK_a, KMOD_LCTRL, {One(1)}},               // Ctrl+A
      {SDLK_z, KMOD_RCTRL | KMOD_LALT, {One(26)}},  // Ctrl+Alt+Z
      {SDLK_a, KMOD_LALT, {One('a')}},
      {SDLK_1, KMOD_LCTRL, {One('1')}},
      {SDLK_SPACE, KMOD_NONE, {One(' ')}},
      {0xE9, KMOD_NONE, {One(0xE9)}},   // é on a French layout: Latin-1
      {0x20AC, KMOD_NONE, {One('?')}},  // € beyond Latin-1
      {SDLK_KP_8, KMOD_NUM, {One('8')}},
      {SDLK_KP_8, KMOD_NONE, {Two(72)}},
      {SDLK_KP_2, KMOD_NONE, {Two(80)}},
      {SDLK_KP_4, KMOD_NONE, {Two(75)}},
      {SDLK_KP_6, KMOD_NONE, {Two(77)}},
      {SDLK_KP_7, KMOD_NONE, {Two(71)}},
      {SDLK_KP_1, KMOD_NONE, {Two(79)}},
      {SDLK_KP_9, KMOD_NONE, {Two(73)}},
      {SDLK_KP_3, KMOD_NONE, {Two(81)}},
      {SDLK_KP_0, KMOD_NONE, {Two(82)}},
      {SDLK_KP_PERIOD, KMOD_NONE, {Two(83)}},
      {SDLK_KP_PERIOD, KMOD_NUM, {One('.')}},
      {SDLK_KP_5, KMOD_NONE, {}},
      {SDLK_KP_5, KMOD_NUM, {One('5')}},
      {SDLK_KP_MULTIPLY, KMOD_NONE, {One('*')}},  // operators with Num Lock off too
      {SDLK_KP_DIVIDE, KMOD_NONE, {One('/')}},
      {SDLK_KP_MINUS, KMOD_NONE, {One('-')}},
      {SDLK_KP_PLUS, KMOD_NONE, {One('+')}},
      {SDLK_ESCAPE, KMOD_NONE, {One(27)}},
      {SDLK_RETURN, KMOD_NONE, {One(13)}},
      {SDLK_RETURN2, KMOD_NONE, {One(13)}},
      {SDLK_KP_ENTER, KMOD_NONE, {One(13)}},
      {SDLK_BACKSPACE, KMOD_NONE, {One(8)}},
      {SDLK_TAB, KMOD_NONE, {One(9)}},
      {SDLK_UP, KMOD_NONE, {Two(72)}},
      {SDLK_DOWN, KMOD_NONE, {Two(80)}},
      {SDLK_LEFT, KMOD_NONE, {Two(75)}},
      {SDLK_RIGHT, KMOD_NONE, {Two(77)}},
      {SDLK_HOME, KMOD_NONE, {Two(71)}},
      {SDLK_END, KMOD_NONE, {Two(79)}},
      {SDLK_PAGEUP, KMOD_NONE, {Two(73)}},
      {SDLK_PAGEDOWN, KMOD_NONE, {Two(81)}},
      {SDLK_INSERT, KMOD_NONE, {Two(82)}},
      {SDLK_DELETE, KMOD_NONE, {Two(83)}},
      {SDLK_F1, KMOD_NONE, {Two(59)}},
      {SDLK_F10, KMOD_NONE, {Two(68)}},
      {SDLK_F4, KMOD_LALT, {Two(107)}},  // Alt+F4: the close request
      {SDLK_F11, KMOD_NONE, {Two(133)}},
      {SDLK_F12, KMOD_NONE, {Two(134)}},
      {SDLK_LSHIFT, KMOD_LSHIFT, {}},
      {SDLK_LCTRL, KMOD_LCTRL, {}},
      {SDLK_CAPSLOCK, KMOD_NONE, {}},
      {SDLK_AUDIOPLAY, KMOD_NONE, {}},
  };
  for (const Case& c : cases) {
    KeyTranslator translator;
    const SDL_Keysym keysym{SDL_SCANCODE_UNKNOWN, c.sym, c.mod, 0};
    std::vector<KeyCode> codes = translator.Press(KeyPressOf(keysym));
    const std::vector<KeyCode> rest = translator.EndOfEvents();
    codes.insert(codes.end(), rest.begin(), rest.end());
    EXPECT_EQ(codes, c.codes) << "SDL keycode 0x" << std::hex << c.sym << ", modifiers 0x" << c.mod;
  }
}

// A printable key-down waits for its text, which gives the character with Shift and the layout.
TEST(SdlKeys, APrintableKeyTakesItsCharacterFromTheTextThatFollows) {
  KeyTranslator translator;
  EXPECT_TRUE(translator.Press(KeyPressOf({SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT, 0})).empty());
  EXPECT_EQ(translator.Text("!"), std::vector{One('!')});
}

TEST(SdlKeys, ButtonsMapToThePointersBits) {
  EXPECT_EQ(ButtonBit(SDL_BUTTON_LEFT), kLeftButton);
  EXPECT_EQ(ButtonBit(SDL_BUTTON_RIGHT), kRightButton);
  EXPECT_EQ(ButtonBit(SDL_BUTTON_MIDDLE), kMiddleButton);
  EXPECT_EQ(ButtonBit(SDL_BUTTON_X1), 0);
  EXPECT_EQ(ButtonBits(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK), kLeftButton | kRightButton);
  EXPECT_EQ(ButtonBits(SDL_BUTTON_MMASK | SDL_BUTTON_X2MASK), kMiddleButton);
  EXPECT_EQ(ButtonBits(0), 0);
}

}  // namespace
}  // namespace graphics
