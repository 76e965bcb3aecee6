#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gfx/raster_dc.h"
#include "platform/gfx/recording_dc.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/object_classes.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/objects/curves/tests/draw_fixture.h"

namespace plintor::test {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

class PairTest : public DrawTest {
 protected:
  // A pair whose edges hold the given nodes, flattening in the test buffer.
  void MakePair(CAlterCurve& pair, std::initializer_list<Node> first, std::initializer_list<Node> second) {
    Make(pair.m_FirstEdge, first);
    Make(pair.m_SecondEdge, second);
    pair.RecalcBounds(1);
  }

  static tagHIT_TARGET NodePick(CAlterCurve& pair, int edge, int index) {
    tagHIT_TARGET pick{};
    InitShapeHitTarget(pick, &pair);
    pick.m_nPartKind = HIT_PART_NODE;
    pick.m_nIndex = index;
    PickEdgeIndex(pick) = edge;
    return pick;
  }
};

std::vector<BYTE> Selected(const CCurve& edge) {
  std::vector<BYTE> out;
  for (const CCurvePoint& p : edge.m_points) out.push_back(p.bySelected);
  return out;
}

// ---- input ----

TEST_F(PairTest, FinishInputTrimsOrEmptiesTheEdges) {
  CAlterCurve pair;
  pair.InitCurrentEdge(1);
  MakePair(pair, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}, {{0, 100}, {100, 100}, {200, 100}});
  pair.FinishInput(nullptr, &m_buffer);
  EXPECT_EQ(PointsOf(pair.m_FirstEdge), (std::vector<CPoint>{{0, 0}, {100, 0}, {200, 0}}));
  EXPECT_EQ(pair.m_SecondEdge.m_points.GetCount(), 3);
  EXPECT_EQ(pair.m_nCurEdge, 1);
  EXPECT_EQ(CRect(pair.m_head.m_rcBound), CRect(0, 0, 200, 100));

  CAlterCurve lone;
  MakePair(lone, {{0, 0}, {100, 0}, {200, 0}}, {});
  lone.FinishInput(nullptr, &m_buffer);
  EXPECT_TRUE(lone.m_FirstEdge.m_points.IsEmpty());
  EXPECT_TRUE(lone.m_SecondEdge.m_points.IsEmpty());
  EXPECT_TRUE(IsRectEmpty(&lone.m_head.m_rcBound));
  EXPECT_TRUE(IsRectEmpty(&lone.m_FirstEdge.m_head.m_rcBound));
  EXPECT_EQ(lone.m_nCurEdge, -1);
}

TEST_F(PairTest, LastPairLineJoinsTheFacingPoints) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 50}, {10, 50}, {20, 50}, {30, 50}, {40, 50}, {50, 50}});
  plat::RecordingDC dc;
  pair.DrawLastPairLine(&Into(dc));
  ASSERT_EQ(dc.Count("LineTo"), 1);
  EXPECT_EQ(dc.Last("LineTo")->rop2, R2_NOT);
  EXPECT_EQ(CPoint(dc.Last("LineTo")->device.back()), CPoint(50, 50));
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(50, 50));
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
}

TEST_F(PairTest, PairLinesJoinOnlyNodesAndDrawTwiceRestores) {
  CAlterCurve pair;
  MakePair(pair, {{5, 5}, {30, 5, NODE_CUBIC}, {60, 5, NODE_CUBIC}, {90, 5}}, {{5, 60}, {30, 60}, {60, 60}, {90, 60}});
  plat::RecordingDC rec;
  pair.DrawPairLines(&Into(rec));
  EXPECT_EQ(rec.Count("LineTo"), 2);

  plat::RasterDC dc(100, 100, RGB(200, 220, 240));
  const std::vector<std::uint32_t> before(dc.Pixels().Data(), dc.Pixels().Data() + 100 * 100);
  pair.DrawPairLines(&Into(dc));
  EXPECT_NE(std::vector<std::uint32_t>(dc.Pixels().Data(), dc.Pixels().Data() + 100 * 100), before);
  pair.DrawPairLines(&Into(dc));
  EXPECT_EQ(std::vector<std::uint32_t>(dc.Pixels().Data(), dc.Pixels().Data() + 100 * 100), before);
}

