#include "kuv/geometry/curves/spline_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/editstate.h"
#include "kuv/model/line_point_set.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

using test::Pt;

constexpr BYTE kSpline = kPointSpline;
constexpr BYTE kSpline2 = kPointSpline2;

struct Path {
  DesignPointList list;
  std::vector<POSITION> at;  // position of every point by index

  Path(std::initializer_list<tagsu_dPOINT> points) {
    for (const tagsu_dPOINT& p : points) at.push_back(list.AddTail(p));
  }
  const tagsu_dPOINT& operator[](size_t i) const { return list.GetAt(at[i]); }
  int IndexOf(POSITION pos) const {
    for (size_t i = 0; i < at.size(); ++i) {
      if (at[i] == pos) return int(i);
    }
    return -1;
  }
};

// The expansion of the run after point `startIndex`; reports where the walk goes on (-1: the path is used up).
struct Expansion {
  int next = -1;
  DesignPointList out;
};

struct Call {
  BYTE form = 0;
  BYTE closed = 0;
  BYTE secondFamily = 0;
  int stop = -1;
  int closingPoint = -1;
  void* target = nullptr;
  double length = 0;
};

Expansion Expand(const Path& path, size_t startIndex, const Call& call = {}) {
  Expansion e;
  POSITION pos = path.at[startIndex];
  path.list.GetNext(pos);
  ExpandPathToPoints(pos, path.list, e.out, path[startIndex], call.target, call.form, call.closed, 0,
                     call.stop < 0 ? nullptr : path.at[size_t(call.stop)],
                     call.closingPoint < 0 ? nullptr : path.at[size_t(call.closingPoint)], call.secondFamily,
                     call.length);
  e.next = path.IndexOf(pos);
  if (pos != nullptr) {
    EXPECT_GE(e.next, 0);
  }
  return e;
}

double DistanceToCurve(const DesignPointList& curve, const tagsu_dPOINT& p) {
  double best = INFINITY;
  for (const tagsu_dPOINT& q : curve) best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
  return best;
}

