#include "kuv/model/drawing/path_selection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/geometry/points/point_markers.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/point_marks.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr INT kAdjustMode = 5;
constexpr BYTE kMarkFrameAttribute = 5;
constexpr double kCurveMatch = 0.1;  // expanded curve points this close stand for a control point
constexpr double kBoxMargin = 4.0;

bool IsSelected(const tagsu_dPOINT& p) { return p.mark == 1; }
bool IsCurveKind(BYTE kind) { return kind == kPointSpline || kind == kPointSpline2; }

bool Near(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::fabs(a.x - b.x) < kCurveMatch && std::fabs(a.y - b.y) < kCurveMatch;
}

// A mark of the black marker pen.
void MarkWithBlackPen(tagDocEditState& state, INT shape, const tagsu_dPOINT& p) {
  DrawPointMark(shape, state, 1, 1, 0, 0, p.x, p.y, p.mark);
}
// A square with the pen already selected, carrying the point's third byte (5 adds the frame).
void MarkWithCurrentPen(tagDocEditState& state, const tagsu_dPOINT& p) {
  DrawPointMark(kMarkSquare, state, 1, 0, 0, p.extra, p.x, p.y, p.mark);
}

// The walked part of a path. After the last point of the range there is no next point; a closed path's pieces
// that run past it take the range's first point.
struct PathRange {
  const DesignPointList& path;
  POSITION first;
  POSITION last;
  BYTE closed;
  bool whole;

  const tagsu_dPOINT& At(POSITION pos) const { return path.GetAt(pos); }
  POSITION Next(POSITION pos) const {
    if (pos == last) return nullptr;
    path.GetNext(pos);
    return pos;
  }
  // The point of a group after `pos`: the next one, or the range's first for a closed path (setting `wrapped`).
  POSITION GroupNext(POSITION pos, bool& wrapped) const {
    if (const POSITION next = Next(pos)) return next;
    if (!closed) return nullptr;
    wrapped = true;
    return first;
  }
};

// The curve run that holds the segment P0-P1 drawn from the selected end to the end of the selected stretch, and
// the marks of the selected points from P1 on.
void DrawSelectedCurveStretch(tagDocEditState& state, const PathRange& range, POSITION p0At, POSITION p1At,
                              BYTE curveKind) {
  const DesignPointList& path = range.path;
  const tagsu_dPOINT p0 = path.GetAt(p0At);
  const tagsu_dPOINT p1 = path.GetAt(p1At);

  // The end of the stretch: the first unselected point from P1 on, or the last point of the list.
  tagsu_dPOINT stretchEnd = p1;
  if (IsSelected(p1)) {
    stretchEnd = path.GetTail();
    for (POSITION q = p1At; q != nullptr;) {
      const tagsu_dPOINT& p = path.GetNext(q);
      if (!IsSelected(p)) {
        stretchEnd = p;
        break;
      }
    }
  }

  // The run starts after the line point before its curve points.
  POSITION startAt = p0At;
  POSITION runAt = p1At;
  if (p0.kind == curveKind) {
    POSITION q = p0At;
    while (q != nullptr && path.GetAt(q).kind == curveKind) {
      if (q == range.first) {
        q = nullptr;
        break;
      }
      path.GetPrev(q);
    }
    if (q != nullptr) {
      startAt = q;
      runAt = q;
      path.GetNext(runAt);
    }
  }
  DesignPointList curve;
  ExpandPathToPoints(runAt, path, curve, path.GetAt(startAt), &state, 0, range.closed, 0,
                     range.whole ? nullptr : range.last, range.whole || !range.closed ? nullptr : range.first,
                     curveKind == kPointSpline2 ? 1 : 0, 0.0);

  const std::vector<tagsu_dPOINT> points(curve.begin(), curve.end());
  std::optional<std::size_t> atP0, atEnd;
  for (std::size_t i = 0; i < points.size() && !(atP0 && atEnd); ++i) {
    if (Near(points[i], p0)) {
      atP0 = i;
    } else if (Near(points[i], stretchEnd)) {
      atEnd = i;
    }
  }
  if (atP0 && atEnd) {
    const auto [from, to] = std::minmax(*atP0, *atEnd);
    for (std::size_t i = from; i < to; ++i) DrawDesignSegment(state, 0, points[i], points[i + 1]);
  }
  for (POSITION q = p1At; q != nullptr;) {
    const tagsu_dPOINT& p = path.GetNext(q);
    if (!IsSelected(p)) break;
    MarkWithBlackPen(state, kMarkSquare, p);
  }
}

