// The transform record of the selection: when a confirmed record does anything, the two passes over the selected
// objects, and what the dialogs are shown of the selection.
#include <gtest/gtest.h>

#include <algorithm>

#include "kuv/model/globals.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/objectbase/outline_info.h"
#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/transform_record.h"

namespace kuv {
namespace {

// An object with a box that it adds to the outline summary and, while the selection measures, to the joint box;
// it counts the records applied to it.
class BoxObject : public CDrawObject {
 public:
  BoxObject(INT number, double x1, double y1, double x2, double y2) {
    ObjectNumber = number;
    Kind = INT(ObjectKind::Adjust);
    ObjType = INT(ObjectType::Adjust);
    Modified = true;
    Selected = true;
    HasStitchData = true;
    box.min = {x1, y1};
    box.max = {x2, y2};
  }
  void ComputeOutlineInfo(tagDocEditState& ctx, tagOutlineInfo& info) override {
    ComputeObjectOutlineInfo(box, info, ctx);
    if (marksSingle) g_bSingleObjectMark1 = g_bSingleObjectMark2 = 1;
  }
  void ApplyTransformValues(tagDocEditState& ctx, const tagTransformRecord&, BYTE keepScale) override {
    EXPECT_EQ(keepScale, 1);
    if (ctx.m_byExtentGather == 2) {
      ++applied;
      return;
    }
    // Measuring: the stitches reach a margin beyond the outline box.
    const double x1 = box.min.x - margin, y1 = box.min.y - margin;
    const double x2 = box.max.x + margin, y2 = box.max.y + margin;
    if (ctx.m_bExtentFirstPoint) {
      ctx.m_dExtentMinX = x1, ctx.m_dExtentMinY = y1, ctx.m_dExtentMaxX = x2, ctx.m_dExtentMaxY = y2;
      ctx.m_bExtentFirstPoint = 0;
    } else {
      ctx.m_dExtentMinX = std::min(ctx.m_dExtentMinX, x1);
      ctx.m_dExtentMinY = std::min(ctx.m_dExtentMinY, y1);
      ctx.m_dExtentMaxX = std::max(ctx.m_dExtentMaxX, x2);
      ctx.m_dExtentMaxY = std::max(ctx.m_dExtentMaxY, y2);
    }
    ++measured;
  }
  tagsu_dBOX box;
  double margin = 0;
  bool marksSingle = false;
  int measured = 0;
  int applied = 0;
};

struct TransformDesign : test::LineDesign {
  TransformDesign() {
    state.m_nDesignOriginX = 1000;
    state.m_nDesignOriginY = 2000;
  }
  ~TransformDesign() {
    g_bSingleObjectMark1 = 0;
    g_bSingleObjectMark2 = 0;
  }
  BoxObject* AddBox(INT number, double x1, double y1, double x2, double y2) {
    return Adopt(new BoxObject(number, x1, y1, x2, y2));
  }
  // A record that leaves the selection where it is: reference (1100, 1800) is (10, 20) mm from the origin.
  tagTransformRecord StillRecord() {
    tagTransformRecord record;
    ClearTransformRecord(record);
    record.Reference.x = 1100;
    record.Reference.y = 1800;
    record.Position.x = 10;
    record.Position.y = 20;
    record.ScaleX = record.ScaleY = 1;
    return record;
  }
};

TEST(SelectionTransform, ClearingZeroesEveryField) {
  tagTransformRecord record;
  record.Position.kind = 3;
  record.ScaleX = 2;
  record.Mode = 1;
  record.SkewAxis = 1;
  record.Box.max.y = 4;
  record.Reference.mark = 1;
  ClearTransformRecord(record);
  EXPECT_EQ(record.Position.kind, 0);
  EXPECT_EQ(record.ScaleX, 0);
  EXPECT_EQ(record.Mode, 0);
  EXPECT_EQ(record.SkewAxis, 0);
  EXPECT_EQ(record.Box.max.y, 0);
  EXPECT_EQ(record.Reference.mark, 0);
}

TEST(SelectionTransform, ARecordIsAppliedOnlyWhenItChangesSomething) {
  struct Case {
    const char* what;
    double dx;  // millimetres off the present position
    double scaleX;
    INT mode;
    double value;
    bool applied;
  };
  const Case cases[] = {
      {"within 0.01 mm, scale 1, mode 0 value 0", 0.007, 1, 0, 0, false},
      {"moved beyond 0.01 mm", 0.02, 1, 0, 0, true},
      {"scaled", 0, 1.01, 0, 0, true},
      {"rotated", 0, 1, 0, 15, true},
      {"mirror value 0", 0, 1, 1, 0, false},
      {"mirrored", 0, 1, 1, 30, true},
      {"skew 0 degrees", 0, 1, 2, 0, false},
      {"skew 180 degrees", 0, 1, 2, 180, false},
      {"skew 90 degrees", 0, 1, 2, 90, true},
  };
  for (const Case& c : cases) {
    TransformDesign d;
    BoxObject* a = d.AddBox(1, 0, 0, 10, 10);
    BoxObject* b = d.AddBox(2, 20, 0, 30, 10);
    BoxObject* unselected = d.AddBox(3, 40, 0, 50, 10);
    unselected->Selected = false;
    tagTransformRecord record = d.StillRecord();
    record.Position.x += c.dx;
    record.ScaleX = c.scaleX;
    record.Mode = c.mode;
    (c.mode == 0 ? record.RotateAngle : c.mode == 1 ? record.MirrorAngle : record.SkewAngle) = c.value;
    EXPECT_EQ(ApplySelectionTransform(d.state, record), c.applied) << c.what;
    const int passes = c.applied ? 1 : 0;
    EXPECT_EQ(a->measured, passes) << c.what;
    EXPECT_EQ(a->applied, passes) << c.what;
    EXPECT_EQ(b->applied, passes) << c.what;
    EXPECT_EQ(unselected->applied + unselected->measured, 0) << c.what;
    EXPECT_EQ(d.state.m_byExtentGather, 0) << c.what;
  }
}

TEST(SelectionTransform, WithNothingSelectedTheInfoStaysAndTheBoxEmpty) {
  TransformDesign d;
  d.AddBox(1, 0, 0, 10, 10)->Selected = false;
  tagSelectionInfo info;
  info.width = 77;
  CDrawObject* special = nullptr;
  EXPECT_FALSE(GetSelectionTransform(d.state, &info, &special));
  EXPECT_EQ(info.width, 77);
  EXPECT_EQ(d.state.m_bExtentFirstPoint, 1);
  EXPECT_EQ(special, nullptr);
}

TEST(SelectionTransform, TheInfoTakesTheMeasuredSize) {
  TransformDesign d;
  d.AddBox(1, 0, 0, 100, 50)->margin = 5;
  tagSelectionInfo info;
  ASSERT_TRUE(GetSelectionTransform(d.state, &info, nullptr));
  // The measured box is 110 x 60 units; the outline's 100 x 50: the centre moves by half the difference.
  EXPECT_DOUBLE_EQ(info.width, 11);
  EXPECT_DOUBLE_EQ(info.height, 6);
  EXPECT_DOUBLE_EQ(info.centreX, 50 + 5);
  EXPECT_DOUBLE_EQ(info.centreY, 25 + 5);
  EXPECT_EQ(d.state.m_byExtentGather, 0);
}

TEST(SelectionTransform, TheSpecialObjectIsReturnedOnlyWhenItIsTheLastVisited) {
  for (bool columnLast : {false, true}) {
    TransformDesign d;
    BoxObject* plain = nullptr;
    BoxObject* column = nullptr;
    auto addColumn = [&](INT number) {
      column = d.AddBox(number, 0, 0, 10, 10);
      column->Kind = INT(ObjectKind::CentreLine);
      column->StyleCode = BYTE(ToolSubtype::CentreLineColumn);
    };
    if (columnLast) {
      plain = d.AddBox(1, 20, 0, 30, 10);
      addColumn(2);
    } else {
      addColumn(1);
      plain = d.AddBox(2, 20, 0, 30, 10);
    }
    tagSelectionInfo info;
    CDrawObject* special = plain;
    ASSERT_TRUE(GetSelectionTransform(d.state, &info, &special));
    EXPECT_EQ(special, columnLast ? column : nullptr);
  }
}

TEST(SelectionTransform, TheSingleObjectMarksAreClearedForMoreThanOneObject) {
  for (int count : {1, 2}) {
    TransformDesign d;
    for (int n = 1; n <= count; ++n) d.AddBox(n, 0, 0, 10, 10)->marksSingle = true;
    tagSelectionInfo info;
    ASSERT_TRUE(GetSelectionTransform(d.state, &info, nullptr));
    EXPECT_EQ(g_bSingleObjectMark1, count == 1 ? 1 : 0) << count;
    EXPECT_EQ(g_bSingleObjectMark2, count == 1 ? 1 : 0) << count;
  }
}

}  // namespace
}  // namespace kuv
