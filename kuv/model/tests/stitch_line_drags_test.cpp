#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/parm/effect_records.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/tests/stitch_line_test_util.h"
#include "kuv/model/transform_record.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {
namespace {

using test::Fill;
using test::Points;
using test::PointsOf;

tagsu_dBOX Box(double x0, double y0, double x1, double y1) {
  tagsu_dBOX box;
  box.min.x = x0;
  box.min.y = y0;
  box.max.x = x1;
  box.max.y = y1;
  box.centre.x = (x0 + x1) / 2;
  box.centre.y = (y0 + y1) / 2;
  return box;
}

// The selection frame with a fixed box.
class FrameAt : public CDrawBRect {
 public:
  explicit FrameAt(const tagsu_dBOX& box) : m_Box(box) {}
  tagsu_dBOX* GetObjectBox() override { return &m_Box; }

 private:
  tagsu_dBOX m_Box;
};

void ExpectPoints(const Points& got, const Points& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-9) << i;
  }
}

// A drag of handle `code` from `from` to `to` with the selection frame around the object.
struct Drag {
  tagDocEditState state;
  FrameAt frame;
  CStitchLine line{&state};

  Drag(const Points& points, const tagsu_dBOX& box) : frame(box) {
    state.m_pFrameRect = &frame;
    Fill(line, points);
  }
  void Run(INT handles, INT code, double fromX, double fromY, double toX, double toY) {
    line.HandleKind = handles;
    state.m_nPickCode = code;
    state.m_ptCursor.x = fromX;
    state.m_ptCursor.y = fromY;
    line.StartShape(state);
    state.m_ptCursor.x = toX;
    state.m_ptCursor.y = toY;
    line.DragStep(state);
  }
};

TEST(StitchLineDrags, SkewByRightAnglesChangesNothing) {
  tagDocEditState state;
  CStitchLine line(&state);
  const Points points = {{0, 0}, {20, 10}, {5, 30}};
  Fill(line, points);
  const tagsu_dBOX box = *line.GetOutlineBox();
  for (double angle : {90.0, 180.0, 270.0}) {
    for (INT axis : {0, 1}) {
      line.SkewGeometry(box, angle, axis);
      EXPECT_EQ(PointsOf(line.m_RefStitches), points) << angle;
    }
  }
  // 45 degrees along x: a point 10 right of the middle rises by 10, the middle stays.
  line.SkewGeometry(box, 45, 1);
  ExpectPoints(PointsOf(line.m_LineData.m_StitchList), {{0, -10}, {20, 20}, {5, 25}});
}

TEST(StitchLineDrags, NeutralTransformValuesTakeNoBackUp) {
  tagDocEditState state;
  state.m_nDesignOriginX = 100;
  state.m_nDesignOriginY = 200;
  CStitchLine line(&state);
  const Points points = {{0, 0}, {40, 20}};
  Fill(line, points);

  tagTransformRecord values;
  values.ScaleX = values.ScaleY = 1;
  values.Width = 4;
  values.Height = 2;
  values.Box = *line.GetOutlineBox();
  values.Reference.x = 100;
  values.Reference.y = 200;
  line.ApplyTransformValues(state, values, 0);
  EXPECT_EQ(PointsOf(line.m_RefStitches), points);
  EXPECT_EQ(line.BackUpCopy, nullptr);

  // One millimetre right and up: ten design units, y downwards; a back-up copy first.
  values.Position.x = 1;
  values.Position.y = 1;
  line.ApplyTransformValues(state, values, 0);
  EXPECT_EQ(PointsOf(line.m_LineData.m_StitchList), (Points{{10, -10}, {50, 10}}));
  EXPECT_NE(line.BackUpCopy, nullptr);
}

TEST(StitchLineDrags, GatheringTransformValuesOnlyWidensExtents) {
  tagDocEditState state;
  state.m_byExtentGather = 1;
  state.m_bExtentFirstPoint = 1;
  CStitchLine line(&state);
  Fill(line, {{5, 7}, {-3, 9}});
  tagTransformRecord values;
  values.Position.x = 50;
  line.ApplyTransformValues(state, values, 0);
  EXPECT_EQ(state.m_bExtentFirstPoint, 0);
  EXPECT_EQ(state.m_dExtentMinX, -3);
  EXPECT_EQ(state.m_dExtentMinY, 7);
  EXPECT_EQ(state.m_dExtentMaxX, 5);
  EXPECT_EQ(state.m_dExtentMaxY, 9);
  EXPECT_EQ(PointsOf(line.m_RefStitches), (Points{{5, 7}, {-3, 9}}));
}

