#include "kuv/stitch/columnengine/path_pieces.h"

#include <array>

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/spline_runs.h"

namespace kuv::columnengine {

POSITION PositionAfter(const DesignPointList& path, POSITION pos) {
  if (pos != nullptr) path.GetNext(pos);
  return pos;
}

namespace {

constexpr BYTE kExpandToList = 0;
constexpr BYTE kExpandToCalPoints = 16;

POSITION ExpandSplineRun(const DesignPointList& path, POSITION p, DesignPointList& piece, BYTE form, void* target,
                         double step) {
  POSITION position = p;
  const tagsu_dPOINT& start = path.GetNext(position);
  const BYTE secondFamily = position != nullptr && path.GetAt(position).kind == kPointSpline2;
  ExpandPathToPoints(position, path, piece, start, target, form, 0, 0, nullptr, nullptr, secondFamily, step);
  return position;
}

}  // namespace

POSITION ExpandSplineRunAt(const DesignPointList& path, POSITION p, DesignPointList& piece) {
  return ExpandSplineRun(path, p, piece, kExpandToList, nullptr, 0);
}

POSITION ExpandSplineRunToCalPoints(const DesignPointList& path, POSITION p, CalPointList& out, double step) {
  DesignPointList curve;
  return ExpandSplineRun(path, p, curve, kExpandToCalPoints, &out, step);
}

void FlattenThreePointCurve(const tagsu_dPOINT& p, const tagsu_dPOINT& n, const tagsu_dPOINT& nn,
                            DesignPointList& piece) {
  FlattenQuadraticBezier(p, n, nn, piece, tagsu_dPOINT());
}

void ThreePointCurveControls(const tagsu_dPOINT& p, const tagsu_dPOINT& n, const tagsu_dPOINT& nn,
                             DesignPointList& controls) {
  const std::array<tagsu_dPOINT, 3> arc{p, n, nn};
  ShapeRecordToOutline(arc, controls);
}

void FlattenFourPointCurve(const tagsu_dPOINT* before, const tagsu_dPOINT& p, const tagsu_dPOINT& n,
                           const tagsu_dPOINT& nn, double tolerance, DesignPointList& piece) {
  if (before == nullptr) return;
  DesignPointList curve;
  for (const tagsu_dPOINT* point : {before, &p, &n, &nn}) curve.AddTail(*point);
  FlattenBezierSegment(curve, tolerance, piece);
}

}  // namespace kuv::columnengine
