#include "plintor/objects/shapes/trapezia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/tests/draw_fixture.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

class TrapeziaTest : public test::DrawTest {
 protected:
  ~TrapeziaTest() override { g_pFrameWorkBuffer = nullptr; }

  static CPoint A(const CTrapezia& t) { return CPoint(t.m_ptArch[0]); }
  static CPoint B(const CTrapezia& t) { return CPoint(t.m_ptArch[1]); }

  int FlatCount(const CTrapezia& t) {
    CWorkMemPool pool(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
    int count = 0;
    int closed = 0;
    t.GetFlatPoints(pool, count, closed);
    return count;
  }
};

TEST_F(TrapeziaTest, FirstHandlesDeriveTheCapAndLaterOnesPlaceTheTopChord) {
  CTrapezia fan(0, 0, 3000, 1000);
  EXPECT_EQ(A(fan), CPoint(750, 0));
  EXPECT_EQ(B(fan), CPoint(2250, 0));
  EXPECT_DOUBLE_EQ(fan.m_dCapHeight, 1000.0);
  EXPECT_NEAR(fan.m_dTopRadius, 256.041, 0.001);
  EXPECT_NEAR(fan.m_dBottomRadius, 512.082, 0.001);
  EXPECT_NEAR(CTrapezia::AngleFromSides(1250.0, 1000.0, 750.0), 0.92730, 0.00001);
  EXPECT_EQ(fan.m_arc.m_bValid, 0);

  fan.Update();
  EXPECT_EQ(fan.m_arc.m_bValid, 1);
  double c1 = 0.0;
  double c2 = 0.0;
  ASSERT_TRUE(CTrapezia::CapChords(fan.m_dTopRadius, fan.m_dBottomRadius, fan.m_dCapHeight, c1, c2));
  EXPECT_NEAR(c1, 1450.82, 0.01);
  fan.Update();
  EXPECT_EQ(A(fan), CPoint(774, 0));
  EXPECT_EQ(B(fan), CPoint(2225, 0));
  EXPECT_NEAR(fan.m_dTopRadius, 256.041, 0.001);

  // Stored and loaded, the fan keeps its chord.
  const Bytes bytes = Stored([&](CArchive& ar) { fan.Serialize(ar); });
  CTrapezia back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(A(back), CPoint(774, 0));
  EXPECT_EQ(B(back), CPoint(2225, 0));
  Bytes future = bytes;
  Put(future, 0, 1);
  CTrapezia refused;
  ExpectUnknownVersion(future, [&](CArchive& ar) { refused.Serialize(ar); }, u"CTrapezia", 1);
}

TEST_F(TrapeziaTest, CapValuesOfNoConeAndRoundedSlivesKeepTheChord) {
  CTrapezia fan(0, 0, 3000, 1000);
  fan.Update();
  fan.Update();
  fan.m_dBottomRadius = fan.m_dTopRadius;
  const tagDPOINT apex = fan.m_arc.m_apex;
  fan.Update();
  EXPECT_EQ(A(fan), CPoint(774, 0));
  EXPECT_EQ(B(fan), CPoint(2225, 0));
  EXPECT_EQ(fan.m_arc.m_apex.x, apex.x);
  EXPECT_EQ(fan.m_arc.m_apex.y, apex.y);

  CTrapezia sliver(0, 0, 3000, 1000);
  sliver.Update();
  sliver.SetRounding(30);
  const CPoint a = A(sliver);
  const CPoint b = B(sliver);
  sliver.SetRect(0, 0, 3000, 0, 0);
  EXPECT_EQ(A(sliver), a);
  EXPECT_EQ(B(sliver), b);
}

TEST_F(TrapeziaTest, RoundingZeroDrawsTheTwoArcs) {
  CTrapezia fan(0, 0, 3000, 1000);
  fan.Update();
  fan.Update();
  plat::RecordingDC dc;
  fan.DrawPath(Into(dc));
  std::vector<std::string> ops;
  for (const plat::DrawRecord& r : dc.Records()) ops.push_back(r.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"MoveTo", "LineTo", "Arc", "MoveTo", "LineTo", "Arc"}));
  const auto arcs = dc.Find("Arc");
  ASSERT_EQ(arcs.size(), 2u);
  // Both squares lie about the apex, and each circle runs through its chord's ends.
  RECT top;
  RECT bottom;
  ASSERT_TRUE(CTrapezia::GetArcRects(POINT{774, 0}, POINT{2225, 0}, POINT{0, 1000}, POINT{3000, 1000}, top, bottom));
  const double cx = (top.left + top.right) / 2.0;
  const double cy = (top.top + top.bottom) / 2.0;
  EXPECT_NEAR((bottom.left + bottom.right) / 2.0, cx, 1.0);
  EXPECT_NEAR((bottom.top + bottom.bottom) / 2.0, cy, 1.0);
  EXPECT_NEAR(std::hypot(774 - cx, 0 - cy), (top.right - top.left) / 2.0, 2.0);
  EXPECT_NEAR(std::hypot(3000 - cx, 1000 - cy), (bottom.right - bottom.left) / 2.0, 2.0);
  EXPECT_LT(cy, 0.0);  // an upright fan has its apex above the top edge

  fan.SetRounding(20);
  dc.ClearRecords();
  fan.DrawPath(Into(dc));
  EXPECT_EQ(dc.Count("Arc"), 0);
  EXPECT_EQ(dc.Count("PolyBezierTo"), 4);
  EXPECT_EQ(FlatCount(fan), 17);
  fan.SetRounding(0);
  EXPECT_EQ(FlatCount(fan), 5);
}

TEST_F(TrapeziaTest, CountsAsRectangleAndFanAndCopiesKeepTheirCap) {
  CTrapezia fan(0, 0, 3000, 1000);
  fan.Update();
  tagDESIGN_STATS stats;
  fan.AddStatistics(&stats);
  EXPECT_EQ(stats.nShapeKind[STATS_RECTANGLE], 1);
  EXPECT_EQ(stats.nShapeKind[STATS_TRAPEZIA], 1);
  EXPECT_EQ(stats.nShapePoints, 5);

  const std::unique_ptr<CTrapezia> clone(fan.Clone());
  clone->Move(100, 50);
  fan.Move(100, 50);
  for (const CTrapezia* t : {&fan, clone.get()}) {
    EXPECT_EQ(A(*t), CPoint(874, 50));
    EXPECT_EQ(B(*t), CPoint(2325, 50));
  }
  EXPECT_DOUBLE_EQ(clone->m_dTopRadius, fan.m_dTopRadius);
}

TEST_F(TrapeziaTest, BoundsFollowTheFrameBufferWithoutAnOwnerOfItsOwn) {
  CTrapezia fan(0, 0, 3000, 1000);
  fan.SetRounding(50);
  EXPECT_EQ(CRect(fan.m_head.m_rcBound), CRect(0, 0, 3000, 1000));
  const std::unique_ptr<CCurve> curve(fan.CreateFlatCurve());
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->m_pWorkOwner, nullptr);
  g_pFrameWorkBuffer = &m_buffer;
  fan.InvalidateBounds(0);
  EXPECT_EQ(CRect(fan.m_head.m_rcBound), CRect(0, 0, 3000, 1000));
  EXPECT_TRUE(fan.HitTestOutline(1500, 500));
}

}  // namespace
}  // namespace plintor
