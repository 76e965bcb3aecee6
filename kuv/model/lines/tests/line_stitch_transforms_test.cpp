#include "kuv/model/lines/line_stitch_transforms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/lines/tests/line_test_object.h"

namespace kuv::test {
namespace {

// A line object that counts the link marks a transform asks for.
class TransformedLine : public LineObject {
 public:
  TransformedLine() { ObjType = INT(ObjectType::Adjust); }
  void MarkEntryLinkOutdated(BYTE) override { ++entryMarks; }
  void MarkExitLinkOutdated(BYTE) override { ++exitMarks; }
  int entryMarks = 0;
  int exitMarks = 0;
};

tagSTITCH_PT AngledStitch(double x, double y, double angle) {
  tagSTITCH_PT s = Stitch(x, y);
  s.angle = angle;
  return s;
}

TEST(LineStitchTransforms, ViewRotationTurnsStitchAnglesIntoRange) {
  struct Case {
    double angle, rotation, expected;
  };
  for (const Case& c : {Case{350, 30, 20}, Case{10, -30, 340}, Case{330, 30, 360}, Case{kStitchAngleUnset, 30,
                                                                                            kStitchAngleUnset}}) {
    tagDocEditState ctx;
    ctx.m_dRotationAngle = c.rotation;
    TransformedLine line;
    SetStitches(line.data, {AngledStitch(0, 0, c.angle)});
    RotateLineStitchesByViewAngle(ctx, line.data);
    EXPECT_DOUBLE_EQ(line.data.m_StitchList.GetHead().angle, c.expected) << c.angle << " by " << c.rotation;
    EXPECT_EQ(line.entryMarks, 1);
    EXPECT_EQ(line.exitMarks, 1);
  }
}

TEST(LineStitchTransforms, ViewRotationTurnsPointsAboutTheRotationCentre) {
  tagDocEditState ctx;
  ctx.m_bAltRotation = 1;  // the rotation record's angle counts
  ctx.m_dAltRotationAngle = 90;
  ctx.m_dRotationAngle = 10;
  ctx.m_ptRotationCentre.x = 10;
  ctx.m_ptRotationCentre.y = 0;
  TransformedLine line;
  SetStitches(line.data, {Stitch(20, 0)});
  RotateLineStitchesByViewAngle(ctx, line.data);
  const tagSTITCH_PT& s = line.data.m_StitchList.GetHead();
  EXPECT_NEAR(s.x, 10, 1e-9);
  EXPECT_NEAR(s.y, -10, 1e-9);
}

TEST(LineStitchTransforms, ALinkLineOrAnObjectWithoutStitchesIsNotRotated) {
  tagDocEditState ctx;
  ctx.m_dRotationAngle = 90;
  TransformedLine link;
  link.ObjType = 0;
  SetStitches(link.data, {Stitch(20, 0)});
  RotateLineStitchesByViewAngle(ctx, link.data);
  EXPECT_EQ(link.data.m_StitchList.GetHead().x, 20);
  EXPECT_EQ(link.entryMarks, 0);
}

TEST(LineStitchTransforms, OffsetMovesStitchesExtentsAndEndRecordsOnlyWithStitches) {
  TransformedLine line;
  line.data.m_StitchExtent.min.x = 5;
  line.data.m_FirstStitch.x = 5;
  OffsetLineStitches(line.data, 10, 20);  // empty list
  EXPECT_EQ(line.data.m_StitchExtent.min.x, 5);
  EXPECT_EQ(line.data.m_FirstStitch.x, 5);

  SetStitches(line.data, {Stitch(1, 1)});
  OffsetLineStitches(line.data, 10, 20);
  EXPECT_EQ(line.data.m_StitchList.GetHead().x, 11);
  EXPECT_EQ(line.data.m_StitchList.GetHead().y, 21);
  EXPECT_EQ(line.data.m_StitchExtent.min.x, 15);
  EXPECT_EQ(line.data.m_StitchExtent.centre.y, 20);
  EXPECT_EQ(line.data.m_FirstStitch.x, 15);
  EXPECT_EQ(line.data.m_LastStitch.y, 20);
  EXPECT_EQ(line.data.m_RunEndStitch.x, 10);

  OffsetLineStitchExtent(line.data, 1, 0);
  EXPECT_EQ(line.data.m_StitchList.GetHead().x, 11);
  EXPECT_EQ(line.data.m_StitchExtent.min.x, 16);
}

TEST(LineStitchTransforms, RotationAboutACentreTurnsStitchesAndTheirAngles) {
  TransformedLine line;
  SetStitches(line.data, {AngledStitch(10, 0, 350)});
  tagsu_dPOINT centre;
  RotateLineStitchesAbout(centre, M_PI / 6, line.data);  // 30 degrees
  const tagSTITCH_PT& s = line.data.m_StitchList.GetHead();
  EXPECT_NEAR(std::hypot(s.x, s.y), 10, 1e-9);
  EXPECT_NEAR(s.angle, 20, 1e-9);
  EXPECT_EQ(line.entryMarks, 1);
  EXPECT_EQ(line.exitMarks, 1);
}

TEST(LineStitchTransforms, MirrorKeepsTheStitchAngle) {
  TransformedLine line;
  SetStitches(line.data, {AngledStitch(3, 5, 40)});
  tagsu_dPOINT a, b;
  b.y = 10;  // the y axis
  MirrorLineStitches(line.data, a, b, true);
  const tagSTITCH_PT& s = line.data.m_StitchList.GetHead();
  EXPECT_NEAR(s.x, -3, 1e-9);
  EXPECT_NEAR(s.y, 5, 1e-9);
  EXPECT_EQ(s.angle, 40);
}

TEST(LineStitchTransforms, HandleRowsScaleSkewAndMove) {
  struct Case {
    INT kind, pick;
    double x, y;
  };
  // Frame (0, 0)-(100, 50); a stitch at (20, 10); scale 2, 3; skew factor 0.5 about 40; move (5, -5).
  for (const Case& c : {Case{1, -12, 20, 50 - 3 * 40}, Case{1, -14, 40, 10}, Case{1, -15, 40, 30},
                        Case{1, -11, 100 - 2 * 80, 50 - 3 * 40}, Case{1, -7, 25, 5}, Case{2, -12, 35, 10},
                        Case{2, -16, 25, 10}, Case{2, -18, 20, -30}}) {
    tagDocEditState ctx;
    ctx.m_nPickCode = c.pick;
    TransformedLine line;
    SetStitches(line.data, {Stitch(20, 10)});
    tagStitchHandleTransform t;
    t.nKind = c.kind;
    t.x1 = 100;
    t.y1 = 50;
    t.fx = 2;
    t.fy = 3;
    t.dx = 5;
    t.dy = -5;
    t.bScaleEnabled = t.bRotateEnabled = 1;
    t.skewFactor = 0.5;
    t.skewReference = 40;
    line.data.m_StitchExtent.max.x = 12345;
    ApplyHandleTransformToStitches(line.data, ctx, t);
    const tagSTITCH_PT& s = line.data.m_StitchList.GetHead();
    EXPECT_DOUBLE_EQ(s.x, c.x) << c.kind << " " << c.pick;
    EXPECT_DOUBLE_EQ(s.y, c.y) << c.kind << " " << c.pick;
    EXPECT_EQ(line.entryMarks, 1);
    EXPECT_NE(line.data.m_StitchExtent.max.x, 12345);  // the extents were renewed
  }
}

TEST(LineStitchTransforms, ARefusedHandleTransformChangesNothingExtentsIncluded) {
  struct Case {
    INT kind, pick;
    BYTE enabled;
    double dx, angle;
  };
  for (const Case& c : {Case{1, -12, 0, 0, 0}, Case{2, -12, 0, 0, 0}, Case{1, -5, 1, 0, 0}, Case{2, -13, 1, 0, 0},
                        Case{1, -3, 1, 0, 0}, Case{3, 0, 1, 0, 0}}) {
    tagDocEditState ctx;
    ctx.m_nPickCode = c.pick;
    TransformedLine line;
    SetStitches(line.data, {Stitch(20, 10)});
    line.data.m_StitchExtent.min.x = -7;
    tagStitchHandleTransform t;
    t.nKind = c.kind;
    t.x1 = 100;
    t.fx = 2;
    t.fy = 2;
    t.dx = c.dx;
    t.angle = c.angle;
    t.bScaleEnabled = t.bRotateEnabled = c.enabled;
    ApplyHandleTransformToStitches(line.data, ctx, t);
    EXPECT_EQ(line.data.m_StitchList.GetHead().x, 20) << c.kind << " " << c.pick;
    EXPECT_EQ(line.data.m_StitchExtent.min.x, -7);
    EXPECT_EQ(line.entryMarks, 0);
  }
}

TEST(LineStitchTransforms, AnOtherHandleKindMarksTheLinksWithoutMovingStitches) {
  tagDocEditState ctx;
  ctx.m_nPickCode = -12;
  TransformedLine line;
  SetStitches(line.data, {Stitch(20, 10)});
  tagStitchHandleTransform t;
  t.nKind = 3;
  ApplyHandleTransformToStitches(line.data, ctx, t);
  EXPECT_EQ(line.data.m_StitchList.GetHead().x, 20);
  EXPECT_EQ(line.entryMarks, 1);
  EXPECT_EQ(line.exitMarks, 1);
}

TEST(LineStitchTransforms, RefreshingTheExtentCopiesThePairedBaseList) {
  TransformedLine line;
  line.Kind = INT(ObjectKind::Polyline);
  StitchPointList base, reference;
  base.AddTail(Stitch(4, 0));
  base.AddTail(Stitch(5, 0));
  line.base = &base;
  line.reference = &reference;
  SetStitches(line.data, {Stitch(1, 0), Stitch(2, 0), Stitch(3, 0)});
  RefreshLineStitchExtent(line.data);
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{4, 5}));
  EXPECT_EQ(Xs(reference), (std::vector<double>{4, 5}));
  EXPECT_EQ(line.data.m_StitchExtent.max.x, 5);

  line.Kind = INT(ObjectKind::Adjust);  // a kind that keeps no paired base list
  base.AddTail(Stitch(6, 0));
  RefreshLineStitchExtent(line.data);
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{4, 5}));
}

}  // namespace
}  // namespace kuv::test
