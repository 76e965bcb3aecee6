#include "kuv/geometry/paths/line_outline_cutting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "kuv/cad/keypoint_fit.h"
#include "kuv/cad/round.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/grid_intersections.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store_walks.h"

namespace kuv {

namespace {

constexpr double kFlatness = 0.4;
constexpr double kNearDuplicate = 0.0001;
constexpr int kFitUnitFactor = 100;
constexpr double kFitTolerance = 100.0;
constexpr double kGridScale = 100.0;
constexpr double kGridStep = 1 / kGridScale;

template <class List>
POSITION After(const List& list, POSITION pos) {
  list.GetNext(pos);
  return pos;
}

// Of two consecutive points closer than 0.0001 in x and in y, the earlier goes.
template <class List>
void DropNearDuplicates(List& list) {
  POSITION pos = list.GetHeadPosition();
  while (pos != nullptr) {
    const POSITION next = After(list, pos);
    if (next == nullptr) return;
    const auto& a = list.GetAt(pos);
    const auto& b = list.GetAt(next);
    if (std::fabs(a.x - b.x) < kNearDuplicate && std::fabs(a.y - b.y) < kNearDuplicate) list.RemoveAt(pos);
    pos = next;
  }
}

tagPointParm Entry(const tagsu_dPOINT& p, POSITION anchor, BYTE crossing = 0) {
  tagPointParm e;
  e.x = p.x;
  e.y = p.y;
  e.anchor = anchor;
  e.kind = p.kind;
  e.crossing = crossing;
  return e;
}

bool IsCurveKind(BYTE kind) {
  return kind == kPointBezier || kind == kPointBezierInRun || kind == kPointArcStart || kind == kPointSpline ||
         kind == kPointCurveLeadIn || kind == kPointSpline2;
}

// Step past `count` nodes after pos; null when the path ends first.
POSITION Skip(const DesignPointList& path, POSITION pos, int count) {
  for (int i = 0; i < count && pos != nullptr; ++i) path.GetNext(pos);
  return pos;
}

// Inserts the crossings of every working segment with the cutting polyline, each segment's crossings nearest to
// its start first. Answers whether there was any.
bool InsertCrossings(PointParmList& working, const DesignPointList& cut) {
  bool any = false;
  const tagPointParm* last = nullptr;  // the crossing inserted last
  PointParmArray crossings;
  POSITION x = working.GetHeadPosition();
  while (x != nullptr) {
    const POSITION e = After(working, x);
    if (e == nullptr) break;
    const tagPointParm& from = working.GetAt(x);
    const tagPointParm& to = working.GetAt(e);
    crossings.RemoveAll();
    POSITION c = cut.GetHeadPosition();
    while (c != nullptr) {
      const tagsu_dPOINT& c1 = cut.GetNext(c);
      if (c == nullptr) break;
      tagPointParm crossing;
      crossing.crossing = 1;
      if (IntersectSegmentsCoded(from, to, c1, cut.GetAt(c), crossing) == 1) crossings.Add(crossing);
    }
    if (crossings.GetSize() > 0) {
      any = true;
      auto squared = [&from](const tagPointParm& p) {
        return (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y);
      };
      tagPointParm* data = crossings.GetData();
      std::stable_sort(data, data + crossings.GetSize(),
                       [&](const tagPointParm& a, const tagPointParm& b) { return squared(a) < squared(b); });
      for (INT_PTR i = 0; i < crossings.GetSize(); ++i) {
        // A cut through a polyline vertex meets both segments there (within the grid step): the second crossing
        // would only make an empty piece.
        const tagPointParm& c = crossings[i];
        if (last != nullptr && std::fabs(c.x - last->x) <= kGridStep && std::fabs(c.y - last->y) <= kGridStep) {
          continue;
        }
        last = &working.GetAt(working.InsertBefore(e, c));
      }
    }
    x = e;
  }
  return any;
}

// Replaces the stretch S..T by the curve fitted through its points when the fit gives more than two points.
void RefitStretch(PointParmList& working, POSITION s, POSITION t) {
  IntPointList grid;
  for (POSITION p = s; p != nullptr;) {
    const POSITION at = p;
    const tagPointParm& e = working.GetNext(p);
    grid.AddTail(CPoint(RoundToInt(e.x * kGridScale), RoundToInt(e.y * kGridScale)));
    if (at == t) break;
  }
  IntPointList fitted;
  FitOutlineByKeyPoints(fitted, kFitUnitFactor, grid, kFitTolerance, kFitTolerance);
  if (fitted.GetCount() <= 2) return;

  for (POSITION p = After(working, s); p != nullptr && p != t;) {
    const POSITION next = After(working, p);
    working.RemoveAt(p);
    p = next;
  }
  working.GetAt(s).kind = kPointLine;
  POSITION f = fitted.GetHeadPosition();
  fitted.GetNext(f);
  for (; f != fitted.GetTailPosition(); fitted.GetNext(f)) {
    const CPoint& q = fitted.GetAt(f);
    tagPointParm e;
    e.x = q.x / kGridScale;
    e.y = q.y / kGridScale;
    e.kind = kPointSpline;
    working.InsertBefore(t, e);
  }
  const tagPointParm& end = working.GetAt(t);
  if (end.kind == kPointArcStart) {
    tagPointParm copy;
    copy.x = end.x;
    copy.y = end.y;
    working.InsertBefore(t, copy);
  }
}

// Re-fits the curve stretches the cut touches: from a curve anchor (or a non-line head) to the next crossing, and
// from a crossing to the next anchor when that one starts a curve.
void RefitTouchedStretches(PointParmList& working) {
  POSITION pos = working.GetHeadPosition();
  while (pos != nullptr) {
    const tagPointParm& s = working.GetAt(pos);
    const bool atHead = pos == working.GetHeadPosition();
    if ((s.anchor != nullptr && IsCurveKind(s.kind)) || (atHead && s.kind != kPointLine)) {
      POSITION scan = After(working, pos);
      while (scan != nullptr && !working.GetAt(scan).crossing && working.GetAt(scan).anchor == nullptr) {
        working.GetNext(scan);
      }
      if (scan == nullptr) return;
      if (working.GetAt(scan).anchor != nullptr) {
        pos = scan;  // an anchor before any crossing: no stretch
        continue;
      }
      RefitStretch(working, pos, scan);
      pos = atHead ? scan : After(working, scan);
      continue;
    }
    if (s.crossing && !atHead) {
      POSITION scan = After(working, pos);
      while (scan != nullptr && working.GetAt(scan).anchor == nullptr) working.GetNext(scan);
      if (scan == nullptr) return;
      if (IsCurveKind(working.GetAt(scan).kind)) {
        RefitStretch(working, pos, scan);
        pos = After(working, scan);
      } else {
        pos = scan;
      }
      continue;
    }
    working.GetNext(pos);
  }
}

// A new piece starts after every crossing, with the crossing itself.
void SplitAtCrossings(const PointParmList& working, PointListArray& pieces) {
  auto piece = std::make_unique<DesignPointList>();
  for (const tagPointParm& e : working) {
    tagsu_dPOINT p;
    p.x = e.x;
    p.y = e.y;
    p.kind = e.kind;
    piece->AddTail(p);
    if (e.crossing) {
      pieces.Add(piece.get());
      piece.release();
      piece = std::make_unique<DesignPointList>();
      piece->AddTail(p);
    }
  }
  pieces.Add(piece.get());
  piece.release();
}

}  // namespace

void AnchorControlPoint(const tagsu_dPOINT& point, POSITION node, PointParmList& working) {
  POSITION nearest = nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (POSITION pos = working.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    const double d = PointDistance(working.GetNext(pos), point);
    if (d <= best) {
      best = d;
      nearest = at;
    }
  }
  working.InsertBefore(nearest, Entry(point, node));
}

void BuildAnchoredWorkingList(DesignPointList& controlPoints, PointParmList& working) {
  DesignPointList polyline;
  OutlineToPolyline(controlPoints, polyline, kFlatness, 0);
  for (const tagsu_dPOINT& p : polyline) working.AddTail(Entry(p, nullptr));
  DropNearDuplicates(working);

  POSITION pos = controlPoints.GetHeadPosition();
  while (pos != nullptr) {
    const POSITION node = pos;
    tagsu_dPOINT& p = controlPoints.GetNext(pos);
    int inner = 0;  // points the piece takes before its end
    switch (p.kind) {
      case kPointLine:
      case kPointLineFar:
      case kPointSpline:
      case kPointCurveLeadIn:
      case kPointSpline2: AnchorControlPoint(p, node, working); continue;
      case kPointBezier:
      case kPointBezierInRun: inner = 2; break;
      case kPointArcStart: inner = 1; break;
      default: continue;
    }
    const POSITION end = Skip(controlPoints, pos, inner);
    AnchorControlPoint(p, node, working);
    if (end == nullptr) {
      // An incomplete piece ends the path: its points become line points.
      for (POSITION rest = node; rest != nullptr;) controlPoints.GetNext(rest).kind = kPointLine;
      return;
    }
    AnchorControlPoint(controlPoints.GetAt(end), end, working);
    pos = After(controlPoints, end);
  }
}

void RestoreUntouchedStretches(PointParmList& working, const DesignPointList& controlPoints) {
  POSITION a = working.GetHeadPosition();
  while (a != nullptr && working.GetAt(a).anchor == nullptr) working.GetNext(a);
  while (a != nullptr) {
    bool crossed = false;
    POSITION b = After(working, a);
    while (b != nullptr && working.GetAt(b).anchor == nullptr) {
      if (working.GetAt(b).crossing) crossed = true;
      working.GetNext(b);
    }
    if (b == nullptr) {
      // The last anchor stays as it is; the polyline copy of its own point after it would only double the point.
      const POSITION copy = After(working, a);
      if (copy != nullptr) {
        const tagPointParm& last = working.GetAt(a);
        const tagPointParm& e = working.GetAt(copy);
        if (!e.crossing && std::fabs(e.x - last.x) < kNearDuplicate && std::fabs(e.y - last.y) < kNearDuplicate) {
          working.RemoveAt(copy);
        }
      }
      return;
    }
    const tagPointParm anchor = working.GetAt(a);
    if (crossed) {
      if (anchor.kind == kPointLine) working.RemoveAt(a);
    } else {
      for (POSITION p = After(working, a); p != b;) {
        const POSITION next = After(working, p);
        working.RemoveAt(p);
        p = next;
      }
      const int inner = anchor.kind == kPointBezier || anchor.kind == kPointBezierInRun ? 2
                        : anchor.kind == kPointArcStart                               ? 1
                                                                                      : 0;
      POSITION c = After(controlPoints, anchor.anchor);
      for (int i = 0; i < inner && c != nullptr; ++i) working.InsertBefore(b, Entry(controlPoints.GetNext(c), nullptr));
    }
    a = b;
  }
}

int CutOutlineByPath(CDrawObject& object, DesignPointList& controlPoints, tagDocEditState& content,
                     PointListArray& pieces) {
  GetObjectExtents(object);
  PointParmList working;
  BuildAnchoredWorkingList(controlPoints, working);

  DesignPointList cut;
  OutlineToPolyline(content.m_CutPath, cut, kFlatness, 0);
  DropNearDuplicates(cut);
  if (!InsertCrossings(working, cut)) return 0;

  RestoreUntouchedStretches(working, controlPoints);
  RefitTouchedStretches(working);
  SplitAtCrossings(working, pieces);
  return 1;
}

void NormalizeCutPointKinds(CDrawObject& object) {
  DesignPointList* points = object.GetOutlineList();
  if (points == nullptr) return;
  for (POSITION pos = points->GetHeadPosition(); pos != nullptr;) {
    tagsu_dPOINT& p = points->GetNext(pos);
    if (pos != nullptr && p.kind == kPointBezierInRun && points->GetAt(pos).kind == kPointSpline) {
      p.kind = kPointBezier;
    }
  }
}

}  // namespace kuv
