#include "plintor/objects/shapes/vector_pattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/matrix.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/objects/object_classes.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;
using test::PointsOf;

class VectorPatternTest : public test::WorkBufferTest {
 protected:
  // A new open curve through the points, its bounds computed.
  CCurve* NewCurve(std::initializer_list<test::Node> nodes) {
    auto* curve = new CCurve;
    Make(*curve, nodes);
    return curve;
  }
};

void ExpectRecord(const tagPATTERN_INFO& info, double width, double height) {
  EXPECT_DOUBLE_EQ(info.dWidth, width);
  EXPECT_DOUBLE_EQ(info.dHeight, height);
}

TEST_F(VectorPatternTest, OneCurveIsMovedToTheOriginAndGivesTheTile) {
  CCurve* curve = NewCurve({{500, 300}, {1500, 800}});
  ASSERT_EQ(CRect(curve->m_head.m_rcBound), CRect(500, 300, 1500, 800));
  CVectorPattern pattern(curve);
  EXPECT_EQ(PointsOf(*curve), (std::vector<CPoint>{{0, 0}, {1000, 500}}));
  const tagPATTERN_INFO& info = pattern.m_info;
  EXPECT_EQ(info.strText1, CString(u"draw"));
  ExpectRecord(info, 1000.0, 500.0);
  EXPECT_DOUBLE_EQ(info.dSpacing1, 500.0);  // rows
  EXPECT_DOUBLE_EQ(info.dOffset1, 0.0);
  EXPECT_DOUBLE_EQ(info.dSpacing2, 1000.0);  // columns
  EXPECT_DOUBLE_EQ(info.dOffset2, 0.0);
  EXPECT_EQ(CPoint(info.ptReference), CPoint(0, 0));
  EXPECT_EQ(CPoint(info.ptPair2), CPoint(0, 500));
  EXPECT_EQ(CPoint(info.ptPair3), CPoint(1000, 500));
  EXPECT_EQ(pattern.IsValid(), 1);
}

TEST_F(VectorPatternTest, LinesGetAThicknessAndAPointMakesNoTile) {
  CVectorPattern atOrigin(NewCurve({{0, 0}, {1000, 0}}));
  ExpectRecord(atOrigin.m_info, 1001.0, 1.0);

  // Moved to the origin, the bounds are taken again from the moved line.
  CVectorPattern moved(NewCurve({{500, 300}, {1500, 300}}));
  ExpectRecord(moved.m_info, 1000.0, 0.0);

  CVectorPattern point(NewCurve({{700, 700}}));
  ExpectRecord(point.m_info, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(point.m_info.dSpacing1, 0.0);
  EXPECT_EQ(PointsOf(*static_cast<CCurve*>(point.m_members.GetHead())), (std::vector<CPoint>{{700, 700}}));

  CVectorPattern empty;
  empty.UpdateFromMembers(1, nullptr);
  EXPECT_EQ(empty.IsValid(), 0);
  ExpectRecord(empty.m_info, 0.0, 0.0);
}

TEST_F(VectorPatternTest, TransformMembersScalesTheTileAndKeepsItAtTheOrigin) {
  CVectorPattern pattern(NewCurve({{500, 300}, {1500, 800}}));
  pattern.m_info.dSpacing1 = 123.0;
  tagMATRIX3 m;
  SetScaleMatrixAt(m, 2.0, 1.0, 300.0, 200.0);  // moves the tile away from the origin too
  pattern.TransformMembers(&m);
  const CCurve& curve = *static_cast<CCurve*>(pattern.m_members.GetHead());
  EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{0, 0}, {2000, 500}}));
  ExpectRecord(pattern.m_info, 2000.0, 500.0);
  EXPECT_DOUBLE_EQ(pattern.m_info.dSpacing1, 123.0);  // repeat values stay
}

TEST_F(VectorPatternTest, ArchiveRoundTripKeepsTheRecordAndTheMembersWithTheirClasses) {
  RegisterObjectClasses();
  CVectorPattern pattern(NewCurve({{500, 300}, {1500, 800}}));
  auto* polyline = new CPolyLine;
  Make(*polyline, {{0, 0}, {200, 100}, {50, 50}});
  pattern.m_members.AddTail(polyline);
  pattern.m_info.strText1 = u"tile";
  pattern.m_info.dOffset2 = 12.5;
  const std::vector<BYTE> bytes = Stored([&](CArchive& ar) { ar.WriteObject(&pattern); });

  CObject* loaded = nullptr;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { loaded = ar.ReadObject(nullptr); }), bytes.size());
  std::unique_ptr<CObject> owned(loaded);
  auto* back = DYNAMIC_DOWNCAST(CVectorPattern, loaded);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_info.strText1, CString(u"tile"));
  EXPECT_DOUBLE_EQ(back->m_info.dOffset2, 12.5);
  ExpectRecord(back->m_info, 1000.0, 500.0);
  EXPECT_EQ(CPoint(back->m_info.ptPair3), CPoint(1000, 500));
  ASSERT_EQ(back->m_members.GetCount(), 2);
  EXPECT_STREQ(back->m_members.GetHead()->GetRuntimeClass()->m_lpszClassName, "CCurve");
  EXPECT_STREQ(back->m_members.GetTail()->GetRuntimeClass()->m_lpszClassName, "CPolyLine");
  EXPECT_EQ(PointsOf(*static_cast<CCurve*>(back->m_members.GetTail())), PointsOf(*polyline));
}