TEST(StitchLineDrags, DirectScaleDragOnZeroHeightBoxKeepsY) {
  for (INT code : {-12, -16, -15}) {
    Drag drag({{0, 5}, {10, 5}}, Box(0, 5, 10, 5));
    drag.line.m_Transform.PreviewMode = 0;
    drag.Run(1, code, 10, 5, 12, 9);
    for (const tagSTITCH_PT& s : drag.line.m_RefStitches) EXPECT_EQ(s.y, 5) << code;
  }
}

TEST(StitchLineDrags, PreviewScaleDragKeepsReferenceUntilCommit) {
  Drag drag({{0, 0}, {10, 20}}, Box(0, 0, 10, 20));
  drag.Run(1, -12, 5, 0, 5, 10);  // the top side moves down by half the height
  const tagHandleTransform& t = drag.line.m_Transform;
  EXPECT_EQ(t.ScaleValid, 1);
  EXPECT_DOUBLE_EQ(t.ScaleY, 0.5);
  EXPECT_EQ(t.NewBox.min.y, 10);
  EXPECT_EQ(t.NewBox.max.y, 20);
  EXPECT_EQ(PointsOf(drag.line.m_RefStitches), (Points{{0, 0}, {10, 20}}));

  drag.line.CommitHandleTransform(drag.state);
  EXPECT_EQ(PointsOf(drag.line.m_RefStitches), (Points{{0, 10}, {10, 20}}));  // about the fixed side y = 20
  EXPECT_NE(drag.line.BackUpCopy, nullptr);
  EXPECT_EQ(drag.line.GetOutlineBox()->min.y, 10);
}

TEST(StitchLineDrags, PreviewMoveCommitsOnceAndClearsOffset) {
  Drag drag({{0, 0}, {10, 20}}, Box(0, 0, 10, 20));
  drag.Run(1, -5, 1, 1, 4, -1);
  EXPECT_EQ(drag.line.m_Transform.MoveOffsetX, 3);
  EXPECT_EQ(drag.line.m_Transform.MoveOffsetY, -2);
  drag.line.CommitHandleTransform(drag.state);
  EXPECT_EQ(PointsOf(drag.line.m_RefStitches), (Points{{3, -2}, {13, 18}}));
  EXPECT_EQ(drag.line.m_Transform.MoveOffsetX, 0);
  drag.line.CommitHandleTransform(drag.state);
  EXPECT_EQ(PointsOf(drag.line.m_RefStitches), (Points{{3, -2}, {13, 18}}));
}

TEST(StitchLineDrags, RotateModeDragsCommitShearAndRotation) {
  {
    // Shear of x fixed at y = y0: the cursor moves 5 right over a height of 10.
    Drag drag({{0, 0}, {0, 10}}, Box(0, 0, 10, 10));
    drag.Run(2, -16, 0, 10, 5, 10);
    EXPECT_EQ(drag.line.m_Transform.ShearValid, 1);
    EXPECT_DOUBLE_EQ(drag.line.m_Transform.ShearFactor, 0.5);
    drag.line.CommitHandleTransform(drag.state);
    EXPECT_EQ(drag.line.m_Transform.ShearValid, 0);
    ExpectPoints(PointsOf(drag.line.m_RefStitches), {{0, 0}, {5, 10}});
  }
  {
    // A quarter turn about the box centre carries the corner to the next corner and turns the stitch angle.
    Drag drag({{10, 0}, {10, 10}}, Box(0, 0, 10, 10));
    drag.line.m_RefStitches.GetHead().angle = 10;
    drag.Run(2, -13, 10, 0, 10, 10);
    const double turn = drag.line.m_Transform.RotateAngle * 57.29577951308232;
    EXPECT_NEAR(std::fabs(turn), 90, 1e-9);
    drag.line.CommitHandleTransform(drag.state);
    EXPECT_EQ(drag.line.m_Transform.RotateAngle, 0);
    ExpectPoints(PointsOf(drag.line.m_RefStitches), {{10, 10}, {0, 10}});
    EXPECT_NEAR(drag.line.m_RefStitches.GetHead().angle, std::fmod(10 + turn + 360, 360), 1e-9);
    EXPECT_EQ(drag.line.m_RefStitches.GetTail().angle, kStitchAngleUnset);
  }
}

