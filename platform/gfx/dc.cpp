// CDC: construction, object selection, saved states, settings, mapping, clipping and device capabilities.
#include "platform/gfx/dc.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/raster_dc.h"

namespace {

std::atomic<std::uint64_t> g_clipSerial{0};

int MulDivTrunc(int a, int b, int c) { return c == 0 ? 0 : int(std::int64_t(a) * b / c); }

int MulDivRound(int a, int b, int c) {
  if (c == 0) return 0;
  const double v = double(a) * double(b) / double(c);
  return int(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

}  // namespace

// ---- Construction ----

CDC::CDC() { ResetState(); }

CDC::CDC(std::unique_ptr<plat::DcBackend> backend) {
  ResetState();
  SetBackend(std::move(backend));
}

CDC::~CDC() = default;

void CDC::SetBackend(std::unique_ptr<plat::DcBackend> backend) {
  m_backend = std::move(backend);
  m_hDC = m_backend ? this : nullptr;
  ClipChanged();
}

void CDC::ResetState() {
  m_state = plat::DcState{};
  m_state.pen = plat::StockHandle(BLACK_PEN);
  m_state.brush = plat::StockHandle(WHITE_BRUSH);
  m_state.font = plat::StockHandle(SYSTEM_FONT);
  m_state.palette = plat::StockHandle(DEFAULT_PALETTE);
  m_state.clip.SetRectRgn(0, 0, 0, 0);
  ClipChanged();
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  const plat::DeviceInfo info = dc && dc->m_backend ? dc->m_backend->Device() : plat::DeviceInfo{};
  ResetState();
  m_saved.clear();
  SetBackend(plat::MakeMemoryBackend(info.dpiX, info.dpiY));
  m_state.bitmap = plat::StockHandle(plat::kDefaultBitmapStock);
  m_backend->BitmapSelected(std::static_pointer_cast<plat::BitmapHandle>(m_state.bitmap));
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (!m_backend) return FALSE;
  SetBackend(nullptr);
  ResetState();
  m_saved.clear();
  return TRUE;
}

plat::Surface* CDC::GetSurface() const { return m_backend ? m_backend->Target() : nullptr; }

// ---- Objects ----

CGdiObject* CDC::ObjectFor(const std::shared_ptr<plat::GdiHandle>& handle) const {
  if (!handle) return nullptr;
  if (handle->owner) return handle->owner;
  for (const auto& t : m_temps)
    if (t->m_handle == handle) return t.get();
  // Temporary objects nobody else refers to are dropped once there are many of them.
  if (m_temps.size() >= 64) {
    std::erase_if(m_temps, [](const std::unique_ptr<CGdiObject>& t) { return t->m_handle.use_count() == 1; });
  }
  std::unique_ptr<CGdiObject> temp;
  switch (handle->type) {
    case OBJ_PEN: temp = std::make_unique<CPen>(); break;
    case OBJ_BRUSH: temp = std::make_unique<CBrush>(); break;
    case OBJ_FONT: temp = std::make_unique<CFont>(); break;
    case OBJ_BITMAP: temp = std::make_unique<CBitmap>(); break;
    default: temp = std::make_unique<CPalette>(); break;
  }
  temp->SetHandle(handle);
  m_temps.push_back(std::move(temp));
  return m_temps.back().get();
}

template <class T>
T* CDC::Select(std::shared_ptr<plat::GdiHandle>& slot, T* object) {
  if (!object || !object->Handle()) return nullptr;
  CGdiObject* previous = ObjectFor(slot);
  slot = object->Handle();
  return static_cast<T*>(previous);
}

CPen* CDC::SelectObject(CPen* pen) { return Select(m_state.pen, pen); }
CBrush* CDC::SelectObject(CBrush* brush) { return Select(m_state.brush, brush); }
CFont* CDC::SelectObject(CFont* font) { return Select(m_state.font, font); }

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  if (!m_backend || !m_backend->IsMemory() || !bitmap || !bitmap->Handle()) return nullptr;
  CBitmap* previous = Select(m_state.bitmap, bitmap);
  m_backend->BitmapSelected(std::static_pointer_cast<plat::BitmapHandle>(m_state.bitmap));
  ClipChanged();
  return previous;
}

int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object || !object->Handle()) return nullptr;
  switch (object->Handle()->type) {
    case OBJ_PEN: return SelectObject(static_cast<CPen*>(object));
    case OBJ_BRUSH: return SelectObject(static_cast<CBrush*>(object));
    case OBJ_FONT: return SelectObject(static_cast<CFont*>(object));
    case OBJ_BITMAP: return SelectObject(static_cast<CBitmap*>(object));
    case OBJ_PAL: return SelectPalette(static_cast<CPalette*>(object), FALSE);
  }
  return nullptr;
}

