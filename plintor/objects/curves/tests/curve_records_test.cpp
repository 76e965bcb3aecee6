#include <gtest/gtest.h>

#include <vector>

#include "plintor/base/workpool.h"
#include "plintor/base/matrix.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {
namespace {

using test::Fill;

// What the curves hand to the stream writer.
std::vector<STITCHPOSITION> g_written;

void Record(CObject*, const STITCHPOSITION* records, int count) { g_written.assign(records, records + count); }

class CurveRecords : public test::WorkBufferTest {
 protected:
  CurveRecords() {
    g_written.clear();
    g_pfnWritePointRecordsHook = &Record;
  }
  ~CurveRecords() override { g_pfnWritePointRecordsHook = nullptr; }

  // Through the class's own writer, as the kind dispatch calls it.
  template <class Curve>
  std::vector<STITCHPOSITION> Write(Curve& curve) {
    tagENGINE_EXIT exit;
    CWorkMemPool pool(m_memory.data(), 4096, &exit);
    BYTE* const low = pool.GetLowPtr();
    int blocks = 0;
    int records = 0;
    curve.WriteStitchPoints(&pool, nullptr, &blocks, &records, nullptr, 0);
    EXPECT_EQ(pool.GetLowPtr(), low);  // the nodes' copy is given back
    return g_written;
  }
};

TEST_F(CurveRecords, NodesBecomeOutlineRecordsInTheClampedColourThenTheLinkLine) {
  CCurve curve;
  Fill(curve, {{0, 0}, {10, 5, NODE_ARC}, {20, 0}});
  struct Case {
    int index;
    BYTE needle;
  };
  for (const Case c : {Case{230, 199}, Case{-3, 0}, Case{17, 17}}) {
    curve.m_attr.m_nColorIndex = c.index;
    const std::vector<STITCHPOSITION> records = Write(curve);
    ASSERT_EQ(records.size(), 4u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(records[i].byNeedle, c.needle) << c.index;
      EXPECT_EQ(records[i].byCode, 255);
      EXPECT_EQ(records[i].byFlags, SP_BLOCK_INNER);
    }
    EXPECT_EQ(records[1].byKind, 252);  // 254 minus the arc type
    EXPECT_EQ(records[1].x, 10);
  }
  // Link-line byte 0: the stride function at the last point.
  const STITCHPOSITION& link = g_written.back();
  EXPECT_EQ(link.byKind, 255);
  EXPECT_EQ(link.byCode, 120);
  EXPECT_EQ(link.x, 20);
  EXPECT_EQ(link.byNeedle, 0);

  curve.m_byLinkLine = 1;
  EXPECT_EQ(Write(curve).back().byCode, 121);
  curve.m_byLinkLine = 2;
  EXPECT_EQ(Write(curve).size(), 3u);

  CCurve empty;
  g_written.clear();
  EXPECT_TRUE(Write(empty).empty());
}

TEST_F(CurveRecords, PolylineVerticesCanBecomeStrideFunctions) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {10, 0}});
  polyline.m_byLinkLine = 2;
  polyline.m_cVertexType = POLYLINE_VERTEX_TURN_STRIDE;
  const std::vector<STITCHPOSITION> records = Write(polyline);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].byKind, 255);
  EXPECT_EQ(records[0].byCode, 121);
  EXPECT_EQ(records[1].x, 10);

  polyline.m_cVertexType = POLYLINE_VERTEX_NORMAL;
  EXPECT_EQ(Write(polyline)[0].byKind, 254);
}

TEST_F(CurveRecords, FlatPointsAreTheNodesAsTheyAre) {
  CCurve curve;
  Fill(curve, {{0, 0}, {10, 5, NODE_CUBIC}, {20, 5, NODE_CUBIC}, {30, 0}});
  curve.m_points.GetHead().byFlags = 1;
  curve.m_points.GetTail().bySelected = 1;
  curve.m_byClosed = 1;
  tagENGINE_EXIT exit;
  CWorkMemPool pool(m_memory.data(), 4096, &exit);
  int count = 0;
  int closed = 0;
  const CCurvePoint* nodes = curve.GetFlatPoints(pool, count, closed);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(nodes[1].byType, NODE_CUBIC);
  EXPECT_EQ(nodes[0].byFlags, 1);
  EXPECT_EQ(nodes[3].bySelected, 1);
  EXPECT_EQ(pool.GetLowPtr(), m_memory.data() + 48);

  POINT first;
  POINT last;
  ASSERT_EQ(curve.GetEndPoints(&first, &last), 1);
  EXPECT_EQ(CPoint(last), CPoint(30, 0));
  EXPECT_EQ(CCurve().GetEndPoints(&first, &last), 0);
}

