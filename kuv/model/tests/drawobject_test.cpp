#include "kuv/model/drawobject.h"

#include <gtest/gtest.h>

#include <memory>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/class_registry.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

using test::Pt;

TEST(DrawObjectAttributes, LockReferenceAndSelectionKeepEachOtherConsistent) {
  tagDocEditState ctx;
  CDrawObject reference;
  reference.SetReference(true);
  EXPECT_TRUE(reference.IsLocked());
  EXPECT_FALSE(reference.IsSelected());
  reference.SetLocked(false);  // a reference object stays locked
  EXPECT_TRUE(reference.IsLocked());
  reference.SetReference(false);
  EXPECT_FALSE(reference.IsReference());
  EXPECT_FALSE(reference.IsLocked());
  EXPECT_TRUE(reference.IsSelected());

  CDrawObject plain;
  plain.Locked = true;
  plain.SetReference(false);  // not a reference: nothing changes
  EXPECT_TRUE(plain.IsLocked());
  EXPECT_FALSE(plain.IsSelected());

  plain.EditFocus = true;
  plain.Select(ctx, true);  // locked: deselected whatever was asked
  EXPECT_FALSE(plain.IsSelected());
  EXPECT_FALSE(plain.HasEditFocus());
  plain.SetSelected(true);  // does not look at Locked
  EXPECT_TRUE(plain.IsSelected());
  plain.SetLocked(false);
  plain.EditFocus = true;
  plain.Select(ctx, true);
  EXPECT_TRUE(plain.HasEditFocus());
  plain.Select(ctx, false);
  EXPECT_FALSE(plain.HasEditFocus());
}

TEST(DrawObjectAttributes, RepeatViewsCompareByDistanceWithinAThousandthAndNotByKind) {
  CDrawObject a;
  a.OwnsRepeatView = 1;
  a.RepeatView = new RepeatViewRecord{4, 25.6, 1};
  struct Case {
    double distance;
    BYTE kind, on;
    bool same;
  };
  for (const Case c : {Case{25.601, 4, 1, true}, Case{25.6011, 4, 1, false}, Case{25.6, 7, 1, true},
                       Case{25.6, 4, 0, false}}) {
    CDrawObject b;
    b.OwnsRepeatView = 1;
    b.RepeatView = new RepeatViewRecord{c.kind, c.distance, c.on};
    EXPECT_EQ(a.IsSameBaseAttributes(b), c.same) << c.distance << " kind " << int(c.kind);
  }
  // Selection, visibility and the colour number are not compared; the colour is.
  CDrawObject b(a);
  b.Selected = true;
  b.Hidden = true;
  b.ColorNumber = 9;
  EXPECT_TRUE(a.IsSameBaseAttributes(b));
  b.ColorG = 1;
  EXPECT_FALSE(a.IsSameBaseAttributes(b));
}

TEST(DrawObjectAttributes, CopiesTakeTheBaseAttributesAndAnOwnRepeatView) {
  CDrawObject source;
  source.Locked = true;
  source.ObjType = 8;
  source.Kind = 8;
  source.HandleKind = 3;
  source.ColorNumber = 4;
  source.Layer = 2;
  source.OwnsRepeatView = 1;
  source.RepeatView = new RepeatViewRecord{5, 10.0, 1};

  CDrawObject target;
  target.CopyBaseAttributes(source);
  EXPECT_TRUE(target.Locked);
  EXPECT_EQ(target.ObjType, 8);
  EXPECT_EQ(target.ColorNumber, 4);
  EXPECT_EQ(target.Layer, 2);
  EXPECT_EQ(target.Kind, 0);        // not a base attribute copy
  EXPECT_EQ(target.HandleKind, 0);  // neither
  ASSERT_NE(target.RepeatView, nullptr);
  EXPECT_NE(target.RepeatView, source.RepeatView);
  EXPECT_EQ(target.RepeatView->Distance, 10.0);

  RepeatViewRecord* const own = source.RepeatView;
  source.CopyBaseAttributes(source);  // onto itself: nothing changes
  EXPECT_EQ(source.RepeatView, own);
  EXPECT_TRUE(source.Locked);

  CDrawObject::BuildIndexArray(nullptr, target);
  ASSERT_NE(target.IndexArray, nullptr);
  EXPECT_EQ(target.IndexArray->GetSize(), 0);
  IntList numbers;
  numbers.AddTail(3);
  numbers.AddTail(1);
  CDrawObject::BuildIndexArray(&numbers, target);
  ASSERT_EQ(target.IndexArray->GetSize(), 2);
  EXPECT_EQ(target.IndexArray->GetAt(1), 1);
  target.FreeBaseData();
  EXPECT_EQ(target.IndexArray, nullptr);
  EXPECT_EQ(target.RepeatView, nullptr);
  EXPECT_EQ(target.OwnsRepeatView, 0);
}

