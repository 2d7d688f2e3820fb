#pragma once

#include <SDL.h>

#include <cstdint>

#include "graphics/core/key_translation.h"

namespace graphics {

// The press the key translation sees for an SDL key-down. Editing keys, arrows, Enter, Escape and
// F1 to F12 are named keys; a keypad digit is its character with Num Lock on and the editing key
// it is labelled with off; any other key with a character is printable with that character ('?'
// beyond Latin-1); the rest (modifiers, media keys) are ignored. Ctrl and Alt come from the
// modifier bits.
KeyPress KeyPressOf(const SDL_Keysym& keysym);

// The pointer's bit for an SDL button (left, right, middle), 0 for any other.
std::uint16_t ButtonBit(Uint8 button);
// The pointer's bits for SDL's button mask of a motion event.
std::uint16_t ButtonBits(Uint32 state);

}  // namespace graphics
