#include "kuv/model/lines/line_stitch_extents.h"

#include <gtest/gtest.h>

#include <memory>

#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/model/parm/default_table.h"

namespace kuv {
namespace {

using test::LineObject;
using test::SetStitches;
using test::Pt;
using test::Stitch;

// A form of an anchor square around the origin (its reference point) and, when it has one, a second path.
void MakeForm(tagSequinForm& form, double x2, double y2) {
  form.m_Points.RemoveAll();
  form.m_Groups.RemoveAll();
  for (const tagsu_dPOINT& p : {Pt(-1, -1), Pt(1, -1), Pt(1, 1), Pt(-1, 1)}) form.m_Points.AddTail(p);
  form.m_Groups.AddTail(test::Group(0, 3, 1, 1));
  if (x2 == 0 && y2 == 0) return;
  form.m_Points.AddTail(Pt(0, 0));
  form.m_Points.AddTail(Pt(x2, y2));
  form.m_Groups.AddTail(test::Group(4, 5));
}

class LineStitchExtents : public ::testing::Test {
 protected:
  LineStitchExtents() {
    ctx.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
    tagSequinFormTable& forms = ctx.m_pDocDefaults->m_SequinForms;
    for (tagSequinForm& form : forms.m_Forms) MakeForm(form, 0, 0);
    MakeForm(forms.m_Forms[0], 30, 0);   // reaches right
    MakeForm(forms.m_Forms[1], 0, 40);   // reaches down
    MakeForm(forms.m_Forms[12], -25, 0);  // reaches left
    MakeForm(forms.m_MoreForms[2], 0, -15);
    object.DocState = &ctx;
  }

  const tagsu_dBOX& Extent() {
    ComputeLineStitchExtent(object.data);
    return object.data.m_StitchExtent;
  }