TEST(DrawObjectInterface, APlainObjectCreatedByItsClassNameAnswersHarmlessly) {
  RegisterClasses();
  const CRuntimeClass* runtime = CRuntimeClass::FromName("CDrawObject");
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(runtime->m_wSchema, 1u);
  std::unique_ptr<CObject> created(runtime->CreateObject());
  CDrawObject* object = DYNAMIC_DOWNCAST(CDrawObject, created.get());
  ASSERT_NE(object, nullptr);

  tagDocEditState ctx;
  tagsu_dPOINT nearest;
  POSITION node = nullptr;
  INT index = 0;
  EXPECT_EQ(object->DistanceToOutline(Pt(1, 1), nearest), 70000.0);
  EXPECT_EQ(object->DistanceToOutlineSegment(Pt(1, 1), nearest), 70000.0);
  EXPECT_EQ(object->HitTestNode(ctx), -5);
  EXPECT_EQ(object->HitTestOutline(ctx, Pt(1, 1)), -5);
  EXPECT_EQ(object->FrameHitCode(ctx), -4);
  EXPECT_EQ(object->FindStitchAtPoint2(ctx, node, index, 0), -4);
  EXPECT_EQ(object->GetParameterSubtype(), -1);
  EXPECT_EQ(object->DeleteMarkedStitches(ctx), -1);
  EXPECT_EQ(object->GetStitchCount(), 0);
  EXPECT_TRUE(object->IsValidShape());
  EXPECT_TRUE(object->FillStatusInfo(ctx));
  EXPECT_TRUE(object->SetStitchColorFrom(nullptr, 3));
  EXPECT_EQ(object->GetStitchColor(), -1);
  EXPECT_EQ(object->GetLastOutlinePoint(nearest), 1);
  EXPECT_EQ(object->GetOutlineList(), nullptr);
  EXPECT_EQ(object->GetObjectBox(), nullptr);
  const tagsu_dBOX empty = object->GetOutlineExtent();
  EXPECT_EQ(empty.max.x, 0);
  EXPECT_EQ(object->CutAtPoints(ctx), -1);
  // Taking a back-up copy of a plain object makes none; it has nothing to clone into.
  object->TakeBackUpCopy(ctx);
  EXPECT_EQ(object->BackUpCopy, nullptr);
  EXPECT_FALSE(object->HasBackUpCopy());
}

TEST(DrawObjectInterface, HasStitchesLooksAtTheStitchListOfTheOutlineKindsOnly) {
  struct Stitched : CDrawObject {
    StitchPointList* GetStitchList() override { return &stitches; }
    StitchPointList stitches;
  };
  for (const ObjectKind kind : {ObjectKind::Ellipse, ObjectKind::Rectangle, ObjectKind::Polyline, ObjectKind::Adjust}) {
    Stitched o;
    o.Kind = INT(kind);
    o.stitches.AddTail(tagSTITCH_PT());
    EXPECT_EQ(o.HasStitches(), kind != ObjectKind::Adjust) << int(kind);
    o.HasStitchData = true;
    o.stitches.RemoveAll();
    EXPECT_TRUE(o.HasStitches());
  }
}

TEST(DrawObjectInterface, BackUpCopiesAreClonedOnRequestAndFreedWithTheObject) {
  struct Cloning : CDrawObject {
    void CloneForBackUp(tagDocEditState&, CDrawObject*& target) override {
      if (target == nullptr) target = new CDrawObject;
      target->ObjectNumber = ObjectNumber;
      ++clones;
    }
    int clones = 0;
  };
  tagDocEditState ctx;
  Cloning object;
  object.Kind = INT(ObjectKind::Polyline);
  object.ObjectNumber = 12;
  object.TakeBackUpCopy(ctx);
  ASSERT_NE(object.BackUpCopy, nullptr);
  EXPECT_EQ(object.BackUpCopy->ObjectNumber, 12);
  EXPECT_TRUE(object.HasBackUpCopy());
  object.Kind = 13;  // no kind 13 object takes part in undo
  EXPECT_FALSE(object.HasBackUpCopy());
  object.Kind = 0;
  EXPECT_FALSE(object.HasBackUpCopy());
}

