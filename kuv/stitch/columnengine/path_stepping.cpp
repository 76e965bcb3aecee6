#include "kuv/stitch/columnengine/path_stepping.h"

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/segment_walk.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kSegmentByLength = 0;
constexpr BYTE kGradedBothEnds = 1;
constexpr BYTE kGradedMiddle = 2;
constexpr BYTE kGradedUp = 3;
constexpr BYTE kGradedDown = 4;

// Mode 0: every piece divided evenly at the stitch length.
struct EvenPieces {
  double step;
  bool TakesLinePiece(int) const { return true; }
  double StepFor(const DesignPointList&, const SegmentPiece&) const { return step; }
  void Divide(const DesignPointList& piece, const SegmentPiece&, double at, DesignPointList& out) const {
    DividePolylineByLength(piece, out, at);
  }
};

// Modes 1 to 4 read the path whole: a Bezier run is exactly one group of four points and a three-point curve goes
// through its Bezier form; a curve missing its points ends the walk. Pieces follow one another in `line`, a
// straight piece giving both of its ends.
void FlattenWholePath(const DesignPointList& path, DesignPointList& line) {
  DesignPointList controls;
  for (PathWalk walk(path); !walk.Done();) {
    const POSITION p = walk.p, n = walk.n, nn = walk.nn;
    const tagsu_dPOINT& point = path.GetAt(p);
    POSITION resume = n;
    if (StartsLinePiece(point.kind)) {
      if (n == nullptr) return;
      if (IsSplinePoint(path.GetAt(n).kind)) {
        resume = ExpandSplineRunAt(path, p, line);
      } else {
        line.AddTail(point);
        line.AddTail(path.GetAt(n));
      }
    } else if (StartsBezierRun(point.kind)) {
      const POSITION nnn = PositionAfter(path, nn);
      if (nnn == nullptr) return;
      controls.RemoveAll();
      for (const POSITION at : {p, n, nn, nnn}) controls.AddTail(path.GetAt(at));
      FlattenBezierPath(controls, kPieceTolerance, line);
      resume = nnn;
    } else if (point.kind == kPointArcStart) {
      if (nn == nullptr) return;
      ThreePointCurveControls(point, path.GetAt(n), path.GetAt(nn), controls);
      FlattenBezierPath(controls, kPieceTolerance, line);
      resume = nn;
    } else if (point.kind == kPointCurveLeadIn) {
      if (nn == nullptr) return;
      FlattenFourPointCurve(walk.Before(), point, path.GetAt(n), path.GetAt(nn), kPathTolerance, line);
      resume = PositionAfter(path, nn);
    }
    walk.MoveTo(resume);
  }
}

// Finds the points of PointAtPathDistance for distances that mostly grow, going on from the segment where the
// last one was found instead of walking the line again from its start.
class DistanceCursor {
 public:
  explicit DistanceCursor(const DesignPointList& line) : m_line(line) { Reset(); }

  bool PointAt(double distance, tagsu_dPOINT& point) {
    if (distance < m_start) Reset();
    while (m_end != nullptr) {
      const tagsu_dPOINT& a = m_line.GetAt(m_from);
      const tagsu_dPOINT& b = m_line.GetAt(m_end);
      const double length = PointDistance(a, b);
      const double rest = distance - m_start;
      if (length >= rest) {
        PointAlongSegment(a, b, rest, point);
        return true;
      }
      m_start += length;
      m_from = m_end;
      m_line.GetNext(m_end);
    }
    return false;
  }

 private:
  void Reset() {
    m_from = m_line.GetHeadPosition();
    m_end = PositionAfter(m_line, m_from);
    m_start = 0;
  }

  const DesignPointList& m_line;
  POSITION m_from = nullptr;
  POSITION m_end = nullptr;
  double m_start = 0;  // distance of m_from from the start
};

// Positions at arc lengths along the line; a position not on it gives nothing, or the line's last point.
class GradedPlacer {
 public:
  GradedPlacer(const DesignPointList& line, DesignPointList& out) : m_line(line), m_out(out), m_cursor(line) {}

