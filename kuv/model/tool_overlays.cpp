#include "kuv/model/tool_overlays.h"

#include <cmath>
#include <cstdlib>

#include "kuv/geometry/points/marker_drawing.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// Selects a solid pen of its own into the current DC for one scope; the previous pen comes back and the own pen
// goes with the scope.
class ScopedPen {
 public:
  ScopedPen(tagDocEditState& state, int width, COLORREF colour) : m_dc(state.m_pCurDC), m_pen(PS_SOLID, width, colour) {
    if (m_dc != nullptr) m_previous = m_dc->SelectObject(&m_pen);
  }
  ~ScopedPen() {
    if (m_dc != nullptr) m_dc->SelectObject(m_previous);
  }
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  CDC* m_dc;
  CPen m_pen;
  CPen* m_previous = nullptr;
};

POINT ToScreen(const tagDocEditState& state, double x, double y) {
  POINT p{};
  DesignToScreenPoint(p, x, y, state);
  return p;
}
POINT ToScreen(const tagDocEditState& state, const tagsu_dPOINT& point) { return ToScreen(state, point.x, point.y); }

void Segment(tagDocEditState& state, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const POINT pa = ToScreen(state, a);
  const POINT pb = ToScreen(state, b);
  ViewDrawLine(state, pa.x, pa.y, pb.x, pb.y);
}

tagsu_dPOINT MouseInDesign(const tagDocEditState& state, const tagToolOverlays& tools) {
  tagsu_dPOINT cursor;
  if (state.m_dZoom != 0) {
    cursor.x = tools.ptMouse.x / state.m_dZoom;
    cursor.y = tools.ptMouse.y / state.m_dZoom;
  }
  return cursor;
}

// The segments between consecutive points, then one from the last point to `moving`.
void DrawPickedPath(tagDocEditState& state, const DesignPointList& points, const tagsu_dPOINT& moving) {
  if (state.m_pCurDC == nullptr || points.IsEmpty()) return;
  ScopedPen pen(state, 2, kRed);
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& point : points) {
    if (previous != nullptr) Segment(state, *previous, point);
    previous = &point;
  }
  Segment(state, *previous, moving);
}

}  // namespace

void DrawKnifeOverlay(tagDocEditState& state, const tagToolOverlays& tools) {
  if (state.m_pCurDC == nullptr || tools.KnifeLine.IsEmpty()) return;
  {
    ScopedPen pen(state, 1, kBlack);
    for (const tagsu_dPOINT& point : tools.KnifeLine) DrawSquareMarker(ToScreen(state, point), state);
  }
  ScopedPen pen(state, 2, kBlack);
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& point : tools.KnifeLine) {
    if (previous != nullptr) Segment(state, *previous, point);
    previous = &point;
  }
  Segment(state, *previous, MouseInDesign(state, tools));
}

void DrawAnchorLineOverlay(tagDocEditState& state, const tagToolOverlays& tools) {
  if (state.m_pCurDC == nullptr) return;
  ScopedPen pen(state, 2, kRed);
  Segment(state, tools.ptAnchor, MouseInDesign(state, tools));
}

void DrawSegmentPickOverlay(tagDocEditState& state, const tagToolOverlays& tools) {
  DrawPickedPath(state, tools.SegmentPicks, tools.ptSegmentMoving);
}

void DrawPointChainOverlay(tagDocEditState& state, const tagToolOverlays& tools) {
  DrawPickedPath(state, tools.ChainPoints, tools.ptChainMoving);
}

void DrawEditRecordOverlay(tagDocEditState& state, const tagToolOverlays& tools) {
  const BYTE step = tools.bEditRecordState;
  const tagEditRecordMarks& record = tools.EditRecord;
  if (state.m_pCurDC == nullptr || (step != 1 && step != 2) || (step == 1 && record.bDrawing == 0)) return;
  {
    ScopedPen pen(state, 2, step == 1 ? kBlue : kRed);
    Segment(state, record.ptFirst, record.ptSecond);
  }
  ScopedPen pen(state, 1, kBlue);
  const tagsu_dPOINT& reference = record.nLeading != 0 ? record.ptFirst : record.ptSecond;
  DrawDiamondMarker(ToScreen(state, reference), state, 8);
  if (step != 2) return;
  if (record.bSelectorA == 1 || (record.bSelectorA == 0 && record.bSelectorA != record.bSelectorB)) {
    DrawDiamondMarker(ToScreen(state, record.ptExtra), state, 8);
  }
  for (const tagsu_dPOINT& point : record.Points) DrawDiamondMarker(ToScreen(state, point), state, 8);
}

