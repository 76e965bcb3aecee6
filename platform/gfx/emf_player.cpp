// Playing enhanced-metafile records onto a DC. The player keeps the metafile's own mapping (map mode, window and
// viewport, world transform) and carries every point through it, and through the stretch of the picture's frame
// onto the destination rectangle, into the destination DC's logical units. Under a transform that keeps axes
// parallel, shapes are drawn as the shapes they are; under a rotation or shear they are drawn as outlines.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/base/codepage.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/emf_records.h"
#include "platform/gfx/metafile.h"
#include "platform/gfx/recording_dc.h"

namespace plat::emf {
namespace {

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
  DoublePoint Apply(double x, double y) const { return DoublePoint{a * x + c * y + e, b * x + d * y + f}; }
  // this after `first`
  Affine After(const Affine& first) const {
    return Affine{a * first.a + c * first.b, b * first.a + d * first.b, a * first.c + c * first.d,
                  b * first.c + d * first.d, a * first.e + c * first.f + e, b * first.e + d * first.f + f};
  }
};

Affine FromXform(const XFORM& x) { return Affine{x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy}; }

XFORM Multiply(const XFORM& first, const XFORM& second) {  // first, then second
  XFORM r;
  r.eM11 = first.eM11 * second.eM11 + first.eM12 * second.eM21;
  r.eM12 = first.eM11 * second.eM12 + first.eM12 * second.eM22;
  r.eM21 = first.eM21 * second.eM11 + first.eM22 * second.eM21;
  r.eM22 = first.eM21 * second.eM12 + first.eM22 * second.eM22;
  r.eDx = first.eDx * second.eM11 + first.eDy * second.eM21 + second.eDx;
  r.eDy = first.eDx * second.eM12 + first.eDy * second.eM22 + second.eDy;
  return r;
}

XFORM ReadXform(const BYTE* p) { return XFORM{F32(p), F32(p + 4), F32(p + 8), F32(p + 12), F32(p + 16), F32(p + 20)}; }

// Coordinates stay within the range the system's drawing takes (27 bits), whatever a record holds.
constexpr double kCoordinateLimit = double((1 << 27) - 1);

// A coordinate or size of a record taken as it stands, within the same range.
LONG Field(const BYTE* p) { return std::clamp<LONG>(I32(p), -LONG(kCoordinateLimit), LONG(kCoordinateLimit)); }

LONG Round(double v) {
  if (!std::isfinite(v)) return 0;
  return LONG(std::floor(std::clamp(v, -kCoordinateLimit, kCoordinateLimit) + 0.5));
}

// A BITMAPINFO copied to aligned memory.
std::vector<DWORD> AlignedInfo(const BYTE* r, DWORD offset, DWORD bytes) {
  std::vector<DWORD> info((bytes + 3) / 4 + 1, 0);
  std::memcpy(info.data(), r + offset, bytes);
  return info;
}

struct Object {
  DWORD type = 0;  // OBJ_PEN, OBJ_BRUSH, OBJ_FONT
  std::unique_ptr<CGdiObject> original;  // what the handle table holds
  // Pens: as recorded, scaled when selected.
  UINT penStyle = PS_SOLID;
  int penWidth = 0;
  COLORREF penColor = 0;
  bool extended = false;
  std::vector<DWORD> penRuns;
  LOGFONTW font{};
};

}  // namespace

class Player {
 public:
  Player(CDC* dc, const BYTE* header, const RECT* dest, HANDLETABLE* table, UINT handles)
      : m_dc(dc), m_table(table), m_handles(handles), m_objects(handles) {
    const LONG devW = I32(header + 72), devH = I32(header + 76), mmW = I32(header + 80), mmH = I32(header + 84);
    const int dpiX = mmW > 0 && devW > 0 ? int(std::lround(devW * 25.4 / mmW)) : 96;
    const int dpiY = mmH > 0 && devH > 0 ? int(std::lround(devH * 25.4 / mmH)) : 96;
    m_space = std::make_unique<RecordingDC>(std::max<LONG>(devW, 1), std::max<LONG>(devH, 1), dpiX);
    // The frame (0.01 mm) in pixels of the reference device, stretched over the destination.
    const double fl = double(I32(header + 24)) * dpiX / 2540.0, ft = double(I32(header + 28)) * dpiY / 2540.0;
    const double fr = double(I32(header + 32)) * dpiX / 2540.0, fb = double(I32(header + 36)) * dpiY / 2540.0;
    if (dest && fr != fl && fb != ft) {
      m_base.a = (dest->right - dest->left) / (fr - fl);
      m_base.d = (dest->bottom - dest->top) / (fb - ft);
      m_base.e = dest->left - fl * m_base.a;
      m_base.f = dest->top - ft * m_base.d;
    }
    if (m_dc) {
      m_saved = m_dc->SaveDC();
      m_hasInitialClip = m_dc->GetClipRgn(&m_initialClip) == 1;
      // Playing starts from the default settings.
      m_dc->SetROP2(R2_COPYPEN);
      m_dc->SetBkMode(OPAQUE);
      m_dc->SetBkColor(RGB(255, 255, 255));
      m_dc->SetTextColor(RGB(0, 0, 0));
      m_dc->SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
      m_dc->SetPolyFillMode(ALTERNATE);
      m_dc->SetStretchBltMode(BLACKONWHITE);
      m_dc->SetArcDirection(AD_COUNTERCLOCKWISE);
      m_dc->SelectStockObject(BLACK_PEN);
      m_dc->SelectStockObject(WHITE_BRUSH);
      m_dc->SelectStockObject(SYSTEM_FONT);
    }
    UpdateTransform();
  }

