// CDC: blits between DCs and from DIBs.
#include <cstring>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/rop.h"

namespace {

bool SourceIsMono(const CDC* src) {
  const CBitmap* bm = src ? src->GetCurrentBitmap() : nullptr;
  return bm && bm->Data() && bm->Data()->bitsPixel == 1;
}

}  // namespace

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop) {
  return StretchBlt(x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight,
                     DWORD rop) {
  if (!m_backend) return FALSE;
  const bool useSource = plat::raster::Rop3UsesSource(plat::raster::Rop3Table(rop));
  if (useSource && (!src || !src->m_backend)) return FALSE;
  if (Wants()) {
    const POINT pts[2] = {{x, y}, {x + width, y + height}};
    Note(width == srcWidth && height == srcHeight ? "BitBlt" : "StretchBlt", pts, 2,
         {rop, xSrc, ySrc, srcWidth, srcHeight});
  }
  plat::BlitCall call;
  const POINT d0 = ToDevice(POINT{x, y}), d1 = ToDevice(POINT{x + width, y + height});
  call.dx = d0.x;
  call.dy = d0.y;
  call.dw = d1.x - d0.x;
  call.dh = d1.y - d0.y;
  call.rop = rop;
  call.stretchMode = m_state.stretchMode;
  if (useSource) {
    const POINT s0 = src->ToDevice(POINT{xSrc, ySrc}), s1 = src->ToDevice(POINT{xSrc + srcWidth, ySrc + srcHeight});
    call.sx = s0.x;
    call.sy = s0.y;
    call.sw = s1.x - s0.x;
    call.sh = s1.y - s0.y;
    call.source = src->GetSurface();
    call.sourceMono = SourceIsMono(src);
    call.sourceBkColor = src->GetBkColor();
  }
  m_backend->Blit(m_state, call);
  return TRUE;
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                         int srcHeight, UINT transparent) {
  if (!m_backend || !src || !src->m_backend || width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return FALSE;
  if (Wants()) {
    const POINT pts[2] = {{x, y}, {x + width, y + height}};
    Note("TransparentBlt", pts, 2, {transparent, xSrc, ySrc, srcWidth, srcHeight});
  }
  plat::BlitCall call;
  const POINT d0 = ToDevice(POINT{x, y}), d1 = ToDevice(POINT{x + width, y + height});
  const POINT s0 = src->ToDevice(POINT{xSrc, ySrc}), s1 = src->ToDevice(POINT{xSrc + srcWidth, ySrc + srcHeight});
  call.dx = d0.x;
  call.dy = d0.y;
  call.dw = d1.x - d0.x;
  call.dh = d1.y - d0.y;
  call.sx = s0.x;
  call.sy = s0.y;
  call.sw = s1.x - s0.x;
  call.sh = s1.y - s0.y;
  call.source = src->GetSurface();
  call.sourceMono = SourceIsMono(src);
  call.sourceBkColor = src->GetBkColor();
  call.rop = SRCCOPY;
  call.transparent = true;
  call.transparentColor = transparent & 0x00FFFFFF;
  call.stretchMode = COLORONCOLOR;
  m_backend->Blit(m_state, call);
  return TRUE;
}

int CDC::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                       int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  if (!m_backend || !info || usage != DIB_RGB_COLORS) return 0;
  const bool useSource = plat::raster::Rop3UsesSource(plat::raster::Rop3Table(rop));
  if (useSource && !bits) return 0;
  plat::Surface pixels;
  try {
    if (useSource) pixels = plat::Dib::FromInfoAndBits(*info, bits).ToSurface();
  } catch (const CException&) {
    return 0;
  }
  const int rows = std::abs(info->bmiHeader.biHeight);
  if (Wants()) {
    const POINT pts[2] = {{xDest, yDest}, {xDest + destWidth, yDest + destHeight}};
    Note("StretchDIBits", pts, 2,
         {rop, xSrc, ySrc, srcWidth, srcHeight, info->bmiHeader.biWidth, info->bmiHeader.biHeight});
  }
  plat::BlitCall call;
  const POINT d0 = ToDevice(POINT{xDest, yDest}), d1 = ToDevice(POINT{xDest + destWidth, yDest + destHeight});
  call.dx = d0.x;
  call.dy = d0.y;
  call.dw = d1.x - d0.x;
  call.dh = d1.y - d0.y;
  // Bottom-up DIBs count source rows from the bottom.
  const bool bottomUp = info->bmiHeader.biHeight > 0;
  call.sx = xSrc;
  call.sy = bottomUp ? rows - ySrc - srcHeight : ySrc;
  call.sw = srcWidth;
  call.sh = srcHeight;
  if (bottomUp && srcHeight < 0) call.sy = rows - ySrc;
  call.source = useSource ? &pixels : nullptr;
  call.rop = rop;
  call.stretchMode = m_state.stretchMode;
  m_backend->Blit(m_state, call);
  return rows;
}

int CDC::SetDIBitsToDevice(int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                           UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
  if (!m_backend || !info || !bits || usage != DIB_RGB_COLORS || scanLines == 0) return 0;
  // A header for just the rows given: same format, `scanLines` rows.
  const BITMAPINFOHEADER& h = info->bmiHeader;
  std::size_t colors = h.biClrUsed ? h.biClrUsed : (h.biBitCount <= 8 ? (std::size_t(1) << h.biBitCount) : 0);
  if (h.biCompression == BI_BITFIELDS && h.biSize == 40) colors += 3;
  std::vector<std::uint32_t> buf((h.biSize + colors * 4 + 3) / 4 + 1, 0);
  std::memcpy(buf.data(), info, h.biSize + colors * 4);
  auto* part = reinterpret_cast<BITMAPINFO*>(buf.data());
  const bool bottomUp = h.biHeight > 0;
  part->bmiHeader.biHeight = bottomUp ? LONG(scanLines) : -LONG(scanLines);
  part->bmiHeader.biSizeImage = 0;
  plat::Surface pixels;
  try {
    pixels = plat::Dib::FromInfoAndBits(*part, bits).ToSurface();
  } catch (const CException&) {
    return 0;
  }
  if (Wants()) {
    const POINT pts[2] = {{xDest, yDest}, {xDest + int(width), yDest + int(height)}};
    Note("SetDIBitsToDevice", pts, 2, {xSrc, ySrc, startScan, scanLines});
  }
  plat::BlitCall call;
  const POINT d0 = ToDevice(POINT{xDest, yDest});
  call.dx = d0.x;
  call.dy = d0.y;
  call.dw = int(width);
  call.dh = int(height);
  call.sx = xSrc;
  // Surface row r holds DIB row (startScan + scanLines - 1 - r) counted from the bottom.
  call.sy = bottomUp ? int(startScan + scanLines) - ySrc - int(height) : ySrc - int(startScan);
  call.sw = int(width);
  call.sh = int(height);
  call.source = &pixels;
  call.rop = SRCCOPY;
  call.stretchMode = COLORONCOLOR;
  m_backend->Blit(m_state, call);
  return int(scanLines);
}

int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  return hdc ? hdc->StretchDIBits(xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, bits, info,
                                  usage, rop)
             : 0;
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                      UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
  return hdc ? hdc->SetDIBitsToDevice(xDest, yDest, width, height, xSrc, ySrc, startScan, scanLines, bits, info, usage)
             : 0;
}
