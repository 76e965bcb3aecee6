#include "platform/gfx/metafile_dc.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/gfx/dib.h"
#include "platform/gfx/emf_writer.h"
#include "platform/io/file.h"

namespace plat {

using namespace emf;

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kStockCount = kDefaultBitmapStock;

// The stock index of a handle, or -1.
int StockIndexOf(const GdiHandle* handle) {
  if (!handle || !handle->stock) return -1;
  for (int i = 0; i < kStockCount; ++i)
    if (StockHandle(i).get() == handle) return i;
  return -1;
}

// A binary raster operation as the ternary one that paints the brush the same way (the source unused).
DWORD Rop3OfRop2(int rop2) {
  switch (rop2) {
    case R2_COPYPEN: return PATCOPY;
    case R2_XORPEN: return PATINVERT;
    case R2_NOT: return DSTINVERT;
    case R2_BLACK: return BLACKNESS;
    case R2_WHITE: return WHITENESS;
    default: break;
  }
  // The truth table of R2 code r is r - 1, indexed by (pattern << 1) | destination.
  const unsigned table = unsigned(rop2 - 1) & 0xF;
  unsigned index = 0;
  for (int bit = 0; bit < 8; ++bit) {
    const unsigned p = (0xF0u >> bit) & 1, d = (0xAAu >> bit) & 1;
    index |= ((table >> ((p << 1) | d)) & 1u) << bit;
  }
  return DWORD(index) << 16;
}

RECT DeviceBox(const std::vector<POINT>& points, int margin) {
  RECT r{0, 0, 0, 0};
  if (points.empty()) return r;
  r = RECT{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const POINT& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return RECT{r.left - margin, r.top - margin, r.right + margin + 1, r.bottom + margin + 1};
}

// Inclusive bounds as the poly records carry them.
RECT Inclusive(const RECT& r) { return RECT{r.left, r.top, r.right - 1, r.bottom - 1}; }

void PutLogFont(RecordBody& body, const LOGFONTW& lf) {
  body.I32(lf.lfHeight).I32(lf.lfWidth).I32(lf.lfEscapement).I32(lf.lfOrientation).I32(lf.lfWeight);
  const BYTE bytes[8] = {lf.lfItalic,       lf.lfUnderline,     lf.lfStrikeOut, lf.lfCharSet,
                         lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality,   lf.lfPitchAndFamily};
  body.Bytes(bytes, 8);
  for (char16_t c : lf.lfFaceName) body.I16(SHORT(c));
}

// The pixels of a source rectangle as a bottom-up 32-bit DIB (header, then bits).
std::pair<std::vector<BYTE>, std::vector<BYTE>> SourceDib(const Surface& source, int sx, int sy, int sw, int sh) {
  Surface part(sw, sh, 0);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x)
      if (source.Contains(sx + x, sy + y)) part.Row(y)[x] = source.Row(sy + y)[sx + x];
  const Dib dib = Dib::FromSurface(part, 32);
  std::vector<BYTE> header(kBitmapInfoHeaderSize);
  WriteInfoHeader(dib.InfoHeader(), header.data());
  return {std::move(header), dib.Bits()};
}

}  // namespace

class MetafileBackend final : public DcBackend {
 public:
  MetafileBackend(DeviceInfo device, bool hasFrame, RECT frame, CString fileName, std::u16string description)
      : m_device(device), m_hasFrame(hasFrame), m_frame(frame), m_fileName(std::move(fileName)),
        m_description(std::move(description)) {
    m_last.pen = StockHandle(BLACK_PEN);
    m_last.brush = StockHandle(WHITE_BRUSH);
    m_last.font = StockHandle(SYSTEM_FONT);
  }

  DeviceInfo Device() const override { return m_device; }
  bool WantsCalls() const override { return true; }

  void OnCall(const DcCall& call, const DcState& s) override;
  void FillRects(const DcState& s, const std::vector<RECT>& rects, const BrushHandle& brush, int rop2) override;
  void Blit(const DcState& s, const BlitCall& call) override;
  void Text(const DcState& s, const TextCall& call) override;

  std::vector<BYTE> Finish();
  const CString& FileName() const { return m_fileName; }

