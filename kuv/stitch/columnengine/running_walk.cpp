#include "kuv/stitch/columnengine/running_walk.h"

#include <vector>

#include "kuv/geometry/paths/cal_point_division.h"
#include "kuv/geometry/paths/direction_angles.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

constexpr int kNoDivisionMode = 100;
constexpr int kModeStepFromStart = 1;
constexpr int kModeEvenSteps = 2;
constexpr int kLastWholePathMode = 9;

// How a piece is divided; the values are the angle modes handed to the division.
enum PieceType : BYTE { kNoPiece = 0, kStraight = 1, kBezierPiece = 3, kThreePointCurve = 4, kFourPointCurve = 5 };

// The run settings' mode byte of an adjust line that has one (0 counts as none).
int DivisionMode(CDrawObject* adjustObject) {
  if (adjustObject == nullptr) return kNoDivisionMode;
  const tagStitchParmSet* set = adjustObject->GetParmSet();
  if (set == nullptr || set->m_pRun == nullptr || set->m_pRun->m_byMode == 0) return kNoDivisionMode;
  return set->m_pRun->m_byMode;
}

void DivideWholePath(CalPointList& out, CDrawObject& adjustObject, const DesignPointList& path, int mode, double step) {
  if (mode != kModeStepFromStart && mode != kModeEvenSteps) return;
  DesignPointList line;
  FlattenPathToPolyline(line, path, BYTE(adjustObject.IsClosed()));
  double length = 0;
  GetPathLength(line, length);
  if (!RunBudget().TakeSteps(length, step)) return;
  DividePathToCalPoints(out, line, mode == kModeStepFromStart ? 9 : 10, step);
}

// The count element of each path point, when a count list is given.
class PointCounts {
 public:
  explicit PointCounts(const PointCountList* counts) : m_given(counts != nullptr) {
    if (counts != nullptr) m_counts.assign(counts->begin(), counts->end());
  }
  bool Given() const { return m_given; }
  // 0 (no count) without a list or beyond its end.
  INT At(int ordinal) const { return std::size_t(ordinal) < m_counts.size() ? m_counts[std::size_t(ordinal)] : 0; }

 private:
  bool m_given;
  std::vector<INT> m_counts;
};

// One piece of the walk, flattened into `line`.
struct CalPiece {
  PieceType type = kNoPiece;
  INT count = 0;  // the needle points its end point asks for; 0 for none
  DesignPointList line;
};

// The step a piece is divided at, and the points that gives (for the walk's limit).
struct PieceDivision {
  double step;
  double points;
};

PieceDivision DivisionOf(const CalPiece& piece, bool countsGiven, double step) {
  const double length = PolylineLength(piece.line);
  if (piece.type == kStraight && countsGiven && piece.count >= 1) {
    const double counted = piece.count >= 2 ? length / (piece.count - 1) : 0;
    const double used = counted != 0 ? counted : step;
    return {used, length / used + 2};
  }
  if ((piece.type == kBezierPiece || piece.type == kThreePointCurve) && piece.count >= 1) {
    return {step, double(piece.count) + 1};
  }
  return {step, length / step + 2};
}

void Divide(CalPointList& out, const CalPiece& piece, const PieceDivision& division) {
  if ((piece.type == kBezierPiece || piece.type == kThreePointCurve)) {
    if (piece.count >= 1) {
      DividePathToCalPointsByCount(out, piece.line, piece.count - 1);
    } else {
      DivideWithDirectionAngles(out, piece.line, division.step);
    }
    return;
  }
  DividePolylineToCalPoints(out, piece.type, piece.line, division.step);
}

void WalkPieces(CalPointList& out, const DesignPointList& path, BYTE closed, const PointCounts& counts, double step) {
  WalkOutput<CalPointList> output(out);
  RunBudget budget;
  CalPiece piece;
  DesignPointList controls;
  const POSITION head = path.GetHeadPosition();
  for (PathWalk walk(path); !walk.Done();) {
    const POSITION p = walk.p, n = walk.n, nn = walk.nn;
    const tagsu_dPOINT& point = path.GetAt(p);
    POSITION resume = n;
    // A curve whose last point runs past the path's end takes the first point on a closed path, and ends the walk.
    const auto closingOr = [&](POSITION at, int offset, int& endOrdinal) {
      endOrdinal = walk.ordinal + offset;
      if (at != nullptr) return at;
      endOrdinal = 0;
      return closed ? head : nullptr;
    };
    int endOrdinal = 0;
    if (StartsLinePiece(point.kind)) {
      if (n != nullptr && IsSplinePoint(path.GetAt(n).kind)) {
        // The run is divided straight into the output; it is measured first against the walk's limit.
        ExpandSplineRunAt(path, p, piece.line);
        if (!budget.TakeSteps(PolylineLength(piece.line), step)) {
          output.Restore();
          return;
        }
        piece.line.RemoveAll();
        output.DropLast();
        resume = ExpandSplineRunToCalPoints(path, p, out, step);
      } else {
        const POSITION end = closingOr(n, 1, endOrdinal);
        if (end == nullptr) break;
        piece.type = kStraight;
        piece.count = counts.At(endOrdinal);
        piece.line.AddTail(point);
        piece.line.AddTail(path.GetAt(end));
        if (n == nullptr) resume = nullptr;
      }
    } else if (StartsBezierRun(point.kind)) {
      if (nn == nullptr) break;
      const POSITION fourth = closingOr(PositionAfter(path, nn), 3, endOrdinal);
      if (fourth == nullptr) break;
      controls.RemoveAll();
      for (const POSITION at : {p, n, nn, fourth}) controls.AddTail(path.GetAt(at));
      FlattenBezierPath(controls, kPieceTolerance, piece.line);
      piece.type = kBezierPiece;
      piece.count = counts.At(endOrdinal);
      resume = fourth != head ? fourth : nullptr;
    } else if (point.kind == kPointArcStart || point.kind == kPointCurveLeadIn) {
      if (n == nullptr) break;
      const POSITION end = closingOr(nn, 2, endOrdinal);
      if (end == nullptr) break;
      if (point.kind == kPointArcStart) {
        FlattenThreePointCurve(point, path.GetAt(n), path.GetAt(end), piece.line);
        piece.type = kThreePointCurve;
        piece.count = counts.At(endOrdinal);
        resume = end != head ? end : nullptr;
      } else {
        FlattenFourPointCurve(walk.Before(), point, path.GetAt(n), path.GetAt(end), kPathTolerance, piece.line);
        piece.type = kFourPointCurve;
        resume = nn != nullptr ? PositionAfter(path, nn) : nullptr;
      }
    }

    if (!piece.line.IsEmpty()) {
      const PieceDivision division = DivisionOf(piece, counts.Given(), step);
      if (!budget.TakePoints(division.points)) {
        output.Restore();
        return;
      }
      output.DropLast();
      Divide(out, piece, division);
      piece = CalPiece();
    }
    walk.MoveTo(resume);
  }
}

}  // namespace

void StepPathToCalPoints(CalPointList& out, CDrawObject* adjustObject, const DesignPointList& path, BYTE closed,
                         const PointCountList* counts, double step) {
  if (!IsUsableLength(step)) return;
  const int mode = DivisionMode(adjustObject);
  if (mode <= kLastWholePathMode) {
    DivideWholePath(out, *adjustObject, path, mode, step);
    return;
  }
  WalkPieces(out, path, closed, PointCounts(counts), step);
}

}  // namespace kuv::columnengine
