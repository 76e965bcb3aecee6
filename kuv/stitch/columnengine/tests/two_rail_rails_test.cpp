#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/column_rails.h"
#include "kuv/stitch/columnengine/rail_resampling.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using test::Path;
using test::PointsOf;
using test::Pt;
using test::Roles;
using test::XY;

DesignPointList Line(double x0, double y0, double x1, double y1) { return Path({Pt(x0, y0), Pt(x1, y1)}); }

TEST(ResampleRailPair, MatchedParallelRailsGetSquareRungsAtTheStep) {
  DesignPointList outP, outQ;
  ResampleRailPair(Line(0, 0, 100, 0), outQ, Line(0, 20, 100, 20), outP, true, false, 4);
  ASSERT_EQ(outP.GetCount(), 26);
  ASSERT_EQ(outQ.GetCount(), 26);
  const std::vector<XY> p = PointsOf(outP), q = PointsOf(outQ);
  for (size_t i = 0; i < p.size(); ++i) {
    EXPECT_NEAR(p[i].x, 4.0 * i, 1e-9);
    EXPECT_NEAR(q[i].x, p[i].x, 1e-9);
    EXPECT_NEAR(q[i].y, 20, 1e-9);
  }
  // Doubled steps give twice the rungs.
  DesignPointList doubledP, doubledQ;
  ResampleRailPair(Line(0, 0, 100, 0), doubledQ, Line(0, 20, 100, 20), doubledP, true, true, 4);
  EXPECT_EQ(doubledP.GetCount(), 51);
}

TEST(ResampleRailPair, ATaperingColumnGetsTheSameCountOnBothRails) {
  DesignPointList outP, outQ;
  ResampleRailPair(Line(0, 0, 100, 0), outQ, Line(25, 20, 75, 20), outP, true, false, 4);
  ASSERT_EQ(outP.GetCount(), outQ.GetCount());
  EXPECT_GT(outP.GetCount(), 10);
  EXPECT_NEAR(outP.GetTail().x, 100, 1e-9);
  EXPECT_NEAR(outQ.GetHead().x, 25, 1e-9);
  EXPECT_NEAR(outQ.GetTail().x, 75, 1e-9);
}

TEST(ResampleRailPair, ABoundaryRungAppearsOnce) {
  const DesignPointList railP = Path({Pt(0, 0), Pt(40, 0, 0, 4), Pt(80, 0)});
  const DesignPointList railQ = Path({Pt(0, 20), Pt(40, 20, 0, 4), Pt(80, 20)});
  DesignPointList outP, outQ;
  ResampleRailPair(railP, outQ, railQ, outP, true, false, 4);
  ASSERT_EQ(outP.GetCount(), 21);  // 11 + 11 points, the rung at x = 40 once
  int atBoundary = 0;
  for (const tagsu_dPOINT& p : outP) atBoundary += std::fabs(p.x - 40) < 1e-9;
  EXPECT_EQ(atBoundary, 1);
}

TEST(ResampleRailPair, EqualCountDividesBothStretchesIntoTheSameNumberOfPoints) {
  DesignPointList outP, outQ;
  ResampleRailPair(Line(0, 0, 10, 0), outQ, Line(0, 20, 7, 20), outP, false, false, 4);
  test::ExpectNear(test::Xs(outP), {0, 5, 10}, 1e-9);
  test::ExpectNear(test::Xs(outQ), {0, 3.5, 7}, 1e-9);
}

TEST(ResampleRailPair, AnEmptyRailOrAnUnusableStepGivesNothing) {
  for (const double step : {4.0, 0.0, -1.0, std::nan("")}) {
    DesignPointList outP, outQ;
    const DesignPointList empty;
    ResampleRailPair(Line(0, 0, 100, 0), outQ, step == 4.0 ? empty : Line(0, 20, 100, 20), outP, true, false, step);
    EXPECT_TRUE(outP.IsEmpty());
    EXPECT_TRUE(outQ.IsEmpty());
  }
}

// Two rails as plain groups of one point list, with direction lines between them.
struct TwoRailObject {
  DesignPointList points;
  tagGroupParamBlock geometry;
  std::vector<POSITION> positions;

  void AddGroup(std::initializer_list<tagsu_dPOINT> rail) {
    tagGROUP_INDEX group;
    for (const tagsu_dPOINT& p : rail) {
      const POSITION at = points.AddTail(p);
      positions.push_back(at);
      if (group.first == nullptr) group.first = at;
      group.last = at;
    }
    geometry.m_GroupInfo.AddTail(group);
  }
  // A direction line from the segment starting at point `onA` of the list to the one at `onB`.
  void AddDirection(int onA, double tA, int onB, double tB) {
    auto* info = new tagDirection_Info;
    info->firstPiece = positions[size_t(onA)];
    info->secondPiece = positions[size_t(onB)];
    info->firstT = tA;
    info->secondT = tB;
    tagGROUP_INDEX group;
    group.flags = WORD(kGroupConnection << 8);
    group.attached = info;
    geometry.m_GroupInfo.AddTail(group);
  }
  ~TwoRailObject() {
    for (tagGROUP_INDEX& g : geometry.m_GroupInfo) {
      delete static_cast<tagDirection_Info*>(g.attached);
      g.attached = nullptr;
    }
  }
};

