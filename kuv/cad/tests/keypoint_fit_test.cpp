#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cad_test_util.h"
#include "kuv/cad/keypoint_fit.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/round.h"
#include "kuv/cad/spline.h"

namespace kuv {
namespace {

using test::Points;
using test::PointsOf;
using test::Polyline;

// A closed regular polygon of `count` vertices (the first repeated at the end) on a circle.
IntPointList Circle(int count, double radius) {
  IntPointList ring;
  for (int i = 0; i <= count; ++i) {
    const double a = 2.0 * 3.14159265358979 * (i % count) / count;
    ring.AddTail(CPoint(RoundToInt(radius * std::cos(a)), RoundToInt(radius * std::sin(a))));
  }
  return ring;
}

// An open wave of `count` vertices.
IntPointList Wave(int count) {
  IntPointList wave;
  for (int i = 0; i < count; ++i) wave.AddTail(CPoint(i * 20, RoundToInt(300.0 * std::sin(i * 0.15))));
  return wave;
}

bool IsSubsequence(const std::vector<CPoint>& part, const std::vector<CPoint>& whole) {
  auto at = whole.begin();
  for (const CPoint& p : part) {
    at = std::find(at, whole.end(), p);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

double WorstVertexDistance(const IntPointList& outline, const IntPointList& keys, bool closed, double splineTol) {
  IntPointList spline;
  FitSplineThroughPoints(keys, closed ? 1 : 0, spline, 1, splineTol);
  double worst = 0;
  for (const CPoint& p : outline) worst = std::max(worst, DistancePointToPolyline(spline, p));
  return worst;
}

TEST(CadKeyPointFit, ShortOutlineBecomesItsOwnKeys) {
  IntPointList outline = Polyline({{0, 0}, {10, 5}, {20, 0}});
  IntPointList keys = Polyline({{10, 5}});
  EXPECT_EQ(FitOutlineByKeyPoints(keys, 10, outline, 0.5, 1.0), 0);
  EXPECT_EQ(PointsOf(keys), PointsOf(outline));
}

TEST(CadKeyPointFit, StraightOutlineNeedsOnlyItsEnds) {
  IntPointList outline;
  for (int i = 0; i < 50; ++i) outline.AddTail(CPoint(i * 10, i * 5));
  IntPointList keys;
  EXPECT_EQ(FitOutlineByKeyPoints(keys, 10, outline, 0.5, 1.0), 1);
  EXPECT_EQ(PointsOf(keys), Points({{0, 0}, {490, 245}}));
}

TEST(CadKeyPointFit, ClosedOutlineStartsFromThirdsOfItsLength) {
  IntPointList outline = Circle(60, 1000);
  const std::vector<CPoint> vertices = PointsOf(outline);
  IntPointList keys;
  // A tolerance the first four keys already meet shows the keys the fit starts from.
  EXPECT_EQ(FitOutlineByKeyPoints(keys, 10, outline, 0.5, 400.0), 1);
  EXPECT_EQ(PointsOf(keys), Points({vertices[0], vertices[20], vertices[40], vertices[0]}));
}

TEST(CadKeyPointFit, FitsAWaveWithinTheTolerance) {
  for (const double tolerance : {2.0, 10.0, 40.0}) {
    IntPointList outline = Wave(120);
    IntPointList keys;
    ASSERT_EQ(FitOutlineByKeyPoints(keys, 10, outline, 0.5, tolerance), 1) << tolerance;
    const std::vector<CPoint> keyPoints = PointsOf(keys);
    EXPECT_LT(keyPoints.size(), 60u) << tolerance;
    // Keys are outline vertices or, from the uniform refinement, points on it.
    for (const CPoint& key : keyPoints) EXPECT_LE(DistancePointToPolyline(outline, key), 1.0);
    EXPECT_EQ(keyPoints.front(), outline.GetHead());
    EXPECT_EQ(keyPoints.back(), outline.GetTail());
    EXPECT_LE(WorstVertexDistance(outline, keys, false, 0.5), tolerance);
  }
}

TEST(CadKeyPointFit, SuggestionsThatAreNotVerticesAreIgnored) {
  IntPointList outline = Wave(80);
  const CPoint vertex = PointsOf(outline)[30];
  IntPointList withStray = Polyline({{-5, -7}, vertex, {12345, 3}});
  IntPointList plain = Polyline({vertex});
  const int withStrayResult = FitOutlineByKeyPoints(withStray, 10, outline, 0.5, 5.0);
  EXPECT_EQ(withStrayResult, FitOutlineByKeyPoints(plain, 10, outline, 0.5, 5.0));
  EXPECT_EQ(PointsOf(withStray), PointsOf(plain));
  const std::vector<CPoint> keys = PointsOf(withStray);
  EXPECT_EQ(std::find(keys.begin(), keys.end(), CPoint(-5, -7)), keys.end());
  EXPECT_EQ(std::find(keys.begin(), keys.end(), CPoint(12345, 3)), keys.end());
  // A single stray suggestion is dropped too.
  IntPointList lone = Polyline({{-5, -7}});
  IntPointList none;
  EXPECT_EQ(FitOutlineByKeyPoints(lone, 10, outline, 0.5, 5.0), FitOutlineByKeyPoints(none, 10, outline, 0.5, 5.0));
  EXPECT_EQ(PointsOf(lone), PointsOf(none));
}

TEST(CadKeyPointFit, UnreachableToleranceGivesTheWholeOutline) {
  IntPointList outline = Polyline({{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}, {40, 0}});
  IntPointList keys;
  EXPECT_EQ(FitOutlineByKeyPoints(keys, 10, outline, 0.5, -1.0), 0);
  EXPECT_EQ(PointsOf(keys), Points({{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}}));
  EXPECT_EQ(PointsOf(outline), PointsOf(keys));  // the outline itself was cleaned
}

TEST(CadKeyPointFit, KeysMayBeTheOutlineList) {
  IntPointList outline = Wave(40);
  const std::vector<CPoint> before = PointsOf(outline);
  EXPECT_EQ(FitOutlineByKeyPoints(outline, 10, outline, 0.5, 5.0), 1);
  EXPECT_TRUE(IsSubsequence(PointsOf(outline), before));
}

TEST(CadKeyPointFit, SplitAtKeyPointsSharesTheCutVertices) {
  const IntPointList path = Polyline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  IntPolylineArray pieces;
  SplitPolylineAtKeyPoints(path, Polyline({{0, 0}, {2, 0}, {9, 9}, {4, 0}}), pieces);
  ASSERT_EQ(pieces.GetSize(), 2);
  EXPECT_EQ(PointsOf(pieces[0]), Points({{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(PointsOf(pieces[1]), Points({{2, 0}, {3, 0}, {4, 0}}));
  SplitPolylineAtKeyPoints(path, IntPointList(), pieces);
  ASSERT_EQ(pieces.GetSize(), 1);
  EXPECT_EQ(PointsOf(pieces[0]), PointsOf(path));
  SplitPolylineAtKeyPoints(IntPointList(), path, pieces);
  EXPECT_EQ(pieces.GetSize(), 0);
}

TEST(CadKeyPointFit, FarthestVertexFromTheChordIsInsertedAfterItsPiecesKey) {
  CPoint farthest;
  EXPECT_EQ(FarthestPointFromChord(Polyline({{0, 0}, {10, 0}}), farthest), -1.0);
  EXPECT_EQ(farthest, CPoint(0, 0));
  EXPECT_DOUBLE_EQ(FarthestPointFromChord(Polyline({{0, 0}, {3, 2}, {5, 4}, {8, 4}, {10, 0}}), farthest), 4.0);
  EXPECT_EQ(farthest, CPoint(5, 4));  // the first of the largest

  const IntPointList outline = Polyline({{0, 0}, {5, 1}, {10, 0}, {15, 6}, {20, 0}});
  IntPointList keys = Polyline({{0, 0}, {10, 0}, {20, 0}});
  ASSERT_EQ(InsertFarthestKeyPoint(outline, keys), 1);
  EXPECT_EQ(PointsOf(keys), Points({{0, 0}, {10, 0}, {15, 6}, {20, 0}}));
  IntPointList all(outline);
  EXPECT_EQ(InsertFarthestKeyPoint(outline, all), 0);
}

TEST(CadKeyPointFit, UniformRefinementSpreadsKeysByArcLength) {
  const IntPointList outline = Wave(100);
  IntPointList keys;
  ASSERT_EQ(RefineKeyPointsUniform(outline, keys, 0.5, 10.0, 100.0), 1);
  EXPECT_GT(keys.GetCount(), 2);
  EXPECT_LT(WorstVertexDistance(outline, keys, false, 0.5), 10.0);
  // A unit as long as the outline allows no key inside: the keys passed in stay as they were.
  IntPointList untouched = Polyline({{20, 44}});
  EXPECT_EQ(RefineKeyPointsUniform(outline, untouched, 0.5, 10.0, 1e9), 0);
  EXPECT_EQ(PointsOf(untouched), Points({{20, 44}}));
}

}  // namespace
}  // namespace kuv
