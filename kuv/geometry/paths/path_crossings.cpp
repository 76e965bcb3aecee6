#include "kuv/geometry/paths/path_crossings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/paths/path_segment_crossings.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/column_rails.h"

namespace kuv {

namespace {

// A Bezier is cut as its chord once its middle lies this close to the chord's middle (and it does not bend both
// ways).
constexpr double kFlatMiddle = 0.01;
// Slack around the first range's box: its curves were flattened to find it.
constexpr double kBoxSlack = 1.0;

double Distance(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return GetDistance(a.x, a.y, b.x, b.y); }

double Side(const tagsu_dPOINT& q, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2) {
  return (q.x - p1.x) * (p2.y - p1.y) - (p2.x - p1.x) * (q.y - p1.y);
}

tagDirection_Info CrossingRecord(const tagCUT_INFO& cut, double secondT) {
  tagDirection_Info record;
  tagsu_dPOINT point;
  point.x = cut.x;
  point.y = cut.y;
  point.mark = cut.mark;
  point.kind = cut.kind;
  point.extra = cut.extra;
  record.firstPoint = point;
  record.secondPoint = point;
  record.firstPiece = cut.piece;
  record.firstT = cut.t;
  record.secondT = secondT;
  return record;
}

// The first range, with the box of the curve it draws: a Bezier part whose control points stay clear of the box
// cannot cross it, so its halving stops there.
struct FirstRange {
  const DesignPointList& path;
  const tagGROUP_INFO& range;
  tagsu_dBOX box;
  bool hasBox = false;

  FirstRange(const DesignPointList& firstPath, const tagGROUP_INFO& firstRange) : path(firstPath), range(firstRange) {
    DesignPointList copy;
    CopyPointListRangeClosed(copy, path, range);
    if (copy.IsEmpty()) return;
    PathToPolylineWithBox(copy, box, 0);
    hasBox = true;
  }

  bool MayCross(std::span<const tagsu_dPOINT, 4> q) const {
    if (!hasBox) return false;
    double minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const tagsu_dPOINT& p : q) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    return !(maxX < box.min.x - kBoxSlack || minX > box.max.x + kBoxSlack || maxY < box.min.y - kBoxSlack ||
             minY > box.max.y + kBoxSlack);
  }
};

// Two halves meet at their split point: a crossing there is found by the chords of both, and kept once.
bool RepeatsLastCrossing(const DirectionInfoList& out, INT_PTR pieceStart, const tagCUT_INFO& cut) {
  if (out.GetCount() <= pieceStart) return false;
  const tagDirection_Info& last = out.GetTail();
  return last.firstPiece == cut.piece && std::fabs(last.firstPoint.x - cut.x) < kPlanarEpsilon &&
         std::fabs(last.firstPoint.y - cut.y) < kPlanarEpsilon;
}

// Appends the crossings of the part of a Bezier that covers [t0, t0 + span] of the whole piece; the records from
// pieceStart on belong to the piece.
void CutByBezierPart(const FirstRange& first, std::span<const tagsu_dPOINT, 4> q, int depth, double t0, double span,
                     INT_PTR pieceStart, CutInfoList& cuts, DirectionInfoList& out) {
  if (!first.MayCross(q)) return;
  std::array<tagsu_dPOINT, 7> halves;
  columnengine::SplitCubicBezier(halves, q, 0.5);
  const tagsu_dPOINT& middle = halves[3];
  tagsu_dPOINT chordMiddle;
  chordMiddle.x = (q[0].x + q[3].x) / 2;
  chordMiddle.y = (q[0].y + q[3].y) / 2;
  const bool flat = depth >= kMaxBezierHalvings ||
                    (Distance(middle, chordMiddle) < kFlatMiddle && Side(q[1], q[0], q[3]) * Side(q[2], q[0], q[3]) >= 0);
  if (flat) {
    CutPathBySegment(first.path, first.range, q[0], q[3], cuts, 0);
    const double chord = Distance(q[0], q[3]);
    for (const tagCUT_INFO& cut : cuts) {
      if (RepeatsLastCrossing(out, pieceStart, cut)) continue;
      tagsu_dPOINT x;
      x.x = cut.x;
      x.y = cut.y;
      const double local = chord > 0 ? Distance(q[0], x) / chord : 0;
      out.AddTail(CrossingRecord(cut, t0 + span * local));
    }
    return;
  }
  const std::span<const tagsu_dPOINT, 7> parts(halves);
  CutByBezierPart(first, parts.subspan<0, 4>(), depth + 1, t0, span / 2, pieceStart, cuts, out);
  CutByBezierPart(first, parts.subspan<3, 4>(), depth + 1, t0 + span / 2, span / 2, pieceStart, cuts, out);
}

void AppendBezierCrossings(const FirstRange& first, std::span<const tagsu_dPOINT, 4> piece, POSITION secondPiece,
                           DirectionInfoList& out) {
  CutInfoList cuts;
  const INT_PTR before = out.GetCount();
  CutByBezierPart(first, piece, 0, 0, 1, before, cuts, out);
  if (secondPiece == nullptr) return;
  POSITION at = out.GetTailPosition();
  for (INT_PTR i = out.GetCount(); i > before; --i) out.GetPrev(at).secondPiece = secondPiece;
}

}  // namespace

void CutPathByBezier(const DesignPointList& firstPath, const tagGROUP_INFO& firstRange,
                     std::span<const tagsu_dPOINT, 4> piece, DirectionInfoList& out) {
  out.RemoveAll();
  AppendBezierCrossings(FirstRange(firstPath, firstRange), piece, nullptr, out);
}

void CrossPaths(const DesignPointList& firstPath, const tagGROUP_INFO& firstRange, const DesignPointList& secondPath,
                const tagGROUP_INFO& secondRange, DirectionInfoList& out) {
  out.RemoveAll();
  const FirstRange first(firstPath, firstRange);
  CutInfoList cuts;
  POSITION s = secondRange.first;
  while (s != nullptr && s != secondRange.last) {
    const tagsu_dPOINT& start = secondPath.GetAt(s);
    POSITION next = s;
    secondPath.GetNext(next);
    if (next == nullptr) return;
    switch (start.kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: {
        const tagsu_dPOINT& end = secondPath.GetAt(next);
        CutPathBySegment(firstPath, firstRange, start, end, cuts, 0);
        const double length = Distance(start, end);
        for (const tagCUT_INFO& cut : cuts) {
          tagsu_dPOINT x;
          x.x = cut.x;
          x.y = cut.y;
          tagDirection_Info record = CrossingRecord(cut, length > 0 ? Distance(start, x) / length : 0);
          record.secondPiece = s;
          out.AddTail(record);
        }
        s = next;
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        const POSITION c1 = next;
        if (c1 == secondRange.last) return;  // the piece's points run out
        POSITION c2 = c1;
        secondPath.GetNext(c2);
        if (c2 == nullptr) return;
        const bool closing = c2 == secondRange.last;
        POSITION e = c2;
        if (closing) {
          e = secondRange.first;
        } else {
          secondPath.GetNext(e);
          if (e == nullptr) return;
        }
        const std::array<tagsu_dPOINT, 4> piece = {start, secondPath.GetAt(c1), secondPath.GetAt(c2),
                                                   secondPath.GetAt(e)};
        AppendBezierCrossings(first, piece, s, out);
        if (closing) return;
        s = e;
        break;
      }
      default:
        s = next;
        break;
    }
  }
}

}  // namespace kuv
