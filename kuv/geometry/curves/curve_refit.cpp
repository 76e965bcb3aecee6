#include "kuv/geometry/curves/curve_refit.h"

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/keypoint_fit.h"
#include "kuv/cad/round.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/point_extent.h"

namespace kuv {

namespace {

constexpr double kSmallBoxLow = 5.0;
constexpr double kSmallBoxHigh = 20.0;
constexpr double kSmallStep = 5.0;
constexpr double kLargeStep = 20.0;
constexpr int kLeastDividedPoints = 5;
constexpr int kLargeBoxScale = 100;
constexpr int kSmallBoxScale = 1000;

bool InSmallRange(double v) { return v >= kSmallBoxLow && v < kSmallBoxHigh; }

}  // namespace

void RefitCurvePath(const DesignPointList& in, DesignPointList& out) {
  PointExtent extent;
  for (const tagsu_dPOINT& p : in) extent.Add(p);
  const double w = extent.maxX - extent.minX;
  const double h = extent.maxY - extent.minY;
  const double step = InSmallRange(w) && InSmallRange(h) ? kSmallStep : kLargeStep;
  DesignPointList divided;
  DividePolylineByLength(in, divided, step);
  if (divided.GetCount() < kLeastDividedPoints) return;

  out.RemoveAll();
  const int scale = (w >= kSmallBoxHigh || h >= kSmallBoxHigh) ? kLargeBoxScale : kSmallBoxScale;
  IntPointList grid;
  for (const tagsu_dPOINT& p : divided) grid.AddTail(CPoint(RoundToInt(p.x * scale), RoundToInt(p.y * scale)));
  IntPointList fitted;
  FitOutlineByKeyPoints(fitted, scale, grid, scale, scale);
  for (POSITION pos = fitted.GetHeadPosition(); pos != nullptr;) {
    const bool first = pos == fitted.GetHeadPosition();
    const CPoint& q = fitted.GetNext(pos);
    tagsu_dPOINT p;
    p.x = double(q.x) / scale;
    p.y = double(q.y) / scale;
    p.kind = first || pos == nullptr ? kPointLine : kPointSpline;
    out.AddTail(p);
  }
}

}  // namespace kuv
