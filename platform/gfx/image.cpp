#include "platform/gfx/image.h"

#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "platform/base/exceptions.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/image_codecs.h"
#include "platform/io/file.h"

namespace plat {
namespace {

constexpr double kMetresPerInch = 0.0254;

[[noreturn]] void ThrowCorrupt() { throw CFileException(CFileException::invalidFile); }

bool StartsWith(std::span<const BYTE> bytes, std::initializer_list<BYTE> prefix) {
  if (bytes.size() < prefix.size()) return false;
  std::size_t i = 0;
  for (BYTE b : prefix)
    if (bytes[i++] != b) return false;
  return true;
}

bool FitsLimit(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width * height <= kMaxDibPixels;
}

DWORD GetBigEndian32(const BYTE* p) {
  return (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | DWORD(p[3]);
}
void PutBigEndian32(BYTE* p, DWORD v) {
  p[0] = BYTE(v >> 24);
  p[1] = BYTE(v >> 16);
  p[2] = BYTE(v >> 8);
  p[3] = BYTE(v);
}

double DpiFromPelsPerMeter(LONG ppm) { return ppm > 0 ? ppm * kMetresPerInch : 96.0; }

// ---- BMP ----------------------------------------------------------------------------------------------------

Image LoadBmp(std::span<const BYTE> bytes) {
  const Dib dib = Dib::FromBmpBytes(bytes);
  Image image;
  image.format = ImageFormat::Bmp;
  image.pixels = dib.ToSurface();
  image.dpiX = DpiFromPelsPerMeter(dib.XPelsPerMeter());
  image.dpiY = DpiFromPelsPerMeter(dib.YPelsPerMeter());
  return image;
}

std::vector<BYTE> EncodeBmp(const Surface& surface, double dpi) {
  Dib dib = Dib::FromSurface(surface, 24);
  const LONG ppm = LONG(std::lround(dpi / kMetresPerInch));
  dib.SetPelsPerMeter(ppm, ppm);
  return dib.ToBmpBytes();
}

// ---- PNG ------------------------------------------------------------------------------------------------------
// libpng's simplified API keeps its setjmp to itself and reports errors as return values, so nothing jumps
// through our frames. It does not expose pHYs, which is read and written here as a plain chunk.

constexpr std::size_t kPngSignatureSize = 8;

// The pHYs resolution, or false when the chunk is missing (or not in metres) before the image data.
bool FindPngResolution(std::span<const BYTE> bytes, double& dpiX, double& dpiY) {
  std::size_t pos = kPngSignatureSize;
  while (pos + 12 <= bytes.size()) {
    const DWORD length = GetBigEndian32(&bytes[pos]);
    const BYTE* type = &bytes[pos + 4];
    if (length > bytes.size() - pos - 12) return false;
    if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) return false;
    if (std::memcmp(type, "pHYs", 4) == 0 && length == 9) {
      const BYTE* data = &bytes[pos + 8];
      if (data[8] != 1) return false;  // unit 0 gives only the aspect ratio
      const DWORD x = GetBigEndian32(data), y = GetBigEndian32(data + 4);
      if (x == 0 || y == 0) return false;
      dpiX = x * kMetresPerInch;
      dpiY = y * kMetresPerInch;
      return true;
    }
    pos += 12 + length;
  }
  return false;
}

Image LoadPng(std::span<const BYTE> bytes) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) ThrowCorrupt();
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  if (!FitsLimit(png.width, png.height)) {
    png_image_free(&png);
    ThrowCorrupt();
  }
  Image image;
  image.format = ImageFormat::Png;
  try {
    image.pixels.Reset(int(png.width), int(png.height));
  } catch (...) {
    png_image_free(&png);
    throw;
  }
  // BGRA bytes are the surface's words with alpha in the top byte (little-endian); 8-bit output is sRGB and
  // not premultiplied.
  png.format = PNG_FORMAT_BGRA;
  if (!png_image_finish_read(&png, nullptr, image.pixels.Data(), 0, nullptr)) ThrowCorrupt();
  const std::size_t count = std::size_t(png.width) * std::size_t(png.height);
  std::uint32_t* words = image.pixels.Data();
  if (hasAlpha) image.alpha.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (hasAlpha) image.alpha[i] = BYTE(words[i] >> 24);
    words[i] &= 0x00FFFFFF;
  }
  FindPngResolution(bytes, image.dpiX, image.dpiY);
  return image;
}