  ~Player() {
    if (m_dc) m_dc->RestoreDC(m_saved);
  }

  HANDLETABLE* Table() const { return m_table; }
  void Play(const BYTE* r, std::size_t size);

 private:
  // ---- transform ----
  void UpdateTransform();
  POINT T(double x, double y) const {
    const DoublePoint p = m_total.Apply(x, y);
    return POINT{Round(p.x), Round(p.y)};
  }
  POINT T(const BYTE* p) const { return T(I32(p), I32(p + 4)); }
  bool Aligned() const { return std::fabs(m_total.b) < 1e-9 && std::fabs(m_total.c) < 1e-9; }
  bool Mirrored() const { return m_total.a * m_total.d - m_total.b * m_total.c < 0; }
  double LengthScale() const { return std::sqrt(std::fabs(m_total.a * m_total.d - m_total.b * m_total.c)); }
  // A logical box as a destination box (normalised), when axes stay parallel.
  RECT Box(const BYTE* p) const {
    const POINT a = T(I32(p), I32(p + 4)), b = T(I32(p + 8), I32(p + 12));
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  // ---- objects ----
  Object* ObjectAt(DWORD index) { return index < m_objects.size() && m_objects[index] ? m_objects[index].get() : nullptr; }
  void Store(DWORD index, std::unique_ptr<Object> object);
  void Select(DWORD index);
  void RealizePen();
  void RealizeFont();

  // ---- drawing ----
  std::vector<POINT> Points(const BYTE* p, std::size_t count, bool small) const;
  void Shape(DWORD type, const BYTE* r);
  void Outline(DWORD type, double l, double t, double rr, double b, const BYTE* startEnd, double cw, double ch);
  void Text(const BYTE* r, bool wide);
  void Bitmap(DWORD type, const BYTE* r);
  void ClipRegion(const BYTE* r);

  CDC* m_dc;
  HANDLETABLE* m_table;
  UINT m_handles;
  std::vector<std::unique_ptr<Object>> m_objects;
  std::unique_ptr<RecordingDC> m_space;  // keeps the metafile's own mapping
  XFORM m_world;
  Affine m_base, m_total;
  int m_saved = 0;
  bool m_hasInitialClip = false;
  CRgn m_initialClip;
  int m_arcDirection = AD_COUNTERCLOCKWISE;
  // What the metafile selected, and the scaled objects the destination draws with.
  DWORD m_pen = kStockObject | BLACK_PEN, m_font = kStockObject | SYSTEM_FONT;
  std::unique_ptr<CPen> m_scaledPen;
  std::unique_ptr<CFont> m_scaledFont;
  struct Saved {
    XFORM world;
    DWORD pen, font;
    int arcDirection;
  };
  std::vector<Saved> m_stack;
};

void Player::UpdateTransform() {
  const MapState& m = m_space->State().map;
  const double mx = m.ScaleX(), my = m.ScaleY();
  const Affine map{mx, 0, 0, my, m.viewportOrg.x - m.windowOrg.x * mx, m.viewportOrg.y - m.windowOrg.y * my};
  m_total = m_base.After(map.After(FromXform(m_world)));
  if (m_dc) {
    m_dc->SetArcDirection(Mirrored() ? (m_arcDirection == AD_CLOCKWISE ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE)
                                     : m_arcDirection);
    RealizePen();
    RealizeFont();
  }
}

void Player::Store(DWORD index, std::unique_ptr<Object> object) {
  if (index == 0 || index >= m_objects.size()) return;  // outside the table the header declared
  if (m_table) m_table->objectHandle[index] = object->original ? object->original->GetSafeHandle() : nullptr;
  m_objects[index] = std::move(object);
}

void Player::RealizePen() {
  if (!m_dc || (m_pen & kStockObject)) return;
  const Object* o = ObjectAt(m_pen);
  if (!o || o->type != OBJ_PEN) return;
  const int width = o->penWidth == 0 ? 0 : std::max(1, int(Round(o->penWidth * LengthScale())));
  auto pen = std::make_unique<CPen>();
  if (o->extended) {
    LOGBRUSH lb{BS_SOLID, o->penColor, 0};
    pen->CreatePen(int(o->penStyle), width, &lb, int(o->penRuns.size()), o->penRuns.empty() ? nullptr : o->penRuns.data());
  } else {
    pen->CreatePen(int(o->penStyle), width, o->penColor);
  }
  if (!pen->GetSafeHandle()) pen->CreatePen(PS_SOLID, width, o->penColor);
  m_dc->SelectObject(pen.get());
  m_scaledPen = std::move(pen);
}

void Player::RealizeFont() {
  if (!m_dc || (m_font & kStockObject)) return;
  const Object* o = ObjectAt(m_font);
  if (!o || o->type != OBJ_FONT) return;
  LOGFONTW lf = o->font;
  const double sx = Aligned() ? std::fabs(m_total.a) : LengthScale();
  const double sy = Aligned() ? std::fabs(m_total.d) : LengthScale();
  lf.lfHeight = Round(lf.lfHeight * sy);
  lf.lfWidth = Round(lf.lfWidth * sx);
  auto font = std::make_unique<CFont>();
  font->CreateFontIndirect(&lf);
  m_dc->SelectObject(font.get());
  m_scaledFont = std::move(font);
}

void Player::Select(DWORD index) {
  if (index & kStockObject) {
    const int stock = int(index & ~kStockObject);
    CGdiObject* object = StockObject(stock);
    if (!object || !object->GetSafeHandle()) return;
    if (object->GetObjectType() == OBJ_PEN) m_pen = index;
    if (object->GetObjectType() == OBJ_FONT) m_font = index;
    if (m_dc) m_dc->SelectStockObject(stock);
    return;
  }
  Object* o = ObjectAt(index);
  if (!o) return;
  if (o->type == OBJ_PEN) {
    m_pen = index;
    RealizePen();
  } else if (o->type == OBJ_FONT) {
    m_font = index;
    RealizeFont();
  } else if (o->type == OBJ_BRUSH && m_dc) {
    m_dc->SelectObject(static_cast<CBrush*>(o->original.get()));
  }
}

std::vector<POINT> Player::Points(const BYTE* p, std::size_t count, bool small) const {
  std::vector<POINT> out(count);
  for (std::size_t i = 0; i < count; ++i)
    out[i] = small ? T(I16(p + 4 * i), I16(p + 4 * i + 2)) : T(I32(p + 8 * i), I32(p + 8 * i + 4));
  return out;
}

// A shape under rotation or shear: its outline through the transform, as polygons and polylines.
void Player::Outline(DWORD type, double l, double t, double rr, double b, const BYTE* startEnd, double cw, double ch) {
  const double cx = (l + rr) / 2, cy = (t + b) / 2, rx = std::fabs(rr - l) / 2, ry = std::fabs(b - t) / 2;
  std::vector<POINT> pts;
  auto at = [&](double angle) { return T(cx + rx * std::cos(angle), cy - ry * std::sin(angle)); };
  constexpr int kSteps = 64;
  constexpr double kTwoPi = 2 * std::numbers::pi;
  if (type == EMR_RECTANGLE) {
    pts = {T(l, t), T(rr, t), T(rr, b), T(l, b)};
  } else if (type == EMR_ELLIPSE) {
    for (int i = 0; i < kSteps; ++i) pts.push_back(at(kTwoPi * i / kSteps));
  } else if (type == EMR_ROUNDRECT) {
    const double ex = std::min(cw, rr - l) / 2, ey = std::min(ch, b - t) / 2;
    const double corners[4][3] = {{rr - ex, t + ey, 0}, {l + ex, t + ey, 0.5}, {l + ex, b - ey, 1}, {rr - ex, b - ey, 1.5}};
    for (const auto& c : corners)
      for (int i = 0; i <= kSteps / 4; ++i) {
        const double angle = std::numbers::pi * (c[2] + 0.5 * i / (kSteps / 4));
        pts.push_back(T(c[0] + ex * std::cos(angle), c[1] - ey * std::sin(angle)));
      }
  } else {
    const double a0 = std::atan2(-(I32(startEnd + 4) - cy) * rx, (I32(startEnd) - cx) * ry);
    double a1 = std::atan2(-(I32(startEnd + 12) - cy) * rx, (I32(startEnd + 8) - cx) * ry);
    const bool clockwise = m_arcDirection == AD_CLOCKWISE;
    double sweep = clockwise ? a0 - a1 : a1 - a0;
    while (sweep <= 0) sweep += kTwoPi;
    for (int i = 0; i <= kSteps; ++i) pts.push_back(at(a0 + (clockwise ? -sweep : sweep) * i / kSteps));
    if (type == EMR_PIE) pts.push_back(T(cx, cy));
    if (type == EMR_ARC) {
      m_dc->Polyline(pts.data(), int(pts.size()));
      return;
    }
    if (type == EMR_ARCTO) {
      m_dc->LineTo(pts[0]);
      m_dc->PolylineTo(pts.data() + 1, int(pts.size()) - 1);
      return;
    }
  }
  m_dc->Polygon(pts.data(), int(pts.size()));
}

void Player::Shape(DWORD type, const BYTE* r) {
  if (!Aligned()) {
    const double cw = type == EMR_ROUNDRECT ? I32(r + 24) : 0, ch = type == EMR_ROUNDRECT ? I32(r + 28) : 0;
    Outline(type, I32(r + 8), I32(r + 12), I32(r + 16), I32(r + 20), r + 24, cw, ch);
    return;
  }
  const RECT b = Box(r + 8);
  switch (type) {
    case EMR_RECTANGLE: m_dc->Rectangle(&b); return;
    case EMR_ELLIPSE: m_dc->Ellipse(&b); return;
    case EMR_ROUNDRECT:
      m_dc->RoundRect(b.left, b.top, b.right, b.bottom, Round(I32(r + 24) * std::fabs(m_total.a)),
                      Round(I32(r + 28) * std::fabs(m_total.d)));
      return;
    default: break;
  }
  const POINT s = T(r + 24), e = T(r + 32);
  if (type == EMR_ARC) m_dc->Arc(&b, s, e);
  if (type == EMR_CHORD) m_dc->Chord(&b, s, e);
  if (type == EMR_PIE) m_dc->Pie(&b, s, e);
  if (type == EMR_ARCTO) m_dc->ArcTo(&b, s, e);
}

void Player::Text(const BYTE* r, bool wide) {
  const POINT at = T(r + 36);
  const DWORD chars = U32(r + 44), offString = U32(r + 48), options = U32(r + 52), offDx = U32(r + 72);
  std::u16string text;
  if (wide) {
    text.resize(chars);
    for (DWORD i = 0; i < chars; ++i) text[i] = char16_t(U16(r + offString + 2 * i));
  } else {
    text = FromAnsi(std::string_view(reinterpret_cast<const char*>(r + offString), chars));
  }
  // Advances through the transform, rounded along the run.
  std::vector<int> dx;
  if (offDx != 0 && text.size() == chars) {
    const double scale = Aligned() ? std::fabs(m_total.a) : LengthScale();
    const DWORD step = (options & 0x2000) ? 8 : 4;  // ETO_PDY: x and y advances
    double logical = 0;
    LONG placed = 0;
    for (DWORD i = 0; i < chars; ++i) {
      logical += I32(r + offDx + step * i);
      const LONG next = Round(logical * scale);
      dx.push_back(next - placed);
      placed = next;
    }
  }
  RECT box{};
  const bool hasRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0 && Aligned();
  if (hasRect) box = Box(r + 56);
  m_dc->ExtTextOut(at.x, at.y, options & (ETO_OPAQUE | ETO_CLIPPED), hasRect ? &box : nullptr, text.data(),
                   UINT(text.size()), dx.empty() ? nullptr : dx.data());
}

void Player::Bitmap(DWORD type, const BYTE* r) {
  if (!Aligned()) return;  // a rotated bitmap has no blit to go through
  auto destination = [&](LONG x, LONG y, LONG cx, LONG cy) {
    const POINT a = T(x, y), b = T(double(x) + cx, double(y) + cy);
    return RECT{a.x, a.y, b.x, b.y};  // keeps mirroring in the sign of the size
  };
  if (type == EMR_STRETCHDIBITS) {
    const RECT d = destination(Field(r + 24), Field(r + 28), Field(r + 72), Field(r + 76));
    if (U32(r + 52) < kBitmapInfoHeaderSize) return;
    const std::vector<DWORD> info = AlignedInfo(r, U32(r + 48), U32(r + 52));
    m_dc->StretchDIBits(d.left, d.top, d.right - d.left, d.bottom - d.top, Field(r + 32), Field(r + 36),
                        Field(r + 40), Field(r + 44), r + U32(r + 56), reinterpret_cast<const BITMAPINFO*>(info.data()),
                        U32(r + 64), U32(r + 68));
    return;
  }
  if (type == EMR_SETDIBITSTODEVICE) {
    if (U32(r + 52) < kBitmapInfoHeaderSize) return;
    const std::vector<DWORD> info = AlignedInfo(r, U32(r + 48), U32(r + 52));
    const POINT at = T(r + 24);
    m_dc->SetDIBitsToDevice(at.x, at.y, DWORD(std::max<LONG>(Field(r + 40), 0)), DWORD(std::max<LONG>(Field(r + 44), 0)),
                            Field(r + 32), Field(r + 36), U32(r + 68), U32(r + 72),
                            r + U32(r + 56), reinterpret_cast<const BITMAPINFO*>(info.data()), U32(r + 64));
    return;
  }
  // EMR_BITBLT / EMR_STRETCHBLT: without a bitmap a pattern operation.
  const RECT d = destination(Field(r + 24), Field(r + 28), Field(r + 32), Field(r + 36));
  const DWORD rop = U32(r + 40);
  if (U32(r + 88) < kBitmapInfoHeaderSize) {
    m_dc->PatBlt(d.left, d.top, d.right - d.left, d.bottom - d.top, rop);
    return;
  }
  const std::vector<DWORD> info = AlignedInfo(r, U32(r + 84), U32(r + 88));
  const auto* bmi = reinterpret_cast<const BITMAPINFO*>(info.data());
  const LONG sw = type == EMR_STRETCHBLT ? Field(r + 100) : Field(r + 32);
  const LONG sh = type == EMR_STRETCHBLT ? Field(r + 104) : Field(r + 36);
  // The source rectangle counts rows from the top; StretchDIBits counts them from the bottom of a bottom-up DIB.
  const LONG rows = std::abs(bmi->bmiHeader.biHeight);
  const LONG sy = bmi->bmiHeader.biHeight > 0 ? rows - Field(r + 48) - sh : Field(r + 48);
  m_dc->StretchDIBits(d.left, d.top, d.right - d.left, d.bottom - d.top, Field(r + 44), sy, sw, sh, r + U32(r + 92), bmi,
                      U32(r + 80), rop);
}

void Player::ClipRegion(const BYTE* r) {
  const DWORD bytes = U32(r + 8);
  const int mode = int(U32(r + 12));
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  if (bytes >= 32) {
    const DWORD count = std::min<DWORD>(U32(r + 16 + 8), (bytes - 32) / 16);
    for (DWORD i = 0; i < count; ++i) {
      const BYTE* q = r + 16 + 32 + 16 * i;
      // Region rectangles are in the reference device's pixels: only the frame's stretch applies.
      const DoublePoint a = m_base.Apply(I32(q), I32(q + 4)), b = m_base.Apply(I32(q + 8), I32(q + 12));
      POINT corners[2] = {{Round(a.x), Round(a.y)}, {Round(b.x), Round(b.y)}};
      m_dc->LPtoDP(corners, 2);
      CRgn piece;
      piece.CreateRectRgn(std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                          std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y));
      region.CombineRgn(&region, &piece, RGN_OR);
    }
  } else if (mode == RGN_COPY) {
    // No region: back to the clip the destination had before playing.
    m_dc->SelectClipRgn(m_hasInitialClip ? &m_initialClip : nullptr);
    return;
  }
  if (m_hasInitialClip) region.CombineRgn(&region, &m_initialClip, RGN_AND);
  m_dc->SelectClipRgn(&region, mode);
}