  tagDocEditState ctx;
  LineObject object;
};

void ExpectBox(const tagsu_dBOX& box, double x1, double y1, double x2, double y2) {
  EXPECT_DOUBLE_EQ(box.min.x, x1);
  EXPECT_DOUBLE_EQ(box.min.y, y1);
  EXPECT_DOUBLE_EQ(box.max.x, x2);
  EXPECT_DOUBLE_EQ(box.max.y, y2);
  EXPECT_DOUBLE_EQ(box.centre.x, (x1 + x2) / 2);
  EXPECT_DOUBLE_EQ(box.centre.y, (y1 + y2) / 2);
}

tagSTITCH_PT Decorated(double x, double y, BYTE kind, WORD mask) {
  tagSTITCH_PT s = Stitch(x, y);
  s.kind = kind;
  s.formMask = mask;
  return s;
}

TEST_F(LineStitchExtents, APlainStitchGivesItsOwnPointAndTheOwnerRefreshesItsBoxes) {
  SetStitches(object.data, {Stitch(100, 100)});
  ExpectBox(Extent(), 100, 100, 100, 100);
  EXPECT_EQ(object.data.m_bHasDecoratedStitches, 0);
  EXPECT_EQ(object.boxUpdates, 1);
}

TEST_F(LineStitchExtents, SequinMasksChooseTheirForms) {
  struct Case {
    WORD mask;
    double x1, y1, x2, y2;
  };
  // 4098 is the single slot 12 (not the bits 1 and 12); 3 is forms 0 and 1.
  for (const Case& c : {Case{4098, 75, 99, 101, 101}, Case{3, 99, 99, 130, 140}}) {
    SCOPED_TRACE(c.mask);
    SetStitches(object.data, {Decorated(100, 100, 3, c.mask)});
    ExpectBox(Extent(), c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(object.data.m_bHasDecoratedStitches, 1);
  }
}

TEST_F(LineStitchExtents, FormStitchesUseTheSecondTableAndHighKindsNeverDecorate) {
  SetStitches(object.data, {Decorated(100, 100, 2, 4)});
  ExpectBox(Extent(), 99, 85, 101, 101);
  SetStitches(object.data, {Decorated(100, 100, 95, 3), Stitch(110, 100)});
  ExpectBox(Extent(), 100, 100, 110, 100);
  EXPECT_EQ(object.data.m_bHasDecoratedStitches, 0);
}

TEST_F(LineStitchExtents, OnlyDecoratedStitchesWidenTheExtentByTwelvePixels) {
  ctx.m_dZoom = 2;
  tagsu_dBOX box;
  SetStitches(object.data, {Stitch(0, 0), Stitch(50, 20)});
  Extent();
  GetLineStitchExtent(box, object.data);
  ExpectBox(box, 0, 0, 50, 20);

  tagSTITCH_PT stop = Stitch(50, 20);
  stop.funcCode = 6;  // a stop mark decorates without a form
  SetStitches(object.data, {Stitch(0, 0), stop});
  Extent();
  GetLineStitchExtent(box, object.data);
  ExpectBox(box, -6, -6, 56, 26);

  // An emptied list gives zeros, whatever the decoration flag still says.
  object.data.m_StitchList.RemoveAll();
  ExpectBox(Extent(), 0, 0, 0, 0);
  EXPECT_EQ(object.data.m_bHasDecoratedStitches, 1);
  GetLineStitchExtent(box, object.data);
  ExpectBox(box, 0, 0, 0, 0);
}

TEST_F(LineStitchExtents, TheMarkedBoxHoldsTheFirstStitchTheMarkedOnesAndTheirSequins) {
  tagsu_dBOX box;
  SetStitches(object.data, {Stitch(10, 10), Stitch(500, 500), Decorated(100, 100, 3, 1)});
  GetLineStitchExtentEx(object.data, box);
  ExpectBox(box, 0, 0, 0, 0);

  object.data.m_StitchList.GetTail().mark = 1;
  GetLineStitchExtentEx(object.data, box);
  ExpectBox(box, 10, 10, 130, 101);

  object.data.m_StitchList.GetTail().formMask = 5000;  // above the single slots: no form
  GetLineStitchExtentEx(object.data, box);
  ExpectBox(box, 10, 10, 100, 100);
}

TEST_F(LineStitchExtents, ACursorCloserThanFourPixelsHitsAStitchSegment) {
  ctx.m_dZoom = 2.5;
  SetStitches(object.data, {Stitch(0, 0), Stitch(100, 0), Stitch(100, 100)});
  ctx.m_ptCursor = Pt(50, 3.9 / 2.5);
  EXPECT_TRUE(HitTestLineStitches(ctx, object.data));
  ctx.m_ptCursor = Pt(50, 4.1 / 2.5);
  EXPECT_FALSE(HitTestLineStitches(ctx, object.data));
  ctx.m_ptCursor = Pt(100 + 3.9 / 2.5, 50);
  EXPECT_TRUE(HitTestLineStitches(ctx, object.data));
  ctx.ShowStitch = 0;
  EXPECT_FALSE(HitTestLineStitches(ctx, object.data));
}

TEST_F(LineStitchExtents, BoundsRunOverSeveralObjectsFromOneFirstFlag) {
  LineObject other;
  SetStitches(object.data, {Stitch(5, 7), Stitch(-3, 20)});
  SetStitches(other.data, {Stitch(40, -2)});
  BYTE first = 1;
  double x1 = 999, y1 = 999, x2 = -999, y2 = -999;
  GetLineStitchBounds(object.data, first, x1, y1, x2, y2);
  GetLineStitchBounds(other.data, first, x1, y1, x2, y2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(x1, -3);
  EXPECT_EQ(y1, -2);
  EXPECT_EQ(x2, 40);
  EXPECT_EQ(y2, 20);
}

TEST_F(LineStitchExtents, TransformMovesStitchesOrSetsThemFromTheBaseList) {
  tagSTITCH_PT jump = Stitch(1, 1);
  jump.subCode = 1;
  SetStitches(object.data, {jump, Stitch(2, 2)});
  TransformLineStitches(object.data, 10, -1);
  EXPECT_EQ(test::Xs(object.data.m_StitchList), (std::vector<double>{11, 12}));
  EXPECT_EQ(object.data.m_StitchList.GetHead().subCode, 1);
  EXPECT_EQ(object.data.m_StitchExtent.max.x, 12);

  StitchPointList base;
  base.AddTail(Stitch(100, 0));
  object.base = &base;
  TransformLineStitches(object.data, 5, 0);
  EXPECT_EQ(test::Xs(object.data.m_StitchList), (std::vector<double>{105, 12}));
}

TEST_F(LineStitchExtents, EndStitchesComeFromTheStitchesOrElseTheOutline) {
  tagSTITCH_PT start = Stitch(-1, -1), end = Stitch(-1, -1);
  GetStartStitch(object.data, start);
  EXPECT_EQ(start.x, -1);
  object.input.AddTail(Pt(3, 4));
  object.input.AddTail(Pt(5, 6));
  GetStartStitch(object.data, start);
  GetEndStitch(object.data, end);
  EXPECT_EQ(start.x, 3);
  EXPECT_EQ(end.y, 6);

  tagSTITCH_PT first = Stitch(7, 8);
  first.funcCode = 1;
  SetStitches(object.data, {first, Stitch(9, 9)});
  GetStartStitch(object.data, start);
  EXPECT_EQ(start.funcCode, 1);
  StoreFirstStitchPosition(object.data, ctx);
  EXPECT_EQ(ctx.FirstStitchX, 7);
  EXPECT_EQ(ctx.FirstStitchY, 8);
}

}  // namespace
}  // namespace kuv