 private:
  // Records the settings that differ from what the metafile holds.
  void Sync(const DcState& s);
  void SyncClip(const DcState& s);
  void Select(DWORD& selected, DWORD index);
  DWORD ObjectFor(const std::shared_ptr<GdiHandle>& handle, const DcState& s);
  DWORD CreatePen(const PenHandle& pen, COLORREF color);
  DWORD CreateBrush(const BrushHandle& brush, COLORREF color);
  void Set(DWORD type, DWORD value) {
    RecordBody b;
    b.U32(value);
    m_out.Add(type, b);
  }
  void SetPoint(DWORD type, POINT p) {
    RecordBody b;
    b.Point(p);
    m_out.Add(type, b);
  }

  Writer m_out;
  DeviceInfo m_device;
  bool m_hasFrame;
  RECT m_frame;
  CString m_fileName;
  std::u16string m_description;

  DcState m_last;  // the settings as the metafile has them so far
  std::uint64_t m_clipSerial = 0;
  bool m_clipped = false;
  DWORD m_pen = kStockObject | BLACK_PEN, m_brush = kStockObject | WHITE_BRUSH, m_font = kStockObject | SYSTEM_FONT;
  // Objects of the caller's, kept alive so that their addresses stay theirs while recorded.
  std::map<GdiHandle*, std::pair<std::shared_ptr<GdiHandle>, DWORD>> m_objects;
  std::map<std::tuple<UINT, COLORREF, int>, DWORD> m_fillBrushes;
};

void MetafileBackend::Select(DWORD& selected, DWORD index) {
  if (selected == index) return;
  selected = index;
  Set(EMR_SELECTOBJECT, index);
}

DWORD MetafileBackend::CreatePen(const PenHandle& pen, COLORREF color) {
  const DWORD index = m_out.NewObject();
  RecordBody b;
  if (pen.extended || !pen.userStyle.empty()) {
    b.U32(index).U32(0).U32(0).U32(0).U32(0);
    b.U32(pen.style).U32(DWORD(pen.width)).U32(BS_SOLID).U32(color).U32(0).U32(DWORD(pen.userStyle.size()));
    for (DWORD run : pen.userStyle) b.U32(run);
    m_out.Add(EMR_EXTCREATEPEN, b);
  } else {
    b.U32(index).U32(pen.style).I32(pen.width).I32(0).U32(color);
    m_out.Add(EMR_CREATEPEN, b);
  }
  return index;
}

DWORD MetafileBackend::CreateBrush(const BrushHandle& brush, COLORREF color) {
  const DWORD index = m_out.NewObject();
  RecordBody b;
  if (brush.style == BS_PATTERN && brush.pattern) {
    auto [header, bits] = SourceDib(*brush.pattern, 0, 0, brush.pattern->Width(), brush.pattern->Height());
    b.U32(index).U32(DIB_RGB_COLORS).U32(32).U32(DWORD(header.size())).U32(DWORD(32 + header.size()))
        .U32(DWORD(bits.size()));
    b.Bytes(header.data(), header.size()).Bytes(bits.data(), bits.size());
    m_out.Add(EMR_CREATEDIBPATTERNBRUSHPT, b);
  } else {
    b.U32(index).U32(brush.style).U32(color).U32(DWORD(brush.hatch));
    m_out.Add(EMR_CREATEBRUSHINDIRECT, b);
  }
  return index;
}

DWORD MetafileBackend::ObjectFor(const std::shared_ptr<GdiHandle>& handle, const DcState& s) {
  if (const int stock = StockIndexOf(handle.get()); stock >= 0) {
    // The DC pen and brush carry the DC's colours, which a metafile cannot select: they become objects of their own.
    if (stock != DC_PEN && stock != DC_BRUSH) return kStockObject | DWORD(stock);
  }
  auto it = m_objects.find(handle.get());
  if (it != m_objects.end()) return it->second.second;
  DWORD index = 0;
  switch (handle->type) {
    case OBJ_PEN: {
      const auto& pen = static_cast<const PenHandle&>(*handle);
      index = CreatePen(pen, pen.dcPen ? s.dcPenColor : pen.color);
      break;
    }
    case OBJ_BRUSH: {
      const auto& brush = static_cast<const BrushHandle&>(*handle);
      index = CreateBrush(brush, s.BrushColor(brush));
      break;
    }
    case OBJ_FONT: {
      index = m_out.NewObject();
      RecordBody b;
      b.U32(index);
      PutLogFont(b, static_cast<const FontHandle&>(*handle).lf);
      m_out.Add(EMR_EXTCREATEFONTINDIRECTW, b);
      break;
    }
    default: return 0;
  }
  // DC pens and brushes follow the DC's colour: not kept, made again when used again.
  const bool dcObject = (handle->type == OBJ_PEN && static_cast<const PenHandle&>(*handle).dcPen) ||
                        (handle->type == OBJ_BRUSH && static_cast<const BrushHandle&>(*handle).dcBrush);
  if (!dcObject) m_objects.emplace(handle.get(), std::make_pair(handle, index));
  return index;
}

