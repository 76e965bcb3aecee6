#include "plintor/objects/shapes/point_object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "platform/io/file.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/tests/draw_fixture.h"

namespace plintor {

// A stitch object of the ceed fill kind, as the point object's owner.
class TestCeedOwner : public CObject {
  PLAT_DECLARE_DYNAMIC(TestCeedOwner)
};
PLAT_IMPLEMENT_RUNTIMECLASS_(TestCeedOwner, "CCeed", CObject, NOT_SERIAL_SCHEMA, nullptr)

namespace {

using plat::test::Loaded;
using plat::test::Stored;

class PointObjectTest : public test::DrawTest {};

tagHIT_TARGET Target(int mode, double handW2) {
  tagHIT_TARGET target{};
  target.m_hit.m_nMode = mode;
  target.m_hit.m_dDistance = -1.0;
  target.m_hit.m_dHandW2 = handW2;
  return target;
}

TEST_F(PointObjectTest, StartPointsHaveNoBoundsYetArePicked) {
  CPOINT start(100, 200, POINT_ROLE_START);
  start.RecalcBounds(1);
  EXPECT_TRUE(CRect(start.m_head.m_rcBound).IsRectNull());
  start.Move(10, 10);
  EXPECT_TRUE(CRect(start.m_head.m_rcBound).IsRectNull());
  EXPECT_EQ(CPoint(start.m_pt), CPoint(110, 210));
  int kind = -1;
  tagHIT_TARGET target = Target(0, 5.0);
  EXPECT_EQ(start.HitTestLine(112, 212, &kind, nullptr, &target, -1), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(target.m_nPartKind, 1);
  EXPECT_EQ(target.m_hit.m_byKind, 255);

  CPOINT plain(100, 200, 0);
  plain.RecalcBounds(1);
  plain.Move(5, 0);
  EXPECT_EQ(CRect(plain.m_head.m_rcBound), CRect(105, 200, 105, 200));
}

TEST_F(PointObjectTest, PickModeZeroUsesTwiceTheHandleHalfWidth) {
  CPOINT p(1000, 1000, 0);
  int kind = 0;
  for (auto [dx, dy, hit] : {std::tuple{9, 9, 0}, {-9, 9, 0}, {11, 0, -1}, {0, -11, -1}}) {
    tagHIT_TARGET target = Target(0, 5.0);
    EXPECT_EQ(p.HitTestLine(1000 + dx, 1000 + dy, &kind, nullptr, &target, -1), hit) << dx << "," << dy;
  }
  // Nearest mode: only a nearer point wins.
  tagHIT_TARGET nearest = Target(3, 5.0);
  nearest.m_hit.m_dDistance = 2.0;
  EXPECT_EQ(p.HitTestLine(1003, 1000, &kind, nullptr, &nearest, -1), -1);
  nearest.m_hit.m_dDistance = 5.0;
  EXPECT_EQ(p.HitTestLine(1003, 1000, &kind, nullptr, &nearest, -1), 0);
  EXPECT_DOUBLE_EQ(nearest.m_hit.m_dDistance, 3.0);
}

TEST_F(PointObjectTest, StreamHoldsKindRoleAndNegatedY) {
  CPOINT p(100, 200, POINT_ROLE_END);
  std::vector<BYTE> block(64);
  CWorkMemPool pool(block.data(), static_cast<int>(block.size()), nullptr);
  ASSERT_EQ(p.WriteToStream(pool), 1);
  int ints[4];
  std::memcpy(ints, block.data(), sizeof ints);
  EXPECT_EQ(std::vector<int>(ints, ints + 4), (std::vector<int>{2, POINT_ROLE_END, 100, -200}));

  const int stored[3] = {POINT_ROLE_START, 100, -200};
  CMemFile file;
  file.Write(stored, sizeof stored);
  file.SeekToBegin();
  CPOINT back;
  EXPECT_EQ(back.ReadFromStream(file), 1);
  EXPECT_EQ(CPoint(back.m_pt), CPoint(100, -200));
  EXPECT_EQ(back.m_attr.m_nRole, POINT_ROLE_START);
  // A short stream leaves the object empty.
  CPOINT empty;
  EXPECT_EQ(empty.ReadFromStream(file), 0);
  EXPECT_EQ(empty.m_nCount, 0);
  EXPECT_EQ(empty.WriteToStream(pool), 0);
}

TEST_F(PointObjectTest, StartPointOfACeedFillIsNotDeleted) {
  CPOINT start(0, 0, POINT_ROLE_START);
  start.SetEditMode(1);
  start.m_nPointSelected = 1;
  TestCeedOwner ceed;
  EXPECT_EQ(start.DeleteSelectedPoints(nullptr, &ceed), 0);
  EXPECT_EQ(start.HasSelectedPoints(1, &ceed), 1);
  CPOINT other;
  EXPECT_EQ(start.DeleteSelectedPoints(nullptr, &other), 1);
}

TEST_F(PointObjectTest, MarksAreNotchedSquaresForStartAndEndPoints) {
  m_nShapeHandW2 = 4;
  for (int role : {POINT_ROLE_START, POINT_ROLE_END}) {
    CPOINT p(50, 60, role);
    plat::RecordingDC dc;
    p.DrawNodes(&Into(dc));
    ASSERT_EQ(dc.Count("PaintRgn"), 1) << role;
    EXPECT_EQ(std::vector<CPoint>(dc.Last("PaintRgn")->logical.begin(), dc.Last("PaintRgn")->logical.end()),
              (std::vector<CPoint>{{42, 52}, {58, 68}}));
    // Drawn by their stitch object, never on their own.
    dc.ClearRecords();
    EXPECT_EQ(p.DrawOutline(&Into(dc)), 0);
    EXPECT_TRUE(dc.Records().empty());
  }
  CPOINT plain(50, 60, 0);
  plat::RecordingDC dc;
  EXPECT_EQ(plain.DrawOutline(&Into(dc)), 1);
  ASSERT_EQ(dc.Count("Rectangle"), 1);
  EXPECT_EQ(CPoint(dc.Last("Rectangle")->logical.front()), CPoint(46, 56));
  EXPECT_EQ(dc.Last("Rectangle")->rop2, R2_XORPEN);
}

TEST_F(PointObjectTest, StoresVersionOneAndStopsAtUnknownVersions) {
  CPOINT p(7, -8, 0);
  p.m_byLinkLine = 1;
  const Bytes bytes = Stored([&](CArchive& ar) { p.Serialize(ar); });
  CPOINT back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(CPoint(back.m_pt), CPoint(7, -8));
  EXPECT_EQ(back.m_nCount, 1);
  EXPECT_EQ(back.m_byLinkLine, 1);

  Bytes old(bytes.begin(), bytes.end() - 1);
  Put(old, 0, 0);
  CPOINT fromOld;
  EXPECT_EQ(Loaded(old, [&](CArchive& ar) { fromOld.Serialize(ar); }), old.size());
  EXPECT_EQ(fromOld.m_nCount, 1);

  Bytes future = bytes;
  Put(future, 0, 3);
  CPOINT refused;
  ExpectUnknownVersion(future, [&](CArchive& ar) { refused.Serialize(ar); }, u"CPOINT", 3);
}

}  // namespace
}  // namespace plintor