void Player::Play(const BYTE* r, std::size_t size) {
  const DWORD type = U32(r);
  // Object records fill the handle table with or without a DC.
  switch (type) {
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN: {
      auto o = std::make_unique<Object>();
      o->type = OBJ_PEN;
      if (type == EMR_CREATEPEN) {
        o->penStyle = U32(r + 12);
        o->penWidth = std::max<LONG>(Field(r + 16), 0);
        o->penColor = U32(r + 24);
      } else {
        o->extended = true;
        o->penStyle = U32(r + 28);
        o->penWidth = std::max<LONG>(Field(r + 32), 0);
        o->penColor = U32(r + 40);
        if ((o->penStyle & PS_STYLE_MASK) == PS_USERSTYLE)
          for (DWORD i = 0; i < U32(r + 48); ++i) o->penRuns.push_back(U32(r + 52 + 4 * i));
        if (U32(r + 36) == BS_NULL) o->penStyle = (o->penStyle & ~PS_STYLE_MASK) | PS_NULL;
      }
      auto pen = std::make_unique<CPen>();
      if (!pen->CreatePen(int(o->penStyle & PS_STYLE_MASK), o->penWidth, o->penColor))
        pen->CreatePen(PS_SOLID, o->penWidth, o->penColor);
      o->original = std::move(pen);
      Store(U32(r + 8), std::move(o));
      return;
    }
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_CREATEMONOBRUSH: {
      auto o = std::make_unique<Object>();
      o->type = OBJ_BRUSH;
      auto brush = std::make_unique<CBrush>();
      if (type == EMR_CREATEBRUSHINDIRECT) {
        LOGBRUSH lb{U32(r + 12), U32(r + 16), U32(r + 20)};
        if (!brush->CreateBrushIndirect(&lb)) brush->CreateSolidBrush(lb.lbColor);
      } else {
        Surface pattern;
        try {
          const std::size_t header = U32(r + 20), bits = U32(r + 28);
          std::vector<BYTE> packed(r + U32(r + 16), r + U32(r + 16) + header);
          packed.insert(packed.end(), r + U32(r + 24), r + U32(r + 24) + bits);
          pattern = Dib::FromPackedDib(packed).ToSurface();
        } catch (const CException&) {
        }
        CBitmap bitmap;
        if (!pattern.IsEmpty() && bitmap.CreateFromSurface(std::move(pattern)))
          brush->CreatePatternBrush(&bitmap);
        else
          brush->CreateSolidBrush(0);
      }
      o->original = std::move(brush);
      Store(U32(r + 8), std::move(o));
      return;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
      auto o = std::make_unique<Object>();
      o->type = OBJ_FONT;
      LOGFONTW& lf = o->font;
      const BYTE* p = r + 12;
      lf.lfHeight = I32(p);
      lf.lfWidth = I32(p + 4);
      lf.lfEscapement = I32(p + 8);
      lf.lfOrientation = I32(p + 12);
      lf.lfWeight = I32(p + 16);
      lf.lfItalic = p[20];
      lf.lfUnderline = p[21];
      lf.lfStrikeOut = p[22];
      lf.lfCharSet = p[23];
      lf.lfOutPrecision = p[24];
      lf.lfClipPrecision = p[25];
      lf.lfQuality = p[26];
      lf.lfPitchAndFamily = p[27];
      for (int i = 0; i < LF_FACESIZE; ++i) lf.lfFaceName[i] = char16_t(U16(p + 28 + 2 * i));
      lf.lfFaceName[LF_FACESIZE - 1] = 0;
      auto font = std::make_unique<CFont>();
      font->CreateFontIndirect(&lf);
      o->original = std::move(font);
      Store(U32(r + 8), std::move(o));
      return;
    }
    case EMR_DELETEOBJECT: {
      const DWORD index = U32(r + 8);
      if (index > 0 && index < m_objects.size()) {
        m_objects[index].reset();
        if (m_table) m_table->objectHandle[index] = nullptr;
      }
      return;
    }
    default:
      break;
  }
  if (!m_dc) return;
  CDC& dc = *m_dc;
  auto transformChanged = [&] { UpdateTransform(); };
  switch (type) {
    case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
    case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16: {
      const bool small = type >= EMR_POLYBEZIER16;
      const std::vector<POINT> pts = Points(r + kPolyPoints, U32(r + kPolyCount), small);
      const int n = int(pts.size());
      switch (small ? type - (EMR_POLYBEZIER16 - EMR_POLYBEZIER) : type) {
        case EMR_POLYBEZIER: dc.PolyBezier(pts.data(), n); break;
        case EMR_POLYGON: dc.Polygon(pts.data(), n); break;
        case EMR_POLYLINE: dc.Polyline(pts.data(), n); break;
        case EMR_POLYBEZIERTO: dc.PolyBezierTo(pts.data(), n); break;
        case EMR_POLYLINETO: dc.PolylineTo(pts.data(), n); break;
      }
      break;
    }
    case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON: case EMR_POLYPOLYLINE16: case EMR_POLYPOLYGON16: {
      const bool small = type >= EMR_POLYPOLYLINE16;
      const DWORD figures = U32(r + kPolyPolyCount);
      const std::vector<POINT> pts = Points(r + kPolyPolyCounts + 4 * figures, U32(r + kPolyPolyTotal), small);
      std::vector<int> counts(figures);
      for (DWORD i = 0; i < figures; ++i) counts[i] = int(U32(r + kPolyPolyCounts + 4 * i));
      if (type == EMR_POLYPOLYGON || type == EMR_POLYPOLYGON16) {
        dc.PolyPolygon(pts.data(), counts.data(), int(figures));
      } else {
        const std::vector<DWORD> runs(counts.begin(), counts.end());
        dc.PolyPolyline(pts.data(), runs.data(), int(figures));
      }
      break;
    }
    case EMR_POLYDRAW: case EMR_POLYDRAW16: {
      const bool small = type == EMR_POLYDRAW16;
      const DWORD n = U32(r + kPolyCount);
      const std::vector<POINT> pts = Points(r + kPolyPoints, n, small);
      dc.PolyDraw(pts.data(), r + kPolyPoints + n * (small ? 4 : 8), int(n));
      break;
    }
    case EMR_SETMAPMODE: m_space->SetMapMode(int(U32(r + 8))); transformChanged(); break;
    case EMR_SETWINDOWEXTEX: m_space->SetWindowExt(I32(r + 8), I32(r + 12)); transformChanged(); break;
    case EMR_SETWINDOWORGEX: m_space->SetWindowOrg(I32(r + 8), I32(r + 12)); transformChanged(); break;
    case EMR_SETVIEWPORTEXTEX: m_space->SetViewportExt(I32(r + 8), I32(r + 12)); transformChanged(); break;
    case EMR_SETVIEWPORTORGEX: m_space->SetViewportOrg(I32(r + 8), I32(r + 12)); transformChanged(); break;
    case EMR_SCALEVIEWPORTEXTEX:
      m_space->ScaleViewportExt(I32(r + 8), I32(r + 12), I32(r + 16), I32(r + 20));
      transformChanged();
      break;
    case EMR_SCALEWINDOWEXTEX:
      m_space->ScaleWindowExt(I32(r + 8), I32(r + 12), I32(r + 16), I32(r + 20));
      transformChanged();
      break;
    case EMR_SETWORLDTRANSFORM: m_world = ReadXform(r + 8); transformChanged(); break;
    case EMR_MODIFYWORLDTRANSFORM: {
      const XFORM x = ReadXform(r + 8);
      switch (U32(r + 32)) {
        case MWT_IDENTITY: m_world = XFORM{}; break;
        case MWT_LEFTMULTIPLY: m_world = Multiply(x, m_world); break;
        case MWT_RIGHTMULTIPLY: m_world = Multiply(m_world, x); break;
        case MWT_SET: m_world = x; break;
      }
      transformChanged();
      break;
    }
    case EMR_SAVEDC:
      m_stack.push_back(Saved{m_world, m_pen, m_font, m_arcDirection});
      m_space->SaveDC();
      dc.SaveDC();
      break;
    case EMR_RESTOREDC: {
      const LONG relative = I32(r + 8);
      if (relative >= 0 || std::size_t(-relative) > m_stack.size()) break;
      const Saved back = m_stack[m_stack.size() - std::size_t(-relative)];
      m_stack.resize(m_stack.size() - std::size_t(-relative));
      m_space->RestoreDC(relative);
      dc.RestoreDC(relative);
      m_world = back.world;
      m_pen = back.pen;
      m_font = back.font;
      m_arcDirection = back.arcDirection;
      // The DC got back the pen and font scaled for the transform it had then.
      const MapState& m = m_space->State().map;
      const double mx = m.ScaleX(), my = m.ScaleY();
      const Affine map{mx, 0, 0, my, m.viewportOrg.x - m.windowOrg.x * mx, m.viewportOrg.y - m.windowOrg.y * my};
      m_total = m_base.After(map.After(FromXform(m_world)));
      break;
    }
    case EMR_SELECTOBJECT: Select(U32(r + 8)); break;
    case EMR_SETBKMODE: dc.SetBkMode(int(U32(r + 8))); break;
    case EMR_SETBKCOLOR: dc.SetBkColor(U32(r + 8)); break;
    case EMR_SETTEXTCOLOR: dc.SetTextColor(U32(r + 8)); break;
    case EMR_SETTEXTALIGN: dc.SetTextAlign(U32(r + 8)); break;
    case EMR_SETROP2: dc.SetROP2(int(U32(r + 8))); break;
    case EMR_SETPOLYFILLMODE: dc.SetPolyFillMode(int(U32(r + 8))); break;
    case EMR_SETSTRETCHBLTMODE: dc.SetStretchBltMode(int(U32(r + 8))); break;
    case EMR_SETARCDIRECTION: m_arcDirection = int(U32(r + 8)); transformChanged(); break;
    case EMR_SETBRUSHORGEX: dc.SetBrushOrg(T(r + 8)); break;
    case EMR_SETPIXELV: dc.SetPixelV(T(r + 8), U32(r + 16)); break;
    case EMR_MOVETOEX: dc.MoveTo(T(r + 8)); break;
    case EMR_LINETO: dc.LineTo(T(r + 8)); break;
    case EMR_ANGLEARC: {
      const POINT c = T(r + 8);
      const double radius = U32(r + 16);
      float start = F32(r + 20), sweep = F32(r + 24);
      if (Aligned() && std::fabs(std::fabs(m_total.a) - std::fabs(m_total.d)) < 1e-9) {
        if (Mirrored()) start = -start, sweep = -sweep;
        dc.AngleArc(c.x, c.y, int(Round(radius * std::fabs(m_total.a))), start, sweep);
      } else {
        const double cx = I32(r + 8), cy = I32(r + 12);
        std::vector<POINT> pts;
        for (int i = 0; i <= 64; ++i) {
          const double a = (start + sweep * i / 64.0) * std::numbers::pi / 180.0;
          pts.push_back(T(cx + radius * std::cos(a), cy - radius * std::sin(a)));
        }
        dc.LineTo(pts[0]);
        dc.PolylineTo(pts.data() + 1, int(pts.size()) - 1);
      }
      break;
    }
    case EMR_RECTANGLE: case EMR_ELLIPSE: case EMR_ROUNDRECT: case EMR_ARC: case EMR_CHORD: case EMR_PIE:
    case EMR_ARCTO:
      Shape(type, r);
      break;
    case EMR_BEGINPATH: dc.BeginPath(); break;
    case EMR_ENDPATH: dc.EndPath(); break;
    case EMR_CLOSEFIGURE: dc.CloseFigure(); break;
    case EMR_ABORTPATH: dc.AbortPath(); break;
    case EMR_FILLPATH: dc.FillPath(); break;
    case EMR_STROKEPATH: dc.StrokePath(); break;
    case EMR_STROKEANDFILLPATH: dc.StrokeAndFillPath(); break;
    case EMR_FLATTENPATH: dc.FlattenPath(); break;
    case EMR_SELECTCLIPPATH: dc.SelectClipPath(int(U32(r + 8))); break;
    case EMR_INTERSECTCLIPRECT:
    case EMR_EXCLUDECLIPRECT:
      if (Aligned()) {
        const RECT b = Box(r + 8);
        if (type == EMR_INTERSECTCLIPRECT)
          dc.IntersectClipRect(&b);
        else
          dc.ExcludeClipRect(&b);
      }
      break;
    case EMR_EXTSELECTCLIPRGN: ClipRegion(r); break;
    case EMR_EXTTEXTOUTW: Text(r, true); break;
    case EMR_EXTTEXTOUTA: Text(r, false); break;
    case EMR_BITBLT: case EMR_STRETCHBLT: case EMR_STRETCHDIBITS: case EMR_SETDIBITSTODEVICE:
      Bitmap(type, r);
      break;
    default:
      break;  // records that do not draw here are passed over by their size
  }
  (void)size;
}