void MetafileBackend::SyncClip(const DcState& s) {
  if (s.clipSerial == m_clipSerial) return;
  m_clipSerial = s.clipSerial;
  if (!s.hasClip && !m_clipped) return;
  m_clipped = s.hasClip;
  RecordBody b;
  if (!s.hasClip) {
    b.U32(0).U32(RGN_COPY);  // no region: the clip is removed
    m_out.Add(EMR_EXTSELECTCLIPRGN, b);
    return;
  }
  const std::vector<RECT> rects = s.clip.GetRects();
  RECT box{0, 0, 0, 0};
  s.clip.GetRgnBox(&box);
  b.U32(DWORD(32 + 16 * rects.size())).U32(RGN_COPY);
  b.U32(32).U32(1).U32(DWORD(rects.size())).U32(DWORD(16 * rects.size())).Rect(box);  // RDH_RECTANGLES
  for (const RECT& r : rects) b.Rect(r);
  m_out.Add(EMR_EXTSELECTCLIPRGN, b);
}

void MetafileBackend::Sync(const DcState& s) {
  const MapState& want = s.map;
  MapState& have = m_last.map;
  if (want.mode != have.mode) {
    Set(EMR_SETMAPMODE, DWORD(want.mode));
    have.mode = want.mode;
    have.windowExt = have.viewportExt = SIZE{0, 0};  // set below as the DC has them
  }
  auto size = [&](DWORD type, const SIZE& w, SIZE& h) {
    if (w.cx == h.cx && w.cy == h.cy) return;
    RecordBody b;
    b.I32(w.cx).I32(w.cy);
    m_out.Add(type, b);
    h = w;
  };
  if (want.mode == MM_ISOTROPIC || want.mode == MM_ANISOTROPIC) {
    size(EMR_SETWINDOWEXTEX, want.windowExt, have.windowExt);
    size(EMR_SETVIEWPORTEXTEX, want.viewportExt, have.viewportExt);
  } else {
    have.windowExt = want.windowExt;
    have.viewportExt = want.viewportExt;
  }
  if (want.windowOrg.x != have.windowOrg.x || want.windowOrg.y != have.windowOrg.y) {
    SetPoint(EMR_SETWINDOWORGEX, want.windowOrg);
    have.windowOrg = want.windowOrg;
  }
  if (want.viewportOrg.x != have.viewportOrg.x || want.viewportOrg.y != have.viewportOrg.y) {
    SetPoint(EMR_SETVIEWPORTORGEX, want.viewportOrg);
    have.viewportOrg = want.viewportOrg;
  }
  auto value = [&](DWORD type, auto wanted, auto& held) {
    if (wanted == held) return;
    held = wanted;
    Set(type, DWORD(wanted));
  };
  value(EMR_SETROP2, s.rop2, m_last.rop2);
  value(EMR_SETBKMODE, s.bkMode, m_last.bkMode);
  value(EMR_SETBKCOLOR, s.bkColor, m_last.bkColor);
  value(EMR_SETTEXTCOLOR, s.textColor, m_last.textColor);
  value(EMR_SETTEXTALIGN, s.textAlign, m_last.textAlign);
  value(EMR_SETPOLYFILLMODE, s.polyFillMode, m_last.polyFillMode);
  value(EMR_SETSTRETCHBLTMODE, s.stretchMode, m_last.stretchMode);
  value(EMR_SETARCDIRECTION, s.arcDirection, m_last.arcDirection);
  if (s.brushOrg.x != m_last.brushOrg.x || s.brushOrg.y != m_last.brushOrg.y) {
    SetPoint(EMR_SETBRUSHORGEX, s.brushOrg);
    m_last.brushOrg = s.brushOrg;
  }
  Select(m_pen, ObjectFor(s.pen, s));
  Select(m_brush, ObjectFor(s.brush, s));
  Select(m_font, ObjectFor(s.font, s));
  SyncClip(s);
}