CGdiObject* CDC::SelectStockObject(int index) {
  CGdiObject* stock = plat::StockObject(index);
  if (!stock || stock->Handle()->type == OBJ_BITMAP) return nullptr;
  return SelectObject(stock);
}

CPen* CDC::GetCurrentPen() const { return static_cast<CPen*>(ObjectFor(m_state.pen)); }
CBrush* CDC::GetCurrentBrush() const { return static_cast<CBrush*>(ObjectFor(m_state.brush)); }
CFont* CDC::GetCurrentFont() const { return static_cast<CFont*>(ObjectFor(m_state.font)); }
CBitmap* CDC::GetCurrentBitmap() const { return static_cast<CBitmap*>(ObjectFor(m_state.bitmap)); }

CPalette* CDC::SelectPalette(CPalette* palette, BOOL) { return Select(m_state.palette, palette); }

COLORREF CDC::SetDCBrushColor(COLORREF color) {
  return std::exchange(m_state.dcBrushColor, color & 0x00FFFFFF);
}

COLORREF CDC::SetDCPenColor(COLORREF color) { return std::exchange(m_state.dcPenColor, color & 0x00FFFFFF); }

// ---- Saved states ----

int CDC::SaveDC() {
  if (!m_backend) return 0;
  m_saved.push_back(m_state);
  return int(m_saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
  const int levels = int(m_saved.size());
  const int target = savedDC < 0 ? levels + savedDC + 1 : savedDC;
  if (savedDC == 0 || target < 1 || target > levels) return FALSE;
  const auto bitmapBefore = m_state.bitmap;
  m_state = std::move(m_saved[std::size_t(target - 1)]);
  m_saved.resize(std::size_t(target - 1));
  if (m_backend && m_state.bitmap != bitmapBefore && m_state.bitmap)
    m_backend->BitmapSelected(std::static_pointer_cast<plat::BitmapHandle>(m_state.bitmap));
  return TRUE;
}

// ---- Settings ----

int CDC::SetROP2(int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return std::exchange(m_state.rop2, mode);
}

int CDC::SetBkMode(int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(m_state.bkMode, mode);
}

COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_state.bkColor, color & 0x00FFFFFF); }
COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_state.textColor, color & 0x00FFFFFF); }
UINT CDC::SetTextAlign(UINT flags) { return std::exchange(m_state.textAlign, flags & TA_MASK); }

int CDC::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return std::exchange(m_state.polyFillMode, mode);
}

int CDC::SetStretchBltMode(int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return std::exchange(m_state.stretchMode, mode);
}

int CDC::SetArcDirection(int direction) {
  if (direction != AD_COUNTERCLOCKWISE && direction != AD_CLOCKWISE) return 0;
  return std::exchange(m_state.arcDirection, direction);
}

CPoint CDC::SetBrushOrg(int x, int y) { return std::exchange(m_state.brushOrg, POINT{x, y}); }

// ---- Mapping ----

int CDC::SetMapMode(int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  plat::MapState& m = m_state.map;
  const int previous = m.mode;
  const int dpiX = GetDeviceCaps(LOGPIXELSX), dpiY = GetDeviceCaps(LOGPIXELSY);
  auto metric = [&](int unitsPerInch) {
    m.windowExt = SIZE{unitsPerInch, unitsPerInch};
    m.viewportExt = SIZE{dpiX, -dpiY};
  };
  switch (mode) {
    case MM_TEXT:
      m.windowExt = SIZE{1, 1};
      m.viewportExt = SIZE{1, 1};
      break;
    case MM_LOMETRIC: metric(254); break;
    case MM_HIMETRIC: metric(2540); break;
    case MM_LOENGLISH: metric(100); break;
    case MM_HIENGLISH: metric(1000); break;
    case MM_TWIPS: metric(1440); break;
    case MM_ISOTROPIC: metric(254); break;
    case MM_ANISOTROPIC: break;
  }
  m.mode = mode;
  return previous;
}

CPoint CDC::SetWindowOrg(int x, int y) { return std::exchange(m_state.map.windowOrg, POINT{x, y}); }

CPoint CDC::OffsetWindowOrg(int dx, int dy) {
  const POINT p = m_state.map.windowOrg;
  return SetWindowOrg(p.x + dx, p.y + dy);
}

CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(m_state.map.viewportOrg, POINT{x, y}); }

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  const POINT p = m_state.map.viewportOrg;
  return SetViewportOrg(p.x + dx, p.y + dy);
}

