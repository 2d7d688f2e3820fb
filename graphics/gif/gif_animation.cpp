/*
 * Turns pictures of palette indices into the bytes of a looping GIF. Add compares a picture with
 * previous_ and encodes the changed rectangle into pending_; only the next different picture or
 * Finish tells when that frame ends, and WritePending then puts its delay and image into bytes_.
 * What is in bytes_ is never revisited, so TakeBytes can drain it between any two calls. Times are
 * rounded as absolute centiseconds and then subtracted, so rounding errors do not add up from
 * frame to frame.
 */
#include "graphics/gif/gif_animation.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <stdexcept>

#include "graphics/gif/gif_lzw.h"

namespace graphics {

namespace {

constexpr std::int64_t kShortestFrameCs = 2;
// The largest delay that fits the two bytes WriteControl gives it.
constexpr std::int64_t kLongestFrameCs = 0xffff;
// A frame leaves the picture as it is for the next one to draw over.
constexpr std::uint8_t kKeepPicture = 1 << 2;

// Low byte first, as GIF stores its numbers: 800 goes out as 0x20, 0x03. Bits above the sixteenth
// are dropped, so callers keep values within 0xffff.
void PutWord(std::vector<std::uint8_t>& out, std::int64_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xff));
}

// Negative times count as 0, and halves round up: 55 ms gives 6, 112 ms gives 11.
std::int64_t Centiseconds(std::int64_t ms) { return (std::max<std::int64_t>(ms, 0) + 5) / 10; }

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel that differs; the pictures differ somewhere.
Rect ChangedRect(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                 int width, int height) {
  // The bounds start inside out, so the first differing row replaces them all. For equal pictures
  // they would stay so and give a negative width and height, which is why Add returns early on
  // equality.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* a = before.data() + std::size_t(y) * width;
    const std::uint8_t* b = after.data() + std::size_t(y) * width;
    // Besides saving time, this lets the two scans below run without a bounds check: a row that
    // gets past it has a differing pixel to stop them.
    if (std::memcmp(a, b, width) == 0) continue;
    if (top == height) top = y;
    bottom = y;
    int x = 0;
    while (a[x] == b[x]) ++x;
    left = std::min(left, x);
    x = width - 1;
    while (a[x] == b[x]) --x;
    right = std::max(right, x);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

std::vector<std::uint8_t> ImageOf(const Rect& rect, std::span<const std::uint8_t> indices) {
  std::vector<std::uint8_t> image{0x2c};
  PutWord(image, rect.left);
  PutWord(image, rect.top);
  PutWord(image, rect.width);
  PutWord(image, rect.height);
  image.push_back(0);  // no colour table of its own, not interlaced
  AppendGifImageData(indices, image);
  return image;
}

}  // namespace

GifAnimation::GifAnimation(int width, int height, const Palette& palette)
    : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > 0xffff || height > 0xffff)
    throw std::invalid_argument("a GIF's sides are 1 to 65535 pixels");
  const char header[] = "GIF89a";
  bytes_.assign(header, header + 6);
  PutWord(bytes_, width);
  PutWord(bytes_, height);
  bytes_.push_back(0xf7);  // a colour table of 256 entries, 8 bits a channel
  bytes_.push_back(0);     // background: entry 0
  bytes_.push_back(0);     // square pixels
  for (const Rgb& colour : palette)
    bytes_.insert(bytes_.end(), {colour.red, colour.green, colour.blue});
  // The block itself contains zero bytes, so its length comes from sizeof, less the literal's own
  // terminator; a string length function would stop too early.
  const char loop[] = "\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00";  // repeat forever
  bytes_.insert(bytes_.end(), loop, loop + sizeof loop - 1);
}

void GifAnimation::Add(std::span<const std::uint8_t> picture, std::int64_t ms) {
  if (picture.size() != std::size_t(width_) * height_)
    throw std::invalid_argument("a picture of another size than the GIF's");
  if (finished_) return;
  // pending_ keeps its start time here, which is what lengthens the frame: a picture added at 0
  // and 50 ms and replaced at 100 ms gets one delay of 10.
  if (!previous_.empty() && std::equal(picture.begin(), picture.end(), previous_.begin())) return;
  const std::int64_t startCs = Centiseconds(ms);
  // This must come before EncodeChange, which overwrites pending_.
  if (pending_) WritePending(startCs);
  EncodeChange(picture, startCs);
}

