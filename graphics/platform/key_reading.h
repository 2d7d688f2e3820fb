#pragma once

#include <optional>

#include "graphics/core/key_codes.h"
#include "graphics/platform/platform.h"

namespace graphics {

// Takes one whole key, waiting like NextKey while none waits: a key's one code, or for a key
// without a character (0 and then a second code) the second code with twoCodes set.
inline KeyCode TakeKey(Platform& platform) {
  const std::uint8_t first = platform.NextKey();
  if (first != keys::kTwoCodePrefix) return {false, first};
  return {true, platform.NextKey()};
}

// The same when a key waits, and nothing, without waiting, when none does.
inline std::optional<KeyCode> TakeKeyIfWaiting(Platform& platform) {
  if (!platform.KeyWaiting()) return std::nullopt;
  return TakeKey(platform);
}

}  // namespace graphics
