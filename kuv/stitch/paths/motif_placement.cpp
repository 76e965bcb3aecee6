#include "kuv/stitch/paths/motif_placement.h"

#include <cmath>

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/curve_stepping.h"
#include "kuv/stitch/columnengine/path_pieces.h"

namespace kuv {

namespace {

constexpr double kRunTolerance = 0.04;
constexpr double kFourPointTolerance = 0.4;

// Values of 360 or more in magnitude lose their whole turns (counted on the angle's whole part).
double DropWholeTurns(double angle) {
  if (std::fabs(angle) >= 360) angle -= 360 * std::trunc(std::trunc(angle) / 360);
  return angle;
}

bool EndsRun(BYTE kind, bool stepped) {
  return kind == kPointBezier || kind == kPointLine || (!stepped && kind == kPointArcStart);
}

}  // namespace

double NormaliseMotifAngle(double angle) {
  angle = DropWholeTurns(angle);
  if (angle < -90) return 180 + std::fabs(angle + 180);
  if (angle < 0) return angle + 360;
  return angle;
}

double MotifTurn(double angle) { return angle > 0 ? 360 - angle : 0; }

void SetFrameTurn(PatternFrame& frame, double degrees) {
  const double theta = -degrees * kPi / 180;
  frame.sine = std::sin(theta);
  frame.cosine = std::cos(theta);
}

double PieceTurn(double direction, double turn) {
  double e = DropWholeTurns(direction + turn);
  if (e < 0) e += 360;
  return e;
}

int ReadMotifSegment(std::span<const tagsu_dPOINT> points, int index, const MotifFrames& frames, bool fourPointCurves,
                     DesignPointList& segment) {
  const int count = int(points.size());
  const tagsu_dPOINT& p = points[index];
  const tagRunParm& run = frames.run;
  const bool stepped = run.m_bVariableLength != 0;
  const double step = run.m_dLength * 10;
  auto stepCurve = [&](const DesignPointList& curve) {
    columnengine::StepCurveAdaptive(curve, segment, step, run.m_dMinStep * 10, run.m_dChordHeight * 10);
  };
  switch (p.kind) {
    case kPointLine: {
      if (index + 1 >= count) return -1;
      tagsu_dPOINT a = p;
      tagsu_dPOINT b = points[index + 1];
      MapPatternSegment(a, b, frames.piece, frames.motif);
      if (stepped) {
        DesignPointList ends;
        ends.AddTail(a);
        ends.AddTail(b);
        columnengine::DividePointListByLength(ends, segment, step);
      } else {
        segment.AddTail(a);
        segment.AddTail(b);
      }
      return index + 1;
    }
    case kPointBezier:
    case kPointBezierInRun: {
      DesignPointList curve;
      curve.AddTail(p);
      int last = index;
      bool stopped = false;
      while (last + 1 < count) {
        curve.AddTail(points[++last]);
        if (EndsRun(points[last].kind, stepped)) {
          stopped = true;
          break;
        }
      }
      MapPatternPointList(curve, frames.fixed, frames.motif);
      if (stepped) {
        stepCurve(curve);
      } else {
        FlattenBezierPath(curve, kRunTolerance, segment);
      }
      return stopped ? last : -1;
    }
    case kPointArcStart: {
      if (index + 2 >= count) return -1;
      DesignPointList arc;
      FlattenQuadraticBezier(p, points[index + 1], points[index + 2], arc, tagsu_dPOINT{});
      MapPatternPointList(arc, frames.fixed, frames.motif);
      if (stepped) {
        stepCurve(arc);
      } else {
        segment.AddTail(&arc);
      }
      return index + 2;
    }
    case kPointEllipse: {
      if (index + 2 >= count) return -1;
      DesignPointList ellipse;
      for (int k = index; k <= index + 2; ++k) ellipse.AddTail(points[k]);
      MapPatternPath(frames.motif, run, ellipse, segment, frames.fixed);
      return -1;
    }
    case kPointCurveLeadIn: {
      if (!fourPointCurves) break;
      if (index + 2 >= count) return -1;
      const tagsu_dPOINT* before = index > 0 ? &points[index - 1] : nullptr;
      DesignPointList curve;
      columnengine::FlattenFourPointCurve(before, p, points[index + 1], points[index + 2], kFourPointTolerance,
                                          curve);
      MapPatternPointList(curve, frames.fixed, frames.motif);
      segment.AddTail(&curve);
      return index + 3;
    }
    default:
      break;
  }
  return index + 1;
}

}  // namespace kuv
