#include "platform/gfx/gdi_objects.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/base/exceptions.h"
#include "platform/gfx/dc.h"

namespace {

void CopyFace(char16_t (&dst)[LF_FACESIZE], const char16_t* face) {
  std::fill(std::begin(dst), std::end(dst), u'\0');
  if (!face) return;
  for (int i = 0; i < LF_FACESIZE - 1 && face[i]; ++i) dst[i] = face[i];
}

bool ValidPenStyle(UINT style) {
  return (style & PS_STYLE_MASK) <= PS_ALTERNATE;
}

// Multiplies and divides with rounding half away from zero, as the system's MulDiv did.
int MulDivRound(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t num = std::int64_t(a) * b;
  const std::int64_t half = std::llabs(c) / 2;
  const std::int64_t q = (num >= 0) == (c > 0) ? (std::llabs(num) + half) / std::llabs(c)
                                                 : -((std::llabs(num) + half) / std::llabs(c));
  return int(q);
}

}  // namespace

// ---- CGdiObject ----

CGdiObject::~CGdiObject() {
  if (m_handle && m_handle->owner == this) m_handle->owner = nullptr;
}

void CGdiObject::SetHandle(std::shared_ptr<plat::GdiHandle> handle) {
  if (m_handle && m_handle->owner == this) m_handle->owner = nullptr;
  m_handle = std::move(handle);
  // Stock handles keep their process-wide wrapper as owner.
  if (m_handle && !m_handle->stock) m_handle->owner = this;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_handle) return FALSE;
  SetHandle(nullptr);
  return TRUE;
}

BOOL CGdiObject::CreateStockObject(int index) {
  auto h = plat::StockHandle(index);
  if (!h) return FALSE;
  SetHandle(std::move(h));
  return TRUE;
}

int CGdiObject::GetObject(int count, void* buffer) const {
  if (!m_handle) return 0;
  auto give = [&](const void* src, int size) {
    if (!buffer) return size;
    if (count < size) return 0;
    std::memcpy(buffer, src, std::size_t(size));
    return size;
  };
  switch (m_handle->type) {
    case OBJ_PEN: {
      LOGPEN lp{};
      static_cast<const CPen*>(this)->GetLogPen(&lp);
      return give(&lp, int(sizeof lp));
    }
    case OBJ_BRUSH: {
      LOGBRUSH lb{};
      static_cast<const CBrush*>(this)->GetLogBrush(&lb);
      return give(&lb, int(sizeof lb));
    }
    case OBJ_FONT: {
      const auto* f = static_cast<const plat::FontHandle*>(m_handle.get());
      return give(&f->lf, int(sizeof f->lf));
    }
    case OBJ_BITMAP: {
      BITMAP bm{};
      static_cast<const CBitmap*>(this)->GetBitmap(&bm);
      return give(&bm, int(sizeof bm));
    }
    case OBJ_PAL: {
      const WORD n = WORD(static_cast<const plat::PaletteHandle*>(m_handle.get())->entries.size());
      return give(&n, int(sizeof n));
    }
  }
  return 0;
}

// ---- CPen ----

CPen::CPen(int style, int width, COLORREF color) {
  if (!CreatePen(style, width, color)) throw CInvalidArgException();
}

CPen::CPen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles) {
  if (!CreatePen(style, width, brush, styleCount, styles)) throw CInvalidArgException();
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  const UINT st = UINT(style);
  if ((st & 0xF0) != 0 || (st & PS_STYLE_MASK) > PS_INSIDEFRAME || width < 0) return FALSE;
  auto h = std::make_shared<plat::PenHandle>();
  h->style = st & PS_STYLE_MASK;
  h->width = width;
  h->color = color & 0x00FFFFFF;
  SetHandle(std::move(h));
  return TRUE;
}

