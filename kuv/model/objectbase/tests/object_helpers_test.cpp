#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kuv/model/drawing/tests/drawing_test_util.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/globals.h"
#include "kuv/model/objectbase/marked_points.h"
#include "kuv/model/objectbase/marked_stitch_preview.h"
#include "kuv/model/objectbase/object_previews.h"
#include "kuv/model/objectbase/object_transforms.h"
#include "kuv/model/objectbase/outline_info.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {
namespace {

using test::Items;
using test::Outline;
using test::Pt;

// An object that records the follow-up calls the helpers make.
struct ProbeObject : CDrawObject {
  void TakeBackUpCopy(tagDocEditState&) override { calls += "backup "; }
  void SetGenerateMode(BYTE mode) override { calls += "generate" + std::to_string(mode) + " "; }
  void OnOutlineChanged() override { calls += "changed "; }
  void SetStitchesOutdated(BYTE outdated) override { calls += "outdated" + std::to_string(outdated) + " "; }
  void UpdateObjectBox() override { calls += "objectbox "; }
  tagsu_dBOX GetStitchExtent() override {
    calls += "extent ";
    return {};
  }
  void UpdateOutlineBox() override { calls += "outlinebox "; }
  void SetHasStoredStitches(BYTE stored) override { calls += "stored" + std::to_string(stored) + " "; }
  StitchPointList* GetStitchList() override { return &stitches; }
  void GetMoveOffset(double& dx, double& dy) override {
    dx = moveX;
    dy = moveY;
  }