// A line point (or curve point) P0: the segment to P1. Answers whether the walk goes on.
bool DrawFromLinePoint(tagDocEditState& state, const PathRange& range, POSITION p0At, INT mode) {
  const tagsu_dPOINT& p0 = range.At(p0At);
  const POSITION next = range.Next(p0At);
  const bool closing = next == nullptr;
  if (closing && !range.closed) {
    if (IsSelected(p0)) MarkWithBlackPen(state, kMarkSquare, p0);
    return false;
  }
  const POSITION p1At = closing ? range.first : next;
  const tagsu_dPOINT& p1 = range.At(p1At);
  for (const BYTE kind : {BYTE(kPointSpline), BYTE(kPointSpline2)}) {
    // The closing step only looks at a selected curve point P1.
    const bool fromP0 = !closing && IsSelected(p0) && (p0.kind == kind || p1.kind == kind);
    const bool fromP1 = IsSelected(p1) && p1.kind == kind;
    if (fromP0 || fromP1) {
      DrawSelectedCurveStretch(state, range, p0At, p1At, kind);
      return false;
    }
  }
  if (IsSelected(p0)) {
    DrawDesignSegment(state, 0, p0, p1);
    if (mode == kAdjustMode) {
      MarkWithCurrentPen(state, p0);
    } else {
      MarkWithBlackPen(state, kMarkSquare, p0);
    }
  } else if (IsSelected(p1)) {
    DrawDesignSegment(state, 0, p0, p1);
  } else if (mode == kAdjustMode && p0.extra == kMarkFrameAttribute) {
    MarkWithCurrentPen(state, p0);
  }
  return !closing;
}

// Gathers the N points of a group from `start`; the last may wrap to the range's first point on a closed path.
// Null when the range ends before the group does; otherwise the position of the group's last point.
template <std::size_t N>
std::optional<POSITION> GatherGroup(const PathRange& range, POSITION start, std::array<tagsu_dPOINT, N>& group,
                                    bool& wrapped) {
  POSITION at = start;
  group[0] = range.At(at);
  for (std::size_t i = 1; i < N; ++i) {
    at = i + 1 == N ? range.GroupNext(at, wrapped) : range.Next(at);
    if (at == nullptr) return std::nullopt;
    group[i] = range.At(at);
  }
  return at;
}

void AddPoint(tagsu_dBOX& box, const tagsu_dPOINT& p) { ExtendBoxByPoint(box, p); }

void AddPathBox(tagsu_dBOX& box, const DesignPointList& piece) {
  tagsu_dBOX pieceBox{};
  PathToPolylineWithBox(piece, pieceBox, 0);
  UnionDoubleBoxes(box, pieceBox, box);
}

template <std::size_t N>
DesignPointList ListOf(const std::array<tagsu_dPOINT, N>& points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

}  // namespace

void DrawSelectedPathSegments(POSITION first, POSITION last, tagDocEditState& state, const DesignPointList& path,
                              BYTE closed, INT mode) {
  const bool whole = first == nullptr || last == nullptr;
  if (whole) {
    first = path.GetHeadPosition();
    last = path.GetTailPosition();
  }
  const PathRange range{path, first, last, closed, whole};
  POSITION pos = first;
  while (pos != nullptr) {
    const tagsu_dPOINT& p0 = path.GetAt(pos);
    switch (p0.kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2:
        if (!DrawFromLinePoint(state, range, pos, mode)) return;
        pos = range.Next(pos);
        break;
      case kPointBezier:
      case kPointBezierInRun: {
        std::array<tagsu_dPOINT, 4> bezier;
        bool wrapped = false;
        const std::optional<POSITION> end = GatherGroup(range, pos, bezier, wrapped);
        if (!end) return;
        DrawBezierHandles(state, bezier.data());
        if (wrapped) return;
        pos = *end;
        break;
      }
      case kPointArcStart: {
        std::array<tagsu_dPOINT, 3> arc;
        bool wrapped = false;
        const std::optional<POSITION> end = GatherGroup(range, pos, arc, wrapped);
        if (!end) return;
        DrawArcHandles(state, arc.data());
        if (wrapped) return;
        pos = *end;
        break;
      }
      case kPointIgnored:
        if (IsSelected(p0)) MarkWithBlackPen(state, kMarkSquare, p0);
        pos = range.Next(pos);
        break;
      case kPointNoPiece15:
        if (IsSelected(p0)) MarkWithBlackPen(state, kMarkCircle, p0);
        pos = range.Next(pos);
        break;
      default: pos = range.Next(pos); break;
    }
  }
}

