#include "kuv/stitch/columnengine/running_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "kuv/model/drawobject.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

// An adjust line whose run settings carry a division mode.
class AdjustLine : public CDrawObject {
 public:
  explicit AdjustLine(BYTE mode) {
    m_set.m_pRun = std::make_unique<tagRunParm>();
    m_set.m_pRun->m_byMode = mode;
  }
  tagStitchParmSet* GetParmSet() override { return &m_set; }

 private:
  tagStitchParmSet m_set;
};

std::vector<double> Values(const CalPointList& list) {
  std::vector<double> values;
  for (const tagsu_dPOINT_Cal& p : list) values.push_back(p.value);
  return values;
}

const DesignPointList kStraight = Path({Pt(0, 0), Pt(100, 0)});

TEST(StepPathToCalPoints, StraightPiecesCarryTheirDirection) {
  CalPointList out;
  StepPathToCalPoints(out, nullptr, kStraight, 0, nullptr, 25);
  ExpectNear(Xs(out), {0, 25, 50, 75, 100}, 1e-9);
  ExpectNear(Values(out), {180, 180, 180, 180, 180}, 1e-4);

  out.RemoveAll();
  StepPathToCalPoints(out, nullptr, Path({Pt(100, 0), Pt(0, 0)}), 0, nullptr, 50);
  ExpectNear(Values(out), {360, 360, 360}, 1e-4);  // along -x: 360, not 0
}

TEST(StepPathToCalPoints, CountsOfTheEndPointDivideStraightPieces) {
  struct Case {
    INT v;
    std::vector<double> xs;
  };
  const Case cases[] = {{3, {0, 50, 100}}, {1, {0, 25, 50, 75, 100}}, {0, {0, 25, 50, 75, 100}}};
  for (const Case& c : cases) {
    CalPointList out;
    const PointCountList counts = Counts({7, c.v});
    StepPathToCalPoints(out, nullptr, kStraight, 0, &counts, 25);
    ExpectNear(Xs(out), c.xs, 1e-9);
  }
}

TEST(StepPathToCalPoints, AClosedPathEndsOnItsFirstPoint) {
  const DesignPointList square = Path({Pt(0, 0), Pt(100, 0), Pt(100, 100), Pt(0, 100)});
  CalPointList out;
  StepPathToCalPoints(out, nullptr, square, 1, nullptr, 50);
  ExpectPoints(PointsOf(out), {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {50, 100}, {0, 100}, {0, 50}, {0, 0}},
               1e-9);

  // The closing piece takes the first element of the count list.
  out.RemoveAll();
  const PointCountList counts = Counts({5, 0, 0, 0});
  StepPathToCalPoints(out, nullptr, square, 1, &counts, 50);
  ExpectNear(Xs(out), {0, 50, 100, 100, 100, 50, 0, 0, 0, 0, 0}, 1e-9);
  EXPECT_NEAR(out.GetTail().y, 0, 1e-9);
}

TEST(StepPathToCalPoints, PassedKindsAndUnfinishedCurves) {
  // Kind 7 starts no piece: the next point starts the next one, which replaces the last point placed.
  CalPointList out;
  StepPathToCalPoints(out, nullptr, Path({Pt(0, 0), Pt(50, 0, kPointNoPiece7), Pt(100, 0), Pt(150, 0)}), 0, nullptr,
                      25);
  ExpectNear(Xs(out), {0, 25, 100, 125, 150}, 1e-9);

  // An open path ending inside a Bezier piece loses that piece, with one or two of its control points present.
  for (const DesignPointList& path : {Path({Pt(0, 0), Pt(100, 0, kPointBezier), Pt(110, 10, kPointBezierControl)}),
                                      Path({Pt(0, 0), Pt(100, 0, kPointBezier), Pt(110, 10, kPointBezierControl),
                                            Pt(120, 10, kPointBezierControl)})}) {
    out.RemoveAll();
    StepPathToCalPoints(out, nullptr, path, 0, nullptr, 25);
    ExpectNear(Xs(out), {0, 25, 50, 75, 100}, 1e-9);
  }
}

TEST(StepPathToCalPoints, CurvedPiecesTurnTheirDirectionsOrTakeCountedParts) {
  // A quarter circle from (100, 0) to (0, 100) about the origin, travelled counter-clockwise.
  const double k = 0.5522847498 * 100;
  const DesignPointList quarter =
      Path({Pt(100, 0, kPointBezier), Pt(100, k, kPointBezierControl), Pt(k, 100, kPointBezierControl), Pt(0, 100)});
  CalPointList out;
  StepPathToCalPoints(out, nullptr, quarter, 0, nullptr, 20);
  const std::vector<double> values = Values(out);
  ASSERT_EQ(values.size(), 9u);  // 157 / 20: eight steps
  for (std::size_t i = 1; i < values.size(); ++i) {
    EXPECT_GT(values[i], 270) << i;  // each stitch heads up and to the left, the value points back
    EXPECT_LT(values[i], 360) << i;
    if (i > 1) {
      EXPECT_GT(values[i], values[i - 1]) << i;
    }
  }

  out.RemoveAll();
  const PointCountList counts = Counts({0, 0, 0, 3});
  StepPathToCalPoints(out, nullptr, quarter, 0, &counts, 20);
  ASSERT_EQ(out.GetCount(), 3);  // two equal parts
  for (const double value : Values(out)) EXPECT_EQ(value, kCalValueUnset);
}

TEST(StepPathToCalPoints, SplineRunsJoinWithoutADoubledPoint) {
  CalPointList out;
  StepPathToCalPoints(out, nullptr, Path({Pt(-50, 0), Pt(0, 0), Pt(50, 30, kPointSpline), Pt(100, 0), Pt(150, 0)}), 0,
                      nullptr, 10);
  const std::vector<XY> points = PointsOf(out);
  ASSERT_GT(points.size(), 15u);
  ExpectPoints({points.front(), points.back()}, {{-50, 0}, {150, 0}}, 1e-6);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_GT(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y), 1) << i;
  }
}

TEST(StepPathToCalPoints, AdjustLineModesDivideTheWholePath) {
  const DesignPointList line = Path({Pt(0, 0), Pt(60, 0)});
  struct Case {
    BYTE mode;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {1, {0, 25, 50, 60}},   // exact steps from the start, the last shorter
      {2, {0, 20, 40, 60}},   // floor(2.4 + 0.6667) = 3 equal steps
      {0, {0, 20, 40, 60}},   // no mode: the segment walk
      {5, {}},                // modes 3 to 9: nothing
      {12, {0, 20, 40, 60}},  // 10 and above: the segment walk
  };
  for (const Case& c : cases) {
    AdjustLine adjust(c.mode);
    CalPointList out;
    StepPathToCalPoints(out, &adjust, line, 0, nullptr, 25);
    ExpectNear(Xs(out), c.xs, 1e-9);
  }
}

TEST(StepPathToCalPoints, UnusableStepsAndHugeCountsMakeNothing) {
  CalPointList out;
  out.AddTail(tagsu_dPOINT_Cal{});
  for (const double step : {0.0, -25.0, std::nan(""), 1e-5})
    StepPathToCalPoints(out, nullptr, kStraight, 0, nullptr, step);
  const PointCountList counts = Counts({0, 2'000'000'000});
  StepPathToCalPoints(out, nullptr, kStraight, 0, &counts, 25);
  ASSERT_EQ(out.GetCount(), 1);
}

}  // namespace
}  // namespace kuv::columnengine