  void Place(double distance, bool lastWhenBeyond) {
    tagsu_dPOINT point;
    if (m_cursor.PointAt(distance, point)) {
      m_out.AddTail(PlainPoint(point.x, point.y));
    } else if (lastWhenBeyond) {
      m_out.AddTail(PlainPoint(m_line.GetTail().x, m_line.GetTail().y));
    }
  }

 private:
  const DesignPointList& m_line;
  DesignPointList& m_out;
  DistanceCursor m_cursor;
};

// The number of graded steps over `length` at the mean step, when a line can hold them; -1 when not.
double GradedStepCount(double length, double mean) {
  const double n = RoundNearestHalfUp(length / mean);
  return n <= kMaxRunStitches ? n : -1;
}

void StepGraded(const DesignPointList& path, BYTE mode, DesignPointList& out, double a, double b) {
  DesignPointList line;
  FlattenWholePath(path, line);
  if (line.IsEmpty()) return;
  double length = 0;
  GetPathLength(line, length);
  const double mean = (a + b) / 2;
  const bool halves = mode == kGradedBothEnds || mode == kGradedMiddle;
  const double half = mode == kGradedBothEnds ? (length + a) / 2 : (length + b) / 2;
  const double count = GradedStepCount(halves ? half : length, mean);
  if (count < 0) return;
  if (count < 1) {
    out.AddTail(PlainPoint(line.GetHead().x, line.GetHead().y));
    out.AddTail(PlainPoint(line.GetTail().x, line.GetTail().y));
    return;
  }

  const int n = int(count);
  const double k = (halves ? half : length) / (n * mean);
  const double lengthA = k * a;
  const double lengthB = k * b;
  const double d = (lengthB - lengthA) / n;
  GradedPlacer placer(line, out);
  switch (mode) {
    case kGradedUp:
      for (int i = 0; i <= n; ++i) placer.Place(i * (lengthA + d * i / 2), true);
      break;
    case kGradedDown:
      for (int i = 0; i <= n; ++i) placer.Place(i * (lengthB - d * i / 2), true);
      break;
    case kGradedBothEnds:
      for (int i = 0; i <= n; ++i) placer.Place(i * (lengthB - d * i / 2), false);
      for (int i = 2; i <= n; ++i) placer.Place((length - a) / 2 + i * (lengthA + d * i / 2), true);
      break;
    default:
      for (int i = 0; i <= n; ++i) placer.Place(i * (lengthA + d * i / 2), false);
      for (int i = 2; i <= n; ++i) placer.Place((length - b) / 2 + i * (lengthB - d * i / 2), true);
      break;
  }
}

}  // namespace

void StepPathAtLength(const DesignPointList& path, BYTE mode, DesignPointList& out, double a, double b) {
  if (!IsUsableLength(b)) return;
  if (mode == kSegmentByLength) {
    EvenPieces pieces{b};
    WalkSegments(path, SegmentWalkRules{}, out, pieces);
  } else if (mode <= kGradedDown && IsUsableLength(a)) {
    StepGraded(path, mode, out, a, b);
  }
}

bool PointAtPathDistance(tagsu_dPOINT& point, const DesignPointList& polyline, double distance) {
  DistanceCursor cursor(polyline);
  tagsu_dPOINT found;
  if (!cursor.PointAt(distance, found)) return false;
  point.x = found.x;
  point.y = found.y;
  return true;
}

void GetPathLength(const DesignPointList& path, double& length) {
  length = 0;
  ForEachMeasuredSegment(path,
                         [&](const tagsu_dPOINT& from, const tagsu_dPOINT& to) { length += PointDistance(from, to); });
}

bool PointAtDistanceTowards(const tagsu_dPOINT& from, const tagsu_dPOINT& towards, double distance, tagsu_dPOINT& out) {
  const double length = PointDistance(from, towards);
  if (!(length > 1e-6)) {
    if (distance < 1e-6) {
      out.x = from.x;
      out.y = from.y;
    }
    return false;
  }
  out.x = from.x + (towards.x - from.x) * distance / length;
  out.y = from.y + (towards.y - from.y) * distance / length;
  return true;
}

}  // namespace kuv::columnengine
