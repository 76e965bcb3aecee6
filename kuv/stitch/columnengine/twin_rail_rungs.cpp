#include "kuv/stitch/columnengine/twin_rail_rungs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/section_pairing.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kSectionBoundary = 4;
constexpr int kSpacingTableSize = 11;
constexpr double kSimplifyTolerance = 0.1;
constexpr BYTE kDivideByCount = 11;
constexpr BYTE kDivideByStep = 10;

LineEquation RungLine(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return GetLineCoefficients(a.x, a.y, b.x, b.y); }

// One flattened rail walked piece by piece; the points stepped to are inserted, so the rest of a piece always
// runs from `current` to `end`.
class RailWalk {
 public:
  explicit RailWalk(const DesignPointList& path) {
    FlattenPathToPolyline(m_poly, path, 0);
    m_current = m_poly.GetHeadPosition();
  }

  bool Empty() const { return m_poly.IsEmpty(); }
  const DesignPointList& Polyline() const { return m_poly; }
  const tagsu_dPOINT& Current() const { return m_poly.GetAt(m_current); }
  const tagsu_dPOINT& End() const { return m_poly.GetAt(m_end); }

  bool NextPiece() {
    if (m_end != nullptr) m_current = m_end;
    if (m_current == nullptr || m_current == m_poly.GetTailPosition()) return false;
    POSITION pos = m_current;
    m_poly.GetNext(pos);
    while (pos != nullptr) {
      m_end = pos;
      if (m_poly.GetNext(pos).mark == kSectionBoundary) break;
    }
    return true;
  }

  double Progress(const LineEquation& rung) const { return SpanCrossProgress(rung, m_poly, m_current, m_end); }

  tagsu_dPOINT PointAt(const LineEquation& rung, double progress) const {
    tagsu_dPOINT point;
    AdvanceByCrossProgress(m_poly, m_current, m_end, true, rung, progress, point);
    return point;
  }

  tagsu_dPOINT StepBy(const LineEquation& rung, double progress) {
    tagsu_dPOINT point;
    const POSITION segmentEnd = AdvanceByCrossProgress(m_poly, m_current, m_end, true, rung, progress, point);
    if (segmentEnd != nullptr && segmentEnd != m_current) m_current = m_poly.InsertBefore(segmentEnd, point);
    return point;
  }

 private:
  DesignPointList m_poly;
  POSITION m_current = nullptr;
  POSITION m_end = nullptr;
};

using SpacingAt = std::function<double(const tagsu_dPOINT&, const tagsu_dPOINT&)>;

// The piece walk shared by the fixed and the automatic spacing.
void WalkPieces(RailWalk& a, RailWalk& b, bool halfStep, const SpacingAt& spacingAt, DesignPointList& firstRungs,
                DesignPointList& secondRungs) {
  firstRungs.AddTail(a.Current());
  if (!halfStep) secondRungs.AddTail(b.Current());
  while (a.NextPiece() && b.NextPiece()) {
    // Each round lowers the count by about one; the limit only stops rounds that rounding keeps going.
    double roundsLeft = -1;
    for (;;) {
      const LineEquation rung = RungLine(a.Current(), b.Current());
      const double spacing = spacingAt(a.Current(), b.Current());
      const double progressA = a.Progress(rung);
      const double progressB = b.Progress(rung);
      const double n = std::floor(std::max(progressA, progressB) / spacing + 0.5);
      if (roundsLeft < 0) roundsLeft = std::min(2 * n + 8, kMaxRunStitches);
      if (!(n > 2) || --roundsLeft < 0) {
        if (n == 2) {
          firstRungs.AddTail(a.PointAt(rung, progressA / 2));
          if (halfStep) {
            secondRungs.AddTail(b.PointAt(rung, progressB / 4));
            secondRungs.AddTail(b.PointAt(rung, progressB * 3 / 4));
          } else {
            secondRungs.AddTail(b.PointAt(rung, progressB / 2));
          }
        }
        firstRungs.AddTail(a.End());
        if (halfStep && n != 2) {
          secondRungs.AddTail(b.PointAt(rung, progressB / 2));
        } else if (!halfStep) {
          secondRungs.AddTail(b.End());
        }
        break;
      }
      firstRungs.AddTail(a.StepBy(rung, progressA / n));
      if (halfStep) secondRungs.AddTail(b.PointAt(rung, progressB / n / 2));
      const tagsu_dPOINT reached = b.StepBy(rung, progressB / n);
      if (!halfStep) secondRungs.AddTail(reached);
    }
  }
  if (halfStep) secondRungs.AddTail(b.End());
}

bool HasBoundary(const DesignPointList& polyline) {
  return std::any_of(polyline.begin(), polyline.end(),
                     [](const tagsu_dPOINT& p) { return p.mark == kSectionBoundary; });
}

double PathLength(const DesignPointList& path) {
  double length = 0;
  GetPathLength(path, length);
  return length;
}

// The piece simplified and divided into `steps` equal steps.
void DivideSimplified(const DesignPointList& piece, int steps, DesignPointList& out) {
  DesignPointList simple;
  OutlineToPolyline(piece, simple, kSimplifyTolerance, 0);
  DividePathByLengthEx(simple, out, 0, steps, kDivideByCount);
}

double StepCount(double length, double spacing) {
  const double n = std::floor(length / spacing + 0.5);
  return n >= 1 ? n : 1;
}

