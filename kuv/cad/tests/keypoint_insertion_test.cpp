#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cad_test_util.h"
#include "kuv/cad/keypoint_fit.h"
#include "kuv/cad/keypoint_insertion.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/round.h"
#include "kuv/cad/spline.h"

namespace kuv {
namespace {

using test::PointsOf;
using test::Polyline;

// The insertion steps one at a time, each testing the whole spline: the result the fast way must match.
KeyInsertion PlainInsertion(const IntPointList& outline, IntPointList& keys, bool closed, double splineTolerance,
                            double fitTolerance) {
  for (;;) {
    IntPointList spline;
    FitSplineThroughPoints(keys, closed ? 1 : 0, spline, 1, splineTolerance);
    bool fits = true;
    for (const CPoint& vertex : outline) fits = fits && DistancePointToPolyline(spline, vertex) <= fitTolerance;
    if (fits) return KeyInsertion::kFits;
    if (!InsertFarthestKeyPoint(outline, keys)) return KeyInsertion::kFails;
  }
}

IntPointList Outline(int count, bool closed, int shape) {
  IntPointList outline;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / count;
    double x, y;
    if (closed) {
      const double a = 2 * 3.14159265358979 * t;
      const double r = 50000 + 9000 * std::sin(a * (3 + shape)) + (shape == 2 ? 700.0 * ((i * 7919) % 13) : 0.0);
      x = r * std::cos(a);
      y = r * std::sin(a);
    } else {
      x = i * 600.0;
      y = 20000 * std::sin(t * (5 + 4 * shape)) + (shape == 2 ? 900.0 * ((i * 7919) % 11) : 0.0);
    }
    outline.AddTail(CPoint(RoundToInt(x), RoundToInt(y)));
  }
  if (closed) outline.AddTail(outline.GetHead());
  return outline;
}

TEST(CadKeyPointInsertion, FindsTheKeysOfThePlainSteps) {
  for (const bool closed : {false, true}) {
    for (const int shape : {0, 1, 2}) {
      for (const double tolerance : {50.0, 400.0, 3000.0}) {
        SCOPED_TRACE(testing::Message() << "closed " << closed << " shape " << shape << " tolerance " << tolerance);
        const IntPointList outline = Outline(closed ? 300 : 240, closed, shape);
        const std::vector<CPoint> vertices = PointsOf(outline);
        IntPointList keys = Polyline({vertices.front(), vertices[vertices.size() / 3], vertices[vertices.size() / 2],
                                      vertices.back()});
        IntPointList plain(keys);
        const KeyInsertion expected = PlainInsertion(outline, plain, closed, 500.0, tolerance);
        EXPECT_EQ(InsertKeyPointsUntilFit(outline, keys, closed, 500.0, tolerance), expected);
        if (expected == KeyInsertion::kFits) {
          EXPECT_GT(plain.GetCount(), 4);  // keys were inserted
          EXPECT_EQ(PointsOf(keys), PointsOf(plain));
        }
      }
    }
  }
}

TEST(CadKeyPointInsertion, LeavesOutlinesItCannotCutByKeysToThePlainSteps) {
  const IntPointList outline = Outline(60, false, 1);
  const std::vector<CPoint> v = PointsOf(outline);
  // Too few keys for a spline.
  IntPointList two = Polyline({v.front(), v.back()});
  EXPECT_EQ(InsertKeyPointsUntilFit(outline, two, false, 500.0, 50.0), KeyInsertion::kTooFewKeys);
  // Keys out of outline order, and a key that is no vertex.
  IntPointList backwards = Polyline({v.front(), v[40], v[20], v.back()});
  EXPECT_EQ(InsertKeyPointsUntilFit(outline, backwards, false, 500.0, 50.0), KeyInsertion::kNotHandled);
  IntPointList stray = Polyline({v.front(), CPoint(1, 1), v[30], v.back()});
  EXPECT_EQ(InsertKeyPointsUntilFit(outline, stray, false, 500.0, 50.0), KeyInsertion::kNotHandled);
  // An outline that passes a vertex twice is cut there twice: the pieces are not those between the keys.
  IntPointList looped(outline);
  looped.AddTail(v[30]);
  IntPointList keys = Polyline({v.front(), v[10], v[30]});
  EXPECT_EQ(InsertKeyPointsUntilFit(looped, keys, false, 500.0, 50.0), KeyInsertion::kNotHandled);
  EXPECT_EQ(PointsOf(keys), (std::vector<CPoint>{v.front(), v[10], v[30]}));
}

TEST(CadKeyPointInsertion, FarthestChordPointIsTheFirstOfTheLargest) {
  const std::vector<CPoint> points = {{0, 0}, {3, 2}, {5, 4}, {8, 4}, {10, 0}};
  int farthest = 0;
  EXPECT_DOUBLE_EQ(FarthestFromChord(points.data(), 0, 4, farthest), 4.0);
  EXPECT_EQ(farthest, 2);
  EXPECT_EQ(FarthestFromChord(points.data(), 1, 2, farthest), -1.0);
  EXPECT_EQ(farthest, -1);
}

}  // namespace
}  // namespace kuv