TEST(StitchLineDrags, HandleTransformOfPartsKeepsRecord) {
  Drag drag({{0, 0}, {10, 20}}, Box(0, 0, 10, 20));
  drag.Run(1, -16, 5, 20, 5, 40);  // the bottom side moves down: height doubles about y = 0
  CStitchLine part(&drag.state);
  Fill(part, {{2, 4}, {6, 8}});
  const tagHandleTransform record = drag.line.m_Transform;
  drag.line.ApplyHandleTransform(drag.state, record, 1, part);
  EXPECT_EQ(PointsOf(part.m_RefStitches), (Points{{2, 8}, {6, 16}}));
  EXPECT_EQ(part.GetOutlineBox()->max.y, 16);
  EXPECT_EQ(drag.line.m_Transform.ScaleValid, 1);
  EXPECT_EQ(part.BackUpCopy, nullptr);
  // Node editing with no pick transforms nothing.
  drag.state.m_nPickCode = 0;
  drag.line.ApplyHandleTransform(drag.state, record, 3, part);
  EXPECT_EQ(PointsOf(part.m_RefStitches), (Points{{2, 8}, {6, 16}}));
}

TEST(StitchLineDrags, NudgeWritesReferenceAndApplyMovesBoth) {
  Drag drag({{0, 0}, {10, 0}}, Box(0, 0, 10, 0));
  drag.state.m_ptCursor.x = 1;
  drag.line.StartShape(drag.state);
  drag.state.m_ptDragPoint.x = 4;
  drag.state.m_ptDragPoint.y = 2;
  drag.line.NudgeDrag(drag.state, 0, 0);
  EXPECT_EQ(PointsOf(drag.line.m_RefStitches), (Points{{3, 2}, {13, 2}}));
  EXPECT_EQ(PointsOf(drag.line.m_LineData.m_StitchList), (Points{{0, 0}, {10, 0}}));

  drag.line.ApplyNudgeOffset(drag.state);
  EXPECT_EQ(PointsOf(drag.line.m_LineData.m_StitchList), (Points{{4, 2}, {14, 2}}));
  EXPECT_EQ(PointsOf(drag.line.m_RefStitches), (Points{{4, 2}, {14, 2}}));
  EXPECT_EQ(drag.line.GetObjectBox()->min.x, 4);
  EXPECT_EQ(drag.line.GetOutlineBox()->centre.y, 2);
}

TEST(StitchLineDrags, MoveOffsetOfEditedStitches) {
  tagDocEditState state;
  CStitchLine line(&state);
  double dx = 0, dy = 0;
  line.GetMoveOffset(dx, dy);  // no stitches: nothing written
  EXPECT_EQ(dx, 0);
  Fill(line, {{1, 1}, {2, 2}});
  line.m_RefStitches.GetHead().x = 4;
  line.GetMoveOffset(dx, dy);
  EXPECT_EQ(dx, 3);
  EXPECT_EQ(dy, 0);
}

TEST(StitchLineDrags, ReleaseAfterDragSplitsLongSegments) {
  tagDocEditState state;
  CStitchLine line(&state);
  line.m_LineData.m_Parm.m_pAutoJump = std::make_unique<tagAutoJumpParm>();
  Fill(line, {{0, 0}, {140, 0}});
  state.m_nDragState = 1;
  line.OnToolLButtonUp(state);
  EXPECT_EQ(line.m_RefStitches.GetCount(), 2);
  state.m_nDragState = 2;
  line.OnToolLButtonUp(state);
  EXPECT_EQ(line.m_RefStitches.GetCount(), 3);
}

}  // namespace
}  // namespace kuv