// The direction list cut at its role-4 points, each piece keeping the boundary at both ends.
std::vector<DesignPointList> BoundaryPieces(const DesignPointList& path) {
  std::vector<DesignPointList> pieces(1);
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetNext(pos);
    pieces.back().AddTail(p);
    if (p.mark == kSectionBoundary && pos != nullptr && pieces.back().GetCount() > 1) pieces.emplace_back().AddTail(p);
  }
  return pieces;
}

void AppendPiece(DesignPointList& piece, DesignPointList& rungs) {
  if (!rungs.IsEmpty()) rungs.RemoveTail();
  rungs.AddTail(&piece);
}

void PlaceAlongDirections(const DesignPointList& polyA, const DesignPointList& polyB, const DesignPointList& dir1,
                          const DesignPointList& dir2, double spacing, DesignPointList& firstRungs,
                          DesignPointList& secondRungs) {
  if (!HasBoundary(polyA) && !HasBoundary(polyB)) {
    firstRungs.RemoveAll();
    secondRungs.RemoveAll();
    const double n = StepCount(std::max(PathLength(dir1), PathLength(dir2)), spacing);
    if (!(n <= kMaxRunStitches)) return;
    DivideSimplified(dir1, int(n), firstRungs);
    DivideSimplified(dir2, int(n), secondRungs);
    return;
  }
  std::vector<DesignPointList> pieces1 = BoundaryPieces(dir1);
  std::vector<DesignPointList> pieces2 = BoundaryPieces(dir2);
  const size_t pairs = std::min(pieces1.size(), pieces2.size());
  for (size_t k = 0; k < pairs; ++k) {
    const double n = StepCount(std::max(PathLength(pieces1[k]), PathLength(pieces2[k])), spacing);
    if (!(n <= kMaxRunStitches)) return;
    DesignPointList one, two;
    DivideSimplified(pieces1[k], int(n), one);
    DivideSimplified(pieces2[k], int(n), two);
    // The longer result gives up points before its last.
    DesignPointList& longer = one.GetCount() > two.GetCount() ? one : two;
    const INT_PTR keep = std::min(one.GetCount(), two.GetCount());
    while (longer.GetCount() > keep && longer.GetCount() >= 2) {
      POSITION beforeLast = longer.GetTailPosition();
      longer.GetPrev(beforeLast);
      longer.RemoveAt(beforeLast);
    }
    AppendPiece(one, firstRungs);
    AppendPiece(two, secondRungs);
  }
}

void PlaceEquidistant(const RailWalk& a, const RailWalk& b, double spacing, DesignPointList& firstRungs,
                      DesignPointList& secondRungs) {
  const DesignPointList& polyA = a.Polyline();
  const DesignPointList& polyB = b.Polyline();
  const LineEquation rung = RungLine(polyA.GetHead(), polyB.GetHead());
  const double progressA = SpanCrossProgress(rung, polyA, polyA.GetHeadPosition(), polyA.GetTailPosition());
  const double progressB = SpanCrossProgress(rung, polyB, polyB.GetHeadPosition(), polyB.GetTailPosition());
  const double n = StepCount(std::max(progressA, progressB), spacing);
  if (!(n <= kMaxRunStitches)) return;
  const INT_PTR before = firstRungs.GetCount();
  DividePathByLengthEx(polyA, firstRungs, progressA / n, 0, kDivideByStep);
  // The second rail takes as many steps as the first got, so both end with the same count.
  const INT_PTR steps = firstRungs.GetCount() - before - 1;
  DividePathByLengthEx(polyB, secondRungs, 0, int(std::max<INT_PTR>(steps, 1)), kDivideByCount);
}

}  // namespace

void PlaceTwinRailRungs(const DesignPointList& firstRail, const DesignPointList& secondRail, bool halfStep,
                        DesignPointList& firstRungs, bool equidistant, const DesignPointList* directions1,
                        const DesignPointList* directions2, double spacing, DesignPointList& secondRungs) {
  if (firstRail.IsEmpty() || secondRail.IsEmpty() || !IsUsableLength(spacing)) return;
  RailWalk a(firstRail), b(secondRail);
  if (a.Empty() || b.Empty()) return;
  if (equidistant) {
    PlaceEquidistant(a, b, spacing, firstRungs, secondRungs);
  } else if (directions1 != nullptr && directions2 != nullptr && !directions1->IsEmpty() && !directions2->IsEmpty()) {
    PlaceAlongDirections(a.Polyline(), b.Polyline(), *directions1, *directions2, spacing, firstRungs, secondRungs);
  } else {
    WalkPieces(
        a, b, halfStep, [spacing](const tagsu_dPOINT&, const tagsu_dPOINT&) { return spacing; }, firstRungs,
        secondRungs);
  }
}

void PlaceTwinRailRungsAuto(const DesignPointList& firstRail, const DesignPointList& secondRail,
                            DesignPointList& secondRungs, const double* widths, const double* spacings, bool halfStep,
                            DesignPointList& firstRungs) {
  if (firstRail.IsEmpty() || secondRail.IsEmpty()) return;
  if (!std::all_of(spacings, spacings + kSpacingTableSize, IsUsableLength)) return;
  RailWalk a(firstRail), b(secondRail);
  if (a.Empty() || b.Empty()) return;
  const SpacingAt lookUp = [widths, spacings](const tagsu_dPOINT& p, const tagsu_dPOINT& q) {
    const double width = PointDistance(p, q);
    double spacing = spacings[0];
    for (int i = 0; i < kSpacingTableSize; ++i)
      if (widths[i] <= width) spacing = spacings[i];
    return spacing;
  };
  WalkPieces(a, b, halfStep, lookUp, firstRungs, secondRungs);
}

}  // namespace kuv::columnengine