void CDC::AdjustIsotropic() {
  plat::MapState& m = m_state.map;
  if (m.mode != MM_ISOTROPIC) return;
  // Physical size of one logical unit along each axis; the larger one shrinks to the smaller.
  const double xdim = std::fabs(double(m.viewportExt.cx) / m.windowExt.cx) / GetDeviceCaps(LOGPIXELSX);
  const double ydim = std::fabs(double(m.viewportExt.cy) / m.windowExt.cy) / GetDeviceCaps(LOGPIXELSY);
  auto shrink = [](LONG& ext, double factor) {
    const LONG sign = ext < 0 ? -1 : 1;
    LONG v = LONG(std::floor(std::fabs(double(ext)) * factor + 0.5));
    ext = sign * (v == 0 ? 1 : v);
  };
  if (xdim > ydim)
    shrink(m.viewportExt.cx, ydim / xdim);
  else if (ydim > xdim)
    shrink(m.viewportExt.cy, xdim / ydim);
}

CSize CDC::SetWindowExt(int cx, int cy) {
  plat::MapState& m = m_state.map;
  const SIZE previous = m.windowExt;
  if ((m.mode != MM_ISOTROPIC && m.mode != MM_ANISOTROPIC) || cx == 0 || cy == 0) return previous;
  m.windowExt = SIZE{cx, cy};
  AdjustIsotropic();
  return previous;
}

CSize CDC::SetViewportExt(int cx, int cy) {
  plat::MapState& m = m_state.map;
  const SIZE previous = m.viewportExt;
  if ((m.mode != MM_ISOTROPIC && m.mode != MM_ANISOTROPIC) || cx == 0 || cy == 0) return previous;
  m.viewportExt = SIZE{cx, cy};
  AdjustIsotropic();
  return previous;
}

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
  const SIZE e = m_state.map.windowExt;
  if (xDenom == 0 || yDenom == 0) return e;
  const int cx = MulDivTrunc(e.cx, xNum, xDenom), cy = MulDivTrunc(e.cy, yNum, yDenom);
  if (cx == 0 || cy == 0) return e;
  return SetWindowExt(cx, cy);
}

CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
  const SIZE e = m_state.map.viewportExt;
  if (xDenom == 0 || yDenom == 0) return e;
  const int cx = MulDivTrunc(e.cx, xNum, xDenom), cy = MulDivTrunc(e.cy, yNum, yDenom);
  if (cx == 0 || cy == 0) return e;
  return SetViewportExt(cx, cy);
}

void CDC::LPtoDP(LPPOINT points, int count) const {
  if (!points) return;
  for (int i = 0; i < count; ++i) points[i] = m_state.map.ToDevice(points[i]);
}

