#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/testkit/archive_bytes.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/objects/group.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;
using test::Fill;
using test::PointsOf;

CPolyLine Square(int side, int x = 0, int y = 0) {
  const POINT points[] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
  return CPolyLine(points, 5);
}

TEST(PolylineInside, FewPointsBoundsAndEdges) {
  const POINT two[] = {{0, 0}, {100, 100}};
  EXPECT_FALSE(CPolyLine(two, 2).PtInPolygon(50, 50));

  const POINT triangle[] = {{0, 0}, {100, 0}, {0, 100}};  // open: the region closes it
  const CPolyLine open(triangle, 3);
  EXPECT_EQ(open.m_byClosed, 0);
  EXPECT_TRUE(open.PtInPolygon(20, 20));
  EXPECT_FALSE(open.PtInPolygon(80, 80));

  const CPolyLine square = Square(100);
  EXPECT_TRUE(square.PtInPolygon(0, 50));
  EXPECT_FALSE(square.PtInPolygon(100, 50));  // right edge
  EXPECT_FALSE(square.PtInPolygon(50, 100));  // bottom edge
  EXPECT_FALSE(square.PtInPolygon(-1, 50));
}

TEST(PolylineInside, LargeOutlinesAreScaledBeforeTheRegionTest) {
  // A band two units high: row 1 is inside as it stands, but 20000 units long the band is scaled by 0.65 to one
  // unit and row 1 falls outside.
  const POINT shortBand[] = {{0, 0}, {2000, 0}, {2000, 2}, {0, 2}};
  EXPECT_TRUE(CPolyLine(shortBand, 4).PtInPolygon(100, 1));
  const POINT longBand[] = {{0, 0}, {20000, 0}, {20000, 2}, {0, 2}};
  EXPECT_FALSE(CPolyLine(longBand, 4).PtInPolygon(100, 1));
  EXPECT_TRUE(CPolyLine(longBand, 4).PtInPolygon(100, 0));
  EXPECT_TRUE(Square(20000).PtInPolygon(19999, 19999));
}

TEST(PolylineCrossing, CrossingCountsOnlyWhenAskedAndInsideIsJudgedByPoints) {
  const CPolyLine a = Square(100);
  const CPolyLine crossing = Square(100, 50, 50);
  EXPECT_TRUE(a.IntersectsCurve(&crossing, TRUE));
  EXPECT_FALSE(a.IntersectsCurve(&crossing, FALSE));

  const CPolyLine inner = Square(20, 40, 40);
  const CPolyLine outer = Square(1000, -500, -500);
  EXPECT_TRUE(inner.IntersectsCurve(&outer, FALSE));
  EXPECT_TRUE(inner.IntersectsCurve(&outer, TRUE));
  EXPECT_FALSE(outer.IntersectsCurve(&inner, FALSE));

  // Against a two-point line only a crossing counts.
  const POINT through[] = {{-10, 50}, {110, 50}};
  const POINT beside[] = {{200, 0}, {200, 100}};
  const POINT single[] = {{50, 50}};
  const CPolyLine throughLine(through, 2);
  const CPolyLine besideLine(beside, 2);
  EXPECT_TRUE(a.IntersectsCurve(&throughLine, TRUE));
  EXPECT_FALSE(a.IntersectsCurve(&besideLine, TRUE));
  EXPECT_FALSE(CPolyLine(single, 1).IntersectsCurve(&throughLine, TRUE));  // 1 + 2 points are too few
}

TEST(PolylineCrossing, PairOfCurvesAgainstASelectingOutline) {
  const CPolyLine lasso = Square(100);
  const POINT insideA[] = {{10, 10}, {20, 20}};
  const POINT insideB[] = {{30, 30}, {40, 40}};
  const POINT outsideB[] = {{300, 300}, {400, 400}};
  const POINT crossingB[] = {{50, 50}, {150, 50}};
  const CPolyLine a(insideA, 2);
  const CPolyLine b(insideB, 2);
  const CPolyLine away(outsideB, 2);
  const CPolyLine across(crossingB, 2);
  EXPECT_TRUE(lasso.IntersectsCurvePair(&a, &b, FALSE));
  EXPECT_FALSE(lasso.IntersectsCurvePair(&a, &away, TRUE));
  EXPECT_TRUE(lasso.IntersectsCurvePair(&a, &across, TRUE));
  EXPECT_FALSE(lasso.IntersectsCurvePair(&a, &across, FALSE));
}

class PolylineDivide : public test::WorkBufferTest {
 protected:
  // The polyline through the points, measuring itself in the test buffer.
  std::unique_ptr<CPolyLine> Line(std::vector<POINT> points) {
    auto polyline = std::make_unique<CPolyLine>(points.data(), static_cast<int>(points.size()));
    polyline->m_pWorkOwner = &m_buffer;
    return polyline;
  }

  static std::vector<std::vector<CPoint>> Pieces(CGroup* group) {
    std::vector<std::vector<CPoint>> pieces;
    for (CObject* member : group->m_members) pieces.push_back(PointsOf(*DYNAMIC_DOWNCAST(CPolyLine, member)));
    return pieces;
  }
};

