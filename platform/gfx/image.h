// Image files as the GDI+ image class served them: BMP, PNG, JPEG, GIF (first frame) and TIFF read by content
// (never by extension) into a Surface with the file's resolution, and written with the "image/bmp", "image/png"
// and "image/jpeg" encoders.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"
#include "platform/gfx/surface.h"

namespace plat {

enum class ImageFormat { Bmp, Png, Jpeg, Gif, Tiff };

struct Image {
  ImageFormat format = ImageFormat::Bmp;
  Surface pixels;
  // One byte per pixel, rows top-down like `pixels`; empty unless the file had an alpha channel (PNG, TIFF) or
  // transparent pixels (GIF). The colours in `pixels` are not premultiplied.
  std::vector<BYTE> alpha;
  // Dots per inch as the file states them (PNG pHYs, JPEG JFIF density, BMP pels per metre, TIFF resolution
  // tags); 96 when absent (and for GIF, which has none).
  double dpiX = 96.0;
  double dpiY = 96.0;

  bool HasAlpha() const { return !alpha.empty(); }

  // CFileException: I/O errors (with the path), an unknown or corrupt format (invalidFile).
  static Image Load(const CString& path);
  static Image LoadFromMemory(std::span<const BYTE> bytes);

  // `mime` is "image/bmp" (24 bits), "image/png" (RGB, no alpha) or "image/jpeg" (`jpegQuality` 0..100);
  // anything else gives CNotSupportedException; an empty surface gives CInvalidArgException. The resolution is
  // written into the file.
  static void Save(const CString& path, const Surface& surface, std::u16string_view mime, double dpi = 96.0,
                   int jpegQuality = 90);
  static void Save(const CString& path, const Surface& surface, std::string_view mime, double dpi = 96.0,
                   int jpegQuality = 90);
  static std::vector<BYTE> Encode(const Surface& surface, std::string_view mime, double dpi = 96.0,
                                  int jpegQuality = 90);
};

}  // namespace plat
