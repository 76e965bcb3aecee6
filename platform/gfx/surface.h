// A 32-bit raster image in BGRX byte order (the order of 32-bpp DIBs and of cairo's RGB24), rows top-down.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, std::uint32_t fill = 0) { Reset(width, height, fill); }

  void Reset(int width, int height, std::uint32_t fill = 0) {
    m_width = width > 0 ? width : 0;
    m_height = height > 0 ? height : 0;
    m_pixels.assign(std::size_t(m_width) * std::size_t(m_height), fill);
  }

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsEmpty() const { return m_width == 0 || m_height == 0; }
  int StrideBytes() const { return m_width * 4; }

  // Pixels as 0x00RRGGBB words (bytes B, G, R, X in memory on little-endian machines).
  std::uint32_t* Row(int y) { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
  const std::uint32_t* Row(int y) const { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
  std::uint32_t* Data() { return m_pixels.data(); }
  const std::uint32_t* Data() const { return m_pixels.data(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint32_t> m_pixels;
};

// A COLORREF (0x00BBGGRR) as a surface pixel (0x00RRGGBB) and back.
constexpr std::uint32_t ColorToPixel(std::uint32_t colorref) {
  return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}
constexpr std::uint32_t PixelToColor(std::uint32_t pixel) {
  return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

}  // namespace plat
