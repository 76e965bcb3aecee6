#include "kuv/stitch/columnengine/curve_stepping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace kuv::columnengine {
namespace {

tagsu_dPOINT Pt(double x, double y, BYTE kind = 0, BYTE mark = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.mark = mark;
  p.extra = mark;
  return p;
}

DesignPointList List(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

// A straight run along x written as one Bezier piece.
DesignPointList StraightBezier(double length) {
  return List({Pt(0, 0, kPointBezier), Pt(length / 3, 0, kPointBezierControl),
               Pt(2 * length / 3, 0, kPointBezierControl), Pt(length, 0, kPointLine)});
}

std::vector<double> Xs(const DesignPointList& list) {
  std::vector<double> xs;
  for (const tagsu_dPOINT& p : list) xs.push_back(p.x);
  return xs;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "at " << i;
}

TEST(DividePointListByLength, CountRoundsUpFromTwoThirdsOfAStep) {
  struct Case {
    double length;
    double step;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {40, 30, {0, 20, 40}},  // 40 / 30 + 0.6667 reaches 2
      {35, 30, {0, 35}},
      {10, 30, {0, 10}},  // at least one step
      {60, 30, {0, 30, 60}},
  };
  for (const Case& c : cases) {
    DesignPointList out;
    DividePointListByLength(List({Pt(0, 0), Pt(c.length, 0)}), out, c.step);
    ExpectNear(Xs(out), c.xs, 1e-9);
  }
}

TEST(DividePointListByLength, AppendsPlainPointsAfterWhatTheOutputHeld) {
  DesignPointList out = List({Pt(-5, -5, kPointArcStart, 1)});
  DividePointListByLength(List({Pt(0, 0, kPointBezier, 1), Pt(0, 20, kPointLine, 1)}), out, 10);
  ASSERT_EQ(out.GetCount(), 4);
  EXPECT_EQ(out.GetHead().kind, kPointArcStart);  // untouched
  POSITION pos = out.GetHeadPosition();
  out.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& p = out.GetNext(pos);
    EXPECT_EQ(p.mark, 0);
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.extra, 0);
  }
  EXPECT_DOUBLE_EQ(out.GetTail().y, 20);
}

TEST(DividePointListByLength, DegenerateInput) {
  DesignPointList out;
  DividePointListByLength(DesignPointList(), out, 10);
  EXPECT_TRUE(out.IsEmpty());

  DividePointListByLength(List({Pt(3, 4), Pt(3, 4)}), out, 10);  // no length: the first point only
  ExpectNear(Xs(out), {3}, 0);

  out.RemoveAll();
  DividePointListByLength(List({Pt(0, 0), Pt(10, 0)}), out, 0);
  ExpectNear(Xs(out), {0}, 0);
}

TEST(DividePointListByLength, MeasuresOverControlPointsButWalksThroughThem) {
  // Measured 20 (the control point is passed over), walked 28.3: two steps of 10 along the walk, the second
  // short of the list's end.
  DesignPointList out;
  DividePointListByLength(List({Pt(0, 0), Pt(10, 10, kPointBezierControl), Pt(20, 0)}), out, 10);
  ASSERT_EQ(out.GetCount(), 3);
  const double leg = 10 / std::sqrt(2.0);
  EXPECT_NEAR(out.GetAt(out.FindIndex(1)).x, leg, 1e-9);
  EXPECT_NEAR(out.GetAt(out.FindIndex(1)).y, leg, 1e-9);
  const double past = (20 - 2 * 10 * std::sqrt(2.0) / 2) / std::sqrt(2.0);  // along the second leg
  EXPECT_NEAR(out.GetTail().x, 10 + past, 1e-9);
  EXPECT_NEAR(out.GetTail().y, 10 - past, 1e-9);
}

TEST(StepCurveAdaptive, StraightRunTakesFullStepsAndSpreadsTheRest) {
  struct Case {
    double length;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {100, {0, 30, 60, 90, 100}},  // a rest of 10 is one more step
      {95, {0, 31.6667, 63.3333, 95}},  // a rest of 5 is spread
      {5, {0, 5}},  // at most half the minimum: no step
      {7, {0, 7}},  // between half the minimum and the minimum: one step of the whole length
  };
  for (const Case& c : cases) {
    DesignPointList out;
    StepCurveAdaptive(StraightBezier(c.length), out, 30, 10, 0.5);
    ExpectNear(Xs(out), c.xs, 1e-3);
  }
}

// A half circle about the origin as two quarter pieces, from (r, 0) to (-r, 0).
DesignPointList HalfCircle(double r) {
  const double k = 0.5522847498 * r;
  return List({Pt(r, 0, kPointBezier), Pt(r, k, kPointBezierControl), Pt(k, r, kPointBezierControl),
               Pt(0, r, kPointBezierInRun), Pt(-k, r, kPointBezierControl), Pt(-r, k, kPointBezierControl),
               Pt(-r, 0, kPointLine)});
}