TEST_F(PairTest, StepBackEndsWhenNothingIsLeft) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}}, {{0, 100}});
  int pending = 0;
  EXPECT_EQ(pair.StepBack(nullptr, &pending, NODE_STRAIGHT), 0);
  pair.InitCurrentEdge(1);
  EXPECT_EQ(pair.StepBack(nullptr, &pending, NODE_STRAIGHT), 1);
}

// ---- editing ----

TEST_F(PairTest, SelectingWithModeZeroDeselectsTheOtherEdge) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {100, 0}, {200, 0}}, {{0, 100}, {100, 100}, {200, 100}});
  pair.SetEditMode(1);
  pair.m_SecondEdge.m_points.GetHead().bySelected = 1;
  tagHIT_TARGET pick = NodePick(pair, 0, 1);
  EXPECT_EQ(pair.SetPointSelected(nullptr, &pick, SELECT_SET), 1);
  EXPECT_EQ(Selected(pair.m_FirstEdge), (std::vector<BYTE>{0, 1, 0}));
  EXPECT_EQ(Selected(pair.m_SecondEdge), (std::vector<BYTE>{0, 0, 0}));
  // Selecting it again changes nothing.
  EXPECT_EQ(pair.SetPointSelected(nullptr, &pick, SELECT_SET), 0);
  tagHIT_TARGET none = NodePick(pair, -1, 1);
  EXPECT_EQ(pair.SetPointSelected(nullptr, &none, SELECT_SET), 0);
}

TEST_F(PairTest, InsertingOnOneEdgeInsertsAtTheFacingFraction) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {400, 0}}, {{0, 100}, {800, 100}});
  tagHIT_TARGET pick{};
  InitShapeHitTarget(pick, &pair);
  pick.m_nPartKind = HIT_PART_LINE;
  pick.m_hit.m_nIndex1 = 0;
  pick.m_hit.m_nIndex2 = 1;
  pick.m_hit.m_byKind = NODE_STRAIGHT;
  pick.m_hit.m_dT = 0.25;
  pick.m_hit.m_ptHit = POINT{100, 0};
  PickEdgeIndex(pick) = 0;
  EXPECT_EQ(CPoint(pair.PartnerPoint(pick)), CPoint(200, 100));
  EXPECT_EQ(pair.EditPickedPoint(nullptr, &pick), 1);
  EXPECT_EQ(PointsOf(pair.m_FirstEdge), (std::vector<CPoint>{{0, 0}, {100, 0}, {400, 0}}));
  EXPECT_EQ(PointsOf(pair.m_SecondEdge), (std::vector<CPoint>{{0, 100}, {200, 100}, {800, 100}}));
}

TEST_F(PairTest, SplitAtANodeGivesANewPairOfTheSecondParts) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {100, 0}, {200, 0}}, {{0, 100}, {100, 100}, {200, 100}});
  pair.SetColor(RGB(10, 20, 30), 7);
  pair.SetSelected(1);
  pair.SetEditMode(1);
  tagHIT_TARGET pick = NodePick(pair, 0, 1);
  tagCURVE_EDIT_CMD split{CURVE_EDIT_BREAK, 0, 0, 0};
  std::unique_ptr<CObject> result(pair.EditPoints(&pick, split));
  auto* made = DYNAMIC_DOWNCAST(CAlterCurve, result.get());
  ASSERT_TRUE(made);
  ASSERT_NE(made, &pair);
  EXPECT_EQ(PointsOf(made->m_FirstEdge), (std::vector<CPoint>{{100, 0}, {200, 0}}));
  EXPECT_EQ(PointsOf(made->m_SecondEdge), (std::vector<CPoint>{{100, 100}, {200, 100}}));
  EXPECT_EQ(PointsOf(pair.m_FirstEdge), (std::vector<CPoint>{{0, 0}, {100, 0}}));
  EXPECT_EQ(PointsOf(pair.m_SecondEdge), (std::vector<CPoint>{{0, 100}, {100, 100}}));
  EXPECT_EQ(made->m_attr.m_crLine, RGB(10, 20, 30));
  EXPECT_EQ(made->m_attr.m_nColorIndex, 7);
  EXPECT_EQ(made->m_bSelected, 1);
  EXPECT_EQ(made->m_bEditMode, 1);
}