void GifAnimation::Finish(std::int64_t ms) {
  if (finished_) return;
  if (pending_) WritePending(Centiseconds(ms));
  bytes_.push_back(0x3b);
  finished_ = true;
}

std::vector<std::uint8_t> GifAnimation::TakeBytes() {
  std::vector<std::uint8_t> taken;
  taken.swap(bytes_);
  return taken;
}

void GifAnimation::EncodeChange(std::span<const std::uint8_t> picture, std::int64_t startCs) {
  PendingFrame frame{{}, std::nullopt, startCs};
  // Both sides are at least 1, so an empty previous_ can only mean the first picture. It is stored
  // whole and opaque.
  if (previous_.empty()) {
    frame.image = ImageOf({0, 0, width_, height_}, picture);
    previous_.assign(picture.begin(), picture.end());
    pending_ = std::move(frame);
    return;
  }
  const Rect rect = ChangedRect(previous_, picture, width_, height_);
  std::vector<std::uint8_t> opaque, holes;
  opaque.reserve(std::size_t(rect.width) * rect.height);
  // Only the values of changed pixels are marked. An index found solely in unchanged pixels stays
  // free, since those pixels turn transparent anyway.
  std::bitset<256> used;
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    const std::size_t row = std::size_t(y) * width_;
    for (int x = rect.left; x < rect.left + rect.width; ++x) {
      opaque.push_back(picture[row + x]);
      if (picture[row + x] != previous_[row + x]) used.set(picture[row + x]);
    }
  }
  frame.image = ImageOf(rect, opaque);
  // Unchanged pixels as one index that no changed pixel uses are long runs for the compression.
  if (!used.all()) {
    // The lowest free index, so that it raises the largest index, and with it the LZW code size,
    // as little as possible. If the changes use 0, 1 and 9, it is 2.
    int transparent = 0;
    while (used.test(transparent)) ++transparent;
    holes = opaque;
    std::size_t i = 0;
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
      const std::size_t row = std::size_t(y) * width_;
      for (int x = rect.left; x < rect.left + rect.width; ++x, ++i) {
        if (picture[row + x] == previous_[row + x])
          holes[i] = static_cast<std::uint8_t>(transparent);
      }
    }
    std::vector<std::uint8_t> image = ImageOf(rect, holes);
    // On a tie the opaque image stays, and transparent remains unset.
    if (image.size() < frame.image.size()) {
      frame.image = std::move(image);
      frame.transparent = static_cast<std::uint8_t>(transparent);
    }
  }
  previous_.assign(picture.begin(), picture.end());
  pending_ = std::move(frame);
}

void GifAnimation::WritePending(std::int64_t endCs) {
  // Raises the delay when two pictures fall in nearly the same centisecond or times run backwards.
  // The extra is not taken from the next frame: starts of 110 and 112 ms both round to 11, giving
  // a delay of 2, and the next frame still counts from 11.
  std::int64_t left = std::max(endCs - pending_->startCs, kShortestFrameCs);
  const std::int64_t first = std::min(left, kLongestFrameCs);
  WriteControl(first, pending_->transparent);
  bytes_.insert(bytes_.end(), pending_->image.begin(), pending_->image.end());
  ++frames_;
  // A picture still for longer than one frame can last goes on through frames of one
  // transparent pixel.
  for (left -= first; left > 0; left -= std::min(left, kLongestFrameCs)) {
    // For 140000 cs the first frame takes 65535, and the fillers 65535 and 8930. A remainder of 1
    // is raised to 2. The filler's pixel is index 0 with 0 as the transparent index, so it draws
    // nothing.
    WriteControl(std::max(std::min(left, kLongestFrameCs), kShortestFrameCs), 0);
    const std::uint8_t pixel[] = {0};
    const std::vector<std::uint8_t> filler = ImageOf({0, 0, 1, 1}, pixel);
    bytes_.insert(bytes_.end(), filler.begin(), filler.end());
    ++frames_;
  }
  pending_.reset();
}

// The block applies to the image that follows it, so each call must be followed directly by that
// image's bytes. The flags are 5 with a transparent index and 4 without, when the index byte has
// no meaning.
void GifAnimation::WriteControl(std::int64_t delayCs, std::optional<std::uint8_t> transparent) {
  bytes_.insert(bytes_.end(), {0x21, 0xf9, 0x04});
  bytes_.push_back(kKeepPicture | (transparent ? 1 : 0));
  PutWord(bytes_, delayCs);
  bytes_.push_back(transparent.value_or(0));
  bytes_.push_back(0);
}

}  // namespace graphics