void DrawEnteredPointsOverlay(tagDocEditState& state, const tagToolOverlays& tools) {
  if (state.m_pCurDC == nullptr || tools.EnteredPoints.empty()) return;
  ScopedPen pen(state, 1, kRed);
  const std::vector<tagsu_dPOINT>& points = tools.EnteredPoints;
  for (size_t i = 1; i < points.size(); ++i) Segment(state, points[i - 1], points[i]);
  Segment(state, points.back(), tools.ptEnteredTrailing);
  for (const tagsu_dPOINT& point : points) DrawSquareMarker(ToScreen(state, point), state);
}

void DrawPointPairMarks(tagDocEditState& state, const tagPointPairMarks& pair) {
  if (state.m_pCurDC == nullptr || (pair.bState != 1 && pair.bState != 2)) return;
  if (pair.bState == 2) {
    ScopedPen pen(state, 1, kRed);
    DrawSquareMarkerSized(ToScreen(state, pair.ptFirst), state, 8);
  }
  if (pair.bHasSecond == 0) return;
  ScopedPen pen(state, 1, kYellow);
  DrawSquareMarkerSized(ToScreen(state, pair.ptSecond), state, 8);
  if (pair.bConnect == 0) return;
  const int previousRop = state.m_pCurDC->SetROP2(R2_NOT);
  Segment(state, pair.ptFirst, pair.ptSecond);
  state.m_pCurDC->SetROP2(previousRop);
}

void DrawBoringAdjustOverlay(tagDocEditState& state) {
  const IBoringAdjustView* dialog = g_pBoringAdjustDialog;
  if (state.m_pCurDC == nullptr || dialog == nullptr) return;
  const INT group = dialog->CurrentIndex();
  if (group < 0 || group >= dialog->GroupCount()) return;
  ScopedPen pen(state, 1, dialog->IsGroupFlagged(group) ? kRed : kYellow);
  for (const tagsu_dPOINT& point : dialog->GroupPoints(group)) {
    DrawSquareMarkerSized(ToScreen(state, point), state, 9);
  }
}

void DrawSingleMarkOverlay(tagDocEditState& state, const tagToolOverlays& tools) {
  if (state.m_pCurDC == nullptr) return;
  ScopedPen pen(state, 1, kRed);
  DrawSquareMarkerSized(ToScreen(state, tools.ptSingleMark), state, 8);
}

void DrawTemporaryObjects(tagDocEditState& state) {
  for (CDrawObject* object : state.m_TempObjects) {
    if (object != nullptr) object->Draw(state);
  }
}

std::vector<POINT> SimplifyContour(const std::vector<POINT>& contour) {
  const size_t n = contour.size();
  if (n < 3) return contour;
  // Inner points of straight runs.
  std::vector<POINT> runs;
  runs.reserve(n);
  runs.push_back(contour[0]);
  for (size_t i = 1; i + 1 < n; ++i) {
    const POINT& c = contour[i];
    const POINT& next = contour[i + 1];
    const POINT& kept = runs.back();
    if ((c.y == next.y && c.y == kept.y) || (c.x == next.x && c.x == kept.x)) continue;
    runs.push_back(c);
  }
  runs.push_back(contour[n - 1]);
  // Small axis-parallel corners; the point after a removal is kept untested.
  std::vector<POINT> out;
  out.reserve(runs.size());
  out.push_back(runs[0]);
  for (size_t i = 1; i + 1 < runs.size(); ++i) {
    const POINT& p = out.back();
    const POINT& c = runs[i];
    const POINT& q = runs[i + 1];
    const bool verticalThenHorizontal =
        p.x == c.x && c.y == q.y && std::abs(c.y - p.y) < 5 && std::abs(c.x - q.x) < 5;
    const bool horizontalThenVertical =
        p.y == c.y && c.x == q.x && std::abs(c.x - p.x) < 5 && std::abs(c.y - q.y) < 5;
    if (verticalThenHorizontal || horizontalThenVertical) {
      if (i + 2 < runs.size()) out.push_back(q);
      ++i;
      continue;
    }
    out.push_back(c);
  }
  out.push_back(runs.back());
  return out;
}

void DrawImageContourPreview(tagDocEditState& state, const tagImageContours& image) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr || image.dDpi <= 0) return;
  ScopedPen pen(state, 1, kRed);
  const double unitsPerPixel = 25.4 / image.dDpi * 10;
  const INT halfW = image.nWidth / 2;
  const INT halfH = image.nHeight / 2;
  const POINT offset = BackBufferOffset(state);
  for (const std::vector<POINT>& contour : image.Contours) {
    const std::vector<POINT> points = SimplifyContour(contour);
    bool first = true;
    for (const POINT& px : points) {
      const double x = (px.x - halfW) * unitsPerPixel + image.ptOrigin.x;
      const double y = (image.nHeight - 1 - px.y - halfH) * unitsPerPixel + image.ptOrigin.y;
      POINT s = ToScreen(state, x, y);
      s.x -= offset.x;
      s.y -= offset.y;
      if (first) {
        dc->MoveTo(s);
        first = false;
      } else {
        dc->LineTo(s);
      }
    }
  }
}

}  // namespace kuv