TEST_F(PairTest, MismatchedEdgesRefuseEditing) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {50, 50, NODE_ARC}, {100, 0}},
           {{0, 100}, {50, 150, NODE_CUBIC}, {100, 100}});
  EXPECT_EQ(pair.IsEdgesMatched(), 0);
  pair.SetEditMode(1);
  pair.m_FirstEdge.m_points.GetHead().bySelected = 1;
  tagHIT_TARGET pick = NodePick(pair, 0, 0);
  tagCURVE_EDIT_CMD smooth{CURVE_EDIT_TO_LINE, 0, 0, 0};
  EXPECT_EQ(pair.EditPoints(&pick, smooth), nullptr);
  EXPECT_EQ(pair.DeleteSelectedPoints(nullptr), 0);
  EXPECT_EQ(pair.m_FirstEdge.m_points.GetCount(), 3);
}

TEST_F(PairTest, DeletingTakesThePartnersAlong) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {100, 0}, {200, 0}, {300, 0}}, {{0, 100}, {100, 100}, {200, 100}, {300, 100}});
  pair.SetEditMode(1);
  pair.m_FirstEdge.m_points.GetAt(pair.m_FirstEdge.m_points.FindIndex(1)).bySelected = 1;
  pair.m_SecondEdge.m_points.GetAt(pair.m_SecondEdge.m_points.FindIndex(2)).bySelected = 1;
  EXPECT_EQ(pair.DeleteSelectedPoints(nullptr), 0);
  EXPECT_EQ(PointsOf(pair.m_FirstEdge), (std::vector<CPoint>{{0, 0}, {300, 0}}));
  EXPECT_EQ(PointsOf(pair.m_SecondEdge), (std::vector<CPoint>{{0, 100}, {300, 100}}));
}

// ---- outline, picks, archive ----

TEST_F(PairTest, FlatPointsRunAroundTheBand) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {100, 0}, {200, 0}}, {{0, 100}, {100, 100}, {200, 100}});
  CWorkMemPool pool(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
  int count = 0, closed = 0;
  const CCurvePoint* flat = pair.GetFlatPoints(pool, count, closed);
  ASSERT_TRUE(flat);
  ASSERT_EQ(count, 6);
  EXPECT_EQ(closed, 1);
  const std::vector<CPoint> want{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}};
  for (int i = 0; i < count; ++i) EXPECT_EQ(CPoint(flat[i].x, flat[i].y), want[i]) << i;

  CWorkMemPool again(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
  int c1 = 0, c2 = 0, k1 = 0, k2 = 0;
  const CCurvePoint* edges = pair.GetEdgePoints(again, c1, c2, k1, k2);
  ASSERT_TRUE(edges);
  EXPECT_EQ(c1, 3);
  EXPECT_EQ(c2, 3);
  EXPECT_EQ(CPoint(edges[3].x, edges[3].y), CPoint(0, 100));

  CAlterCurve small;
  MakePair(small, {{0, 0}, {100, 0}}, {{0, 100}});
  CWorkMemPool third(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
  EXPECT_EQ(small.GetFlatPoints(third, count, closed), nullptr);
}

TEST_F(PairTest, PicksFindTheBandAndTheNearerEdge) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {1000, 0}}, {{0, 1000}, {1000, 1000}});
  EXPECT_EQ(pair.HitTestOutline(500, 500), 1);
  EXPECT_EQ(pair.HitTestOutline(500, 1500), 0);

  tagHIT_TARGET pick{};
  InitShapeHitTarget(pick, &pair);
  pick.m_hit.m_nMode = 2;
  pick.m_hit.m_dHitW2 = 100;
  pick.m_hit.m_dHandW2 = 5;
  pick.m_hit.m_dDistance = -1;
  int kind = 0;
  EXPECT_EQ(pair.HitTestLine(500, 960, &kind, nullptr, &pick, -1), 0);
  EXPECT_EQ(PickEdgeIndex(pick), 1);
  EXPECT_EQ(pick.m_pTarget, &pair);
  EXPECT_NEAR(pick.m_hit.m_ptHit.y, 1000, 1);
}