void CDC::LPtoDP(LPRECT rect) const {
  if (!rect) return;
  const POINT a = ToDevice(POINT{rect->left, rect->top}), b = ToDevice(POINT{rect->right, rect->bottom});
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CDC::LPtoDP(LPSIZE size) const {
  if (!size) return;
  const plat::MapState& m = m_state.map;
  size->cx = MulDivRound(size->cx, std::abs(m.viewportExt.cx), std::abs(m.windowExt.cx));
  size->cy = MulDivRound(size->cy, std::abs(m.viewportExt.cy), std::abs(m.windowExt.cy));
}

void CDC::DPtoLP(LPPOINT points, int count) const {
  if (!points) return;
  for (int i = 0; i < count; ++i) points[i] = m_state.map.ToLogical(points[i]);
}

void CDC::DPtoLP(LPRECT rect) const {
  if (!rect) return;
  const POINT a = m_state.map.ToLogical(POINT{rect->left, rect->top});
  const POINT b = m_state.map.ToLogical(POINT{rect->right, rect->bottom});
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CDC::DPtoLP(LPSIZE size) const {
  if (!size) return;
  const plat::MapState& m = m_state.map;
  size->cx = MulDivRound(size->cx, std::abs(m.windowExt.cx), std::abs(m.viewportExt.cx));
  size->cy = MulDivRound(size->cy, std::abs(m.windowExt.cy), std::abs(m.viewportExt.cy));
}

RECT CDC::ToDeviceRect(int l, int t, int r, int b) const {
  const POINT a = ToDevice(POINT{l, t}), c = ToDevice(POINT{r, b});
  return RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

std::vector<RECT> CDC::RegionToDevice(const CRgn& region) const {
  std::vector<RECT> rects = region.GetRects();
  for (RECT& r : rects) r = ToDeviceRect(r.left, r.top, r.right, r.bottom);
  return rects;
}

// ---- Clipping ----

void CDC::ClipChanged() { m_state.clipSerial = ++g_clipSerial; }

CRgn CDC::DeviceArea() const {
  CRgn area;
  const plat::DeviceInfo d = m_backend ? m_backend->Device() : plat::DeviceInfo{};
  area.CreateRectRgn(0, 0, d.width, d.height);
  return area;
}

CRgn CDC::EffectiveClip() const {
  CRgn area = DeviceArea();
  if (m_state.hasClip) area.CombineRgn(&area, &m_state.clip, RGN_AND);
  return area;
}

int CDC::SelectClipRgn(CRgn* region) { return SelectClipRgn(region, RGN_COPY); }

int CDC::SelectClipRgn(CRgn* region, int mode) {
  if (mode < RGN_AND || mode > RGN_COPY) return ERROR;
  if (mode == RGN_COPY) {
    if (!region) {
      m_state.hasClip = false;
    } else {
      if (!region->GetSafeHandle()) return ERROR;
      m_state.clip = *region;
      m_state.hasClip = true;
    }
  } else {
    if (!region || !region->GetSafeHandle()) return ERROR;
    CRgn current = m_state.hasClip ? m_state.clip : DeviceArea();
    if (current.CombineRgn(&current, region, mode) == ERROR) return ERROR;
    m_state.clip = std::move(current);
    m_state.hasClip = true;
  }
  ClipChanged();
  RECT box;
  return EffectiveClip().GetRgnBox(&box);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  const RECT r = ToDeviceRect(left, top, right, bottom);
  CRgn rect;
  rect.CreateRectRgnIndirect(&r);
  return SelectClipRgn(&rect, RGN_AND);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
  const RECT r = ToDeviceRect(left, top, right, bottom);
  CRgn rect;
  rect.CreateRectRgnIndirect(&r);
  return SelectClipRgn(&rect, RGN_DIFF);
}

int CDC::OffsetClipRgn(int dx, int dy) {
  if (m_state.hasClip) {
    const POINT a = ToDevice(POINT{0, 0}), b = ToDevice(POINT{dx, dy});
    m_state.clip.OffsetRgn(b.x - a.x, b.y - a.y);
    ClipChanged();
  }
  RECT box;
  return EffectiveClip().GetRgnBox(&box);
}

int CDC::GetClipBox(LPRECT rect) const {
  RECT box{};
  const int type = EffectiveClip().GetRgnBox(&box);
  if (rect) {
    DPtoLP(&box);
    *rect = RECT{std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
                 std::max(box.top, box.bottom)};
  }
  return type;
}

BOOL CDC::PtVisible(int x, int y) const {
  const POINT d = ToDevice(POINT{x, y});
  return EffectiveClip().PtInRegion(d);
}

BOOL CDC::RectVisible(LPCRECT rect) const {
  if (!rect) return FALSE;
  const RECT r = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
  return EffectiveClip().RectInRegion(&r);
}

int CDC::GetClipRgn(CRgn* region) const {
  if (!region) return -1;
  if (!m_state.hasClip) return 0;
  *region = m_state.clip;
  return 1;
}

// ---- Device ----

int CDC::GetDeviceCaps(int index) const {
  const plat::DeviceInfo d = m_backend ? m_backend->Device() : plat::DeviceInfo{};
  auto mm = [](int pixels, int dpi) { return int(std::lround(pixels * 25.4 / (dpi > 0 ? dpi : 96))); };
  switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return d.technology;
    case HORZSIZE: return mm(d.width, d.dpiX);
    case VERTSIZE: return mm(d.height, d.dpiY);
    case HORZRES:
    case DESKTOPHORZRES: return d.width;
    case VERTRES:
    case DESKTOPVERTRES: return d.height;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMMARKERS:
    case NUMFONTS: return 0;
    case CURVECAPS: return 0x01FF;
    case LINECAPS: return 0x00FE;
    case POLYGONALCAPS: return 0x00FF;
    case TEXTCAPS: return 0x7E07;
    case CLIPCAPS: return 1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_FLOODFILL |
             RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: return d.dpiX;
    case LOGPIXELSY: return d.dpiY;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case PHYSICALWIDTH: return d.physicalWidth;
    case PHYSICALHEIGHT: return d.physicalHeight;
    case PHYSICALOFFSETX: return d.physicalOffsetX;
    case PHYSICALOFFSETY: return d.physicalOffsetY;
    case SCALINGFACTORX:
    case SCALINGFACTORY: return 0;
    case VREFRESH: return d.technology == DT_RASDISPLAY ? 60 : 0;
    case BLTALIGNMENT: return 0;
    case SHADEBLENDCAPS:
    case COLORMGMTCAPS: return 0;
  }
  return 0;
}

int GetDeviceCaps(HDC hdc, int index) { return hdc ? hdc->GetDeviceCaps(index) : 0; }

// ---- Call descriptions ----

void CDC::Note(std::string_view op, const POINT* pts, int n, std::initializer_list<std::int64_t> values,
               const int* counts, int countN, std::u16string_view text) const {
  plat::DcCall call;
  call.op = op;
  if (pts && n > 0) {
    call.logical.assign(pts, pts + n);
    call.device.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) call.device.push_back(ToDevice(pts[i]));
  }
  if (counts && countN > 0) call.counts.assign(counts, counts + countN);
  call.values.assign(values.begin(), values.end());
  call.text.assign(text.begin(), text.end());
  m_backend->OnCall(call, m_state);
}
