#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>

#include "cad_test_util.h"
#include "kuv/cad/polyline_loops.h"
#include "kuv/cad/polyline_varying_offset.h"

namespace kuv {
namespace {

using test::Points;
using test::PointsOf;
using test::Polyline;

std::vector<CPoint> Offset(IntPointList input, int side, double start, double end, int removeLoops = 0,
                           double closing = 0) {
  IntPointList output;
  OffsetPolylineVarying(input, side, output, removeLoops, start, end, closing);
  return PointsOf(output);
}

TEST(OffsetPolylineVarying, CornersMeetAtTheCrossingOfTheOffsetLines) {
  const IntPointList corner = Polyline({{0, 0}, {100, 0}, {100, 100}});
  EXPECT_EQ(Offset(corner, 0, 10, 10), Points({{0, 10}, {90, 10}, {90, 100}}));
  EXPECT_EQ(Offset(corner, 0, -10, -10), Points({{0, 10}, {90, 10}, {90, 100}}));
  EXPECT_EQ(Offset(corner, 1, 10, 10), Points({{0, -10}, {110, -10}, {110, 100}}));

  EXPECT_EQ(Offset(Polyline({{5, 5}}), 0, 10, 10), Points({{5, 5}}));
  EXPECT_EQ(Offset(Polyline({{0, 0}, {0, 0}, {50, 0}}), 0, 10, 10), Points({{0, 10}, {50, 10}}));
}

TEST(OffsetPolylineVarying, TheOffsetGrowsWithTheLength) {
  EXPECT_EQ(Offset(Polyline({{0, 0}, {100, 0}, {200, 0}}), 0, 0, 20), Points({{0, 0}, {100, 10}, {200, 20}}));
}

TEST(OffsetPolylineVarying, NearEndsAndHairpinsTakeTheMidpoint) {
  // The ends (100,10) and (96,9) lie 4.1 apart: their midpoint, not the crossing (99,10).
  EXPECT_EQ(Offset(Polyline({{0, 0}, {100, 0}, {200, 40}}), 0, 10, 10), Points({{0, 10}, {98, 10}, {196, 49}}));
  // A turn of 2.3 degrees: the offset lines would meet 500 units away.
  EXPECT_EQ(Offset(Polyline({{0, 0}, {100, 0}, {0, 4}}), 1, 10, 10), Points({{0, -10}, {100, 0}, {0, 14}}));
}

TEST(OffsetPolylineVarying, ClosedOutlinesJoinAtTheirEnds) {
  const IntPointList square = Polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  EXPECT_EQ(Offset(square, 1, 10, 10), Points({{-10, -10}, {110, -10}, {110, 110}, {-10, 110}, {-10, -10}}));
  // Ends within the closing distance close the outline as well.
  const IntPointList almost = Polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 3}});
  EXPECT_EQ(Offset(almost, 1, 10, 10, 0, 5).front(), CPoint(-10, -10));
}

TEST(OffsetPolylineVarying, LoopRemovalCutsTheSelfCrossingOut) {
  const IntPointList narrowTurn = Polyline({{0, 0}, {100, 0}, {100, 6}, {0, 6}});
  EXPECT_EQ(Offset(narrowTurn, 0, 10, 10), Points({{0, 10}, {100, 10}, {90, 0}, {90, 6}, {100, -4}, {0, -4}}));
  EXPECT_EQ(Offset(narrowTurn, 0, 10, 10, 1), Points({{0, 10}, {100, 10}, {93, 3}, {100, -4}, {0, -4}}));
}

TEST(RemovePolylineLoops, OpenLosesTheLoopClosedKeepsTheLargerPart) {
  const IntPointList crossing = Polyline({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, -10}});
  IntPointList open = crossing;
  RemovePolylineLoops(open, 0);
  EXPECT_EQ(PointsOf(open), Points({{0, 0}, {5, 0}, {5, -10}}));
  IntPointList closed = crossing;
  RemovePolylineLoops(closed, 1);
  EXPECT_EQ(PointsOf(closed), Points({{5, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 0}}));

  IntPointList simple = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  RemovePolylineLoops(simple, 1);
  EXPECT_EQ(PointsOf(simple).size(), 5u);
}

TEST(OffsetPolylineVarying, TheResultDoesNotDependOnTheThreads) {
  IntPointList wave;
  for (int i = 0; i < 1000; ++i) wave.AddTail(CPoint(i * 7, int(std::lround(300 * std::sin(i * 0.05)))));
  const int threadsBefore = omp_get_max_threads();
  omp_set_num_threads(1);
  const std::vector<CPoint> serial = Offset(wave, 0, 5, 40, 1);
  omp_set_num_threads(4);
  const std::vector<CPoint> parallel = Offset(wave, 0, 5, 40, 1);
  omp_set_num_threads(threadsBefore);
  EXPECT_GT(serial.size(), 500u);
  EXPECT_EQ(serial, parallel);
}

}  // namespace
}  // namespace kuv
