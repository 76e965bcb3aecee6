#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/base/exceptions.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/image_codecs.h"

namespace plat {
namespace {

[[noreturn]] void ThrowCorrupt() { throw CFileException(CFileException::invalidFile); }

struct Reader {
  std::span<const BYTE> bytes;
  std::size_t at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
  auto* r = static_cast<Reader*>(gif->UserData);
  const std::size_t n = std::min<std::size_t>(std::size_t(std::max(count, 0)), r->bytes.size() - r->at);
  std::memcpy(out, r->bytes.data() + r->at, n);
  r->at += n;
  return int(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// The rows of an interlaced frame arrive in four passes: every 8th from 0, every 8th from 4, every 4th from 2,
// every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> order;
  order.reserve(std::size_t(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) order.push_back(y);
    return order;
  }
  static constexpr int kStart[] = {0, 4, 2, 1};
  static constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
  return order;
}

}  // namespace

Image LoadGif(std::span<const BYTE> bytes) {
  Reader reader{bytes};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadBytes, &error));
  if (!gif) ThrowCorrupt();

  int transparent = -1;
  GifRecordType record;
  for (;;) {
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR || record == TERMINATE_RECORD_TYPE) ThrowCorrupt();
    if (record == IMAGE_DESC_RECORD_TYPE) break;
    if (record != EXTENSION_RECORD_TYPE) continue;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) ThrowCorrupt();
    if (code == GRAPHICS_EXT_FUNC_CODE && block) {
      GraphicsControlBlock control;
      if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
    }
    while (block)
      if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) ThrowCorrupt();
  }
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) ThrowCorrupt();

  const GifImageDesc& frame = gif->Image;
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!colours || frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0) ThrowCorrupt();
  // The logical screen holds the frame; a screen the frame overflows is taken as large as needed.
  const int width = std::max(gif->SWidth, frame.Left + frame.Width);
  const int height = std::max(gif->SHeight, frame.Top + frame.Height);
  if (std::uint64_t(width) * std::uint64_t(height) > kMaxDibPixels) ThrowCorrupt();
  // No LZW code is narrower than 3 bits or stands for more than 4096 pixels: a frame larger than the bytes left
  // can code is refused before its pixels are allocated.
  constexpr std::uint64_t kMaxPixelsPerByte = 4096 * 8 / 3;
  if (std::uint64_t(frame.Width) * std::uint64_t(frame.Height) > kMaxPixelsPerByte * (bytes.size() - reader.at))
    ThrowCorrupt();

  std::vector<std::uint32_t> palette(256, 0);
  for (int i = 0; i < std::min(colours->ColorCount, 256); ++i) {
    const GifColorType& c = colours->Colors[i];
    palette[std::size_t(i)] = (std::uint32_t(c.Red) << 16) | (std::uint32_t(c.Green) << 8) | c.Blue;
  }

  Image image;
  image.format = ImageFormat::Gif;
  image.pixels.Reset(width, height, 0x00FFFFFF);
  const bool covers = frame.Left == 0 && frame.Top == 0 && frame.Width == width && frame.Height == height;
  const bool withAlpha = transparent >= 0 || !covers;
  if (withAlpha) image.alpha.assign(std::size_t(width) * std::size_t(height), 0);

  std::vector<GifPixelType> line(std::size_t(frame.Width));
  for (int row : RowOrder(frame.Height, frame.Interlace)) {
    if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) ThrowCorrupt();
    const int y = frame.Top + row;
    std::uint32_t* out = image.pixels.Row(y) + frame.Left;
    BYTE* alpha = withAlpha ? image.alpha.data() + std::size_t(y) * std::size_t(width) + std::size_t(frame.Left) : nullptr;
    for (int x = 0; x < frame.Width; ++x) {
      const int index = line[std::size_t(x)];
      if (index == transparent) continue;  // stays white with alpha 0
      out[x] = palette[std::size_t(index)];
      if (alpha) alpha[x] = 255;
    }
  }
  return image;
}

}  // namespace plat