// The player of the enumeration running on this thread, for PlayEnhMetaFileRecord.
thread_local Player* g_current = nullptr;

}  // namespace plat::emf

using namespace plat::emf;

BOOL EnumEnhMetaFile(HDC hdc, HENHMETAFILE metafile, ENHMFENUMPROC proc, void* data, const RECT* rect) {
  const std::span<const BYTE> bytes = plat::EnhMetaFileBytes(metafile);
  if (bytes.empty() || !proc) return FALSE;
  const UINT handles = std::max<UINT>(U16(bytes.data() + 56), 1);
  std::vector<HGDIOBJ> slots(handles, nullptr);
  auto* table = reinterpret_cast<HANDLETABLE*>(slots.data());
  Player player(hdc, bytes.data(), rect, table, handles);
  Player* outer = std::exchange(g_current, &player);
  BOOL result = TRUE;
  for (std::size_t at = 0; at + 8 <= bytes.size();) {
    const auto* record = reinterpret_cast<const ENHMETARECORD*>(bytes.data() + at);
    if (!proc(hdc, table, record, int(handles), LPARAM(data))) {
      result = FALSE;
      break;
    }
    if (record->iType == EMR_EOF) break;
    at += record->nSize;
  }
  g_current = outer;
  return result;
}

BOOL PlayEnhMetaFileRecord(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* record, UINT handles) {
  if (!record || record->nSize < 8) return FALSE;
  const auto* r = reinterpret_cast<const BYTE*>(record);
  if (record->nSize < FixedSize(record->iType) || CheckRecordBody(r, record->nSize)) return FALSE;
  if (g_current && g_current->Table() == table) {
    g_current->Play(r, record->nSize);
    return TRUE;
  }
  return FALSE;
}

BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* rect) {
  const std::span<const BYTE> bytes = plat::EnhMetaFileBytes(metafile);
  if (!hdc || bytes.empty() || !rect) return FALSE;
  const UINT handles = std::max<UINT>(U16(bytes.data() + 56), 1);
  std::vector<HGDIOBJ> slots(handles, nullptr);
  Player player(hdc, bytes.data(), rect, reinterpret_cast<HANDLETABLE*>(slots.data()), handles);
  for (std::size_t at = 0; at + 8 <= bytes.size();) {
    const DWORD type = U32(bytes.data() + at), size = U32(bytes.data() + at + 4);
    player.Play(bytes.data() + at, size);
    if (type == EMR_EOF) break;
    at += size;
  }
  return TRUE;
}
