// The raster operations as truth tables on 24-bit pixels. A ROP2 code R (1..16) has the table R-1 indexed by
// 2*P + D; a ROP3 code has its table in bits 16..23, indexed by 4*P + 2*S + D. Evaluating the table bitwise is
// exact for every code, so any operation that is its own inverse undoes itself pixel for pixel.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

namespace plat::raster {

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

template <int Table>
constexpr std::uint32_t Rop2Eval(std::uint32_t p, std::uint32_t d) {
  std::uint32_t r = 0;
  if constexpr ((Table & 1) != 0) r |= ~p & ~d;
  if constexpr ((Table & 2) != 0) r |= ~p & d;
  if constexpr ((Table & 4) != 0) r |= p & ~d;
  if constexpr ((Table & 8) != 0) r |= p & d;
  return r & kRgbMask;
}

// Runtime form for single pixels (SetPixel and the like).
inline std::uint32_t Rop2Pixel(int rop2, std::uint32_t p, std::uint32_t d) {
  const int t = (rop2 - 1) & 15;
  std::uint32_t r = 0;
  if (t & 1) r |= ~p & ~d;
  if (t & 2) r |= ~p & d;
  if (t & 4) r |= p & ~d;
  if (t & 8) r |= p & d;
  return r & kRgbMask;
}

inline std::uint32_t Rop3Pixel(std::uint8_t table, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  std::uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((table >> i) & 1)) continue;
    const std::uint32_t pp = (i & 4) ? p : ~p;
    const std::uint32_t ss = (i & 2) ? s : ~s;
    const std::uint32_t dd = (i & 1) ? d : ~d;
    r |= pp & ss & dd;
  }
  return r & kRgbMask;
}

constexpr std::uint8_t Rop3Table(DWORD rop) { return std::uint8_t((rop >> 16) & 0xFF); }
// Whether the table reads the source, the pattern or the destination at all.
constexpr bool Rop3UsesSource(std::uint8_t t) { return ((t >> 2) & 0x33) != (t & 0x33); }
constexpr bool Rop3UsesPattern(std::uint8_t t) { return ((t >> 4) & 0x0F) != (t & 0x0F); }
constexpr bool Rop3UsesDest(std::uint8_t t) { return ((t >> 1) & 0x55) != (t & 0x55); }

// Applies ROP2 `rop2` with the constant pen pixel `p` to `n` pixels.
void Rop2Run(int rop2, std::uint32_t* dst, int n, std::uint32_t p);
// Applies ROP2 with per-pixel pen pixels (patterns).
void Rop2RunVarying(int rop2, std::uint32_t* dst, int n, const std::uint32_t* p);

}  // namespace plat::raster