std::vector<BYTE> EncodePng(const Surface& surface, double dpi) {
  const int width = surface.Width(), height = surface.Height();
  std::vector<BYTE> rgb(std::size_t(width) * std::size_t(height) * 3);
  BYTE* d = rgb.data();
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* s = surface.Row(y);
    for (int x = 0; x < width; ++x, d += 3) {
      d[0] = BYTE(s[x] >> 16);
      d[1] = BYTE(s[x] >> 8);
      d[2] = BYTE(s[x]);
    }
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(width);
  png.height = png_uint_32(height);
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr))
    throw CFileException(CFileException::genericException);
  std::vector<BYTE> out(static_cast<std::size_t>(size));
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr))
    throw CFileException(CFileException::genericException);
  out.resize(std::size_t(size));

  // pHYs goes right after IHDR (signature 8 bytes, IHDR chunk 25 bytes).
  constexpr std::size_t kAfterHeader = kPngSignatureSize + 25;
  if (out.size() < kAfterHeader) throw CFileException(CFileException::genericException);
  BYTE chunk[21];
  PutBigEndian32(chunk, 9);
  std::memcpy(chunk + 4, "pHYs", 4);
  const DWORD ppm = DWORD(std::lround(dpi / kMetresPerInch));
  PutBigEndian32(chunk + 8, ppm);
  PutBigEndian32(chunk + 12, ppm);
  chunk[16] = 1;  // metres
  PutBigEndian32(chunk + 17, DWORD(crc32(crc32(0, nullptr, 0), chunk + 4, 13)));
  out.insert(out.begin() + std::ptrdiff_t(kAfterHeader), chunk, chunk + sizeof chunk);
  return out;
}

// ---- JPEG ---------------------------------------------------------------------------------------------------
// libjpeg reports fatal errors through error_exit, which must not return. It jumps back to a setjmp in a frame
// that holds only plain data (the codec state lives in a struct owned by the caller), so the jump skips no
// destructor; the C++ side turns the result into an exception afterwards.

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

extern "C" void JpegErrorExit(j_common_ptr cinfo) {
  auto* error = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, error->message);
  std::longjmp(error->jump, 1);
}
// Warnings (a truncated file, for one) are not printed; the decoder carries on as it would.
extern "C" void JpegOutputMessage(j_common_ptr) {}

struct JpegDecodeState {
  jpeg_decompress_struct cinfo;
  JpegError error;
  const BYTE* data;
  std::size_t size;
  Surface* surface;  // sized by the decoder once the header is known
  bool tooLarge;
  bool cmyk;
  bool adobe;
  double dpiX, dpiY;
};

// Sizes the surface; false when it would be too large or memory runs out. Never throws.
bool PrepareSurface(Surface* surface, JDIMENSION width, JDIMENSION height) noexcept {
  if (!FitsLimit(width, height)) return false;
  try {
    surface->Reset(int(width), int(height));
    return true;
  } catch (...) {
    return false;
  }
}

