#include "kuv/geometry/points/point_records.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/parm/firework.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/handle_transform.h"

namespace kuv {
namespace {

tagsu_dPOINT D(double x, double y, BYTE kind = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

TEST(PointRecords, RoundPointToIntRoundsUpOnlyPastOneHalf) {
  struct Case {
    double x, y;
    INT ex, ey;
  } cases[] = {{2.5, -2.7, 2, -2}, {2.51, -2.5, 3, -2}, {0.0, -0.2, 0, 0}, {7.0, 1.9, 7, 2}};
  for (const Case& c : cases) {
    CPoint out;
    RoundPointToInt(D(c.x, c.y), out);
    EXPECT_EQ(out.x, c.ex) << c.x;
    EXPECT_EQ(out.y, c.ey) << c.y;
  }
  PointTriple box = {D(1.5, 2.6), D(10.7, -3.2), D(99, 99)};
  CRect rect;
  RoundBoxToIntRect(box, rect);
  EXPECT_EQ(rect, CRect(1, 3, 11, -3));
}

class ScaleForDpiTest : public ::testing::Test {
 protected:
  void TearDown() override { g_fUiScale = 1.0f; }
};

TEST_F(ScaleForDpiTest, ScalesByTheInterfaceFactor) {
  EXPECT_EQ(ScaleForDpi(10), 10);  // headless factor 1.0
  g_fUiScale = 144.0f / 96.0f;
  EXPECT_EQ(ScaleForDpi(10), 15);
  EXPECT_EQ(ScaleForDpi(-3), -5);  // -4.5 away from zero
  EXPECT_EQ(ScaleForDpi(3), 5);
}

TEST(PointRecords, StitchPointInitAndCopyLeaveTheTailAlone) {
  int marker = 0;
  tagSTITCH_PT p;
  p.x = 5, p.y = 6, p.role = 1, p.kind = 5, p.formMask = 7, p.value = 9, p.angle = 45;
  p.tailValue = 77;
  p.tailPointer = &marker;
  InitStitchPoint(p);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.kind, 0);
  EXPECT_EQ(p.formMask, 0);
  EXPECT_EQ(p.value, 0);
  EXPECT_EQ(p.angle, -1000.0);
  EXPECT_EQ(p.tailValue, 77);
  EXPECT_EQ(p.tailPointer, &marker);

  tagSTITCH_PT source;
  source.x = 1, source.sequinNumber = 4, source.angle = 30, source.tailValue = 5;
  CopyPointParmRecord(p, source);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.sequinNumber, 4);
  EXPECT_EQ(p.angle, 30);
  EXPECT_EQ(p.tailValue, 77);
  EXPECT_EQ(p.tailPointer, &marker);
}

TEST(PointRecords, DesignPointCopiesAndTriples) {
  tagsu_dPOINT to = D(0, 0);
  to.extra = 5;
  tagsu_dPOINT from = D(1, 2, 3);
  from.mark = 1;
  from.extra = 9;
  CopyDesignPoint(to, from);
  EXPECT_EQ(to.x, 1);
  EXPECT_EQ(to.kind, 3);
  EXPECT_EQ(to.mark, 1);
  EXPECT_EQ(to.extra, 5);

  PointTriple a = {D(1, 1, 1), D(2, 2, 2), D(3, 3, 3)};
  const PointTriple b = {D(7, 8), D(9, 10), D(11, 12)};
  CopyPointTripleCoords(a, b);
  EXPECT_EQ(a[2].x, 11);
  EXPECT_EQ(a[2].kind, 3);
  a[1].unused[1] = 4;
  ClearPointTriple(a);
  EXPECT_EQ(a[1].x, 0);
  EXPECT_EQ(a[1].kind, 0);
  EXPECT_EQ(a[1].unused[1], 4);
}

TEST(PointRecords, PointLineDistance) {
  EXPECT_DOUBLE_EQ(PointLineDistance(D(0, 0), D(10, 0), D(5, 3)), 3);
  EXPECT_DOUBLE_EQ(PointLineDistance(D(0, 0), D(10, 0), D(50, -3)), 3);  // the infinite line
  EXPECT_DOUBLE_EQ(PointLineDistance(D(1, 1), D(1.5, 1), D(4, 5)), 5);  // A and B closer than 1: from A
}

TEST(PointRecords, NormalizePointKinds) {
  DesignPointList list;
  for (BYTE k : {0, 3, 1, 12}) list.AddTail(D(0, 0, k));
  NormalizePointKinds(list);
  std::vector<int> kinds;
  for (const tagsu_dPOINT& p : list) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<int>{0, 1, 1, 1}));
}