BOOL CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles) {
  const UINT st = UINT(style);
  if (!brush || !ValidPenStyle(st) || width < 0) return FALSE;
  const bool geometric = (st & PS_TYPE_MASK) == PS_GEOMETRIC;
  if (!geometric && width != 1) return FALSE;  // cosmetic pens are one pixel
  if ((st & PS_STYLE_MASK) == PS_USERSTYLE) {
    if (styleCount <= 0 || styleCount > 16 || !styles) return FALSE;
  } else if (styleCount != 0 || styles) {
    return FALSE;
  }
  auto h = std::make_shared<plat::PenHandle>();
  h->style = st;
  h->width = geometric ? width : 0;
  h->color = brush->lbColor & 0x00FFFFFF;
  h->extended = true;
  if (brush->lbStyle == BS_NULL) h->style = (st & ~PS_STYLE_MASK) | PS_NULL;
  if ((st & PS_STYLE_MASK) == PS_USERSTYLE) h->userStyle.assign(styles, styles + styleCount);
  SetHandle(std::move(h));
  return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen) {
  if (!logPen) return FALSE;
  return CreatePen(int(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

int CPen::GetLogPen(LOGPEN* logPen) const {
  const auto* d = Data();
  if (!d || !logPen) return 0;
  logPen->lopnStyle = d->style;
  logPen->lopnWidth = POINT{d->width, 0};
  logPen->lopnColor = d->color;
  return int(sizeof(LOGPEN));
}

// ---- CBrush ----

CBrush::CBrush(COLORREF color) {
  CreateSolidBrush(color);
}

CBrush::CBrush(int hatchIndex, COLORREF color) {
  if (!CreateHatchBrush(hatchIndex, color)) throw CInvalidArgException();
}

CBrush::CBrush(CBitmap* pattern) {
  if (!CreatePatternBrush(pattern)) throw CInvalidArgException();
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  auto h = std::make_shared<plat::BrushHandle>();
  h->style = BS_SOLID;
  h->color = color & 0x00FFFFFF;
  SetHandle(std::move(h));
  return TRUE;
}

BOOL CBrush::CreateHatchBrush(int hatchIndex, COLORREF color) {
  if (hatchIndex < HS_HORIZONTAL || hatchIndex > HS_DIAGCROSS) return FALSE;
  auto h = std::make_shared<plat::BrushHandle>();
  h->style = BS_HATCHED;
  h->color = color & 0x00FFFFFF;
  h->hatch = hatchIndex;
  SetHandle(std::move(h));
  return TRUE;
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  const plat::BitmapHandle* b = bitmap ? bitmap->Data() : nullptr;
  if (!b || b->surface.IsEmpty()) return FALSE;
  auto h = std::make_shared<plat::BrushHandle>();
  h->style = BS_PATTERN;
  h->pattern = std::make_shared<const plat::Surface>(b->surface);
  h->monoPattern = b->bitsPixel == 1;
  SetHandle(std::move(h));
  return TRUE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return FALSE;
  switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    case BS_HATCHED: return CreateHatchBrush(int(lb->lbHatch), lb->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8: return CreatePatternBrush(reinterpret_cast<CBitmap*>(lb->lbHatch));
    case BS_NULL: {
      auto h = std::make_shared<plat::BrushHandle>();
      h->style = BS_NULL;
      SetHandle(std::move(h));
      return TRUE;
    }
  }
  return FALSE;
}

int CBrush::GetLogBrush(LOGBRUSH* lb) const {
  const auto* d = Data();
  if (!d || !lb) return 0;
  lb->lbStyle = d->style;
  lb->lbColor = d->color;
  lb->lbHatch = d->style == BS_HATCHED ? ULONG_PTR(d->hatch) : 0;
  return int(sizeof(LOGBRUSH));
}

// ---- CFont ----

BOOL CFont::CreateFontIndirect(const LOGFONTW* lf) {
  if (!lf) return FALSE;
  auto h = std::make_shared<plat::FontHandle>();
  h->lf = *lf;
  h->lf.lfFaceName[LF_FACESIZE - 1] = u'\0';
  SetHandle(std::move(h));
  return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char16_t* faceName) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitchAndFamily;
  CopyFace(lf.lfFaceName, faceName);
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char16_t* faceName, CDC* dc) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfHeight = pointSizeTenths;
  CopyFace(lf.lfFaceName, faceName);
  return CreatePointFontIndirect(&lf, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* lf, CDC* dc) {
  if (!lf) return FALSE;
  LOGFONTW copy = *lf;
  const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
  POINT pt{0, MulDivRound(dpi, lf->lfHeight, 720)};
  if (dc) {
    POINT org{0, 0};
    dc->DPtoLP(&pt);
    dc->DPtoLP(&org);
    pt.y -= org.y;
  }
  copy.lfHeight = -std::abs(pt.y);
  return CreateFontIndirect(&copy);
}

int CFont::GetLogFont(LOGFONTW* lf) const {
  const auto* d = Data();
  if (!d || !lf) return 0;
  *lf = d->lf;
  return int(sizeof(LOGFONTW));
}

// ---- CBitmap ----

namespace plat {

int BitmapWidthBytes(int width, int bitsPixel) { return ((width * bitsPixel + 15) / 16) * 2; }

}  // namespace plat

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0 || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32))
    return FALSE;
  if (std::int64_t(width) * height > (std::int64_t(1) << 28)) return FALSE;
  auto h = std::make_shared<plat::BitmapHandle>();
  h->surface.Reset(width, height, 0);
  h->bitsPixel = int(bitsPerPixel);
  SetHandle(std::move(h));
  if (bits) SetBitmapBits(DWORD(plat::BitmapWidthBytes(width, int(bitsPerPixel)) * height), bits);
  return TRUE;
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* bm) {
  if (!bm) return FALSE;
  return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  if (!dc || width < 0 || height < 0) return FALSE;
  int bpp = 32;
  const CBitmap* current = dc->GetCurrentBitmap();
  if (current && current->Handle() == plat::StockHandle(plat::kDefaultBitmapStock)) bpp = 1;
  return CreateBitmap(width, height, 1, UINT(bpp), nullptr);
}