TEST_F(CurveRecords, LineMeetingsStopAtTheMaximum) {
  CCurve square;
  Make(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
  POINT out[5];
  EXPECT_EQ(square.IntersectLine(POINT{-50, 50}, POINT{150, 50}, out, 1), 1);
  EXPECT_EQ(CPoint(out[0]), CPoint(100, 50));
  EXPECT_EQ(square.IntersectLine(POINT{-50, 50}, POINT{150, 50}, out, 5), 2);
  EXPECT_EQ(CPoint(out[1]), CPoint(0, 50));
  EXPECT_EQ(square.IntersectLine(POINT{-50, 50}, POINT{150, 50}, out, 0), 0);
  EXPECT_EQ(square.IntersectLine(POINT{-50, 500}, POINT{150, 500}, out, 5), 0);
}

TEST_F(CurveRecords, ClosestAndNearestPoints) {
  CCurve a;
  Make(a, {{0, 0}, {100, 0}});
  CCurve b;
  Make(b, {{50, 30}, {150, 60}});
  POINT onA;
  POINT onB;
  ASSERT_EQ(a.FindClosestPoints(&b, &onA, &onB), 1);
  EXPECT_EQ(CPoint(onA), CPoint(50, 0));
  EXPECT_EQ(CPoint(onB), CPoint(50, 30));

  CCurve crossing;
  Make(crossing, {{40, -10}, {40, 10}});
  ASSERT_EQ(a.FindClosestPoints(&crossing, &onA, &onB), 1);
  EXPECT_EQ(CPoint(onA), CPoint(40, 0));
  EXPECT_EQ(CPoint(onB), CPoint(40, 0));

  double x = 0;
  double y = 0;
  ASSERT_EQ(a.NearestPointOnLine(40, 20, 1.0, &x, &y), 1);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 0);
}

TEST(CurveCommands, StatisticsCountObjectOutlineAndPoints) {
  tagDESIGN_STATS stats;
  CCurve curve;
  Fill(curve, {{0, 0}, {1, 1}, {2, 2}});
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {1, 1}});
  curve.AddStatistics(&stats);
  polyline.AddStatistics(&stats);
  EXPECT_EQ(stats.nShapes, 2);
  EXPECT_EQ(stats.nCurves, 2);
  EXPECT_EQ(stats.nShapeKind[STATS_CURVE], 1);
  EXPECT_EQ(stats.nShapeKind[STATS_POLYLINE], 1);
  EXPECT_EQ(stats.nShapePoints, 5);
  EXPECT_EQ(stats.nMaxShapePoints, 3);
}

TEST(CurveCommands, CodesReportGrowTransformAndCopy) {
  CCurve curve;
  Fill(curve, {{0, 0}, {10, 10}});
  curve.m_head.m_rcBound = RECT{0, 0, 10, 10};
  tagMODIFY_REQ record;
  InitModifyRequest(&record);

  int kind = 11;
  record.m_nOperation = 404;
  record.m_pParam = &kind;
  EXPECT_EQ(curve.DoCommand(&record, 0), nullptr);
  kind = 4;
  EXPECT_EQ(curve.DoCommand(&record, 0), &curve);
  EXPECT_EQ(record.m_pObject, &curve);

  record.m_nOperation = 402;
  record.m_rect = RECT{20, 20, 30, 30};
  curve.DoCommand(&record, 0);
  EXPECT_EQ(CRect(record.m_rect), CRect(0, 0, 30, 30));

  tagMATRIX3 m;
  SetTranslateMatrix(m, 5, 0);
  record.m_nOperation = 0;
  record.m_pParam = &m;
  EXPECT_EQ(curve.DoCommand(&record, 1), &curve);  // a query changes nothing
  EXPECT_EQ(curve.m_points.GetHead().x, 0);
  curve.DoCommand(&record, 0);
  EXPECT_EQ(curve.m_points.GetHead().x, 5);

  CPolyLine source;
  source.m_byLinkLine = 1;
  source.m_cVertexType = POLYLINE_VERTEX_STRIDE;
  record.m_nOperation = 200;
  record.m_pParam = static_cast<CObject*>(&source);
  EXPECT_EQ(curve.DoCommand(&record, 1), &curve);
  EXPECT_EQ(curve.m_byLinkLine, 0);
  curve.DoCommand(&record, 0);
  EXPECT_EQ(curve.m_byLinkLine, 1);
  CPolyLine target;
  target.DoCommand(&record, 0);
  EXPECT_EQ(target.m_cVertexType, POLYLINE_VERTEX_STRIDE);

  record.m_nOperation = 300;
  curve.DoCommand(&record, 0);
  EXPECT_TRUE(curve.m_points.IsEmpty());
  EXPECT_EQ(curve.m_head.m_nKind, OBJKIND_POLYLINE);

  record.m_pParam = nullptr;
  EXPECT_EQ(curve.DoCommand(&record, 0), nullptr);
  record.m_nOperation = 1;
  EXPECT_EQ(curve.DoCommand(&record, 0), nullptr);
}

TEST(StitchPosition, PathEndsAndCurveNodes) {
  STITCHPOSITION record;
  record.x = 99;
  EXPECT_EQ(SpMakePathEnd(2, 1, 2, &record, nullptr), 0);
  EXPECT_EQ(record.x, 99);
  ASSERT_EQ(SpMakePathEnd(1, 5, 6, &record, nullptr), 1);
  EXPECT_EQ(record.byCode, 121);
  EXPECT_EQ(record.byFlags, SP_BLOCK_INNER);

  EXPECT_EQ(SpFromCurvePoint(CCurvePoint(1, 2, 5, 0), 3, &record), 0);
  ASSERT_EQ(SpFromCurvePoint(CCurvePoint(1, 2, NODE_CUBIC, 0), 3, &record), 1);
  EXPECT_EQ(record.byKind, 250);
  EXPECT_EQ(record.byNeedle, 3);

  EXPECT_EQ(SpSetBlockMark(&record, 0x30), 0);
  EXPECT_EQ(record.byFlags & 0x70, 0);
}

}  // namespace
}  // namespace plintor