// Plain-data frame: see the note above. Returns false after a libjpeg error or an oversized image.
bool DecodeJpeg(JpegDecodeState* s) {
  s->cinfo.err = jpeg_std_error(&s->error.manager);
  s->error.manager.error_exit = JpegErrorExit;
  s->error.manager.output_message = JpegOutputMessage;
  s->error.message[0] = 0;
  if (setjmp(s->error.jump)) {
    jpeg_destroy_decompress(&s->cinfo);
    return false;
  }
  jpeg_create_decompress(&s->cinfo);
  jpeg_mem_src(&s->cinfo, s->data, static_cast<unsigned long>(s->size));
  jpeg_read_header(&s->cinfo, TRUE);
  s->cmyk = s->cinfo.jpeg_color_space == JCS_CMYK || s->cinfo.jpeg_color_space == JCS_YCCK;
  s->adobe = s->cinfo.saw_Adobe_marker;
  s->cinfo.out_color_space = s->cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  if (s->cinfo.saw_JFIF_marker && s->cinfo.X_density > 0 && s->cinfo.Y_density > 0) {
    const double perInch = s->cinfo.density_unit == 1 ? 1.0 : s->cinfo.density_unit == 2 ? 2.54 : 0.0;
    if (perInch > 0) {
      s->dpiX = s->cinfo.X_density * perInch;
      s->dpiY = s->cinfo.Y_density * perInch;
    }
  }
  jpeg_start_decompress(&s->cinfo);
  if (!PrepareSurface(s->surface, s->cinfo.output_width, s->cinfo.output_height)) {
    s->tooLarge = true;
    jpeg_destroy_decompress(&s->cinfo);
    return false;
  }
  // Four bytes a pixel either way (BGRX or CMYK), so rows decode straight into the surface.
  while (s->cinfo.output_scanline < s->cinfo.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(s->surface->Row(int(s->cinfo.output_scanline)));
    jpeg_read_scanlines(&s->cinfo, &row, 1);
  }
  jpeg_finish_decompress(&s->cinfo);
  jpeg_destroy_decompress(&s->cinfo);
  return true;
}

Image LoadJpeg(std::span<const BYTE> bytes) {
  Image image;
  image.format = ImageFormat::Jpeg;
  JpegDecodeState state{};
  state.data = bytes.data();
  state.size = bytes.size();
  state.surface = &image.pixels;
  state.dpiX = state.dpiY = 96.0;
  if (!DecodeJpeg(&state)) ThrowCorrupt();
  image.dpiX = state.dpiX;
  image.dpiY = state.dpiY;
  const std::size_t count = std::size_t(image.pixels.Width()) * std::size_t(image.pixels.Height());
  std::uint32_t* words = image.pixels.Data();
  for (std::size_t i = 0; i < count; ++i) {
    if (state.cmyk) {
      // Adobe writers store CMYK inverted.
      const BYTE* p = reinterpret_cast<const BYTE*>(&words[i]);
      int c = p[0], m = p[1], y = p[2], k = p[3];
      if (!state.adobe) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
      }
      const std::uint32_t r = std::uint32_t(c * k / 255), g = std::uint32_t(m * k / 255),
                          b = std::uint32_t(y * k / 255);
      words[i] = (r << 16) | (g << 8) | b;
    } else {
      words[i] &= 0x00FFFFFF;
    }
  }
  return image;
}

struct JpegEncodeState {
  jpeg_compress_struct cinfo;
  JpegError error;
  const Surface* surface;
  int quality;
  UINT16 density;
  unsigned char* buffer;  // malloc'ed by libjpeg's memory destination
  unsigned long size;
};

// Plain-data frame, as DecodeJpeg. On failure the buffer is freed here.
bool EncodeJpegC(JpegEncodeState* s) {
  s->cinfo.err = jpeg_std_error(&s->error.manager);
  s->error.manager.error_exit = JpegErrorExit;
  s->error.manager.output_message = JpegOutputMessage;
  s->error.message[0] = 0;
  if (setjmp(s->error.jump)) {
    jpeg_destroy_compress(&s->cinfo);
    std::free(s->buffer);
    s->buffer = nullptr;
    return false;
  }
  jpeg_create_compress(&s->cinfo);
  jpeg_mem_dest(&s->cinfo, &s->buffer, &s->size);
  s->cinfo.image_width = JDIMENSION(s->surface->Width());
  s->cinfo.image_height = JDIMENSION(s->surface->Height());
  s->cinfo.input_components = 4;
  s->cinfo.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&s->cinfo);
  jpeg_set_quality(&s->cinfo, s->quality, TRUE);
  s->cinfo.write_JFIF_header = TRUE;
  s->cinfo.density_unit = 1;
  s->cinfo.X_density = s->density;
  s->cinfo.Y_density = s->density;
  jpeg_start_compress(&s->cinfo, TRUE);
  while (s->cinfo.next_scanline < s->cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(s->surface->Row(int(s->cinfo.next_scanline))));
    jpeg_write_scanlines(&s->cinfo, &row, 1);
  }
  jpeg_finish_compress(&s->cinfo);
  jpeg_destroy_compress(&s->cinfo);
  return true;
}