BOOL CBitmap::CreateFromSurface(plat::Surface pixels) {
  auto h = std::make_shared<plat::BitmapHandle>();
  h->surface = std::move(pixels);
  h->bitsPixel = 32;
  SetHandle(std::move(h));
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* bm) const {
  const auto* d = Data();
  if (!d || !bm) return 0;
  bm->bmType = 0;
  bm->bmWidth = d->surface.Width();
  bm->bmHeight = d->surface.Height();
  bm->bmWidthBytes = plat::BitmapWidthBytes(d->surface.Width(), d->bitsPixel);
  bm->bmPlanes = 1;
  bm->bmBitsPixel = WORD(d->bitsPixel);
  bm->bmBits = nullptr;
  return int(sizeof(BITMAP));
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits) {
  auto* d = const_cast<plat::BitmapHandle*>(Data());
  if (!d || !bits) return 0;
  plat::Surface& s = d->surface;
  const int stride = plat::BitmapWidthBytes(s.Width(), d->bitsPixel);
  const BYTE* src = static_cast<const BYTE*>(bits);
  DWORD used = 0;
  for (int y = 0; y < s.Height(); ++y) {
    if (std::uint64_t(y + 1) * std::uint64_t(stride) > count) break;
    const BYTE* row = src + std::size_t(y) * std::size_t(stride);
    std::uint32_t* out = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      switch (d->bitsPixel) {
        case 1: out[x] = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 0xFFFFFF : 0; break;
        case 24: out[x] = std::uint32_t(row[3 * x]) | std::uint32_t(row[3 * x + 1]) << 8 | std::uint32_t(row[3 * x + 2]) << 16; break;
        default: out[x] = (std::uint32_t(row[4 * x]) | std::uint32_t(row[4 * x + 1]) << 8 | std::uint32_t(row[4 * x + 2]) << 16); break;
      }
    }
    used += DWORD(stride);
  }
  return used;
}

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const {
  const auto* d = Data();
  if (!d || !bits) return 0;
  const plat::Surface& s = d->surface;
  const int stride = plat::BitmapWidthBytes(s.Width(), d->bitsPixel);
  BYTE* dst = static_cast<BYTE*>(bits);
  DWORD used = 0;
  for (int y = 0; y < s.Height(); ++y) {
    if (std::uint64_t(y + 1) * std::uint64_t(stride) > count) break;
    BYTE* row = dst + std::size_t(y) * std::size_t(stride);
    std::memset(row, 0, std::size_t(stride));
    const std::uint32_t* in = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      const std::uint32_t p = in[x];
      switch (d->bitsPixel) {
        case 1:
          if (p & 0xFFFFFF) row[x >> 3] |= BYTE(0x80 >> (x & 7));
          break;
        case 24:
          row[3 * x] = BYTE(p);
          row[3 * x + 1] = BYTE(p >> 8);
          row[3 * x + 2] = BYTE(p >> 16);
          break;
        default:
          row[4 * x] = BYTE(p);
          row[4 * x + 1] = BYTE(p >> 8);
          row[4 * x + 2] = BYTE(p >> 16);
          row[4 * x + 3] = 0;
          break;
      }
    }
    used += DWORD(stride);
  }
  return used;
}