TEST(DrawObjectMarks, NearNodesAndNodeMarkHits) {
  tagDocEditState ctx;
  ctx.m_dZoom = 1.0;
  CDrawObject o;
  EXPECT_TRUE(o.IsNearNode(ctx, 0, 0, 12.726, -12.726, 0));
  EXPECT_FALSE(o.IsNearNode(ctx, 0, 0, 12.73, 0, 0));
  EXPECT_FALSE(o.IsNearNode(ctx, 0, 0, 0, 12.73, 0));
  EXPECT_FALSE(o.IsNearNode(ctx, 0, 0, 0, 0, 1));
  ctx.m_dZoom = 2.0;  // pixels: 6.5 design units are 13 pixels
  EXPECT_FALSE(o.IsNearNode(ctx, 0, 0, 6.5, 0, 0));

  ctx.m_dZoom = 1.0;
  struct Case {
    INT form;
    double cx, cy;
    bool hit;
  };
  // Square half side 4.242, circle radius 6, triangle apex 7 above and base 3.5 below, diamond 7.
  const Case cases[] = {{0, 4, 4, true},   {0, 4.3, 0, false}, {1, 5.5, 0, true},  {1, 0, 6.2, false},
                        {2, 0, -6.5, true}, {2, 0, 4, false},  {3, 6.5, 0, true},  {3, 4, 4, false},
                        {7, 0, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(o.HitTestNodeMark(ctx, 0, 0, 0, c.cx, c.cy, c.form), c.hit) << c.form << " " << c.cx << "," << c.cy;
  }

  tagsu_dBOX box;
  for (const INT kind : {0, 1, 2, 3, 4}) {
    o.GetNodeMarkBox(Pt(10, 20, kPointArcStart, 1), kind, box);
    const double margin = kind < 2 ? 6 : kind < 4 ? 7 : 0;
    EXPECT_EQ(box.min.x, 10 - margin) << kind;
    EXPECT_EQ(box.max.y, 20 + margin) << kind;
    EXPECT_EQ(box.centre.kind, kPointArcStart);
    EXPECT_EQ(box.centre.mark, 1);
  }
}

TEST(DrawObjectMarks, EndMarksAreFramedDiamondsAndCrossesWithBlackCorners) {
  plat::RecordingDC dc;
  tagDocEditState ctx;
  ctx.m_pCurDC = &dc;
  CDrawObject o;
  o.DrawDiamondMark(ctx, 50, 50, 0);
  const plat::DrawRecord* side = dc.Last("LineTo");
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->penColor, RGB(90, 210, 90));
  EXPECT_EQ(side->penWidth, 2);
  EXPECT_EQ(side->rop2, R2_COPYPEN);
  EXPECT_EQ(dc.Count("LineTo"), 4);
  EXPECT_EQ(dc.Count("FillSolidRect"), 4);
  EXPECT_EQ(dc.Find("FillSolidRect")[0]->device[0].x, 40);  // corner (42, 42), square from 40 to 44

  dc.ClearRecords();
  o.DrawCrossMark(ctx, 50, 50, 0);
  EXPECT_EQ(dc.Count("LineTo"), 2);
  EXPECT_EQ(dc.Last("LineTo")->penColor, RGB(210, 90, 90));
  o.DrawCrossMark(ctx, 50, 50, 1);
  EXPECT_EQ(dc.Last("LineTo")->penColor, RGB(0, 0, 255));

  dc.ClearRecords();
  o.DrawNodeSquare(ctx, POINT{20, 30});
  EXPECT_EQ(dc.DevicePoints("MoveTo")[0].x, 16);
  EXPECT_EQ(dc.Count("LineTo"), 4);

  dc.ClearRecords();
  CPen markPen(PS_SOLID, 1, RGB(7, 8, 9));
  ctx.m_pMarkPen = &markPen;
  const tagsu_dPOINT segment[2] = {Pt(100, 100), Pt(120, 100)};
  o.DrawLineEndMarks(ctx, segment);
  EXPECT_EQ(dc.Count("LineTo"), 8);
  EXPECT_EQ(dc.Last("LineTo")->penColor, RGB(7, 8, 9));
  EXPECT_EQ(dc.DevicePoints("MoveTo")[4].x, 126);  // the second square around (130, 100)
  EXPECT_NE(dc.GetCurrentPen(), &markPen);
}

}  // namespace
}  // namespace kuv