void ExpectSame(const tagsu_dPOINT& got, const tagsu_dPOINT& want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST(ExpandPathToPoints, RunGoesFromTheStartThroughTheSplinePointsToTheNextLinePoint) {
  const Path path{Pt(0, 0), Pt(10, 5, kSpline), Pt(20, -5, kSpline), Pt(30, 0), Pt(40, 0)};
  const Expansion e = Expand(path, 0);
  EXPECT_EQ(e.next, 3);  // the kind 0 point starts the caller's next piece
  ASSERT_GT(e.out.GetCount(), 4);
  ExpectSame(e.out.GetHead(), path[0]);
  ExpectSame(e.out.GetTail(), path[3]);
  for (size_t i = 1; i <= 2; ++i) EXPECT_LT(DistanceToCurve(e.out, path[i]), 1e-9) << i;

  // At the tail the line point ends the path as well.
  const Path ending{Pt(0, 0), Pt(10, 5, kSpline), Pt(20, -5, kSpline), Pt(30, 0)};
  const Expansion atTail = Expand(ending, 0);
  EXPECT_EQ(atTail.next, -1);
  ExpectSame(atTail.out.GetTail(), ending[3]);
}

TEST(ExpandPathToPoints, WhatEndsARun) {
  struct Case {
    const char* name;
    Path path;
    BYTE secondFamily;
    int stop;
    int next;      // where the walk goes on
    int lastTaken;  // the last point of the run, where the curve ends
  };
  const Case cases[] = {
      {"foreign kind at once", Path{Pt(0, 0), Pt(10, 0, kPointArcStart), Pt(20, 0)}, 0, -1, 1, 0},
      {"second family without its flag", Path{Pt(0, 0), Pt(10, 4, kSpline), Pt(20, 0, kSpline2), Pt(30, 0)}, 0, -1,
       2, 1},
      {"first family with the second-family flag",
       Path{Pt(0, 0), Pt(10, 4, kSpline2), Pt(20, 0, kSpline2), Pt(30, 6, kSpline), Pt(40, 0)}, 1, -1, 3, 2},
      {"second family up to a line point",
       Path{Pt(0, 0), Pt(10, 4, kSpline2), Pt(20, 0, kSpline2), Pt(30, 0, kPointBezier)}, 1, -1, -1, 3},
      {"stop point inside the run",
       Path{Pt(0, 0), Pt(10, 4, kSpline), Pt(20, 0, kSpline), Pt(30, 6, kSpline), Pt(40, 0)}, 0, 2, 3, 2},
      {"line points before the first spline point belong to the run",
       Path{Pt(0, 0), Pt(10, 0, kPointBezierInRun), Pt(20, 4, kSpline), Pt(30, 0), Pt(40, 0)}, 0, -1, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Call call;
    call.secondFamily = c.secondFamily;
    call.stop = c.stop;
    const Expansion e = Expand(c.path, 0, call);
    EXPECT_EQ(e.next, c.next);
    ASSERT_FALSE(e.out.IsEmpty());
    ExpectSame(e.out.GetHead(), c.path[0]);
    ExpectSame(e.out.GetTail(), c.path[size_t(c.lastTaken)]);
    for (const tagsu_dPOINT& p : e.out) EXPECT_LE(p.x, c.path[size_t(c.lastTaken)].x + 1e-9);

    // Form 18 moves the position exactly as form 0 does and delivers nothing.
    call.form = 18;
    const Expansion skipped = Expand(c.path, 0, call);
    EXPECT_EQ(skipped.next, c.next);
    EXPECT_TRUE(skipped.out.IsEmpty());
  }
}

TEST(ExpandPathToPoints, ClosingARunThatUsesUpAClosedPath) {
  // The run starts at X (not the head) and runs to the tail.
  const Path path{Pt(0, 0), Pt(5, -5), Pt(10, 10, kSpline), Pt(20, 0, kSpline)};
  enum { kHead = 0, kStart = 1, kTail = 3 };
  struct Case {
    const char* name;
    BYTE form;
    BYTE closed;
    int closingPoint;
    int endsAt;
  };
  const Case cases[] = {
      {"open", 0, 0, -1, kTail},
      {"closed: the start again", 0, 1, -1, kStart},
      {"closed: the closing point", 0, 1, kHead, kHead},
      {"form 4 never takes the closing point", 4, 1, kHead, kStart},
      {"form 12 closes with the head", 12, 1, -1, kHead},
      {"form 13 closes with the head", 13, 1, -1, kHead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Call call;
    call.form = c.form;
    call.closed = c.closed;
    call.closingPoint = c.closingPoint;
    const Expansion e = Expand(path, kStart, call);
    EXPECT_EQ(e.next, -1);
    ASSERT_FALSE(e.out.IsEmpty());
    ExpectSame(e.out.GetTail(), path[size_t(c.endsAt)]);
  }

  // A run that stops inside the path is not closed; a closing point is taken whenever it is given.
  const Path inside{Pt(0, 0), Pt(10, 10, kSpline), Pt(20, 0), Pt(30, 0)};
  Call call;
  call.closed = 1;
  const Expansion e = Expand(inside, 0, call);
  EXPECT_EQ(e.next, 2);
  ExpectSame(e.out.GetTail(), inside[2]);
  call.closingPoint = 3;
  ExpectSame(Expand(inside, 0, call).out.GetTail(), inside[3]);
}

TEST(ExpandPathToPoints, Form3TakesEveryPointToTheTail) {
  const Path path{Pt(0, 0), Pt(10, 5, kSpline), Pt(20, 0, kPointArcStart), Pt(30, 5, kPointIgnored), Pt(40, 0)};
  Call call;
  call.form = 3;
  const Expansion e = Expand(path, 0, call);
  EXPECT_EQ(e.next, -1);
  ExpectSame(e.out.GetTail(), path[4]);
  for (size_t i = 1; i <= 3; ++i) EXPECT_LT(DistanceToCurve(e.out, path[i]), 1e-9) << i;
}

TEST(ExpandPathToPoints, MapFormsFindTheFirstControlPointWithinAHundredth) {
  // N lies 0.005 from the run's end in x and y, F 0.02 from its start; both come before the run in the list.
  const Path path{Pt(20.005, 0.005, kPointIgnored), Pt(0.02, 0.02, kPointIgnored), Pt(0, 0), Pt(10, 5, kSpline),
                  Pt(20, 0), Pt(30, 0)};
  Call call;
  call.form = 6;
  PositionList map;
  call.target = &map;
  const Expansion e = Expand(path, 2, call);
  ASSERT_EQ(map.GetCount(), e.out.GetCount());
  EXPECT_EQ(path.IndexOf(map.GetHead()), 2);  // not F
  EXPECT_EQ(path.IndexOf(map.GetTail()), 0);  // N before the end point itself
  int mapped = 0;
  for (POSITION p : map) mapped += p != nullptr;
  EXPECT_GE(mapped, 3);  // the run's own points at least

  // Form 8 searches from the closing point on.
  PositionList fromClosing;
  call.form = 8;
  call.target = &fromClosing;
  call.closingPoint = 3;
  const Expansion e8 = Expand(path, 2, call);
  ASSERT_EQ(fromClosing.GetCount(), e8.out.GetCount());
  EXPECT_EQ(fromClosing.GetHead(), nullptr);  // the start lies before the closing point
  EXPECT_EQ(path.IndexOf(fromClosing.GetTail()), 4);

  // Without a target nothing is mapped, and the curve is delivered all the same.
  call.target = nullptr;
  EXPECT_FALSE(Expand(path, 2, call).out.IsEmpty());
}

TEST(ExpandPathToPoints, Form9AppendsEachCurveToThePointSet) {
  const Path path{Pt(0, 0), Pt(10, 5, kSpline), Pt(20, 0), Pt(30, 5, kSpline), Pt(40, 0)};
  tagLinePointSet set;
  Call call;
  call.form = 9;
  call.target = &set;
  const Expansion first = Expand(path, 0, call);
  const Expansion second = Expand(path, 2, call);
  const INT_PTR n1 = first.out.GetCount(), n2 = second.out.GetCount();
  ASSERT_GT(n1, 0);
  EXPECT_EQ(set.m_PointArray.GetSize(), n1 + n2);
  ASSERT_EQ(set.m_Values.GetSize(), 2);
  EXPECT_EQ(set.m_Values[0], UINT(n1));
  EXPECT_EQ(set.m_Values[1], UINT(n1 + n2));
  ASSERT_EQ(set.m_Flags.GetSize(), 2);
  EXPECT_EQ(set.m_Flags[0], 1);
  EXPECT_EQ(set.m_Flags[1], 1);
  ExpectSame(set.m_PointArray[n1], path[2]);
}

TEST(ExpandPathToPoints, Form13KeepsMarksOnlyWhereAPointOfTheRunLies) {
  const Path path{Pt(0, 0), Pt(10, 5, kSpline), Pt(20, 0), Pt(30, 0)};
  DesignPointList out;
  out.AddTail(Pt(10, 5, 0, 1));   // on a run point
  out.AddTail(Pt(10, 6, 0, 1));   // off the run
  POSITION pos = path.at[1];
  ExpandPathToPoints(pos, path.list, out, path[0], nullptr, 13, 0, 0, nullptr, nullptr, 0, 0);
  EXPECT_EQ(out.GetHead().mark, 1);
  EXPECT_EQ(out.GetAt(out.FindIndex(1)).mark, 0);
}

TEST(ExpandPathToPoints, DrawingFormsEmptyTheOutput) {
  const Path path{Pt(0, 0), Pt(10, 5, kSpline), Pt(20, 0), Pt(30, 0)};
  tagDocEditState state;
  for (BYTE form : {BYTE(2), BYTE(11)}) {
    Call call;
    call.form = form;
    call.target = &state;
    const Expansion e = Expand(path, 0, call);
    EXPECT_EQ(e.next, 2) << int(form);
    EXPECT_TRUE(e.out.IsEmpty()) << int(form);
  }
}

TEST(ExpandPathToPoints, SecondFamilyCurveLiesInDesignCoordinates) {
  const Path path{Pt(1000, 500), Pt(1010, 500, kSpline2), Pt(1020, 500, kSpline2), Pt(1030, 500)};
  Call call;
  call.secondFamily = 1;
  const Expansion e = Expand(path, 0, call);
  EXPECT_EQ(e.next, -1);
  ExpectSame(e.out.GetHead(), path[0]);
  ExpectSame(e.out.GetTail(), path[3]);
  for (const tagsu_dPOINT& p : e.out) {
    EXPECT_NEAR(p.y, 500, 1e-9);
    EXPECT_GE(p.x, 1000 - 1e-9);
    EXPECT_LE(p.x, 1030 + 1e-9);
  }
}

TEST(ExpandPathToPoints, Form16DividesTheCurveIntoCalculationPointsWithDirections) {
  const Path path{Pt(0, 0), Pt(5, 0, kSpline), Pt(20, 0), Pt(30, 0)};
  CalPointList cal;
  Call call;
  call.form = 16;
  call.target = &cal;
  call.length = 1;
  const Expansion e = Expand(path, 0, call);
  EXPECT_EQ(e.next, 2);
  EXPECT_TRUE(e.out.IsEmpty());
  const std::vector<tagsu_dPOINT_Cal> got = test::Items(cal);
  ASSERT_EQ(got.size(), 21u);
  EXPECT_EQ(got[0].value, kCalValueUnset);  // nothing before it
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, double(i), 1e-9) << i;
    EXPECT_NEAR(got[i].y, 0, 1e-9) << i;
    if (i > 0) {
      EXPECT_NEAR(got[i].value, 180, 1e-4) << i;  // along +x
    }
  }

  // After an earlier calculation point the first new one gets the direction from it.
  CalPointList after;
  tagsu_dPOINT_Cal above;
  above.y = -10;
  after.AddTail(above);
  call.target = &after;
  Expand(path, 0, call);
  ASSERT_EQ(after.GetCount(), 22);
  EXPECT_NEAR(after.GetAt(after.FindIndex(1)).value, 270, 1e-9);  // towards +y
  EXPECT_NEAR(after.GetTail().value, 180, 1e-4);
}

// Calculation points placed by hand on a run A (0,0), B (10,0), C (10,10).
struct DirectionCase {
  double p2x;  // the point near B
  double p4;   // the direction that the point (12, 4) gets
};

class RunDirections : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(RunDirections, APointJustShortOfASegmentEndBelongsToTheNextSegment) {
  const Path run{Pt(0, 0), Pt(10, 0), Pt(10, 10)};
  CalPointList cal;
  for (const test::XY& p : std::vector<test::XY>{{0, 0}, {5, 0}, {GetParam().p2x, 0}, {10, 2}, {12, 4}, {10, 10}}) {
    tagsu_dPOINT_Cal c;
    c.x = p.x;
    c.y = p.y;
    cal.AddTail(c);
  }
  SetRunCalDirections(run.list, cal, nullptr);
  const std::vector<tagsu_dPOINT_Cal> got = test::Items(cal);
  EXPECT_EQ(got[0].value, kCalValueUnset);
  EXPECT_NEAR(got[1].value, 180, 1e-4);
  EXPECT_NEAR(got[4].value, GetParam().p4, 0.01);
  EXPECT_NEAR(got[5].value, 288.4349, 0.01);  // from (12, 4) to (10, 10)
}

INSTANTIATE_TEST_SUITE_P(
    NearTheSegmentEnd, RunDirections,
    ::testing::Values(
        // 0.0005 short of B: the point opens the second segment, whose directions step evenly from the one at
        // (9.9995, 0) towards (10, 2), 269.99, to the one at its end, 288.43.
        DirectionCase{9.9995, (269.9857 + 288.4349) / 2},
        // 0.0005 past B: it still closes the first segment, and the second opens at (10, 2), heading for (12, 4).
        DirectionCase{10.0005, 225}));

TEST(DrawSplineRunScaled, CurveIsDrawnInPixelsOfThePreviewBox) {
  const Path path{Pt(0, 0), Pt(5, 0, kSpline), Pt(10, 0), Pt(20, 0)};
  plat::RecordingDC dc;
  SplineRunPreview preview;
  preview.dc = &dc;
  preview.path = &path.list;
  preview.position = path.at[1];
  preview.start = path[0];
  preview.maxX = 10;  // y has no extent: its differences stay unscaled
  preview.width = 100;
  preview.height = 50;
  preview.origin = CPoint(7, 3);
  DrawSplineRunScaled(preview);
  EXPECT_EQ(path.IndexOf(preview.position), 2);
  const std::vector<POINT> lines = dc.DevicePoints("LineTo");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().x, 107);
  EXPECT_EQ(lines.back().y, 3);
  for (const POINT& p : lines) EXPECT_EQ(p.y, 3);
}