plat::Surface* CBitmap::GetSurface() {
  auto* d = const_cast<plat::BitmapHandle*>(Data());
  return d ? &d->surface : nullptr;
}

const plat::Surface* CBitmap::GetSurface() const {
  const auto* d = Data();
  return d ? &d->surface : nullptr;
}

// ---- CPalette ----

BOOL CPalette::CreatePalette(const LOGPALETTE* lp) {
  if (!lp || lp->palNumEntries == 0) return FALSE;
  auto h = std::make_shared<plat::PaletteHandle>();
  h->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
  SetHandle(std::move(h));
  return TRUE;
}

BOOL CPalette::CreateHalftonePalette(CDC*) {
  auto h = std::make_shared<plat::PaletteHandle>();
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) h->entries.push_back({BYTE(r * 51), BYTE(g * 51), BYTE(b * 51), 0});
  while (h->entries.size() < 256) {
    const BYTE v = BYTE((h->entries.size() - 216) * 255 / 39);
    h->entries.push_back({v, v, v, 0});
  }
  SetHandle(std::move(h));
  return TRUE;
}

int CPalette::GetEntryCount() const {
  const auto* d = Data();
  return d ? int(d->entries.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const {
  const auto* d = Data();
  if (!d || !entries || start >= d->entries.size()) return 0;
  const UINT n = std::min<UINT>(count, UINT(d->entries.size()) - start);
  std::copy_n(d->entries.begin() + start, n, entries);
  return n;
}

UINT CPalette::SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries) {
  auto* d = const_cast<plat::PaletteHandle*>(Data());
  if (!d || !entries || start >= d->entries.size() || d->stock) return 0;
  const UINT n = std::min<UINT>(count, UINT(d->entries.size()) - start);
  std::copy_n(entries, n, d->entries.begin() + start);
  return n;
}

BOOL CPalette::ResizePalette(UINT n) {
  auto* d = const_cast<plat::PaletteHandle*>(Data());
  if (!d || d->stock || n == 0 || n > 1024) return FALSE;
  d->entries.resize(n, PALETTEENTRY{0, 0, 0, 0});
  return TRUE;
}

UINT CPalette::GetNearestPaletteIndex(COLORREF c) const {
  const auto* d = Data();
  if (!d || d->entries.empty()) return CLR_INVALID;
  UINT best = 0;
  int bestDist = 1 << 30;
  for (UINT i = 0; i < d->entries.size(); ++i) {
    const PALETTEENTRY& e = d->entries[i];
    const int dr = e.peRed - GetRValue(c), dg = e.peGreen - GetGValue(c), db = e.peBlue - GetBValue(c);
    const int dist = dr * dr + dg * dg + db * db;
    if (dist < bestDist) {
      bestDist = dist;
      best = i;
    }
  }
  return best;
}

// ---- Stock objects ----

namespace plat {

LOGFONTW StockFont(int index) {
  LOGFONTW lf{};
  switch (index) {
    case DEFAULT_GUI_FONT:
      // The Chinese system's interface font: SimSun at 9 points (96 dpi).
      lf.lfHeight = -12;
      lf.lfWeight = FW_NORMAL;
      lf.lfCharSet = GB2312_CHARSET;
      CopyFace(lf.lfFaceName, u"宋体");
      break;
    case ANSI_VAR_FONT:
      lf.lfHeight = -11;
      lf.lfWeight = FW_NORMAL;
      CopyFace(lf.lfFaceName, u"MS Sans Serif");
      break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
      lf.lfHeight = -13;
      lf.lfWeight = FW_NORMAL;
      lf.lfPitchAndFamily = 1;  // FIXED_PITCH
      CopyFace(lf.lfFaceName, u"Courier New");
      break;
    default:  // SYSTEM_FONT, DEVICE_DEFAULT_FONT
      lf.lfHeight = 16;
      lf.lfWeight = FW_BOLD;
      lf.lfCharSet = GB2312_CHARSET;
      CopyFace(lf.lfFaceName, u"System");
      break;
  }
  return lf;
}

namespace {

constexpr int kStockCount = 22;

std::shared_ptr<GdiHandle> MakeStock(int index) {
  auto pen = [](int style, COLORREF c) {
    auto h = std::make_shared<PenHandle>();
    h->style = UINT(style);
    h->color = c;
    return std::shared_ptr<GdiHandle>(h);
  };
  auto brush = [](UINT style, COLORREF c) {
    auto h = std::make_shared<BrushHandle>();
    h->style = style;
    h->color = c;
    return std::shared_ptr<GdiHandle>(h);
  };
  auto font = [](int i) {
    auto h = std::make_shared<FontHandle>();
    h->lf = StockFont(i);
    return std::shared_ptr<GdiHandle>(h);
  };
  std::shared_ptr<GdiHandle> h;
  switch (index) {
    case WHITE_BRUSH: h = brush(BS_SOLID, RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: h = brush(BS_SOLID, RGB(192, 192, 192)); break;
    case GRAY_BRUSH: h = brush(BS_SOLID, RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: h = brush(BS_SOLID, RGB(64, 64, 64)); break;
    case BLACK_BRUSH: h = brush(BS_SOLID, RGB(0, 0, 0)); break;
    case NULL_BRUSH: h = brush(BS_NULL, 0); break;
    case WHITE_PEN: h = pen(PS_SOLID, RGB(255, 255, 255)); break;
    case BLACK_PEN: h = pen(PS_SOLID, RGB(0, 0, 0)); break;
    case NULL_PEN: h = pen(PS_NULL, 0); break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT: h = font(index); break;
    case DEFAULT_PALETTE: {
      auto p = std::make_shared<PaletteHandle>();
      // The twenty static colours.
      static constexpr std::array<std::uint32_t, 20> kColors{
          0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0,
          0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
      for (std::uint32_t c : kColors) p->entries.push_back({BYTE(c >> 16), BYTE(c >> 8), BYTE(c), 0});
      h = p;
      break;
    }
    case DC_BRUSH: {
      auto b = std::make_shared<BrushHandle>();
      b->color = RGB(255, 255, 255);
      b->dcBrush = true;
      h = b;
      break;
    }
    case DC_PEN: {
      auto p = std::make_shared<PenHandle>();
      p->dcPen = true;
      h = p;
      break;
    }
    case kDefaultBitmapStock: {
      auto b = std::make_shared<BitmapHandle>();
      b->surface.Reset(1, 1, 0);
      b->bitsPixel = 1;
      h = b;
      break;
    }
    default: return nullptr;
  }
  h->stock = true;
  return h;
}

struct StockTable {
  std::array<std::shared_ptr<GdiHandle>, kStockCount> handles;
  std::array<std::unique_ptr<CGdiObject>, kStockCount> objects;
};

StockTable& Stock() {
  static StockTable* table = [] {
    auto* t = new StockTable;  // never destroyed: global objects may still use stock handles at exit
    for (int i = 0; i < kStockCount; ++i) t->handles[std::size_t(i)] = MakeStock(i);
    return t;
  }();
  return *table;
}

}  // namespace

std::shared_ptr<GdiHandle> StockHandle(int index) {
  if (index < 0 || index >= kStockCount) return nullptr;
  return Stock().handles[std::size_t(index)];
}

CGdiObject* StockObject(int index) {
  if (index < 0 || index >= kStockCount) return nullptr;
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  StockTable& t = Stock();
  auto& obj = t.objects[std::size_t(index)];
  const auto& h = t.handles[std::size_t(index)];
  if (!h) return nullptr;
  if (!obj) {
    switch (h->type) {
      case OBJ_PEN: obj = std::make_unique<CPen>(); break;
      case OBJ_BRUSH: obj = std::make_unique<CBrush>(); break;
      case OBJ_FONT: obj = std::make_unique<CFont>(); break;
      case OBJ_BITMAP: obj = std::make_unique<CBitmap>(); break;
      default: obj = std::make_unique<CPalette>(); break;
    }
    obj->CreateStockObject(index);
    h->owner = obj.get();
  }
  return obj.get();
}

}  // namespace plat
