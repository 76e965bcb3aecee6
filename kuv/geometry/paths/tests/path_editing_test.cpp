#include "kuv/geometry/paths/path_editing.h"

#include <gtest/gtest.h>

#include "kuv/geometry/fills/direction_line.h"
#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

using test::ExpectPath;
using test::Outline;
using test::Pt;

// Splits the piece starting at the point with the given index over the whole path.
int SplitAt(DesignPointList& path, int index, double t, tagsu_dPOINT& out) {
  POSITION start = path.FindIndex(index);
  return SplitPathPieceAt(out, path, path.GetTailPosition(), t, path.GetHeadPosition(), start);
}

TEST(SplitPathPieceAt, StraightPieceTakesTheKindOfACurveEnd) {
  for (BYTE endKind : {BYTE(kPointLine), BYTE(kPointSpline2), BYTE(kPointSpline)}) {
    DesignPointList path = Outline({Pt(0, 0), Pt(10, 0, endKind)});
    tagsu_dPOINT out;
    out.mark = 1;
    ASSERT_EQ(SplitAt(path, 0, 0.5, out), 1);
    EXPECT_DOUBLE_EQ(out.x, 5);
    EXPECT_DOUBLE_EQ(out.y, 0);
    EXPECT_EQ(out.kind, endKind);
    EXPECT_EQ(out.mark, 0);
  }
}

TEST(SplitPathPieceAt, LastPointSplitsTheClosingPiece) {
  DesignPointList path = Outline({Pt(0, 0), Pt(10, 0), Pt(10, 10)});
  tagsu_dPOINT out;
  ASSERT_EQ(SplitAt(path, 2, 0.5, out), 1);
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_DOUBLE_EQ(out.y, 5);
}

TEST(SplitPathPieceAt, BezierStartOfARunBecomesALinePoint) {
  for (BYTE startKind : {BYTE(kPointBezier), BYTE(kPointBezierInRun)}) {
    DesignPointList path = Outline({Pt(0, 0, startKind), Pt(0, 10, kPointBezierControl),
                                    Pt(10, 10, kPointBezierControl), Pt(10, 0)});
    tagsu_dPOINT out;
    ASSERT_EQ(SplitAt(path, 0, 0.5, out), 1);
    EXPECT_DOUBLE_EQ(out.x, 5);
    EXPECT_DOUBLE_EQ(out.y, 7.5);
    EXPECT_EQ(out.kind, kPointBezier);
    EXPECT_EQ(path.GetHead().kind, startKind == kPointBezier ? kPointLine : kPointBezierInRun);
  }
}

TEST(SplitPathPieceAt, ArcIsSplitOnItsCircle) {
  DesignPointList path = Outline({Pt(0, 0, kPointArcStart), Pt(5, 5, kPointArcMiddle), Pt(10, 0)});
  tagsu_dPOINT out;
  ASSERT_EQ(SplitAt(path, 0, 0.5, out), 1);
  EXPECT_NEAR(out.x, 5, 1e-9);
  EXPECT_NEAR(out.y, 5, 1e-9);
  EXPECT_EQ(out.kind, kPointArcStart);
  EXPECT_EQ(path.GetHead().kind, kPointLine);
}

TEST(SplitPathPieceAt, OtherKindsGiveNothing) {
  for (BYTE kind : {BYTE(kPointBezierControl), BYTE(kPointArcMiddle), BYTE(kPointEllipse)}) {
    DesignPointList path = Outline({Pt(0, 0, kind), Pt(5, 5), Pt(10, 0)});
    tagsu_dPOINT out = Pt(-1, -1);
    EXPECT_EQ(SplitAt(path, 0, 0.5, out), 0);
    EXPECT_EQ(out.x, -1);
    EXPECT_EQ(path.GetHead().kind, kind);
  }
}

TEST(RemoveDuplicateStraightPoints, ChainGoesDownToItsFirstPoint) {
  DesignPointList path = Outline({Pt(0, 0), Pt(0, 0.9e-6), Pt(0, 1.8e-6), Pt(5, 5)});
  RemoveDuplicateStraightPoints(path);
  ExpectPath(path, {{0, 0, 0}, {5, 5, 0}});
}

TEST(RemoveDuplicateStraightPoints, KeepsRepeatsWhereEitherIsNotALinePoint) {
  DesignPointList path = Outline({Pt(1, 1), Pt(1, 1, kPointSpline), Pt(1, 1), Pt(1, 1, kPointBezier), Pt(1, 1)});
  RemoveDuplicateStraightPoints(path);
  EXPECT_EQ(path.GetCount(), 5);
}

TEST(SegmentCrossesBoxOutline, CrossingHandsOutTheReferencePoint) {
  tagsu_dBOX box;
  box.min = Pt(0, 0);
  box.max = Pt(10, 10);
  box.centre = Pt(5, 6);
  tagsu_dPOINT out = Pt(-1, -1);
  EXPECT_EQ(SegmentCrossesBoxOutline(Pt(2, 2), box, Pt(8, 8), out), 0);
  EXPECT_EQ(out.x, -1);
  EXPECT_EQ(SegmentCrossesBoxOutline(Pt(-5, 5), box, Pt(5, 5), out), 1);
  EXPECT_EQ(out.x, 5);
  EXPECT_EQ(out.y, 6);
}

TEST(PointMarkerHitTest, DiamondReachesSevenPixels) {
  tagDocEditState state;
  state.m_dZoom = 1.0;
  const tagsu_dPOINT centre = Pt(20, 20);
  EXPECT_TRUE(IsPointInControlMark(centre, state, Pt(20, 13), kMarkDiamond));
  EXPECT_FALSE(IsPointInControlMark(centre, state, Pt(20, 12.9), kMarkDiamond));
}

}  // namespace
}  // namespace kuv