void MetafileBackend::OnCall(const DcCall& call, const DcState& s) {
  const std::string_view op = call.op;
  const auto& lp = call.logical;
  const int margin = s.PenDeviceWidth() / 2 + 1;
  const RECT box = DeviceBox(call.device, margin);
  auto poly = [&](DWORD type) {
    Sync(s);
    m_out.Poly(type, lp.data(), lp.size(), Inclusive(box));
    m_out.IncludeBounds(box);
  };
  auto rectRecord = [&](DWORD type, std::initializer_list<LONG> extra) {
    Sync(s);
    RecordBody b;
    b.I32(lp[0].x).I32(lp[0].y).I32(lp[1].x).I32(lp[1].y);
    for (LONG v : extra) b.I32(v);
    if (type == EMR_ARC || type == EMR_CHORD || type == EMR_PIE || type == EMR_ARCTO) b.Point(lp[2]).Point(lp[3]);
    m_out.Add(type, b);
    m_out.IncludeBounds(box);
  };
  auto bare = [&](DWORD type) {
    Sync(s);
    m_out.Add(type);
  };
  auto boundsOnly = [&](DWORD type) {
    Sync(s);
    RecordBody b;
    b.Rect(RECT{0, 0, -1, -1});
    m_out.Add(type, b);
  };

  if (op == "MoveTo" || op == "LineTo") {
    Sync(s);
    SetPoint(op == "MoveTo" ? EMR_MOVETOEX : EMR_LINETO, lp[0]);
    if (op == "LineTo") m_out.IncludeBounds(box);
  } else if (op == "Polyline") {
    poly(EMR_POLYLINE);
  } else if (op == "PolylineTo") {
    poly(EMR_POLYLINETO);
  } else if (op == "PolyBezier") {
    poly(EMR_POLYBEZIER);
  } else if (op == "PolyBezierTo") {
    poly(EMR_POLYBEZIERTO);
  } else if (op == "Polygon" || op == "PolyPolygon" || op == "PolyPolyline") {
    if (op == "Polygon") {
      poly(EMR_POLYGON);
      return;
    }
    Sync(s);
    std::vector<DWORD> counts(call.counts.begin(), call.counts.end());
    m_out.PolyPoly(op == "PolyPolygon" ? EMR_POLYPOLYGON : EMR_POLYPOLYLINE, lp.data(), counts.data(), counts.size(),
                   Inclusive(box));
    m_out.IncludeBounds(box);
  } else if (op == "PolyDraw") {
    Sync(s);
    std::vector<BYTE> kinds(call.counts.begin(), call.counts.end());
    m_out.PolyDraw(lp.data(), kinds.data(), lp.size(), Inclusive(box));
    m_out.IncludeBounds(box);
  } else if (op == "Rectangle") {
    rectRecord(EMR_RECTANGLE, {});
  } else if (op == "Ellipse") {
    rectRecord(EMR_ELLIPSE, {});
  } else if (op == "RoundRect") {
    rectRecord(EMR_ROUNDRECT, {LONG(call.values[0]), LONG(call.values[1])});
  } else if (op == "Arc") {
    rectRecord(EMR_ARC, {});
  } else if (op == "ArcTo") {
    rectRecord(EMR_ARCTO, {});
  } else if (op == "Chord") {
    rectRecord(EMR_CHORD, {});
  } else if (op == "Pie") {
    rectRecord(EMR_PIE, {});
  } else if (op == "AngleArc") {
    Sync(s);
    RecordBody b;
    b.Point(lp[0]).U32(DWORD(call.values[0])).F32(float(call.values[1] / 1000.0)).F32(float(call.values[2] / 1000.0));
    m_out.Add(EMR_ANGLEARC, b);
    const int r = int(std::ceil(s.map.DeviceLengthX(double(call.values[0]))));
    m_out.IncludeBounds(RECT{call.device[0].x - r - margin, call.device[0].y - r - margin,
                             call.device[0].x + r + margin + 1, call.device[0].y + r + margin + 1});
  } else if (op == "SetPixel") {
    Sync(s);
    RecordBody b;
    b.Point(lp[0]).U32(DWORD(call.values[0]));
    m_out.Add(EMR_SETPIXELV, b);
    m_out.IncludeBounds(DeviceBox(call.device, 0));
  } else if (op == "BeginPath") {
    bare(EMR_BEGINPATH);
  } else if (op == "EndPath") {
    bare(EMR_ENDPATH);
  } else if (op == "AbortPath") {
    bare(EMR_ABORTPATH);
  } else if (op == "CloseFigure") {
    bare(EMR_CLOSEFIGURE);
  } else if (op == "FillPath") {
    boundsOnly(EMR_FILLPATH);
  } else if (op == "StrokePath") {
    boundsOnly(EMR_STROKEPATH);
  } else if (op == "StrokeAndFillPath") {
    boundsOnly(EMR_STROKEANDFILLPATH);
  }
  // Fills, text and blits are recorded as they reach the device (below).
}