TEST_F(PolylineDivide, AFractionSplitsOnceAndACountGivesEqualPieces) {
  auto line = Line({{0, 0}, {100, 0}});
  line->m_attr.m_crLine = 0x123456;
  line->m_attr.m_nColorIndex = 7;
  CGroup* half = line->Divide(0.5);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(Pieces(half), (std::vector<std::vector<CPoint>>{{{0, 0}, {50, 0}}, {{50, 0}, {100, 0}}}));
  for (CObject* member : half->m_members) {
    const auto* piece = DYNAMIC_DOWNCAST(CPolyLine, member);
    EXPECT_EQ(piece->m_attr.m_crLine, 0x123456u);
    EXPECT_EQ(piece->m_attr.m_nColorIndex, 7);
  }
  EXPECT_EQ(CRect(half->m_head.m_rcBound), CRect(0, 0, 100, 0));
  delete half;

  auto longer = Line({{0, 0}, {200, 0}, {300, 0}});
  CGroup* thirds = longer->Divide(3);
  ASSERT_NE(thirds, nullptr);
  EXPECT_EQ(Pieces(thirds), (std::vector<std::vector<CPoint>>{
                                {{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}, {{200, 0}, {300, 0}}}));
  delete thirds;
  EXPECT_EQ(longer->m_points.GetCount(), 3);  // the polyline itself stays
}

TEST_F(PolylineDivide, RefusedArgumentsGiveNull) {
  auto line = Line({{0, 0}, {100, 0}});
  for (double x : {1.5, 1.0, 0.0, -2.0, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_EQ(line->Divide(x), nullptr) << x;
  auto orphan = Line({{0, 0}, {100, 0}});
  orphan->m_pWorkOwner = nullptr;  // no length without a work buffer
  EXPECT_EQ(orphan->Divide(0.5), nullptr);
  auto dot = Line({{5, 5}, {5, 5}});
  EXPECT_EQ(dot->Divide(0.5), nullptr);
}

TEST_F(PolylineDivide, ASplitNextToAVertexSnapsToIt) {
  // 0.5 of 201 is 100.5: within 1.5 units and 5 % of the second segment's start, so the split is at (100, 0).
  auto line = Line({{0, 0}, {100, 0}, {201, 0}});
  CGroup* group = line->Divide(0.5);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Pieces(group), (std::vector<std::vector<CPoint>>{{{0, 0}, {100, 0}}, {{100, 0}, {201, 0}}}));
  delete group;

  // 0.5 of 199 is 99.5: next to the end of the first segment.
  auto other = Line({{0, 0}, {100, 0}, {199, 0}});
  group = other->Divide(0.5);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Pieces(group), (std::vector<std::vector<CPoint>>{{{0, 0}, {100, 0}}, {{100, 0}, {199, 0}}}));
  delete group;
}

TEST(PolylineInput, DeletingTheLastInputPointArmsFirst) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {10, 0}, {20, 0}});
  int armed = 0;
  EXPECT_FALSE(polyline.DeleteLastInputPoint(nullptr, &armed));
  EXPECT_EQ(armed, 1);
  EXPECT_EQ(polyline.m_points.GetCount(), 3);
  EXPECT_FALSE(polyline.DeleteLastInputPoint(nullptr, &armed));
  EXPECT_EQ(PointsOf(polyline), (std::vector<CPoint>{{0, 0}, {20, 0}}));
  EXPECT_TRUE(polyline.DeleteLastInputPoint(nullptr, &armed));
}

TEST(PolylineStorage, VertexTypeBlockAfterTheCurvePart) {
  CPolyLine polyline;
  Fill(polyline, {{1, 2}, {3, 4}});
  polyline.m_cVertexType = POLYLINE_VERTEX_TURN_STRIDE;
  Bytes bytes = Stored([&](CArchive& ar) { polyline.Serialize(ar); });
  EXPECT_EQ(At<int32_t>(bytes, bytes.size() - 5), 0);
  EXPECT_EQ(bytes.back(), 2);

  CPolyLine back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(back.m_cVertexType, POLYLINE_VERTEX_TURN_STRIDE);
  EXPECT_EQ(back.m_head.m_nKind, OBJKIND_POLYLINE);

  Put<int32_t>(bytes, bytes.size() - 5, 1);
  CPolyLine refused;
  ExpectUnknownVersion(bytes, [&](CArchive& ar) { refused.Serialize(ar); }, u"CPolyLine", 1);
  EXPECT_EQ(refused.m_cVertexType, POLYLINE_VERTEX_NORMAL);
}

TEST(PolylineCopy, TemplatesClonesAndSegmentEnds) {
  CPolyLine source;
  Fill(source, {{0, 0}, {5, 5}, {9, 0}});
  source.m_cVertexType = POLYLINE_VERTEX_STRIDE;
  source.m_byLinkLine = 1;
  const CPolyLine fromTemplate(&source);
  EXPECT_TRUE(fromTemplate.m_points.IsEmpty());
  EXPECT_EQ(fromTemplate.m_cVertexType, POLYLINE_VERTEX_STRIDE);
  EXPECT_EQ(fromTemplate.m_byLinkLine, 1);

  CPolyLine* clone = source.Clone();
  EXPECT_EQ(PointsOf(*clone), PointsOf(source));
  EXPECT_EQ(clone->m_cVertexType, POLYLINE_VERTEX_STRIDE);
  delete clone;

  POSITION start = nullptr;
  POSITION end = nullptr;
  const POSITION middle = source.m_points.FindIndex(1);
  ASSERT_TRUE(source.FindSegmentEnds(middle, start, end));
  EXPECT_EQ(start, source.m_points.GetHeadPosition());
  EXPECT_EQ(end, source.m_points.GetTailPosition());
  ASSERT_TRUE(source.FindSegmentEnds(source.m_points.GetHeadPosition(), start, end));
  EXPECT_EQ(start, source.m_points.GetHeadPosition());
  EXPECT_EQ(end, middle);
}

}  // namespace
}  // namespace plintor