TEST(PointRecords, GroupOrdinalsSkipControlPoints) {
  DesignPointList path;
  std::vector<POSITION> at;
  for (BYTE k : {0, 1, 3, 3, 0, 0}) at.push_back(path.AddTail(D(at.size(), 0, k)));
  tagGROUP_INDEX group;
  group.first = at[0];
  group.last = at[5];
  EXPECT_EQ(GroupPositionToOrdinal(path, group, at[0]), 0);
  EXPECT_EQ(GroupPositionToOrdinal(path, group, at[1]), 1);
  EXPECT_EQ(GroupPositionToOrdinal(path, group, at[4]), 2);
  EXPECT_EQ(GroupPositionToOrdinal(path, group, at[5]), 3);
  EXPECT_EQ(GroupOrdinalToPosition(path, group, 0), at[0]);
  EXPECT_EQ(GroupOrdinalToPosition(path, group, 2), at[4]);
  EXPECT_EQ(GroupOrdinalToPosition(path, group, 9), at[5]);
  EXPECT_EQ(GroupOrdinalToPosition(path, tagGROUP_INDEX(), 0), nullptr);
}

TEST(PointRecords, FireworkBaseCopyAndComparison) {
  tagFirework a;
  a.strName = u"Star";
  a.dAngle = 30;
  a.dMaxX = 100;
  a.bOriginalSize = 1;
  a.listPoints.AddTail(D(1, 2, 1));
  a.arrSegEnd.Add(0);
  tagFirework b;
  b.listPoints.AddTail(D(9, 9));
  b.listPoints.AddTail(D(8, 8));
  CopyFireworkBase(a, b);
  EXPECT_EQ(IsSameFireworkBase(a, b), 1);
  EXPECT_EQ(b.listPoints.GetCount(), 1);

  b.strName = u"STAR";
  b.dMaxX = 5;               // the box is not compared
  b.listPoints.GetHead().extra = 7;  // nor the third byte
  EXPECT_EQ(IsSameFireworkBase(a, b), 1);
  b.listPoints.GetHead().kind = 0;
  EXPECT_EQ(IsSameFireworkBase(a, b), 0);

  DestroyFirework(b);
  EXPECT_TRUE(b.listPoints.IsEmpty());
  EXPECT_EQ(b.arrSegEnd.GetSize(), 0);
}

TEST(PointRecords, OffsetPolylineSides) {
  DesignPointList line;
  line.AddTail(D(10, 5));
  line.AddTail(D(30, 5));
  auto untouched = std::make_unique<DesignPointList>();
  DesignPointList* const kept = untouched.get();
  std::unique_ptr<DesignPointList> left;
  OffsetPolylineSides(kOffsetLeftSide, line, left, untouched, 0.2, 0.5);
  EXPECT_EQ(untouched.get(), kept);
  ASSERT_TRUE(left);
  std::vector<std::pair<double, double>> got;
  for (const tagsu_dPOINT& p : *left) got.emplace_back(p.x, p.y);
  EXPECT_EQ(got, (std::vector<std::pair<double, double>>{{10, 3}, {30, 3}}));

  std::unique_ptr<DesignPointList> right;
  left.reset();
  OffsetPolylineSides(kOffsetBothSides, line, left, right, 0.2, 0.5);
  ASSERT_TRUE(left && right);
  EXPECT_DOUBLE_EQ(right->GetHead().y, 10);
  EXPECT_DOUBLE_EQ(right->GetTail().x, 30);

  // A single point gives no result on either side: both pointers stay.
  DesignPointList one;
  one.AddTail(D(1, 1));
  std::unique_ptr<DesignPointList> none;
  OffsetPolylineSides(kOffsetBothSides, one, none, untouched, 1, 1);
  EXPECT_FALSE(none);
  EXPECT_EQ(untouched.get(), kept);
}