TEST_F(VectorPatternTest, AnUnknownVersionStopsTheLoad) {
  CVectorPattern pattern(NewCurve({{0, 0}, {10, 10}}));
  std::vector<BYTE> bytes = Stored([&](CArchive& ar) { pattern.Serialize(ar); });
  Put<int32_t>(bytes, 0, 1);
  CVectorPattern refused;
  ExpectUnknownVersion(bytes, [&](CArchive& ar) { refused.Serialize(ar); }, u"CVectorPattern", 1);
  EXPECT_TRUE(refused.m_members.IsEmpty());
}

// The members are owned: a member list naming an object read before would free it twice or free its owner.
TEST_F(VectorPatternTest, AMemberListReferringBackIsRefused) {
  RegisterObjectClasses();
  // Each graph is made only to be stored; the shared link is undone before it is freed.
  CVectorPattern itself(NewCurve({{0, 0}, {10, 10}}));
  itself.m_members.AddTail(&itself);
  const std::vector<BYTE> toItself = Stored([&](CArchive& ar) { ar.WriteObject(&itself); });
  itself.m_members.RemoveTail();

  CVectorPattern twice(NewCurve({{0, 0}, {10, 10}}));
  twice.m_members.AddTail(twice.m_members.GetHead());
  const std::vector<BYTE> sameMemberTwice = Stored([&](CArchive& ar) { ar.WriteObject(&twice); });
  twice.m_members.RemoveTail();

  CVectorPattern outer;
  auto* inner = new CVectorPattern;
  outer.m_members.AddTail(inner);
  inner->m_members.AddTail(&outer);
  const std::vector<BYTE> throughAnother = Stored([&](CArchive& ar) { ar.WriteObject(&outer); });
  inner->m_members.RemoveAll();

  for (const auto* bytes : {&toItself, &sameMemberTwice, &throughAnother}) {
    CObject* loaded = nullptr;
    try {
      Loaded(*bytes, [&](CArchive& ar) { loaded = ar.ReadObject(nullptr); });
      ADD_FAILURE() << "loaded";
      delete loaded;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
  }
}

TEST_F(VectorPatternTest, CopyFromReplacesTheMembersByClones) {
  CVectorPattern source(NewCurve({{500, 300}, {1500, 800}}));
  CVectorPattern target(NewCurve({{0, 0}, {5, 5}}));
  target.m_members.AddTail(NewCurve({{0, 0}, {7, 7}}));
  target.CopyFrom(&source);
  ASSERT_EQ(target.m_members.GetCount(), 1);
  EXPECT_NE(target.m_members.GetHead(), source.m_members.GetHead());
  EXPECT_EQ(PointsOf(*static_cast<CCurve*>(target.m_members.GetHead())),
            PointsOf(*static_cast<CCurve*>(source.m_members.GetHead())));
  ExpectRecord(target.m_info, 1000.0, 500.0);

  std::unique_ptr<CVectorPattern> clone(source.Clone());
  EXPECT_EQ(clone->m_members.GetCount(), 1);
  EXPECT_EQ(clone->IsValid(), 1);
}

TEST_F(VectorPatternTest, DrawingRecoloursTheMembersRed) {
  CVectorPattern pattern(NewCurve({{0, 0}, {10, 10}}));
  auto& curve = *static_cast<CCurve*>(pattern.m_members.GetHead());
  curve.m_attr.m_nColorIndex = 4;
  auto ctx = std::make_unique<tagDRAW_CONTEXT>();
  EXPECT_EQ(pattern.DrawOutline(ctx.get(), 255), 1);
  EXPECT_EQ(curve.m_attr.m_crLine, 255u);
  EXPECT_EQ(curve.m_attr.m_nColorIndex, 4);
}

TEST_F(VectorPatternTest, KindDispatchKnowsThePattern) {
  CVectorPattern pattern(NewCurve({{0, 0}, {10, 10}}));
  EXPECT_EQ(GetPatternKind(&pattern), 700);
  EXPECT_EQ(GetObjectKind(&pattern), 700);
  EXPECT_EQ(GetPatternKind(pattern.m_members.GetHead()), -1);
  EXPECT_EQ(GetPatternKind(nullptr), -1);
  std::unique_ptr<CObject> clone(CloneObjectByKind(&pattern));
  ASSERT_NE(DYNAMIC_DOWNCAST(CVectorPattern, clone.get()), nullptr);

  // Copying a list onto itself empties it, as the copy deletes first.
  CObList list;
  list.AddTail(NewCurve({{0, 0}, {1, 1}}));
  CopyObjectList(&list, &list);
  EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
}  // namespace plintor
