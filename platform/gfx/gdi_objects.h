// Pens, brushes, fonts, bitmaps and palettes as values: creating one needs no display, so global objects built at
// static initialisation are safe. Each object wraps a shared handle; a DC that selects the object keeps the
// handle alive, so deleting (or destroying) a selected object leaves the DC drawing with it, as GDI refused to
// delete selected objects.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/gfx/gdi_constants.h"
#include "platform/gfx/logfont.h"
#include "platform/gfx/surface.h"

class CGdiObject;
class CDC;

using ULONG_PTR = std::uintptr_t;

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};

struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];  // palNumEntries entries in memory
};

namespace plat {

// The shared state behind a GDI object.
struct GdiHandle {
  explicit GdiHandle(DWORD objectType) : type(objectType) {}
  virtual ~GdiHandle() = default;
  const DWORD type;  // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_PAL
  // The object wrapping this handle; null once it let the handle go (deleted, destroyed or re-created).
  CGdiObject* owner = nullptr;
  bool stock = false;
};

struct PenHandle final : GdiHandle {
  static constexpr DWORD kType = OBJ_PEN;
  PenHandle() : GdiHandle(kType) {}
  UINT style = PS_SOLID;  // style, end cap, join and type bits
  int width = 0;          // logical units; 0 is always one pixel
  COLORREF color = 0;
  bool extended = false;  // made by the ExtCreatePen form: caps and joins come from `style`
  bool dcPen = false;     // DC_PEN: the colour is the DC's pen colour
  std::vector<DWORD> userStyle;  // PS_USERSTYLE run lengths
};

struct BrushHandle final : GdiHandle {
  static constexpr DWORD kType = OBJ_BRUSH;
  BrushHandle() : GdiHandle(kType) {}
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int hatch = 0;
  bool dcBrush = false;  // DC_BRUSH: the colour is the DC's brush colour
  // BS_PATTERN: a copy of the bitmap taken when the brush was made. A monochrome pattern paints its black pixels
  // in the DC's text colour and its white ones in the background colour.
  std::shared_ptr<const Surface> pattern;
  bool monoPattern = false;
};

struct FontHandle final : GdiHandle {
  static constexpr DWORD kType = OBJ_FONT;
  FontHandle() : GdiHandle(kType) {}
  LOGFONTW lf{};
};

struct BitmapHandle final : GdiHandle {
  static constexpr DWORD kType = OBJ_BITMAP;
  BitmapHandle() : GdiHandle(kType) {}
  Surface surface;
  int bitsPixel = 32;  // 1 for monochrome bitmaps (pixels then only 0x000000 or 0xFFFFFF)
};

struct PaletteHandle final : GdiHandle {
  static constexpr DWORD kType = OBJ_PAL;
  PaletteHandle() : GdiHandle(kType) {}
  std::vector<PALETTEENTRY> entries;
};
}  // namespace plat

using HGDIOBJ = plat::GdiHandle*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HPALETTE = HGDIOBJ;

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;  // only x is used
  COLORREF lopnColor;
};

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;  // hatch index, or (BS_PATTERN) a CBitmap*
};

// Bitmap dimensions as GetObject reports them; bmBits is always null (the pixels are not addressable this way).
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  // Null until created, and again after DeleteObject.
  HGDIOBJ GetSafeHandle() const { return m_handle.get(); }
  operator HGDIOBJ() const { return m_handle.get(); }
  // Lets the handle go (a DC that still has it selected keeps drawing with it). FALSE when there was none.
  BOOL DeleteObject();
  // The LOGPEN, LOGBRUSH, LOGFONTW, BITMAP or entry count (WORD) of the object; with a null buffer the size
  // needed. 0 when there is no object or the buffer is too small.
  int GetObject(int count, void* buffer) const;
  UINT GetObjectType() const { return m_handle ? UINT(m_handle->type) : 0; }
  // Makes this object share a stock object (WHITE_BRUSH ... DC_PEN); FALSE for an unknown index.
  BOOL CreateStockObject(int index);
  BOOL UnrealizeObject() { return m_handle != nullptr; }

  const std::shared_ptr<plat::GdiHandle>& Handle() const { return m_handle; }

 protected:
  // Takes `handle` as this object's own, letting any previous one go.
  void SetHandle(std::shared_ptr<plat::GdiHandle> handle);
  template <class H>
  H* As() const {
    return m_handle && m_handle->type == H::kType ? static_cast<H*>(m_handle.get()) : nullptr;
  }

 private:
  friend class CDC;
  std::shared_ptr<plat::GdiHandle> m_handle;
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  // Throw CInvalidArgException when the pen cannot be made.
  CPen(int style, int width, COLORREF color);
  // A plain integer colour (0 for black) is a colour, not a null LOGBRUSH pointer.
  CPen(int style, int width, int color) : CPen(style, width, COLORREF(color)) {}
  CPen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);

  // PS_SOLID ... PS_INSIDEFRAME; FALSE for an unknown style or a negative width.
  BOOL CreatePen(int style, int width, COLORREF color);
  BOOL CreatePen(int style, int width, int color) { return CreatePen(style, width, COLORREF(color)); }
  // The extended form: cosmetic or geometric type, end cap and join bits, PS_USERSTYLE runs. Solid and null
  // brushes are honoured; hatched and pattern brushes stroke in their colour.
  BOOL CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);
  BOOL CreatePenIndirect(const LOGPEN* logPen);
  int GetLogPen(LOGPEN* logPen) const;

  const plat::PenHandle* Data() const { return As<plat::PenHandle>(); }
};