std::vector<BYTE> EncodeJpeg(const Surface& surface, double dpi, int quality) {
  if (surface.Width() > 65500 || surface.Height() > 65500) throw CInvalidArgException();  // JPEG's limit
  JpegEncodeState state{};
  state.surface = &surface;
  state.quality = quality < 0 ? 0 : quality > 100 ? 100 : quality;
  const auto density = std::lround(dpi);
  state.density = UINT16(density < 1 ? 1 : density > 65535 ? 65535 : density);
  if (!EncodeJpegC(&state)) throw CFileException(CFileException::genericException);
  std::vector<BYTE> out(state.buffer, state.buffer + state.size);
  std::free(state.buffer);
  return out;
}

std::string MimeToAscii(std::u16string_view mime) {
  std::string out;
  out.reserve(mime.size());
  for (char16_t ch : mime) out += ch < 0x80 ? char(ch) : '?';
  return out;
}

}  // namespace

Image Image::LoadFromMemory(std::span<const BYTE> bytes) {
  if (StartsWith(bytes, {'B', 'M'})) return LoadBmp(bytes);
  if (StartsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return LoadPng(bytes);
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return LoadJpeg(bytes);
  if (StartsWith(bytes, {'G', 'I', 'F', '8'})) return LoadGif(bytes);
  if (StartsWith(bytes, {'I', 'I', 42, 0}) || StartsWith(bytes, {'M', 'M', 0, 42}) ||
      StartsWith(bytes, {'I', 'I', 43, 0}) || StartsWith(bytes, {'M', 'M', 0, 43}))
    return LoadTiff(bytes);
  ThrowCorrupt();
}

Image Image::Load(const CString& path) {
  CFile file(path, CFile::modeRead | CFile::typeBinary);
  const ULONGLONG length = file.GetLength();
  if (length > kMaxDibPixels * 4) throw CFileException(CFileException::invalidFile, -1, path);
  std::vector<BYTE> bytes(static_cast<std::size_t>(length));
  if (file.Read(bytes.data(), UINT(bytes.size())) != bytes.size())
    throw CFileException(CFileException::endOfFile, -1, path);
  try {
    return LoadFromMemory(bytes);
  } catch (CFileException& e) {
    e.m_strFileName = path;
    throw;
  }
}

std::vector<BYTE> Image::Encode(const Surface& surface, std::string_view mime, double dpi, int jpegQuality) {
  if (surface.IsEmpty()) throw CInvalidArgException();
  if (!(dpi > 0) || dpi > 1e6) dpi = 96.0;
  if (mime == "image/bmp") return EncodeBmp(surface, dpi);
  if (mime == "image/png") return EncodePng(surface, dpi);
  if (mime == "image/jpeg") return EncodeJpeg(surface, dpi, jpegQuality);
  throw CNotSupportedException();
}

void Image::Save(const CString& path, const Surface& surface, std::string_view mime, double dpi, int jpegQuality) {
  // Encode first so a failure leaves any existing file untouched.
  const std::vector<BYTE> bytes = Encode(surface, mime, dpi, jpegQuality);
  CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
  file.Write(bytes.data(), UINT(bytes.size()));
  file.Close();
}

void Image::Save(const CString& path, const Surface& surface, std::u16string_view mime, double dpi,
                 int jpegQuality) {
  Save(path, surface, std::string_view(MimeToAscii(mime)), dpi, jpegQuality);
}

}  // namespace plat