TEST(ExpandSplineRun, ClosedRunWithAStopReturnsToTheStart) {
  const Path path{Pt(0, 0), Pt(10, 10, kSpline), Pt(20, 0, kSpline), Pt(30, 10, kSpline)};
  for (BYTE closed : {BYTE(0), BYTE(1)}) {
    SCOPED_TRACE(int(closed));
    POSITION pos = path.at[1];
    DesignPointList out;
    ExpandSplineRun(pos, path.list, out, path[0], path.at[2], closed, 0);
    EXPECT_EQ(pos, path.at[3]);
    ExpectSame(out.GetTail(), closed ? path[0] : path[2]);
  }
}

TEST(ExpandSplineRun, LeavesTheWalkOnTheLinePointAfterTheRun) {
  // The curve runs through the line point that ends the run; the walk goes on from that point, which begins the
  // next piece. A run that reaches the path's end uses the path up.
  const Path path{Pt(0, 0), Pt(10, 10, kSpline), Pt(20, 10, kSpline), Pt(30, 0), Pt(40, 0)};
  POSITION pos = path.at[1];
  DesignPointList out;
  ExpandSplineRun(pos, path.list, out, path[0], nullptr, 0, 0);
  EXPECT_EQ(pos, path.at[3]);
  ExpectSame(out.GetTail(), path[3]);

  const Path ending{Pt(0, 0), Pt(10, 10, kSpline), Pt(20, 0)};
  POSITION end = ending.at[1];
  DesignPointList curve;
  ExpandSplineRun(end, ending.list, curve, ending[0], nullptr, 0, 0);
  EXPECT_EQ(end, nullptr);
  ExpectSame(curve.GetTail(), ending[2]);
}

}  // namespace
}  // namespace kuv