void MetafileBackend::FillRects(const DcState& s, const std::vector<RECT>& rects, const BrushHandle& brush, int rop2) {
  if (rop2 == R2_NOP || rects.empty()) return;
  Sync(s);
  const COLORREF color = s.BrushColor(brush);
  DWORD index;
  if (brush.style == BS_PATTERN) {
    index = CreateBrush(brush, color);
  } else {
    const auto key = std::make_tuple(brush.style, color, brush.hatch);
    auto it = m_fillBrushes.find(key);
    index = it != m_fillBrushes.end() ? it->second : (m_fillBrushes[key] = CreateBrush(brush, color));
  }
  Select(m_brush, index);
  const DWORD rop = Rop3OfRop2(rop2);
  for (const RECT& d : rects) {
    const POINT a = s.map.ToLogical(POINT{d.left, d.top}), b = s.map.ToLogical(POINT{d.right, d.bottom});
    RecordBody body;
    body.Rect(Inclusive(d)).I32(a.x).I32(a.y).I32(b.x - a.x).I32(b.y - a.y).U32(rop).I32(0).I32(0);
    for (float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) body.F32(f);
    body.U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    m_out.Add(EMR_BITBLT, body);
    m_out.IncludeBounds(d);
  }
  // The next drawing selects the DC's own brush again.
  Select(m_brush, ObjectFor(s.brush, s));
}

void MetafileBackend::Blit(const DcState& s, const BlitCall& c) {
  Sync(s);
  const POINT a = s.map.ToLogical(POINT{c.dx, c.dy}), b = s.map.ToLogical(POINT{c.dx + c.dw, c.dy + c.dh});
  const RECT device{std::min(c.dx, c.dx + c.dw), std::min(c.dy, c.dy + c.dh), std::max(c.dx, c.dx + c.dw),
                    std::max(c.dy, c.dy + c.dh)};
  RecordBody body;
  body.Rect(Inclusive(device));
  if (!c.source) {
    body.I32(a.x).I32(a.y).I32(b.x - a.x).I32(b.y - a.y).U32(c.rop).I32(0).I32(0);
    for (float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) body.F32(f);
    body.U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    m_out.Add(EMR_BITBLT, body);
  } else {
    // The source rectangle, normalised; a mirrored source shows as a mirrored destination.
    const int sx = std::min(c.sx, c.sx + c.sw), sy = std::min(c.sy, c.sy + c.sh);
    const int sw = std::abs(c.sw), sh = std::abs(c.sh);
    if (sw == 0 || sh == 0) return;
    auto [header, bits] = SourceDib(*c.source, sx, sy, sw, sh);
    int cx = b.x - a.x, cy = b.y - a.y, x = a.x, y = a.y;
    if ((c.sw < 0) != (c.dw < 0)) x += cx, cx = -cx;
    if ((c.sh < 0) != (c.dh < 0)) y += cy, cy = -cy;
    body.I32(x).I32(y).I32(0).I32(0).I32(sw).I32(sh);
    body.U32(DWORD(kStretchDibSize)).U32(DWORD(header.size())).U32(DWORD(kStretchDibSize + header.size()))
        .U32(DWORD(bits.size()));
    body.U32(DIB_RGB_COLORS).U32(c.rop).I32(cx).I32(cy);
    body.Bytes(header.data(), header.size()).Bytes(bits.data(), bits.size());
    m_out.Add(EMR_STRETCHDIBITS, body);
  }
  m_out.IncludeBounds(device);
}

