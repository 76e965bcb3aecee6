#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "cad_test_util.h"
#include "kuv/cad/cad_constants.h"
#include "kuv/cad/point_in_polygon.h"
#include "kuv/cad/polyline_cleanup.h"
#include "kuv/cad/polyline_cut.h"
#include "kuv/cad/polyline_deviation.h"
#include "kuv/cad/polyline_intersection.h"
#include "kuv/cad/polyline_locate.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/polyline_walk.h"

namespace kuv {
namespace {

using test::Points;
using test::PointsOf;
using test::Polyline;

TEST(CadPolylineCleanup, DuplicateAndClosingPoints) {
  IntPointList list = Polyline({{0, 0}, {5, 0}, {5, 0}, {0, 0}});
  RemoveDuplicatePoints(list);
  EXPECT_EQ(PointsOf(list), Points({{0, 0}, {5, 0}, {0, 0}}));

  list = Polyline({{0, 0}, {5, 0}, {5, 0}, {0, 0}});
  RemoveDuplicateAndClosingPoint(list);
  EXPECT_EQ(PointsOf(list), Points({{0, 0}, {5, 0}}));

  list = Polyline({{1, 1}, {1, 1}});
  RemoveDuplicateAndClosingPoint(list);  // one point left: nothing closes
  EXPECT_EQ(PointsOf(list), Points({{1, 1}}));
}

TEST(CadPolylineCleanup, CollinearPoints) {
  struct Case {
    std::vector<CPoint> in, out;
  };
  const Case cases[] = {
      {{{0, 0}, {5, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
      // (5,5) goes because its neighbours are equal, then the second (0,0) because it equals its predecessor.
      {{{0, 0}, {5, 5}, {0, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
      {{{0, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
      {{{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}},
  };
  for (const Case& c : cases) {
    IntPointList list;
    for (const CPoint& p : c.in) list.AddTail(p);
    RemoveCollinearPoints(list);
    EXPECT_EQ(PointsOf(list), c.out);
  }
}

TEST(CadPolylineCleanup, ReverseIntoTheSameOrAnotherList) {
  IntPointList list = Polyline({{1, 0}, {2, 0}, {3, 0}});
  ReversePolyline(list, list);
  EXPECT_EQ(PointsOf(list), Points({{3, 0}, {2, 0}, {1, 0}}));
  IntPointList out = Polyline({{9, 9}});
  ReversePolyline(out, IntPointList());
  EXPECT_EQ(PointsOf(out), Points({{9, 9}}));  // an empty input changes nothing
}

TEST(CadPolylineMeasure, ExtentLengthAndNearestVertex) {
  EXPECT_EQ(PolylineBoundingRect(Polyline({{3, 4}})), CRect(3, 4, 4, 5));
  EXPECT_EQ(PolylineBoundingRect(Polyline({{3, 4}, {-2, 9}})), CRect(-2, 4, 4, 10));
  EXPECT_EQ(PolylineBoundingRect(IntPointList()), CRect());

  double length = 0;
  EXPECT_EQ(PolylineLength(Polyline({{0, 0}, {3, 4}, {3, 5}}), length), 6);
  EXPECT_DOUBLE_EQ(length, 6.0);

  int distance = 0;
  EXPECT_EQ(NearestVertex(Polyline({{0, 0}, {10, 0}, {10, 10}}), CPoint(9, 4), distance), CPoint(10, 0));
  EXPECT_EQ(distance, 4);
  EXPECT_EQ(NearestVertex(IntPointList(), CPoint(9, 4), distance), CPoint(0, 0));
  EXPECT_EQ(distance, 2147483647);
}

TEST(CadPolylineMeasure, DistancesToPolylines) {
  const IntPointList path = Polyline({{0, 0}, {10, 0}, {10, 10}});
  EXPECT_DOUBLE_EQ(DistancePointToPolyline(path, CPoint(5, 3)), 3.0);
  EXPECT_DOUBLE_EQ(DistancePointToPolyline(path, CPoint(13, 5)), 3.0);
  EXPECT_DOUBLE_EQ(DistancePointToPolyline(Polyline({{1, 1}}), CPoint(4, 5)), 5.0);
  EXPECT_EQ(DistancePointToPolyline(IntPointList(), CPoint(4, 5)), kCadNoDistance);

  EXPECT_DOUBLE_EQ(MaxDeviationFromPolyline(Polyline({{2, 1}, {5, 4}, {11, 8}}), path), 4.0);
  EXPECT_EQ(MaxDeviationFromPolyline(IntPointList(), path), kCadNoDistance);
}

TEST(CadPolylineMeasure, DeviationIsTheLargestSmallestDistanceWhateverChangesBetweenTargets) {
  // Against the plain definition (every vertex against every segment), for a target that changes in places from
  // one measure to the next, as a refitted spline does, and for targets with repeated and single points.
  const auto plain = [](const std::vector<CPoint>& from, const std::vector<CPoint>& to) {
    double worst = -1;
    for (const CPoint& p : from) {
      worst = std::max(worst, DistancePointToPolylineArray(p, INT_PTR(to.size()), to.data()));
    }
    return worst;
  };
  std::mt19937 random(5);
  for (int outline = 0; outline < 20; ++outline) {
    std::vector<CPoint> vertices, target;
    for (int i = 0; i < 300; ++i) {
      vertices.emplace_back(i * 300, int(30000 * std::sin(i * 0.05 + outline)) + int(random() % 200));
    }
    for (int i = 0; i <= 60; ++i) target.emplace_back(i * 1500, int(30000 * std::sin(i * 0.25 + outline)));
    PolylineDeviation deviation(vertices);
    for (int round = 0; round < 40; ++round) {
      ASSERT_EQ(deviation.To(target), plain(vertices, target)) << outline << " " << round;
      ASSERT_EQ(deviation.To(target), plain(vertices, target));  // the same target again
      const std::size_t at = random() % target.size();
      const unsigned change = random() % 4;
      if (change == 0) {
        target[at].y += int(random() % 3001) - 1500;
      } else if (change == 1) {
        target.insert(target.begin() + std::ptrdiff_t(at), target[at]);  // a repeated point
      } else if (change == 2 && target.size() > 2) {
        target.erase(target.begin() + std::ptrdiff_t(at));
      } else {
        for (CPoint& p : target) p.x += 7;
      }
    }
  }
  PolylineDeviation single(std::vector<CPoint>{{0, 0}, {3, 4}});
  EXPECT_EQ(single.To(std::vector<CPoint>{{0, 0}}), 5.0);
  EXPECT_EQ(single.To(std::vector<CPoint>()), kCadNoDistance);
}

TEST(CadPointInPolygon, InsideBoundaryOutside) {
  const IntPointList square = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  struct Case {
    CPoint p;
    int expected;
  };
  const Case cases[] = {
      {{5, 5}, 1}, {{5, 1}, 0}, {{15, 5}, -1}, {{0, 0}, 0}, {{10, 5}, 0}, {{5, -5}, -1}, {{4, 6}, 1}, {{2, 8}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PointInPolygon(c.p, square), c.expected) << c.p.x << "," << c.p.y;
  EXPECT_EQ(PointInPolygon(CPoint(5, 5), Polyline({{0, 0}, {10, 0}, {0, 0}})), -1);
}

TEST(CadPolylineIntersection, CrossingsInOrder) {
  IntPointList out;
  const IntPointList a = Polyline({{0, 5}, {20, 5}});
  const IntPointList b = Polyline({{5, 0}, {5, 10}, {15, 10}, {15, 0}});
  EXPECT_EQ(IntersectPolylines(a, out, b), 2);
  EXPECT_EQ(PointsOf(out), Points({{5, 5}, {15, 5}}));
  // Touching at a shared vertex is reported once.
  EXPECT_EQ(IntersectPolylines(Polyline({{0, 0}, {10, 0}, {20, 0}}), out, Polyline({{10, -5}, {10, 5}})), 1);
  EXPECT_EQ(PointsOf(out), Points({{10, 0}}));
  EXPECT_EQ(IntersectPolylines(Polyline({{0, 0}, {10, 0}}), out, Polyline({{0, 5}, {10, 5}})), 0);
}

TEST(CadPolylineLocate, NearestPlaceWithinARadius) {
  const IntPointList path = Polyline({{0, 0}, {10, 0}, {20, 0}});
  PolylineLocation at;
  ASSERT_EQ(LocatePointOnPolyline(path, CPoint(15, 3), 500, at), 1);
  EXPECT_EQ(at.point, CPoint(15, 0));
  EXPECT_DOUBLE_EQ(at.distance, 3.0);
  EXPECT_EQ(at.vertex, nullptr);
  EXPECT_EQ(path.GetAt(at.segmentStart), CPoint(10, 0));
  EXPECT_EQ(path.GetAt(at.segmentEnd), CPoint(20, 0));

  ASSERT_EQ(LocatePointOnPolyline(path, CPoint(10, 2), 500, at), 1);
  EXPECT_EQ(at.vertex, FindVertex(path, CPoint(10, 0)));
  EXPECT_EQ(LocatePointOnPolyline(path, CPoint(15, 30), 5, at), 0);

  // The closing segment of a ring counts, and its end is reported as the first node.
  const IntPointList ring = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  ASSERT_EQ(LocatePointOnClosedPolyline(ring, CPoint(-2, 5), 500, at), 1);
  EXPECT_EQ(at.point, CPoint(0, 5));
  EXPECT_EQ(at.segmentStart, ring.GetTailPosition());
  EXPECT_EQ(at.segmentEnd, ring.GetHeadPosition());

  CPoint nearest;
  double distance = 0;
  EXPECT_EQ(NearestPointOnSegmentWithin(CPoint(0, 0), CPoint(10, 0), CPoint(14, 3), 10, nearest, distance), 1);
  EXPECT_EQ(nearest, CPoint(10, 0));
  EXPECT_DOUBLE_EQ(distance, 5.0);
  EXPECT_EQ(NearestPointOnSegmentWithin(CPoint(0, 0), CPoint(10, 0), CPoint(14, 3), 4, nearest, distance), 0);
}

TEST(CadPolylineCut, OpenPolylineRunsTowardsTheSecondPoint) {
  const IntPointList path = Polyline({{0, 0}, {10, 0}, {20, 0}});
  IntPointList out = Polyline({{7, 7}});
  ASSERT_EQ(CutPolylineBetween(out, path, CPoint(15, 3), CPoint(5, -3)), 1);
  EXPECT_EQ(PointsOf(out), Points({{15, 0}, {10, 0}, {5, 0}}));
  ASSERT_EQ(CutPolylineBetween(out, path, CPoint(5, -3), CPoint(15, 3)), 1);
  EXPECT_EQ(PointsOf(out), Points({{5, 0}, {10, 0}, {15, 0}}));
  EXPECT_EQ(CutPolylineBetween(out, path, CPoint(5, 900), CPoint(15, 3)), 0);
  EXPECT_TRUE(out.IsEmpty());  // emptied first
}

TEST(CadPolylineCut, ClosedRingWrapsAroundItsStart) {
  const IntPointList ring = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  IntPointList out;
  ASSERT_EQ(CutClosedPolylineBetween(out, ring, CPoint(10, 5), CPoint(5, 0)), 1);
  EXPECT_EQ(PointsOf(out), Points({{10, 5}, {10, 10}, {0, 10}, {0, 0}, {5, 0}}));
  // Both points on one node: the whole ring from there back to it.
  ASSERT_EQ(CutClosedPolylineBetween(out, ring, CPoint(10, 0), CPoint(11, -1)), 1);
  EXPECT_EQ(PointsOf(out), Points({{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}));
  IntPointList kept = Polyline({{1, 1}});
  EXPECT_EQ(CutClosedPolylineBetween(kept, ring, CPoint(5000, 5000), CPoint(5, 0)), 0);
  EXPECT_EQ(PointsOf(kept), Points({{1, 1}}));  // unchanged on failure
}

TEST(CadPolylineWalk, PointAtArcLength) {
  const IntPointList path = Polyline({{0, 0}, {10, 0}, {10, 10}});
  struct Case {
    bool fromHead;
    double length;
    int result;
    CPoint point;
  };
  const Case cases[] = {
      {true, 15, 1, {10, 5}}, {true, 25, 0, {10, 10}}, {true, 0, 1, {0, 0}}, {true, 10, 1, {10, 0}},
      {false, -15, 1, {5, 0}}, {false, -25, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    CPoint point;
    const POSITION start = c.fromHead ? path.GetHeadPosition() : path.GetTailPosition();
    EXPECT_EQ(PointAtArcLength(path, start, c.length, point), c.result) << c.length;
    EXPECT_EQ(point, c.point) << c.length;
  }
}

TEST(CadPolylineWalk, VertexAtArcLengthFromAPoint) {
  const IntPointList path = Polyline({{0, 0}, {10, 0}, {10, 10}});
  CPoint vertex;
  EXPECT_EQ(VertexAtArcLengthFrom(path, CPoint(0, 0), 15, vertex), 1);
  EXPECT_EQ(vertex, CPoint(10, 10));
  EXPECT_EQ(VertexAtArcLengthFrom(path, CPoint(5, 1), -3, vertex), 1);  // located at (5,0), walked back
  EXPECT_EQ(vertex, CPoint(0, 0));
  EXPECT_EQ(VertexAtArcLengthFrom(path, CPoint(0, 0), 40, vertex), 0);
  EXPECT_EQ(vertex, CPoint(10, 10));
}

}  // namespace
}  // namespace kuv
