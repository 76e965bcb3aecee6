#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/testkit/archive_bytes.h"
#include "plintor/base/matrix.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/objects/curves/spiral.h"
#include "plintor/objects/curves/tests/curve_fixture.h"

namespace plintor::test {
namespace {

using plat::test::Loaded;
using plat::test::Stored;
using Points = std::vector<CPoint>;

// The spiral generates in the frame's buffer, which the fixture installs.
class SpiralTest : public WorkBufferTest {
 protected:
  SpiralTest() { g_pFrameWorkBuffer = &m_buffer; }
  ~SpiralTest() override { g_pFrameWorkBuffer = nullptr; }

  // The axis points and the generated points of the spiral's members.
  static void Generate(const CSpiral& spiral, Points* axis, Points* points) {
    const int t = spiral.GenerationTurns();
    std::vector<POINT> out(12 * t + 1), work(4 * t + 3);
    EXPECT_EQ(spiral.GeneratePoints(out.data(), work.data()), 12 * t + 1);
    if (axis) axis->assign(work.begin(), work.end());
    if (points) points->assign(out.begin(), out.end());
  }
};

TEST_F(SpiralTest, QuarterArcPutsTheControlsFiveNinthsTowardsTheCorner) {
  POINT q[4];
  CSpiral::QuarterArc(POINT{0, 0}, POINT{900, 900}, q);
  EXPECT_EQ(Points(q, q + 4), (Points{{0, 0}, {0, 500}, {400, 900}, {900, 900}}));
}

TEST_F(SpiralTest, EqualSpacingTouchesEverySideInItsLastTurn) {
  CSpiral spiral;
  spiral.m_nTurns = 2;
  spiral.SetRect(0, 0, 800, 700, FALSE);
  ASSERT_EQ(spiral.m_points.GetCount(), 25);
  const Points points = PointsOf(spiral);
  EXPECT_EQ(Points(points.begin(), points.begin() + 4), (Points{{400, 300}, {400, 244}, {355, 200}, {300, 200}}));
  EXPECT_EQ(points.back(), CPoint(800, 300));
  const std::vector<BYTE> types = TypesOf(spiral);
  for (std::size_t k = 0; k < types.size(); ++k) EXPECT_EQ(types[k], k % 3 == 0 ? NODE_STRAIGHT : NODE_CUBIC) << k;

  Points axis;
  Generate(spiral, &axis, nullptr);
  EXPECT_EQ(axis[0], CPoint(400, 300));
  EXPECT_EQ(axis[4], CPoint(600, 300));

  CSpiral four;
  four.SetRect(0, 0, 1600, 1500, FALSE);
  Generate(four, &axis, nullptr);
  EXPECT_EQ(Points(axis.begin(), axis.begin() + 5), (Points{{800, 700}, {700, 600}, {600, 700}, {800, 900}, {1000, 700}}));
  EXPECT_EQ(axis[16], CPoint(1600, 700));
}

TEST_F(SpiralTest, ADragFromRightToLeftMirrorsTheSpiral) {
  CSpiral forward, backward;
  forward.SetRect(0, 0, 800, 700, FALSE);
  backward.SetRect(800, 0, 0, 700, FALSE);
  const Points a = PointsOf(forward);
  const Points b = PointsOf(backward);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_LE(std::abs(b[k].x - (800 - a[k].x)), 1) << k;
    EXPECT_EQ(b[k].y, a[k].y) << k;
  }
}

TEST_F(SpiralTest, GrowthRateAndAngleOffset) {
  EXPECT_EQ(CSpiral::GrowthRate(1), 0.0);
  EXPECT_DOUBLE_EQ(CSpiral::GrowthRate(2), 1.0 / 900);
  EXPECT_EQ(CSpiral::AngleOffsetSteps(CSpiral::GrowthRate(2)), 2);
  EXPECT_DOUBLE_EQ(CSpiral::GrowthRate(100), 0.11);
  EXPECT_EQ(CSpiral::AngleOffsetSteps(CSpiral::GrowthRate(100)), 5);
  EXPECT_EQ(CSpiral::AngleOffsetSteps(CSpiral::GrowthRate(55)), 3);
}

TEST_F(SpiralTest, ExpandingSpiralsStartAtTheCentreAndReachTheRectangle) {
  for (const int growth : {1, 2, 50, 100}) {
    CSpiral spiral;
    spiral.m_nTurns = 3;
    spiral.m_nSpiralType = SPIRAL_EXPANDING;
    spiral.m_nGrowth = growth;
    Points axis, points;
    spiral.SetRect(0, 0, 900, 800, FALSE);
    Generate(spiral, &axis, &points);
    ASSERT_EQ(PointsOf(spiral), points);
    ASSERT_EQ(points.size(), 37u);
    EXPECT_EQ(points[0], axis[0]) << growth;
    EXPECT_EQ(points[1], CPoint(axis[13].x, axis[0].y)) << growth;
    EXPECT_EQ(points[2], CPoint(axis[14].x, axis[1].y)) << growth;
    EXPECT_EQ(points.back(), axis[12]) << growth;
    // The last quarter turns come out at the sides of the rectangle.
    EXPECT_NEAR(points.back().x, 900, 60) << growth;
    for (int m = 1; m <= 12; ++m) {
      EXPECT_GT(axis[m].x, -60) << growth << " " << m;
      EXPECT_LT(axis[m].y, 860) << growth << " " << m;
    }
  }
}

TEST_F(SpiralTest, TurnsOrGrowthOutOfRangeGenerateWithinIt) {
  CSpiral stored;
  stored.m_nTurns = 0;
  stored.m_nGrowth = 0;
  CSpiral spiral(&stored);
  EXPECT_EQ(spiral.m_nTurns, 0);
  spiral.SetRect(0, 0, 800, 700, FALSE);
  EXPECT_EQ(spiral.m_points.GetCount(), 13);

  CSpiral expanding;
  expanding.m_nSpiralType = SPIRAL_EXPANDING;
  expanding.m_nGrowth = -7;
  expanding.SetRect(0, 0, 800, 700, FALSE);
  CSpiral archimedean;
  archimedean.m_nSpiralType = SPIRAL_EXPANDING;
  archimedean.SetRect(0, 0, 800, 700, FALSE);
  EXPECT_EQ(PointsOf(expanding), PointsOf(archimedean));
  EXPECT_EQ(expanding.m_nGrowth, -7);
}

TEST_F(SpiralTest, RegeneratingKeepsTheListInStep) {
  CSpiral spiral;
  spiral.SetRect(0, 0, 800, 700, FALSE);
  ASSERT_EQ(spiral.m_points.GetCount(), 49);
  spiral.m_points.GetHead().bySelected = 1;
  spiral.m_nTurns = 2;
  spiral.Regenerate();
  EXPECT_EQ(spiral.m_points.GetCount(), 25);
  EXPECT_EQ(spiral.m_points.GetHead().bySelected, 0);
  spiral.m_nTurns = 5;
  spiral.Regenerate();
  EXPECT_EQ(spiral.m_points.GetCount(), 61);

  const Points kept = PointsOf(spiral);
  g_pFrameWorkBuffer = nullptr;
  spiral.SetRect(0, 0, 100, 100, FALSE);
  EXPECT_EQ(PointsOf(spiral), kept);
}

TEST_F(SpiralTest, TheToolsRectangleAndTheConversion) {
  CSpiral spiral;
  spiral.SetRect(0, 0, 300, -100, TRUE);
  EXPECT_EQ(CPoint(spiral.m_ptSecond), CPoint(300, -300));

  spiral.SetEditMode(1);
  spiral.m_byLinkLine = 1;
  spiral.SetFinalRect(0, 0, 800, 700, FALSE);
  EXPECT_EQ(spiral.m_nEditMode, 0);
  EXPECT_EQ(spiral.m_head.m_rcBound.right, 800);
  EXPECT_EQ(CPoint(spiral.m_head.m_ptCenter), CRect(spiral.m_head.m_rcBound).CenterPoint());

  spiral.SetSelected(1);
  spiral.m_points.GetHead().byFlags = 5;
  std::unique_ptr<CTBezier> bezier(spiral.ConvertToBezier());
  ASSERT_NE(bezier, nullptr);
  EXPECT_STREQ(bezier->GetRuntimeClass()->m_lpszClassName, "CTBezier");
  EXPECT_EQ(bezier->m_head.m_nKind, OBJKIND_BEZIER);
  EXPECT_EQ(PointsOf(*bezier), PointsOf(spiral));
  EXPECT_EQ(TypesOf(*bezier), TypesOf(spiral));
  EXPECT_EQ(bezier->m_points.GetHead().byFlags, 5);
  EXPECT_EQ(bezier->m_byLinkLine, 1);
  EXPECT_EQ(bezier->m_nSelected, 1);
  EXPECT_EQ(bezier->m_nEditMode, 1);
  EXPECT_EQ(std::memcmp(&bezier->m_head.m_rcBound, &spiral.m_head.m_rcBound, sizeof(RECT)), 0);
}

TEST_F(SpiralTest, ArchiveAndCopies) {
  CSpiral spiral;
  spiral.m_nTurns = 3;
  spiral.m_nSpiralType = SPIRAL_EXPANDING;
  spiral.m_nGrowth = 40;
  SetScaleMatrix(spiral.m_matrix, 2, 3);
  spiral.SetRect(10, 20, 610, 520, FALSE);
  const Bytes bytes = Stored([&](CArchive& ar) { spiral.Serialize(ar); });
  const Bytes curvePart = Stored([&](CArchive& ar) { spiral.SerializeCurvePart(ar); });
  ASSERT_EQ(bytes.size(), curvePart.size() + 4 * 4 + 16 + 72);
  const std::size_t at = curvePart.size();
  EXPECT_EQ(At<int32_t>(bytes, at), 0);
  EXPECT_EQ(At<int32_t>(bytes, at + 12), 40);
  EXPECT_EQ(At<int32_t>(bytes, at + 24), 610);

  CSpiral back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(PointsOf(back), PointsOf(spiral));
  EXPECT_EQ(back.m_nTurns, 3);
  EXPECT_EQ(back.m_nSpiralType, SPIRAL_EXPANDING);
  EXPECT_EQ(back.m_nGrowth, 40);
  EXPECT_EQ(CPoint(back.m_ptFirst), CPoint(10, 20));
  EXPECT_EQ(CPoint(back.m_ptSecond), CPoint(610, 520));
  EXPECT_EQ(back.m_matrix.m[0][0], 2.0);
  EXPECT_EQ(back.m_matrix.m[1][1], 3.0);

  Bytes newer = bytes;
  Put<int32_t>(newer, at, 1);
  CSpiral refused;
  ExpectUnknownVersion(newer, [&](CArchive& ar) { refused.Serialize(ar); }, u"CSpiral", 1);
  EXPECT_EQ(refused.m_nTurns, 4);

  CSpiral copy;
  copy.CopyFrom(&spiral);
  EXPECT_EQ(PointsOf(copy), PointsOf(spiral));
  EXPECT_EQ(CPoint(copy.m_ptSecond), CPoint(610, 520));
  EXPECT_EQ(copy.m_matrix.m[1][1], 3.0);

  CSpiral params;
  EXPECT_NE(params.CopyAttributesFrom(spiral, TRUE), 0);
  EXPECT_EQ(params.m_nTurns, 3);
  EXPECT_EQ(params.m_nGrowth, 40);
  EXPECT_TRUE(params.m_points.IsEmpty());
  EXPECT_EQ(CPoint(params.m_ptSecond), CPoint(0, 0));
}

}  // namespace
}  // namespace plintor::test