void MetafileBackend::Text(const DcState& s, const TextCall& c) {
  Sync(s);
  // The text is recorded at its baseline start, as the device got it.
  constexpr DWORD kBaselineLeft = TA_BASELINE | TA_LEFT | TA_NOUPDATECP;
  if (m_last.textAlign != kBaselineLeft) {
    Set(EMR_SETTEXTALIGN, kBaselineLeft);
    m_last.textAlign = kBaselineLeft;
  }
  const POINT ref = s.map.ToLogical(POINT{c.x, c.baselineY});
  // Advances in logical units, rounded along the run so that the errors do not add up.
  std::vector<LONG> dx;
  dx.reserve(c.text.size());
  int device = c.x;
  LONG logical = ref.x;
  for (std::size_t i = 0; i < c.text.size(); ++i) {
    device += i < c.advances.size() ? c.advances[i] : 0;
    const LONG next = s.map.ToLogical(POINT{device, c.baselineY}).x;
    dx.push_back(next - logical);
    logical = next;
  }
  RECT rect{0, 0, 0, 0};
  if (c.hasRect) {
    const POINT r0 = s.map.ToLogical(POINT{c.rect.left, c.rect.top});
    const POINT r1 = s.map.ToLogical(POINT{c.rect.right, c.rect.bottom});
    rect = RECT{r0.x, r0.y, r1.x, r1.y};
  }
  const DWORD chars = DWORD(c.text.size());
  const DWORD offString = DWORD(kTextRecordSize);
  const DWORD offDx = offString + ((chars * 2 + 3) / 4) * 4;
  const int width = device - c.x;
  const RECT extent{std::min(c.x, c.x + width), c.baselineY - c.ascent, std::max(c.x, c.x + width) + 1,
                    c.baselineY + c.descent + 1};
  RecordBody body;
  body.Rect(Inclusive(extent)).U32(GM_COMPATIBLE).F32(0).F32(0);
  body.Point(ref).U32(chars).U32(offString).U32(c.options).Rect(rect).U32(chars ? offDx : 0);
  for (char16_t ch : c.text) body.I16(SHORT(ch));
  body.Pad();
  for (LONG d : dx) body.I32(d);
  m_out.Add(EMR_EXTTEXTOUTW, body);
  m_out.IncludeBounds(extent);
  if (c.hasRect) m_out.IncludeBounds(c.rect);
}

std::vector<BYTE> MetafileBackend::Finish() {
  const int dpiX = m_device.dpiX > 0 ? m_device.dpiX : 96, dpiY = m_device.dpiY > 0 ? m_device.dpiY : 96;
  const SIZE pixels{m_device.width, m_device.height};
  const SIZE mm{LONG(std::lround(m_device.width * 25.4 / dpiX)), LONG(std::lround(m_device.height * 25.4 / dpiY))};
  RECT frame = m_frame;
  if (!m_hasFrame) {
    // The extent of the drawing, inclusive, in 0.01 mm.
    const RECT b = m_out.HasBounds() ? m_out.Bounds() : RECT{0, 0, 1, 1};
    auto hundredths = [](LONG pixels, int dpi) { return LONG(std::lround(pixels * 2540.0 / dpi)); };
    frame = RECT{hundredths(b.left, dpiX), hundredths(b.top, dpiY), hundredths(b.right - 1, dpiX),
                 hundredths(b.bottom - 1, dpiY)};
  }
  return m_out.Finish(frame, pixels, mm, m_description);
}

}  // namespace plat

CMetaFileDC::CMetaFileDC() = default;
CMetaFileDC::~CMetaFileDC() = default;

BOOL CMetaFileDC::CreateEnhanced(CDC* reference, const char16_t* fileName, LPCRECT bounds, const char16_t* description) {
  plat::DeviceInfo device;
  device.width = plat::kScreenWidth;
  device.height = plat::kScreenHeight;
  if (reference && reference->GetSafeHdc()) {
    device.width = reference->GetDeviceCaps(HORZRES);
    device.height = reference->GetDeviceCaps(VERTRES);
    device.dpiX = reference->GetDeviceCaps(LOGPIXELSX);
    device.dpiY = reference->GetDeviceCaps(LOGPIXELSY);
  }
  device.technology = DT_METAFILE;
  std::u16string text;
  if (description) {
    // "application\0title\0\0": up to the double zero.
    const char16_t* p = description;
    while (*p || p[1]) ++p;
    text.assign(description, p + 2);
  }
  auto backend = std::make_unique<plat::MetafileBackend>(device, bounds != nullptr, bounds ? *bounds : RECT{},
                                                         fileName ? CString(fileName) : CString(), std::move(text));
  m_recorder = backend.get();
  SetBackend(std::move(backend));
  return TRUE;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced() {
  if (!m_recorder || Backend() != static_cast<plat::DcBackend*>(m_recorder)) return nullptr;
  std::vector<BYTE> bytes = m_recorder->Finish();
  const CString fileName = m_recorder->FileName();
  m_recorder = nullptr;
  SetBackend(nullptr);
  HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
  if (metafile && !fileName.IsEmpty()) {
    HENHMETAFILE written = CopyEnhMetaFileW(metafile, fileName.GetString());
    DeleteEnhMetaFile(metafile);
    return written;
  }
  return metafile;
}