  std::string calls;
  StitchPointList stitches;
  double moveX = 0;
  double moveY = 0;
};

std::vector<std::pair<double, BYTE>> XKinds(const DesignPointList& list) {
  std::vector<std::pair<double, BYTE>> out;
  for (const tagsu_dPOINT& p : Items(list)) out.push_back({p.x, p.kind});
  return out;
}

using XKindList = std::vector<std::pair<double, BYTE>>;

TEST(DeleteMarkedPoints, APlainPointGoesAndLeavesNoDanglingArc) {
  // A(0), B(4), M(5), C(0) with M marked: M goes and B becomes a plain point.
  DesignPointList list = Outline({Pt(0, 0), Pt(1, 0, kPointArcStart), Pt(2, 0, kPointArcMiddle, 1), Pt(3, 0)});
  POSITION first = list.GetHeadPosition();
  POSITION last = list.GetTailPosition();
  EXPECT_TRUE(DeleteMarkedPoints(list, first, last, 0));
  EXPECT_EQ(XKinds(list), (XKindList{{0, 0}, {1, 0}, {3, 0}}));

  // The marked last point takes the dangling controls before it; the point before them ends the range.
  list = Outline({Pt(0, 0, kPointBezier), Pt(1, 0, kPointBezierControl), Pt(2, 0, kPointBezierControl), Pt(3, 0, 0, 1)});
  first = list.GetHeadPosition();
  last = list.GetTailPosition();
  EXPECT_TRUE(DeleteMarkedPoints(list, first, last, 0));
  EXPECT_EQ(XKinds(list), (XKindList{{0, 0}}));
  EXPECT_EQ(first, last);

  // Nothing marked: nothing goes.
  list = Outline({Pt(0, 0), Pt(1, 0)});
  first = list.GetHeadPosition();
  last = list.GetTailPosition();
  EXPECT_FALSE(DeleteMarkedPoints(list, first, last, 0));
  EXPECT_EQ(list.GetCount(), 2);
}

TEST(DeleteMarkedPoints, BezierStartsGoWithTheirControlsOrMergeIntoThePieceBefore) {
  // A marked Bezier start at `first` goes with its two control points; the next node becomes first, kind 2 -> 1.
  DesignPointList list = Outline({Pt(0, 0, kPointBezier, 1), Pt(1, 0, kPointBezierControl),
                                  Pt(2, 0, kPointBezierControl), Pt(3, 0, kPointBezierInRun),
                                  Pt(4, 0, kPointBezierControl), Pt(5, 0, kPointBezierControl), Pt(6, 0)});
  POSITION first = list.GetHeadPosition();
  POSITION last = list.GetTailPosition();
  EXPECT_TRUE(DeleteMarkedPoints(list, first, last, 0));
  EXPECT_EQ(XKinds(list), (XKindList{{3, 1}, {4, 3}, {5, 3}, {6, 0}}));
  EXPECT_EQ(list.GetAt(first).x, 3);

  // Inside the range after a Bezier: the two pieces merge into one from 0 to 6.
  list = Outline({Pt(0, 0, kPointBezier), Pt(1, 0, kPointBezierControl), Pt(2, 0, kPointBezierControl),
                  Pt(3, 0, kPointBezierInRun, 1), Pt(4, 0, kPointBezierControl), Pt(5, 0, kPointBezierControl),
                  Pt(6, 0)});
  first = list.GetHeadPosition();
  last = list.GetTailPosition();
  EXPECT_TRUE(DeleteMarkedPoints(list, first, last, 0));
  EXPECT_EQ(XKinds(list), (XKindList{{0, 1}, {1, 3}, {5, 3}, {6, 0}}));

  // Inside the range after a straight piece: the point before runs straight on to the end of the curve.
  list = Outline({Pt(0, 0), Pt(3, 0, kPointBezierInRun, 1), Pt(4, 0, kPointBezierControl),
                  Pt(5, 0, kPointBezierControl), Pt(6, 0, kPointBezierInRun), Pt(7, 0, kPointBezierControl),
                  Pt(8, 0, kPointBezierControl), Pt(9, 0)});
  first = list.GetHeadPosition();
  last = list.GetTailPosition();
  EXPECT_TRUE(DeleteMarkedPoints(list, first, last, 0));
  EXPECT_EQ(XKinds(list), (XKindList{{0, 0}, {6, 1}, {7, 3}, {8, 3}, {9, 0}}));

  // A closed curve of two pieces that loses one of its two points goes entirely.
  list = Outline({Pt(0, 0, kPointBezier), Pt(1, 0, kPointBezierControl), Pt(2, 0, kPointBezierControl),
                  Pt(3, 0, kPointBezierInRun, 1), Pt(4, 0, kPointBezierControl), Pt(5, 0, kPointBezierControl)});
  first = list.GetHeadPosition();
  last = list.GetTailPosition();
  EXPECT_TRUE(DeleteMarkedPoints(list, first, last, 1));
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(last, nullptr);
}

TEST(DeleteMarkedPoints, ArcStartsGoWithTheirMiddleAndOnlyTheRangeIsTouched) {
  DesignPointList list = Outline({Pt(0, 0, kPointArcStart, 1), Pt(1, 1, kPointArcMiddle), Pt(2, 0), Pt(3, 0, 0, 1)});
  POSITION first = list.GetHeadPosition();
  POSITION last = first;
  list.GetNext(last);
  list.GetNext(last);  // the range ends at (2, 0): the marked point after it stays
  EXPECT_TRUE(DeleteMarkedPoints(list, first, last, 0));
  EXPECT_EQ(XKinds(list), (XKindList{{2, 0}, {3, 0}}));
  EXPECT_EQ(list.GetAt(first).x, 2);
  EXPECT_EQ(first, last);
}

TEST(ScaleObjectGeometry, FactorOneAboutTheCentreMovesNothingAndTakesNoBackUp) {
  tagDocEditState ctx;
  ProbeObject object;
  object.Kind = INT(ObjectKind::Polyline);
  DesignPointList points = Outline({Pt(0, 0), Pt(100, 50)});
  tagsu_dBOX box;
  box.max = Pt(100, 50);
  box.centre = Pt(50, 25);
  EXPECT_EQ(ScaleObjectGeometry(1.0, box, points, object, 1.0, 2, nullptr, nullptr, nullptr, &ctx), 0);
  EXPECT_EQ(object.calls, "changed ");
  EXPECT_EQ(XKinds(points), (XKindList{{0, 0}, {100, 0}}));

  // Twice as wide and half as high about the same reference: the box's middle stays on it.
  object.calls.clear();
  object.HasStitchData = true;
  tagsu_dPOINT extra = Pt(100, 0);
  EXPECT_EQ(ScaleObjectGeometry(2.0, box, points, object, 0.5, 2, nullptr, &extra, nullptr, &ctx), 1);
  EXPECT_EQ(object.calls, "generate0 backup changed outdated1 ");
  const std::vector<tagsu_dPOINT> scaled = Items(points);
  EXPECT_DOUBLE_EQ(scaled[0].x, -50);
  EXPECT_DOUBLE_EQ(scaled[0].y, 12.5);
  EXPECT_DOUBLE_EQ(scaled[1].x, 150);
  EXPECT_DOUBLE_EQ(scaled[1].y, 37.5);
  EXPECT_DOUBLE_EQ(extra.x, 150);

  // From a source list into a target list, as far as the shorter goes; no editing state, no back-up.
  object.calls.clear();
  const DesignPointList source = Outline({Pt(0, 0), Pt(100, 50), Pt(1, 1)});
  DesignPointList target = Outline({Pt(9, 9), Pt(9, 9)});
  EXPECT_EQ(ScaleObjectGeometry(2.0, box, target, object, 1.0, 0, &source, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(object.calls, "changed outdated1 ");
  EXPECT_DOUBLE_EQ(target.GetTail().x, 150);
}

TEST(ViewRotation, TurnsByMinusTheAngleAboutTheCentreAfterTheFramesShift) {
  tagDocEditState ctx;
  ctx.m_dRotationAngle = 90;
  ctx.m_ptRotationCentre = Pt(10, 10);
  DesignPointList points = Outline({Pt(20, 10, kPointBezier, 1)});
  RotateObjectByViewAngle(ctx, points);
  EXPECT_NEAR(points.GetHead().x, 10, 1e-9);
  EXPECT_NEAR(points.GetHead().y, 0, 1e-9);
  EXPECT_EQ(points.GetHead().kind, kPointBezier);

  // The rotation tool's own angle while its switch is set; the frame's box corner shifts the points first.
  struct Frame : CDrawBRect {
    tagsu_dBOX* GetObjectBox() override { return &box; }
    tagsu_dBOX box;
  } frame;
  frame.box.min = Pt(4, 6);
  ctx.m_pFrameRect = &frame;
  ctx.m_nRotationReference = 2;  // the minimum corner: shift (6, 4)
  ctx.m_bAltRotation = 1;
  ctx.m_dAltRotationAngle = 180;
  tagsu_dPOINT p = Pt(14, 6);
  RotatePointByViewAngle(ctx, p);
  EXPECT_NEAR(p.x, 0, 1e-9);
  EXPECT_NEAR(p.y, 10, 1e-9);
}

TEST(MarkedPointMoves, OnlyMarkedPointsMoveByTenTimesThePendingOffset) {
  tagDocEditState ctx;
  ctx.m_dMarkedPointMoveX = 1.5;
  ctx.m_dMarkedPointMoveY = -2;
  ProbeObject object;
  DesignPointList points = Outline({Pt(0, 0), Pt(10, 10, 0, 1)});
  EXPECT_EQ(MoveMarkedPoints(points, object, ctx), 1);
  EXPECT_EQ(object.calls, "backup objectbox extent outlinebox outdated1 stored0 ");
  EXPECT_EQ(points.GetHead().x, 0);
  EXPECT_EQ(points.GetTail().x, 25);
  EXPECT_EQ(points.GetTail().y, -10);
  object.calls.clear();
  DesignPointList unmarked = Outline({Pt(0, 0)});
  EXPECT_EQ(MoveMarkedPoints(unmarked, object, ctx), 0);
  EXPECT_EQ(object.calls, "");
}

TEST(Previews, MirrorAndRotationPreviewsDrawInvertedAndRestoreTheMode) {
  test::RecordingView view;
  view.state.m_ptMirrorA = Pt(50, 0);
  view.state.m_ptMirrorB = Pt(50, 10);
  view.dc.SetROP2(R2_COPYPEN);
  const DesignPointList outline = Outline({Pt(10, 10), Pt(20, 10)});
  DrawMirrorPreview(view.state, outline, 0);
  EXPECT_EQ(view.dc.Last("LineTo")->rop2, R2_NOT);
  EXPECT_EQ(view.dc.Last("LineTo")->device[0].x, 80);
  EXPECT_EQ(view.dc.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(outline.GetHead().x, 10);  // the outline itself stays

  view.dc.ClearRecords();
  StitchPointList stitches;
  tagSTITCH_PT s;
  s.x = 30;
  s.y = 30;
  stitches.AddTail(s);
  s.x = 40;
  stitches.AddTail(s);
  view.state.m_dRotationAngle = 180;
  view.state.m_ptRotationCentre = Pt(50, 50);
  DrawRotatePreviewOfList(view.state, stitches);
  EXPECT_EQ(view.dc.Last("LineTo")->device[0].x, 60);
  EXPECT_EQ(view.dc.Last("LineTo")->device[0].y, 70);
}

TEST(OutlineInfo, UnitesTheBoxesAndMeasuresInMillimetresFromTheDesignOrigin) {
  tagDocEditState ctx;
  ctx.m_nDesignOriginX = 100;
  ctx.m_nDesignOriginY = 200;
  tagOutlineInfo info;
  tagsu_dBOX first;
  first.min = Pt(100, 200);
  first.max = Pt(300, 400);
  ComputeObjectOutlineInfo(first, info, ctx);
  tagsu_dBOX second;
  second.min = Pt(200, 300);
  second.max = Pt(500, 600);
  ComputeObjectOutlineInfo(second, info, ctx);
  EXPECT_EQ(info.box.min.x, 100);
  EXPECT_EQ(info.box.max.y, 600);
  EXPECT_EQ(info.centreX, 300);
  EXPECT_EQ(info.centreY, 400);
  EXPECT_EQ(info.posX, 20);
  EXPECT_EQ(info.posY, -20);
  EXPECT_EQ(info.width, 40);
  EXPECT_EQ(info.height, 40);
  EXPECT_EQ(info.valid, 1);
}

TEST(MarkedStitchPreview, RunsAreJoinedToTheUnmovedStitchesAroundThemAndTheOffsetIsKept) {
  test::RecordingView view;
  ProbeObject object;
  object.moveX = 5;
  object.moveY = 1;
  for (const auto& [x, marked] : std::vector<std::pair<double, BYTE>>{{0, 0}, {10, 1}, {20, 1}, {30, 0}, {40, 1}}) {
    tagSTITCH_PT s;
    s.x = x;
    s.mark = marked;
    object.stitches.AddTail(s);
  }
  DrawMovedMarkedStitches(view.state, object);
  // The runs, then a parameter point mark (a plus of size 3 at zoom 1) on each moved stitch.
  EXPECT_EQ(view.Calls(), (std::vector<std::string>{"MoveTo 0,0",   "LineTo 15,1",  "MoveTo 15,1",  "LineTo 25,1",
                                                    "MoveTo 30,0",  "LineTo 25,1",  "MoveTo 30,0",  "LineTo 45,1",
                                                    "MoveTo 15,-2", "LineTo 15,5",  "MoveTo 12,1",  "LineTo 19,1",
                                                    "MoveTo 25,-2", "LineTo 25,5",  "MoveTo 22,1",  "LineTo 29,1",
                                                    "MoveTo 45,-2", "LineTo 45,5",  "MoveTo 42,1",  "LineTo 49,1"}));
  EXPECT_EQ(g_dPendingStitchOffsetX, 5);
  EXPECT_EQ(g_dPendingStitchOffsetY, 1);
  g_dPendingStitchOffsetX = 0;
  g_dPendingStitchOffsetY = 0;
}

}  // namespace
}  // namespace kuv