TEST_F(PairTest, ArchiveKeepsHeadAttributesAndEdges) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {100, 0}, {200, 50, NODE_ARC}, {300, 0}}, {{0, 100}, {100, 100}, {200, 150}, {300, 100}});
  pair.SetColor(RGB(1, 2, 3), 4);
  pair.InitCurrentEdge(1);
  pair.SetSelected(1);
  const Bytes bytes = Stored([&](CArchive& ar) { pair.Serialize(ar); });
  EXPECT_EQ(At<int32_t>(bytes, 0), 0);

  CAlterCurve back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(PointsOf(back.m_FirstEdge), PointsOf(pair.m_FirstEdge));
  EXPECT_EQ(TypesOf(back.m_FirstEdge), TypesOf(pair.m_FirstEdge));
  EXPECT_EQ(PointsOf(back.m_SecondEdge), PointsOf(pair.m_SecondEdge));
  EXPECT_EQ(back.m_attr.m_crLine, RGB(1, 2, 3));
  EXPECT_EQ(back.m_head.m_nKind, OBJKIND_ALTER_CURVE);
  EXPECT_EQ(CRect(back.m_head.m_rcBound), CRect(pair.m_head.m_rcBound));
  EXPECT_EQ(back.m_nCurEdge, -1);
  EXPECT_EQ(back.m_bSelected, 0);

  Bytes newer = bytes;
  Put<int32_t>(newer, 0, 1);
  CAlterCurve refused;
  ExpectUnknownVersion(newer, [&](CArchive& ar) { refused.Serialize(ar); }, u"CAlterCurve", 1);
  EXPECT_TRUE(refused.m_FirstEdge.m_points.IsEmpty());
}

TEST_F(PairTest, ArcsAndPairsAnswerTheKindDispatchers) {
  RegisterObjectClasses();
  CArc3 arc;
  Make(arc, {{0, 0}, {100, 100, NODE_ARC}, {200, 0}});
  arc.m_WavePara.dRatio = 0.3;
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {100, 0}}, {{0, 100}, {100, 100}});
  EXPECT_EQ(GetObjectKind(&arc), OBJKIND_ARC);
  EXPECT_EQ(GetObjectKind(&pair), OBJKIND_ALTER_CURVE);

  for (CObject* object : {static_cast<CObject*>(&arc), static_cast<CObject*>(&pair)}) {
    // Stored with class information and read back as the same class.
    const Bytes bytes = Stored([&](CArchive& ar) { ar.WriteObject(object); });
    std::unique_ptr<CObject> loaded;
    Loaded(bytes, [&](CArchive& ar) { loaded.reset(ar.ReadObject(nullptr)); });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(GetObjectKind(loaded.get()), GetObjectKind(object));

    std::unique_ptr<CObject> clone(CloneObjectByKind(object));
    ASSERT_TRUE(clone);
    EXPECT_EQ(GetObjectKind(clone.get()), GetObjectKind(object));
  }
  std::unique_ptr<CObject> halves(DivideObjectByKind(&arc, 0.5));
  EXPECT_TRUE(halves);
  EXPECT_EQ(DivideObjectByKind(&pair, 0.5), nullptr);

  CWorkMemPool pool(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
  int count = 0, closed = 0;
  const tagCEED_POINT* band = GetObjectFlatPoints(&pair, pool, count, closed, 2.0);
  ASSERT_TRUE(band);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(CPoint(band[2].x, band[2].y), CPoint(200, 200));
  CWorkMemPool again(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
  int countA = 0, countB = 0, closedA = 0, closedB = 0;
  const tagCEED_POINT* sides = SplitObjectSides(&pair, again, countA, countB, closedA, closedB);
  ASSERT_TRUE(sides);
  EXPECT_EQ(countA + countB, 4);
  EXPECT_EQ(CPoint(sides[2].x, sides[2].y), CPoint(0, 100));

  std::unique_ptr<CObject> arcClone(CloneObjectByKind(&arc));
  EXPECT_EQ(static_cast<CArc3*>(arcClone.get())->m_WavePara.dRatio, 0.3);

  tagMATRIX3 shift{};
  shift.m[0][0] = shift.m[1][1] = shift.m[2][2] = 1;
  shift.m[2][0] = 10;
  RECT bounds{};
  ASSERT_EQ(TransformObjectByKind(&pair, shift, bounds, 0, 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(PointsOf(pair.m_SecondEdge)[1], CPoint(110, 100));
  EXPECT_EQ(bounds.left, 10);
}

}  // namespace
}  // namespace plintor::test