void GetSelectedPathSegmentsBox(tagsu_dBOX& box, const DesignPointList& path, BYTE closed) {
  box = tagsu_dBOX{};
  const PathRange range{path, path.GetHeadPosition(), path.GetTailPosition(), closed, true};
  POSITION pos = range.first;
  while (pos != nullptr) {
    const tagsu_dPOINT& p0 = path.GetAt(pos);
    bool wrapped = false;
    switch (p0.kind) {
      case kPointLine: {
        const POSITION p1At = range.GroupNext(pos, wrapped);
        if (p1At == nullptr) {
          if (IsSelected(p0)) AddPoint(box, p0);
          pos = nullptr;
          break;
        }
        const tagsu_dPOINT& p1 = path.GetAt(p1At);
        if (IsCurveKind(p1.kind)) {
          // Every expanded point counts: the run is drawn from here whichever of its points is selected.
          POSITION runAt = p1At;
          DesignPointList curve;
          ExpandPathToPoints(runAt, path, curve, p0, nullptr, 0, 0, 0, nullptr, nullptr,
                             p1.kind == kPointSpline2 ? 1 : 0, 0.0);
          for (const tagsu_dPOINT& p : curve) AddPoint(box, p);
          pos = wrapped ? nullptr : runAt;
          break;
        }
        // The straight segment is highlighted when either end is selected.
        if (IsSelected(p0) || IsSelected(p1)) {
          AddPoint(box, p0);
          AddPoint(box, p1);
        }
        pos = wrapped ? nullptr : p1At;
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        std::array<tagsu_dPOINT, 4> bezier;
        const std::optional<POSITION> end = GatherGroup(range, pos, bezier, wrapped);
        if (!end) {
          pos = nullptr;
          break;
        }
        if (IsSelected(bezier[0]) || IsSelected(bezier[3])) {
          AddPathBox(box, ListOf(bezier));
          AddPoint(box, IsSelected(bezier[0]) ? bezier[1] : bezier[2]);
        }
        pos = wrapped ? nullptr : *end;
        break;
      }
      case kPointArcStart: {
        std::array<tagsu_dPOINT, 3> arc;
        const std::optional<POSITION> end = GatherGroup(range, pos, arc, wrapped);
        if (!end) {
          pos = nullptr;
          break;
        }
        if (std::any_of(arc.begin(), arc.end(), IsSelected)) {
          DesignPointList outline;
          ShapeRecordToOutline(arc, outline);
          AddPathBox(box, outline);
        }
        pos = wrapped ? nullptr : *end;
        break;
      }
      default: pos = range.Next(pos); break;
    }
  }
  if (IsBoxEmpty(box)) return;
  box.min.x -= kBoxMargin;
  box.min.y -= kBoxMargin;
  box.max.x += kBoxMargin;
  box.max.y += kBoxMargin;
}

void DrawUnselectedPointMarks(tagDocEditState& state, const DesignPointList& path) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  state.m_pSavedDrawObject = state.m_pMarkPen ? dc->SelectObject(state.m_pMarkPen) : nullptr;
  const bool blackPen = !state.m_bKeepPen;
  CPen black;
  CPen* oldPen = nullptr;
  int oldRop = 0;
  if (blackPen) {
    black.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    oldRop = dc->SetROP2(R2_COPYPEN);
    oldPen = dc->SelectObject(&black);
  }

  tagMarkDrawContext context{dc, state.m_pMarkBrush, state.m_pMarkBrushHighlighted};
  const RECT visible = GetVisibleRect(state);
  const POINT offset = BackBufferOffset(state);
  for (const tagsu_dPOINT& p : path) {
    if (IsSelected(p)) continue;
    INT shape = kMarkNone;
    switch (p.kind) {
      case kPointLine:
      case kPointIgnored: shape = kMarkSquare; break;
      case kPointBezier:
      case kPointBezierInRun:
      case kPointSpline:
      case kPointNoPiece15:
      case kPointSpline2: shape = kMarkCircle; break;
      case kPointArcStart:
      case kPointArcMiddle: shape = kMarkTriangle; break;
      default: continue;
    }
    POINT at;
    DesignToScreenPoint(at, p, state);
    if (at.x < visible.left || at.x > visible.right || at.y < visible.top || at.y > visible.bottom) continue;
    DrawPointMarkScreen(POINT{at.x - offset.x, at.y - offset.y}, context, p, 0, shape);
  }

  if (blackPen) {
    dc->SelectObject(oldPen);
    dc->SetROP2(oldRop);
  }
  if (state.m_pSavedDrawObject != nullptr) dc->SelectObject(state.m_pSavedDrawObject);
}

int PathHasCurvePoints(const DesignPointList& path) {
  return std::any_of(path.begin(), path.end(), [](const tagsu_dPOINT& p) { return IsCurveKind(p.kind); }) ? 1 : 0;
}

}  // namespace kuv
