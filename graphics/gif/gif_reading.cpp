/*
 * Decodes a GIF with giflib into whole pictures of palette indices. ReadGif hands the library a
 * cursor over the bytes in memory, lets DGifSlurp decode everything, then draws each image over
 * one running canvas and copies that canvas out as the frame's picture. GIFs that need more than
 * such plain overdrawing are refused through Fail, as are those giflib cannot decode.
 */
#include "graphics/gif/gif_reading.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace graphics {

namespace {

struct Source {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// Near the end of the data it returns fewer bytes than asked, which giflib takes as a failed read.
// The position never passes the size, so the subtraction cannot wrap.
int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
  auto* source = static_cast<Source*>(gif->UserData);
  const std::size_t n = std::min<std::size_t>(count, source->bytes.size() - source->at);
  std::memcpy(out, source->bytes.data() + source->at, n);
  source->at += n;
  return static_cast<int>(n);
}

struct Closer {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

std::optional<GifRead> Fail(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return std::nullopt;
}

// The loop mark takes two neighbouring blocks: the 11-byte name, then the data 1, 0, 0, whose last
// two bytes are a repeat count of 0, meaning forever. A name with no block after it does not
// count.
bool IsLoopForever(const SavedImage& image) {
  for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
    const ExtensionBlock& name = image.ExtensionBlocks[i];
    const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
    if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
        std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 &&
        data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Rgb> GifRead::Colours(const GifFrameRead& frame) const {
  std::vector<Rgb> colours;
  colours.reserve(frame.picture.size());
  for (const std::uint8_t index : frame.picture) colours.push_back(palette[index]);
  return colours;
}

std::optional<GifRead> ReadGif(std::span<const std::uint8_t> bytes, std::string* why) {
  // Declared before gif so that it outlives it: giflib holds a pointer to it through UserData.
  Source source{bytes};
  int error = 0;
  std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&source, ReadBytes, &error));
  if (!gif) return Fail(why, GifErrorString(error));
  if (DGifSlurp(gif.get()) != GIF_OK) return Fail(why, GifErrorString(gif->Error));
  const ColorMapObject* colours = gif->SColorMap;
  if (!colours || colours->ColorCount != 256) return Fail(why, "no colour table of 256 entries");
  GifRead read;
  read.width = gif->SWidth;
  read.height = gif->SHeight;
  for (int i = 0; i < 256; ++i) {
    const GifColorType c = colours->Colors[i];
    read.palette[i] = {c.Red, c.Green, c.Blue};
  }
  // One canvas serves all frames, so pixels a frame skips as transparent still show what earlier
  // frames drew.
  std::vector<std::uint8_t> shown(std::size_t(read.width) * read.height, gif->SBackGroundColor);
  for (int n = 0; n < gif->ImageCount; ++n) {
    const SavedImage& image = gif->SavedImages[n];
    if (n == 0) read.loopsForever = IsLoopForever(image);
    GraphicsControlBlock control{};
    // Set beforehand for images without a control block, for which the call below fails and leaves
    // control as it is. No index equals this value, so every pixel is then drawn.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif.get(), n, &control);
    // The higher modes restore the background or an earlier picture after the frame, which a
    // canvas that is only drawn over cannot show.
    if (control.DisposalMode > DISPOSE_DO_NOT) return Fail(why, "a frame that is undone");
    const GifImageDesc& d = image.ImageDesc;
    // These bounds also keep the writes into shown within its size.
    if (d.Left < 0 || d.Top < 0 || d.Left + d.Width > read.width ||
        d.Top + d.Height > read.height || d.Interlace || d.ColorMap) {
      return Fail(why, "a frame outside the picture, interlaced or with colours of its own");
    }
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const std::uint8_t index = image.RasterBits[std::size_t(y) * d.Width + x];
        if (index == control.TransparentColor) continue;
        // From the frame's rectangle to the canvas: with width 50, left 8 and top 12, the pixel x
        // = 22, y = 0 lands at 12 * 50 + 30 = 630.
        shown[std::size_t(d.Top + y) * read.width + d.Left + x] = index;
      }
    }
    // shown is copied, not moved, because the next frame draws on it.
    read.frames.push_back({shown, control.DelayTime, d.Left, d.Top, d.Width, d.Height,
                           control.TransparentColor != NO_TRANSPARENT_COLOR});
  }
  return read;
}

std::optional<GifRead> ReadGifFile(const std::string& path, std::string* why) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Fail(why, "cannot open " + path);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  return ReadGif(bytes, why);
}

}  // namespace graphics
