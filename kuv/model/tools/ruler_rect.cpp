#include "kuv/model/tools/ruler_rect.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/cursor_confinement.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/selection.h"
#include "kuv/model/tools/band_shape.h"

namespace kuv {

PLAT_IMPLEMENT_DYNAMIC(CRulerRect, CDrawObject)

void ToolShapeDeleter::operator()(CRulerRect* ruler) const { delete ruler; }

namespace {

constexpr double kBandWidthPixels = 16.0;
constexpr double kShortTickPixels = 5.0;
constexpr double kLongTickPixels = 10.0;
constexpr double kLongTickFrom = 100.0;  // 10 mm: from here every fifth tick is long
constexpr int kLabelGapPixels = 2;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr const char16_t* kDegree = u"°";

tagsu_dPOINT Offset(const tagsu_dPOINT& from, double dx, double dy) {
  tagsu_dPOINT point;
  point.x = from.x + dx;
  point.y = from.y + dy;
  return point;
}

}  // namespace

CRulerRect::CRulerRect() {
  ObjType = INT(ObjectType::DirectLine);
  Hidden = false;
}

tagsu_dBOX* CRulerRect::GetNormalizedRect() { return NormalizeBand(m_Points, m_NormRect); }

void CRulerRect::Erase(tagDocEditState& ctx) { EraseBand(*this, ctx); }

void CRulerRect::DragStep(tagDocEditState& ctx) { MoveBandEnd(*this, m_Points, ctx); }

void CRulerRect::StartShape(tagDocEditState& ctx) { StartBand(m_Points, ctx); }

void CRulerRect::OnToolLButtonDown(tagDocEditState& ctx) {
  Erase(ctx);
  ctx.m_nBandActive = 0;
  ctx.m_nDragState = 0;
  ConfineCursorToView(ctx, 0, 0);
  ctx.m_bMeasuring = 0;
  if (ctx.m_pRuler.get() == this) ctx.m_pRuler.reset();  // last: this object goes
}

void CRulerRect::OnToolKeyDown(tagDocEditState& ctx) {
  if (ctx.m_nKeyCode != 27) return;
  OnToolLButtonDown(ctx);  // may delete this object; ctx stays
  ctx.m_nInputTool = -1;
}

void ComputeRulerFrame(const tagDocEditState& ctx, const tagsu_dPOINT& start, const tagsu_dPOINT& end,
                       tagRulerFrame& frame) {
  const double zoom = ctx.m_dZoom;
  const double d = std::hypot(end.x - start.x, end.y - start.y);
  // The unit direction of the measured segment; none for a zero length, which gives a band of no width.
  const double ux = d > 0 ? (end.x - start.x) / d : 0.0;
  const double uy = d > 0 ? (end.y - start.y) / d : 0.0;
  const double band = kBandWidthPixels / zoom;
  tagsu_dPOINT p = Offset(start, ux * band, uy * band);
  RotatePointAboutCentre(p, start, M_PI / 2);
  tagsu_dPOINT q = Offset(end, ux * band, uy * band);
  RotatePointAboutCentre(q, end, M_PI / 2);
  frame.corners[0] = start;
  frame.corners[1] = p;
  frame.corners[2] = q;
  frame.corners[3] = end;
  frame.ticks.clear();
  if (d <= kRulerTickSpacing) return;
  // The ticks stand towards the band's far side.
  const double sx = (p.x - start.x) / band;
  const double sy = (p.y - start.y) / band;
  const double shortTick = kShortTickPixels / zoom;
  const double longTick = d >= kLongTickFrom ? kLongTickPixels / zoom : shortTick;
  for (int k = 1;; ++k) {
    const tagsu_dPOINT base = Offset(start, ux * kRulerTickSpacing * k, uy * kRulerTickSpacing * k);
    const double length = k % 5 == 0 ? longTick : shortTick;
    frame.ticks.push_back(base);
    frame.ticks.push_back(Offset(base, sx * length, sy * length));
    if (!(kRulerTickSpacing * (k + 1) < d)) break;
  }
}

double ToMeasureUnit(const tagDocEditState& ctx, double millimetres) {
  switch (ctx.m_nMeasureUnit) {
    case 1:
      return millimetres * 0.1;
    case 2:
      return millimetres * 0.03937007874015748;
    default:
      return millimetres;
  }
}

std::vector<CString> FormatRulerLabels(const tagDocEditState& ctx) {
  const double length = ToMeasureUnit(ctx, ctx.m_dMeasureLength);
  const double x = ToMeasureUnit(ctx, ctx.m_dMeasureX);
  const double y = ToMeasureUnit(ctx, ctx.m_dMeasureY);
  const bool precise = ctx.m_bMeasurePrecise != 0;
  std::vector<CString> lines;
  CString line;
  if (ctx.m_bMeasureShowXY) {
    line.Format(precise ? u"L:%g" : u"L:%0.2f", length);
    lines.push_back(line);
    line.Format(precise ? u"X:%g" : u"X:%0.2f", x);
    lines.push_back(line);
    line.Format(precise ? u"Y:%g" : u"Y:%0.2f", y);
    lines.push_back(line);
  } else {
    line.Format(precise ? u"%0.4f" : u"%0.2f", length);
    lines.push_back(line);
  }
  if (ctx.m_bMeasureShowAngle) {
    line.Format(u"A:%.2f%s", ctx.m_dMeasureAngle, kDegree);
    lines.push_back(line);
  }
  return lines;
}

void CRulerRect::Draw(tagDocEditState& ctx) {
  if (!m_bShown || m_Points.GetCount() < 2) return;
  CDC* dc = ctx.m_pCurDC;
  if (dc == nullptr) return;
  const POINT off = BackBufferOffset(ctx);
  const bool custom = ctx.m_bRulerCustomColors != 0;

  const COLORREF oldText = dc->GetTextColor();
  if (custom) dc->SetTextColor(ctx.m_clrRulerText);
  CPen pen(PS_SOLID, 1, custom ? ctx.m_clrRulerLine : kBlack);
  CPen* oldPen = dc->SelectObject(&pen);
  const int oldRop = dc->SetROP2(R2_COPYPEN);

  tagRulerFrame frame;
  ComputeRulerFrame(ctx, m_Points.GetHead(), m_Points.GetTail(), frame);
  POINT corner[4];
  for (int i = 0; i < 4; ++i) DesignToScreenPoint(corner[i], frame.corners[i], ctx);

  // The label: its lines measured in the label font, placed right of the end point with its bottom there.
  const std::vector<CString> lines = FormatRulerLabels(ctx);
  CFont* oldFont = ctx.m_pLabelFont ? dc->SelectObject(ctx.m_pLabelFont) : nullptr;
  std::vector<int> heights;
  int width = 0;
  int height = 0;
  for (const CString& line : lines) {
    const CSize size = dc->GetTextExtent(line);
    width = std::max(width, int(size.cx));
    heights.push_back(int(size.cy));
    height += int(size.cy);
  }
  if (oldFont) dc->SelectObject(oldFont);
  const int left = corner[3].x + kLabelGapPixels - off.x;
  const int top = corner[3].y - height - off.y;
  m_rcLabel = RECT{left, top, left + width, top + height};

  if (DrawFlag) {
    // Keep what lies under the label, to put it back when the label goes.
    OwnBitmap.DeleteObject();
    OwnDC.DeleteDC();
    OwnDC.CreateCompatibleDC(dc);
    OwnBitmap.CreateCompatibleBitmap(dc, width, height);
    OwnDC.SelectObject(&OwnBitmap);
    OwnDC.StretchBlt(0, 0, width, height, dc, left, top, width, height, SRCCOPY);
  }

  for (int i = 0; i < 4; ++i) {
    const POINT& a = corner[i];
    const POINT& b = corner[(i + 1) % 4];
    ViewDrawLine(ctx, a.x, a.y, b.x, b.y);
  }
  for (size_t i = 0; i + 1 < frame.ticks.size(); i += 2) {
    POINT a;
    POINT b;
    DesignToScreenPoint(a, frame.ticks[i], ctx);
    DesignToScreenPoint(b, frame.ticks[i + 1], ctx);
    ViewDrawLine(ctx, a.x, a.y, b.x, b.y);
  }

  if (DrawFlag) {
    m_LabelBitmap.DeleteObject();
    m_LabelDC.DeleteDC();
    m_LabelDC.CreateCompatibleDC(dc);
    m_LabelBitmap.CreateCompatibleBitmap(dc, width, height);
    CBitmap* oldBitmap = m_LabelDC.SelectObject(&m_LabelBitmap);
    m_LabelDC.FillSolidRect(0, 0, width, height, ctx.m_clrBackground);
    CFont* oldLabelFont = ctx.m_pLabelFont ? m_LabelDC.SelectObject(ctx.m_pLabelFont) : nullptr;
    // White text would vanish on the white label background.
    const COLORREF text = custom ? (ctx.m_clrRulerText == kWhite ? kBlack : ctx.m_clrRulerText) : kBlack;
    const COLORREF oldLabelText = m_LabelDC.SetTextColor(text);
    const int oldMode = m_LabelDC.SetBkMode(OPAQUE);
    const COLORREF oldBk = m_LabelDC.SetBkColor(kWhite);
    int y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      m_LabelDC.TextOut(0, y, lines[i]);
      y += heights[i];
    }
    if (oldLabelFont) m_LabelDC.SelectObject(oldLabelFont);
    m_LabelDC.SetTextColor(oldLabelText);
    m_LabelDC.SetBkMode(oldMode);
    m_LabelDC.SetBkColor(oldBk);
    dc->TransparentBlt(left, top, width, height, &m_LabelDC, 0, 0, width, height, ctx.m_clrBackground);
    m_LabelDC.SelectObject(oldBitmap);
  } else if (OwnDC.GetSafeHdc() != nullptr) {
    dc->BitBlt(left, top, width, height, &OwnDC, 0, 0, SRCCOPY);
  }

  dc->SetTextColor(oldText);
  dc->SelectObject(oldPen);
  dc->SetROP2(oldRop);
}

void DrawRulerOverlay(CRulerRect& ruler, tagDocEditState& ctx) {
  HitTestObjectsAtPoint(ctx);
  if (!ruler.m_Points.IsEmpty()) ruler.m_Points.GetTail() = ctx.m_ptCursor;
  ruler.DrawFlag = true;
  ruler.m_bShown = 1;
  ruler.Draw(ctx);
  ruler.m_bShown = 0;
}

}  // namespace kuv