TEST(GetColumnRails, ADirectionLineAtTheSegmentStartMarksThatPoint) {
  TwoRailObject object;
  object.AddGroup({Pt(0, 0), Pt(100, 0)});
  object.AddGroup({Pt(0, 20), Pt(100, 20)});
  object.AddDirection(0, 0.0, 2, 0.5);
  DesignPointList rail1, rail2, path1, path2;
  GetColumnRails(object.points, object.geometry, rail1, rail2, &path1, &path2);
  EXPECT_EQ(Roles(path1), (std::vector<int>{4, 0}));
  EXPECT_EQ(Roles(path2), (std::vector<int>{0, 4, 0}));
  test::ExpectPoints(PointsOf(rail2), {{0, 20}, {50, 20}, {100, 20}}, 1e-9);
}

TEST(GetColumnRails, TwoLinesOnOneBezierSegmentBothEndExactly) {
  TwoRailObject object;
  // A straight Bezier from 0 to 90 along x: its parameter runs evenly with x.
  object.AddGroup({Pt(0, 0, 1), Pt(30, 0, 3), Pt(60, 0, 3), Pt(90, 0)});
  object.AddGroup({Pt(0, 20), Pt(90, 20)});
  object.AddDirection(0, 0.25, 4, 0.25);
  object.AddDirection(0, 0.75, 4, 0.75);
  DesignPointList rail1, rail2, path1, path2;
  GetColumnRails(object.points, object.geometry, rail1, rail2, &path1, &path2);
  std::vector<double> boundaries1, boundaries2;
  for (const tagsu_dPOINT& p : path1)
    if (p.mark == 4) boundaries1.push_back(p.x);
  for (const tagsu_dPOINT& p : rail2)
    if (p.mark == 4) boundaries2.push_back(p.x);
  test::ExpectNear(boundaries1, {22.5, 67.5}, 1e-9);
  test::ExpectNear(boundaries2, {22.5, 67.5}, 1e-9);
  EXPECT_EQ(path1.GetCount(), 10);  // two splits of three new points each
  // The flattened first rail keeps both boundaries, so resampling puts a rung along each line.
  boundaries1.clear();
  for (const tagsu_dPOINT& p : rail1)
    if (p.mark == 4) boundaries1.push_back(p.x);
  test::ExpectNear(boundaries1, {22.5, 67.5}, 1e-9);
  DesignPointList outP, outQ;
  ResampleRailPair(path1, outQ, path2, outP, true, false, 4);
  ASSERT_EQ(outP.GetCount(), outQ.GetCount());
  int along = 0;
  for (POSITION p = outP.GetHeadPosition(), q = outQ.GetHeadPosition(); p != nullptr;) {
    const tagsu_dPOINT& a = outP.GetNext(p);
    const tagsu_dPOINT& b = outQ.GetNext(q);
    along += std::fabs(a.x - 67.5) < 1e-9 && std::fabs(b.x - 67.5) < 1e-9;
  }
  EXPECT_EQ(along, 1);
}

TEST(GetColumnRails, OnePlainGroupGivesNoRails) {
  TwoRailObject object;
  object.AddGroup({Pt(0, 0), Pt(100, 0)});
  DesignPointList rail1, rail2;
  GetColumnRails(object.points, object.geometry, rail1, rail2);
  EXPECT_TRUE(rail1.IsEmpty());
  EXPECT_TRUE(rail2.IsEmpty());
}

TEST(InsertPointAtParameter, SplitsAnArcAndRefusesOtherKinds) {
  DesignPointList arc = Path({Pt(0, 0, kPointArcStart), Pt(10, 10, kPointArcMiddle), Pt(20, 0)});
  POSITION inserted = nullptr;
  ASSERT_TRUE(InsertPointAtParameter(0.5, inserted, arc, arc.GetHeadPosition()));
  EXPECT_EQ(arc.GetCount(), 5);
  EXPECT_EQ(arc.GetAt(inserted).mark, 4);
  EXPECT_NEAR(arc.GetAt(inserted).x, 10, 1e-9);
  EXPECT_NEAR(arc.GetAt(inserted).y, 10, 1e-9);

  DesignPointList other = Path({Pt(0, 0, kPointEllipse), Pt(10, 0)});
  EXPECT_FALSE(InsertPointAtParameter(0.5, inserted, other, other.GetHeadPosition()));
  DesignPointList line = Path({Pt(0, 0)});
  EXPECT_FALSE(InsertPointAtParameter(0.5, inserted, line, line.GetHeadPosition()));
}

}  // namespace
}  // namespace kuv::columnengine