TEST(PointRecords, ClearStitchParmSetZeroesEveryScalarAndKeepsTheRecords) {
  tagStitchParmSet set;  // several constructor values are not zero
  set.m_byInputStyle = 3;
  set.m_nObjAttr1 = 0x20005;
  set.m_nStateValue = 7;
  set.m_byCallerFlag2 = 1;
  set.m_byStitchType = 4;
  set.m_byExtFlag2 = 1;
  set.m_dExtB3 = 45;
  set.m_nExtValue = 1;
  set.m_OuterLine.m_byStartLockMode = 2;
  set.m_InnerLine.m_bEndLockStraight = 1;
  tagRunParm* const run = &EnsureRecord(set.m_pRun);
  run->m_dLength = 4.0;
  tagInlayParm* const inlay = &EnsureRecord(set.m_pInlay);
  tagAutoJumpParm* const jump = &EnsureRecord(set.m_pAutoJump);

  ClearStitchParmSet(set);

  EXPECT_EQ(set.m_byInputStyle, 0);
  EXPECT_EQ(set.m_nObjAttr1, 0);
  EXPECT_EQ(set.m_nObjAttr3, 0);  // constructed as -1
  EXPECT_EQ(set.m_nStateValue, 0);
  EXPECT_EQ(set.m_byCallerFlag2, 0);
  EXPECT_EQ(set.m_byStitchType, 0);
  EXPECT_EQ(set.m_nManualValue, 0);  // constructed as 1
  EXPECT_EQ(set.m_dExtA1, 0);        // constructed as 2.0
  EXPECT_EQ(set.m_dExtB2, 0);
  EXPECT_EQ(set.m_dExtB3, 0);
  EXPECT_EQ(set.m_byExtFlag2, 0);
  EXPECT_EQ(set.m_nExtValue, 0);
  EXPECT_EQ(set.m_OuterLine, (tagOuterLineParm{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(set.m_InnerLine, (tagInnerLineParm{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Nothing is freed or cleared inside the records; empty slots stay empty.
  EXPECT_EQ(set.m_pRun.get(), run);
  EXPECT_EQ(run->m_dLength, 4.0);
  EXPECT_EQ(set.m_pInlay.get(), inlay);
  EXPECT_EQ(set.m_pAutoJump.get(), jump);
  EXPECT_FALSE(set.m_pSatin);
  EXPECT_FALSE(set.m_pText);
}

TEST(PointRecords, InitTransformRecordZeroesAllButTheScaleFactors) {
  const tagsu_dPOINT used = [] {
    tagsu_dPOINT p = D(3, 4, 1);
    p.mark = p.extra = 1;
    return p;
  }();
  tagHandleTransform record;  // left over from an earlier drag
  record.PreviewMode = record.ShearValid = record.ScaleValid = record.MovePending = 1;
  record.MoveOffsetX = record.MoveOffsetY = record.RotateAngle = record.ShearCentre = record.ShearFactor = 5;
  record.ScaleX = 2;
  record.ScaleY = 0;
  record.RotateCentre = record.NewBox.min = record.NewBox.max = record.NewBox.centre = record.DragOffset = used;

  InitTransformRecord(record);

  EXPECT_EQ(record.ScaleX, 1.0);
  EXPECT_EQ(record.ScaleY, 1.0);
  const std::vector<double> values = {record.MoveOffsetX, record.MoveOffsetY, record.RotateAngle, record.ShearCentre,
                                      record.ShearFactor};
  EXPECT_EQ(values, std::vector<double>(values.size(), 0.0));
  const std::vector<BYTE> flags = {record.PreviewMode, record.ShearValid, record.ScaleValid, record.MovePending};
  EXPECT_EQ(flags, std::vector<BYTE>(flags.size(), 0));
  for (const tagsu_dPOINT* p : {&record.RotateCentre, &record.NewBox.min, &record.NewBox.max, &record.NewBox.centre,
                                &record.DragOffset}) {
    EXPECT_EQ(p->x, 0);
    EXPECT_EQ(p->y, 0);
    EXPECT_EQ(p->mark + p->kind + p->extra, 0);
  }
}

}  // namespace
}  // namespace kuv