class CBitmap;

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color);
  CBrush(int hatchIndex, COLORREF color);
  explicit CBrush(CBitmap* pattern);

  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int hatchIndex, COLORREF color);
  // Copies the bitmap's pixels now; FALSE for a bitmap that is not created.
  BOOL CreatePatternBrush(CBitmap* bitmap);
  BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
  int GetLogBrush(LOGBRUSH* logBrush) const;

  const plat::BrushHandle* Data() const { return As<plat::BrushHandle>(); }
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONTW* lf);
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, const char16_t* faceName);
  // Height in tenths of a point, turned into an em height for the DC's resolution and mapping (the screen's 96 dpi
  // without a DC).
  BOOL CreatePointFont(int pointSizeTenths, const char16_t* faceName, CDC* dc = nullptr);
  // As CreatePointFont with lfHeight in tenths of a point.
  BOOL CreatePointFontIndirect(const LOGFONTW* lf, CDC* dc = nullptr);
  int GetLogFont(LOGFONTW* lf) const;

  const plat::FontHandle* Data() const { return As<plat::FontHandle>(); }
};

class CBitmap : public CGdiObject {
 public:
  // Planes must be 1; 1, 24 and 32 bits per pixel are supported. `bits` holds rows top-down, each padded to an
  // even number of bytes (null: all black).
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  BOOL CreateBitmapIndirect(const BITMAP* bitmap);
  // A bitmap in the DC's format: 32 bits, or monochrome when the DC is a memory DC still holding its initial
  // one-pixel monochrome bitmap (as GDI did). Contents black.
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  BOOL CreateDiscardableBitmap(CDC* dc, int width, int height) { return CreateCompatibleBitmap(dc, width, height); }
  // A 32-bit bitmap holding these pixels.
  BOOL CreateFromSurface(plat::Surface pixels);

  int GetBitmap(BITMAP* bitmap) const;
  // Pixels in the bitmap's own layout (rows top-down, padded to even byte counts; 32 bpp as B, G, R, 0).
  // Answer the bytes copied.
  DWORD SetBitmapBits(DWORD count, const void* bits);
  DWORD GetBitmapBits(DWORD count, void* bits) const;

  plat::Surface* GetSurface();
  const plat::Surface* GetSurface() const;
  const plat::BitmapHandle* Data() const { return As<plat::BitmapHandle>(); }
};

class CPalette : public CGdiObject {
 public:
  BOOL CreatePalette(const LOGPALETTE* logPalette);
  // The 256-colour halftone palette (a 6x6x6 cube and greys).
  BOOL CreateHalftonePalette(CDC* dc);
  int GetEntryCount() const;
  UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;
  UINT SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries);
  BOOL ResizePalette(UINT entries);
  UINT GetNearestPaletteIndex(COLORREF color) const;

  const plat::PaletteHandle* Data() const { return As<plat::PaletteHandle>(); }
};

namespace plat {

// The one-pixel monochrome bitmap every memory DC starts with, kept with the stock objects.
constexpr int kDefaultBitmapStock = 21;

// The shared handle of a stock object; null for an unknown index.
std::shared_ptr<GdiHandle> StockHandle(int index);
// The process-wide object wrapping a stock handle (what GetStockObject-style calls hand out).
CGdiObject* StockObject(int index);
// The LOGFONT of the stock fonts (DEFAULT_GUI_FONT and friends).
LOGFONTW StockFont(int index);

// Bytes per row of a device-dependent bitmap's own layout (rows padded to 16 bits).
int BitmapWidthBytes(int width, int bitsPixel);

}  // namespace plat
