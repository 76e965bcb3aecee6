#include "kuv/model/lines/line_transform_follow_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "kuv/model/lines/line_status.h"
#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv::test {
namespace {

// A line object that was moved by (5, -2) and has three stitches; its stitches are up to date.
class MovedLine : public LineObject {
 public:
  MovedLine() {
    SetStitches(data, {Stitch(0, 0), Stitch(10, 0), Stitch(10, 10)});
    data.m_bStitchesOutdated = 0;
    data.m_bDisplayDirty = 0;
    HandleKind = 1;
  }
  void GetMoveOffset(double& dx, double& dy) override {
    dx = 5;
    dy = -2;
  }
  void ClearPointSet() override { ++pointSetClears; }
  int pointSetClears = 0;
};

// The frame of a rotation: box centre (0, 0), reference point on +x.
class RotationFrame : public CDrawBRect {
 public:
  RotationFrame() { reference.x = 10; }
  tagsu_dBOX* GetObjectBox() override { return &box; }
  void GetFrameReferencePoint(tagsu_dPOINT& point) override { point = reference; }
  tagsu_dBOX box{};
  tagsu_dPOINT reference;
};

TEST(LineTransformFollowUp, ALockedObjectKeepsItsStitchesAndFlags) {
  tagDocEditState ctx;
  MovedLine line;
  line.Locked = true;
  for (INT code : {-5, -12, 0, -3}) {
    ctx.m_nPickCode = code;
    OnLineToolMouseEvent(ctx, line.data);
  }
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{0, 10, 10}));
  EXPECT_EQ(line.data.m_bStitchesOutdated, 0);
  EXPECT_EQ(line.data.m_bDisplayDirty, 0);
  EXPECT_EQ(line.pointSetClears, 0);
}

TEST(LineTransformFollowUp, AMoveCarriesTheStitchesAndAScaleMarksThemOutdated) {
  tagDocEditState ctx;
  MovedLine moved;
  ctx.m_nPickCode = -5;
  OnLineToolMouseEvent(ctx, moved.data);
  EXPECT_EQ(Xs(moved.data.m_StitchList), (std::vector<double>{5, 15, 15}));
  EXPECT_EQ(moved.data.m_StitchList.GetHead().y, -2);
  EXPECT_EQ(moved.data.m_bStitchesOutdated, 0);
  EXPECT_EQ(moved.data.m_StitchExtent.min.x, 5);
  EXPECT_EQ(moved.pointSetClears, 1);

  MovedLine scaled;
  ctx.m_nPickCode = -12;
  OnLineToolMouseEvent(ctx, scaled.data);
  EXPECT_EQ(Xs(scaled.data.m_StitchList), (std::vector<double>{0, 10, 10}));
  EXPECT_EQ(scaled.data.m_bStitchesOutdated, 1);
  EXPECT_EQ(scaled.data.m_bDisplayDirty, 1);
}

TEST(LineTransformFollowUp, PickCodesAndHandleKindsThatAskForNewStitches) {
  struct Case {
    INT code;
    INT handles;
    BYTE outdated;
  };
  for (const Case& c : {Case{-3, 9, 1}, Case{-3, 1, 0}, Case{0, 3, 1}, Case{0, 12, 1}, Case{0, 1, 0},
                        Case{-19, 3, 1}, Case{-20, 1, 0}, Case{-4, 3, 0}, Case{-10, 1, 0}, Case{-14, 2, 1}}) {
    tagDocEditState ctx;
    MovedLine line;
    line.HandleKind = c.handles;
    ctx.m_nPickCode = c.code;
    OnLineToolMouseEvent(ctx, line.data);
    EXPECT_EQ(line.data.m_bStitchesOutdated, c.outdated) << c.code << " " << c.handles;
  }
}

TEST(LineTransformFollowUp, ARotationTurnsTheStitchesAboutTheFrameCentre) {
  tagDocEditState ctx;
  RotationFrame frame;
  ctx.m_pFrameRect = &frame;
  ctx.m_ptCursor.y = 10;  // a quarter turn from the reference point
  MovedLine line;
  line.HandleKind = 2;
  line.data.m_StitchList.GetHead().angle = 350;
  ctx.m_nPickCode = -13;
  OnLineToolMouseEvent(ctx, line.data);
  const tagSTITCH_PT& second = *std::next(line.data.m_StitchList.begin());
  // The stitch on the reference ray turns onto the cursor's ray; the stitch angle turns with it.
  EXPECT_NEAR(second.x, 0, 1e-9);
  EXPECT_NEAR(std::fabs(second.y), 10, 1e-9);
  EXPECT_NEAR(line.data.m_StitchList.GetHead().angle, 80, 1e-9);
  EXPECT_EQ(line.data.m_bStitchesOutdated, 0);
}

TEST(LineStatus, IndexesOfStitchTypesAndInputKinds) {
  EXPECT_EQ(StitchTypeIndexOfCode(1), -1);
  EXPECT_EQ(StitchTypeIndexOfCode(2), -1);
  EXPECT_EQ(StitchTypeIndexOfCode(3), 0);
  EXPECT_EQ(StitchTypeIndexOfCode(20), 14);
  EXPECT_EQ(StitchTypeIndexOfCode(15), -1);
  EXPECT_EQ(InputKindIndexOfObjType(16), 15);
  EXPECT_EQ(InputKindIndexOfObjType(7), 0);
  EXPECT_EQ(InputKindIndexOfObjType(17), 16);
  EXPECT_EQ(InputKindIndexOfObjType(1), -1);
}

TEST(LineStatus, FillsTheStatusOfTheObject) {
  tagDocEditState ctx;
  ctx.m_nInputKindIndex = 12;
  LineObject line(ObjectType::RawStitch, ObjectKind::RawStitch);
  line.Selected = true;
  line.data.m_Parm.m_byStitchType = BYTE(StitchType::Running);
  ctx.m_dStatusValueA = 7;
  FillLineStatusInfo(line.data, ctx);
  EXPECT_EQ(ctx.m_nInputKindIndex, 15);
  EXPECT_EQ(ctx.m_nStitchTypeIndex, -1);
  EXPECT_EQ(ctx.m_dStatusValueA, 0);

  LineObject polyline;  // an object type whose index another class sets
  polyline.data.m_Parm.m_byStitchType = BYTE(StitchType::Tatami);
  EnsureRecord(polyline.data.m_Parm.m_pTatami).m_dSpacing = 0.45;
  FillLineStatusInfo(polyline.data, ctx);
  EXPECT_EQ(ctx.m_nInputKindIndex, 15);
  EXPECT_EQ(ctx.m_nStitchTypeIndex, 1);
  EXPECT_DOUBLE_EQ(ctx.m_dStatusValueA, 0.45);
  EXPECT_DOUBLE_EQ(ctx.m_dStatusValueB, 4.0);
}

}  // namespace
}  // namespace kuv::test