std::vector<double> Chords(const DesignPointList& points) {
  std::vector<double> chords;
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& p : points) {
    if (previous != nullptr) chords.push_back(std::hypot(p.x - previous->x, p.y - previous->y));
    previous = &p;
  }
  return chords;
}

TEST(StepCurveAdaptive, BendShortensStepsToTheTolerance) {
  // Radius 200: a stitch of 100 would sag by 6.2, so steps shrink to about a third, still above the minimum.
  DesignPointList out;
  StepCurveAdaptive(HalfCircle(200), out, 100, 20, 2);
  EXPECT_GT(out.GetCount(), 15);
  for (const tagsu_dPOINT& p : out) EXPECT_NEAR(std::hypot(p.x, p.y), 200, 0.5);
  for (const double chord : Chords(out)) {
    EXPECT_LT(chord, 50);
    EXPECT_GT(chord, 20);
  }
  EXPECT_NEAR(out.GetTail().x, -200, 1e-6);
  EXPECT_NEAR(out.GetTail().y, 0, 1e-6);
}

TEST(StepCurveAdaptive, TightBendStopsAtTheMinimum) {
  // Radius 20: full steps would be cut below 3 by the tolerance, and the minimum of 5 holds them. Near the end
  // the nominal step is the short rest, which sags less, so the last steps may run longer.
  DesignPointList out;
  StepCurveAdaptive(HalfCircle(20), out, 30, 5, 0.5);
  const std::vector<double> chords = Chords(out);
  ASSERT_GE(chords.size(), 11u);
  for (std::size_t i = 0; i < chords.size(); ++i) {
    if (i < chords.size() / 2) {
      EXPECT_NEAR(chords[i], 5, 0.2) << "at " << i;
    }
    EXPECT_GT(chords[i], 4.5);
    EXPECT_LT(chords[i], 30);
  }
  EXPECT_NEAR(out.GetTail().x, -20, 1e-6);
}

TEST(StepCurveAdaptive, GentleCurveKeepsTheStitchLength) {
  // Radius 1000: a stitch of 30 sags by 0.11, within the tolerance.
  const double k = 0.5522847498 * 1000;
  const DesignPointList curve = List({Pt(1000, 0, kPointBezier), Pt(1000, k, kPointBezierControl),
                                      Pt(k, 1000, kPointBezierControl), Pt(0, 1000, kPointLine)});
  DesignPointList out;
  StepCurveAdaptive(curve, out, 30, 10, 0.5);
  // 1570.8 = 52 * 30 + 10.8: 53 steps and the end.
  EXPECT_EQ(out.GetCount(), 54);
}

TEST(StepCurveAdaptive, AppendsNothingForUnusableInput) {
  DesignPointList out;
  StepCurveAdaptive(DesignPointList(), out, 30, 10, 0.5);
  StepCurveAdaptive(StraightBezier(100), out, 0, 10, 0.5);
  StepCurveAdaptive(StraightBezier(100), out, 30, -1, 0.5);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(StepPathAdaptive, OnlyLineBezierArcAndFourPointKindsStartPieces) {
  // Kinds 6, 12 and 16 start no piece here: the walk jumps from 10 to 40, whose piece leaves its first point out.
  DesignPointList out;
  StepPathAdaptive(List({Pt(0, 0), Pt(10, 0, kPointLineFar), Pt(20, 0, kPointSpline), Pt(30, 0, kPointSpline2),
                         Pt(40, 0), Pt(50, 0)}),
                   out, 2, 10, 0.5);
  ExpectNear(Xs(out), {0, 10, 50}, 1e-9);

  // A four-point curve at the head has no point before it: nothing, and the walk goes on after its last point.
  out.RemoveAll();
  StepPathAdaptive(List({Pt(0, 0, kPointCurveLeadIn), Pt(10, 10), Pt(20, 0), Pt(30, 0)}), out, 2, 10, 0.5);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(StepPathAdaptive, PiecesShareTheirJointAndKeepWhatTheOutputHeld) {
  DesignPointList out = List({Pt(-5, -5)});
  DesignPointList path = StraightBezier(60);
  path.AddTail(Pt(90, 0));
  StepPathAdaptive(path, out, 10, 30, 0.5);
  ExpectNear(Xs(out), {-5, 30, 60, 90}, 1e-9);  // the first position of every piece is left out
}

TEST(StepPathAdaptive, UnusableLengthsAppendNothing) {
  const double cases[][3] = {{0, 30, 0.5}, {10, -1, 0.5}, {10, 30, 0}, {10, 30, std::nan("")}, {1e-5, 1e-5, 0.5}};
  for (const auto& c : cases) {
    DesignPointList out;
    StepPathAdaptive(List({Pt(0, 0), Pt(100, 0), Pt(100, 100, kPointArcStart), Pt(150, 150), Pt(200, 100)}), out,
                     c[0], c[1], c[2]);
    EXPECT_TRUE(out.IsEmpty());
  }
}

}  // namespace
}  // namespace kuv::columnengine
