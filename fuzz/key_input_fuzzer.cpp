// Key presses, text and event ends of any kind, in any order and any number, through the key
// translation and into the key queue, with the program taking codes now and then: only codes of
// the table come out, the queue never holds more than its capacity and drops its oldest keys
// whole, and it hands the codes back in order.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "fuzz/require.h"
#include "graphics/core/key_queue.h"
#include "graphics/core/key_translation.h"

namespace {

using graphics::Key;
using graphics::KeyCode;
using graphics::KeyQueue;

// The second codes of the keys without a character: arrows, Home, End, PageUp, PageDown, Insert,
// Delete, F1 to F10, Alt+F1 to Alt+F10 and F11, F12.
bool IsSecondCodeOfTable(std::uint8_t code) {
  return (code >= 71 && code <= 73) || code == 75 || code == 77 || (code >= 79 && code <= 83) ||
         (code >= 59 && code <= 68) || (code >= 104 && code <= 113) || code == 133 || code == 134;
}

// The queue as keys of one or two codes; the first key may have lost its first code to a take.
struct QueueModel {
  std::deque<std::vector<std::uint8_t>> keys;
  std::size_t size = 0;  // codes in all keys

  void Push(const KeyCode& code) {
    std::vector<std::uint8_t> key;
    if (code.twoCodes) key.push_back(0);
    key.push_back(code.code);
    while (!keys.empty() && size + key.size() > KeyQueue::kCapacity) {
      size -= keys.front().size();
      keys.pop_front();
    }
    size += key.size();
    keys.push_back(key);
  }
  int Take() {
    if (keys.empty()) return -1;
    const std::uint8_t code = keys.front().front();
    keys.front().erase(keys.front().begin());
    --size;
    if (keys.front().empty()) keys.pop_front();
    return code;
  }
};

struct Harness {
  graphics::KeyTranslator translator;
  KeyQueue queue;
  QueueModel model;

  void Deliver(const std::vector<KeyCode>& codes) {
    for (const KeyCode& code : codes) {
      fuzz::Require(code.twoCodes ? IsSecondCodeOfTable(code.code) : code.code != 0,
                    "the translation gave a code outside the table");
      queue.Push(code);
      model.Push(code);
      fuzz::Require(queue.Size() <= KeyQueue::kCapacity, "the queue holds more than 31 codes");
      fuzz::Require(queue.Size() == model.size, "the queue dropped other codes than its oldest");
    }
  }

  void TakeOne() {
    const std::optional<std::uint8_t> taken = queue.TryTake();
    const int expected = model.Take();
    fuzz::Require(taken.has_value() == (expected >= 0), "a take disagrees on an empty queue");
    fuzz::Require(!taken || *taken == expected, "the queue gave a code out of order");
  }
};

graphics::KeyPress ReadPress(fuzz::ByteReader& in) {
  graphics::KeyPress press;
  press.key = static_cast<Key>(in.Below(std::uint8_t(Key::kF12) + 1));
  press.character = static_cast<char>(in.Byte());
  const std::uint8_t modifiers = in.Byte();
  press.ctrl = modifiers & 1;
  press.alt = modifiers & 2;
  return press;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  Harness harness;
  while (!in.Empty()) {
    switch (in.Below(6)) {
      case 0:
        harness.Deliver(harness.translator.Press(ReadPress(in)));
        break;
      case 1:
        harness.Deliver(harness.translator.Text(in.Text(12)));
        break;
      case 2:
        harness.Deliver(harness.translator.EndOfEvents());
        fuzz::Require(!harness.translator.PressWaiting(), "a press still waits after the events");
        break;
      case 3: {
        // A held key: the same press repeated, with or without its text each time.
        const graphics::KeyPress press = ReadPress(in);
        const std::string text = in.Text(4);
        const int repeats = in.Byte();
        for (int i = 0; i < repeats; ++i) {
          harness.Deliver(harness.translator.Press(press));
          if (!text.empty()) harness.Deliver(harness.translator.Text(text));
        }
        break;
      }
      case 4:
        for (int i = in.Below(40); i > 0; --i) harness.TakeOne();
        break;
      default:
        harness.TakeOne();
        break;
    }
  }
  harness.Deliver(harness.translator.EndOfEvents());
  while (harness.model.size > 0) harness.TakeOne();
  harness.TakeOne();
  return 0;
}
