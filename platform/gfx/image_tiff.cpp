#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/base/exceptions.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/image_codecs.h"

namespace plat {
namespace {

[[noreturn]] void ThrowCorrupt() { throw CFileException(CFileException::invalidFile); }

// libtiff reads the file through these, from memory.
struct Source {
  std::span<const BYTE> bytes;
  toff_t at = 0;
};

tmsize_t ReadProc(thandle_t h, void* out, tmsize_t size) {
  auto* s = static_cast<Source*>(h);
  if (size <= 0 || s->at >= s->bytes.size()) return 0;
  const std::size_t n = std::min<std::size_t>(std::size_t(size), s->bytes.size() - std::size_t(s->at));
  std::memcpy(out, s->bytes.data() + s->at, n);
  s->at += n;
  return tmsize_t(n);
}
tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return 0; }
toff_t SeekProc(thandle_t h, toff_t offset, int whence) {
  auto* s = static_cast<Source*>(h);
  toff_t base = whence == SEEK_CUR ? s->at : whence == SEEK_END ? toff_t(s->bytes.size()) : 0;
  s->at = base + offset;
  return s->at;
}
int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t h) { return static_cast<Source*>(h)->bytes.size(); }
int MapProc(thandle_t h, void** base, toff_t* size) {
  auto* s = static_cast<Source*>(h);
  *base = const_cast<BYTE*>(s->bytes.data());
  *size = s->bytes.size();
  return 1;
}
void UnmapProc(thandle_t, void*, toff_t) {}

// Messages from libtiff are dropped: a failure shows as the corrupt-file error.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
  void operator()(TIFF* tif) const { TIFFClose(tif); }
};
struct OptionsFree {
  void operator()(TIFFOpenOptions* o) const { TIFFOpenOptionsFree(o); }
};

double DpiOf(TIFF* tif, ttag_t tag) {
  float resolution = 0;
  uint16_t unit = RESUNIT_INCH;
  if (!TIFFGetField(tif, tag, &resolution) || !(resolution > 0)) return 96.0;
  TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
  if (unit == RESUNIT_CENTIMETER) return resolution * 2.54;
  if (unit == RESUNIT_NONE) return 96.0;  // an aspect ratio only
  return resolution;
}

bool HasAlphaSample(TIFF* tif) {
  uint16_t count = 0;
  uint16_t* kinds = nullptr;
  if (!TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &kinds) || count == 0 || !kinds) return false;
  return kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA;
}

}  // namespace

Image LoadTiff(std::span<const BYTE> bytes) {
  Source source{bytes};
  std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
  if (!options) throw CMemoryException();
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Quiet, nullptr);
  // No single buffer of a valid image comes near this; a lying header does not get to allocate more.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(kMaxDibPixels * 4));
  std::unique_ptr<TIFF, TiffCloser> tif(TIFFClientOpenExt("memory", "rm", &source, ReadProc, WriteProc, SeekProc,
                                                          CloseProc, SizeProc, MapProc, UnmapProc, options.get()));
  if (!tif) ThrowCorrupt();

  uint32_t width = 0, height = 0;
  if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height))
    ThrowCorrupt();
  if (width == 0 || height == 0 || std::uint64_t(width) * height > kMaxDibPixels) ThrowCorrupt();
  char message[1024];
  if (!TIFFRGBAImageOK(tif.get(), message)) ThrowCorrupt();

  // Packed A, B, G, R bytes (R lowest), colours multiplied by alpha.
  std::vector<uint32_t> raster(std::size_t(width) * height);
  if (!TIFFReadRGBAImageOriented(tif.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) ThrowCorrupt();

  Image image;
  image.format = ImageFormat::Tiff;
  image.dpiX = DpiOf(tif.get(), TIFFTAG_XRESOLUTION);
  image.dpiY = DpiOf(tif.get(), TIFFTAG_YRESOLUTION);
  image.pixels.Reset(int(width), int(height));
  const bool alpha = HasAlphaSample(tif.get());
  if (alpha) image.alpha.resize(raster.size());
  for (uint32_t y = 0; y < height; ++y) {
    std::uint32_t* out = image.pixels.Row(int(y));
    const uint32_t* in = raster.data() + std::size_t(y) * width;
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t p = in[x];
      uint32_t r = TIFFGetR(p), g = TIFFGetG(p), b = TIFFGetB(p);
      if (alpha) {
        const uint32_t a = TIFFGetA(p);
        image.alpha[std::size_t(y) * width + x] = BYTE(a);
        if (a > 0 && a < 255) {
          r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
          g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
          b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
        }
      }
      out[x] = (r << 16) | (g << 8) | b;
    }
  }
  return image;
}

}  // namespace plat
