#include "kuv/geometry/paths/pattern_placement.h"

#include <cmath>

#include "kuv/cad/angles.h"
#include "kuv/cad/round.h"
#include "kuv/formats/arc_points.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/curve_stepping.h"

namespace kuv {

namespace {

// Whole Bezier runs of a pattern are flattened this finely.
constexpr double kBezierRunTolerance = 0.04;
// Coordinate differences below this make a segment horizontal or vertical.
constexpr double kAxisTolerance = 0.001;

// A Bezier run stops at the next line point or run start; plain flattening also stops at an arc, which it cannot
// read, while the stepping flattens arcs inside the run itself.
bool EndsBezierRun(BYTE kind, bool stepped) {
  return kind == kPointLine || kind == kPointBezier || (!stepped && kind == kPointArcStart);
}

// The running stitch lengths of the pattern's stitch options, in design units.
struct StitchLengths {
  double step;
  double minimum;
  double chord;
};

}  // namespace

void GetPatternSourceBox(const tagFirework& pattern, PatternBox& box) {
  if (pattern.dMaxX != pattern.dMinX) {
    box = {pattern.dMinX, pattern.dMinY, pattern.dMaxX, pattern.dMaxY};
    return;
  }
  box = {};
  bool first = true;
  for (const tagsu_dPOINT& p : pattern.listPoints) {
    if (first) {
      box = {p.x, p.y, p.x, p.y};
      first = false;
      continue;
    }
    if (p.x < box.minX) box.minX = p.x;
    if (p.y < box.minY) box.minY = p.y;
    if (p.x > box.maxX) box.maxX = p.x;
    if (p.y > box.maxY) box.maxY = p.y;
  }
}

void MapPatternPoint(double& x, double& y, const PatternFrame& frame, const tagFirework& pattern) {
  const PatternBox& box = frame.box;
  double dx = x - box.minX;
  double dy = y - box.minY;
  if (!pattern.bOriginalSize) {
    if (box.maxX != box.minX) dx = dx * (pattern.dSizeX * 10) / (box.maxX - box.minX);
    if (box.maxY != box.minY) dy = dy * (pattern.dSizeY * 10) / (box.maxY - box.minY);
  }
  const double ux = dx - frame.pivotX;
  const double uy = dy - frame.pivotY;
  x = ux * frame.cosine - uy * frame.sine + frame.offsetX;
  y = ux * frame.sine + uy * frame.cosine + frame.offsetY;
}

void MapPatternSegment(tagsu_dPOINT& first, tagsu_dPOINT& second, const PatternFrame& frame,
                       const tagFirework& pattern) {
  MapPatternPoint(first.x, first.y, frame, pattern);
  MapPatternPoint(second.x, second.y, frame, pattern);
}

void MapPatternPointList(DesignPointList& points, const PatternFrame& frame, const tagFirework& pattern) {
  for (tagsu_dPOINT& p : points) MapPatternPoint(p.x, p.y, frame, pattern);
}

void MapPatternPath(const tagFirework& pattern, const tagRunParm& options, const DesignPointList& path,
                    DesignPointList& out, const PatternFrame& frame) {
  const bool stepped = options.m_bVariableLength != 0;
  const StitchLengths lengths{options.m_dLength * 10, options.m_dMinStep * 10, options.m_dChordHeight * 10};
  DesignPointList scratch;
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetNext(pos);  // pos is now the next point, N
    switch (p.kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: {
        if (pos == nullptr) return;
        tagsu_dPOINT a = p;
        tagsu_dPOINT b = path.GetAt(pos);
        MapPatternSegment(a, b, frame, pattern);
        if (stepped) {
          scratch.RemoveAll();
          scratch.AddTail(a);
          scratch.AddTail(b);
          columnengine::DividePointListByLength(scratch, out, lengths.step);
        } else {
          out.AddTail(a);
          out.AddTail(b);
        }
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        scratch.RemoveAll();
        scratch.AddTail(p);
        POSITION runEnd = nullptr;
        while (pos != nullptr) {
          const POSITION at = pos;
          const tagsu_dPOINT& q = path.GetNext(pos);
          scratch.AddTail(q);
          if (EndsBezierRun(q.kind, stepped)) {
            runEnd = at;
            break;
          }
        }
        MapPatternPointList(scratch, frame, pattern);
        if (stepped) {
          columnengine::StepCurveAdaptive(scratch, out, lengths.step, lengths.minimum, lengths.chord);
        } else {
          FlattenBezierPath(scratch, kBezierRunTolerance, out);
        }
        if (runEnd == nullptr) return;
        pos = runEnd;
        break;
      }
      case kPointArcStart: {
        if (pos == nullptr) return;
        POSITION endAt = pos;
        const tagsu_dPOINT& middle = path.GetNext(endAt);
        if (endAt == nullptr) return;
        // The arc is worked out in pattern coordinates; its points come with zero bytes, so the stepping reads
        // them as a plain polyline.
        scratch.RemoveAll();
        FlattenQuadraticBezier(p, middle, path.GetAt(endAt), scratch, tagsu_dPOINT{});
        MapPatternPointList(scratch, frame, pattern);
        if (stepped) {
          columnengine::StepCurveAdaptive(scratch, out, lengths.step, lengths.minimum, lengths.chord);
        } else {
          for (const tagsu_dPOINT& q : scratch) out.AddTail(q);
        }
        pos = endAt;
        break;
      }
      case kPointEllipse: {
        // An ellipse is a whole path by itself.
        if (pos == nullptr) return;
        POSITION endAt = pos;
        const tagsu_dPOINT& second = path.GetNext(endAt);
        if (endAt == nullptr) return;
        DesignPointList ellipse;
        EllipseToBezierPath(ellipse, p, second, path.GetAt(endAt));
        MapPatternPath(pattern, options, ellipse, out, frame);
        return;
      }
      default:
        break;
    }
  }
}

void SegmentAngleDegrees(double& angle, double x1, double y1, double x2, double y2) {
  if (std::fabs(y1 - y2) < kAxisTolerance) {
    angle = (std::fabs(x1 - x2) < kAxisTolerance || x1 < x2) ? 0.0 : 180.0;
    return;
  }
  if (std::fabs(x1 - x2) < kAxisTolerance) {
    angle = y2 > y1 ? 270.0 : 90.0;
    return;
  }
  const double ccw = AngleOfVectorInt(RoundToInt(x1 * 100), RoundToInt(y1 * 100), RoundToInt(x2 * 100),
                                      RoundToInt(y2 * 100));
  angle = 360.0 - ccw * 180.0 / kPi;
}

}  // namespace kuv
