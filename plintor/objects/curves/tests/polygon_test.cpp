#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testkit/archive_bytes.h"
#include "plintor/base/matrix.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/point_edit_dispatch.h"

namespace plintor::test {
namespace {

using plat::test::Loaded;
using plat::test::Stored;
using Points = std::vector<CPoint>;

// The polygon generates in the frame's buffer, which the fixture installs.
class PolygonTest : public WorkBufferTest {
 protected:
  PolygonTest() { g_pFrameWorkBuffer = &m_buffer; }
  ~PolygonTest() override { g_pFrameWorkBuffer = nullptr; }

  static tagHIT_TARGET NodePick(CObject* target, int index) {
    tagHIT_TARGET pick{};
    pick.m_pTarget = target;
    pick.m_nPartKind = HIT_PART_NODE;
    pick.m_nIndex = index;
    return pick;
  }
  static std::vector<int> Order(int k, int count, int* used) {
    std::vector<int> order(count);
    std::vector<BYTE> visited(count);
    *used = CPolygon::FindStarOrder(k, count, order.data(), visited.data());
    return order;
  }
};

const Points kPentagon = {{100, 0},   {148, 35}, {195, 69}, {177, 125}, {159, 181}, {100, 181},
                          {41, 181},  {23, 125}, {5, 69},   {53, 35},   {100, 0}};

// ---- placing ----

TEST_F(PolygonTest, DragPlacesTheDefaultPentagonWithInnerPoints) {
  CPolygon polygon;
  polygon.SetFromDrag(0, 0, 200, 200, FALSE);
  polygon.FinishDrag(0, 0, 200, 200, FALSE);
  EXPECT_EQ(PointsOf(polygon), kPentagon);
  EXPECT_EQ(TypesOf(polygon), std::vector<BYTE>(11, NODE_STRAIGHT));
  EXPECT_EQ(polygon.m_byClosed, 1);
  EXPECT_EQ(polygon.m_nRadius, 100);
  EXPECT_EQ(polygon.m_head.m_rcBound.left, 5);
  EXPECT_EQ(polygon.m_head.m_rcBound.bottom, 181);
  EXPECT_EQ(CPoint(polygon.m_head.m_ptCenter), (CPoint{100, 90}));

  polygon.SetSides(2);
  EXPECT_EQ(polygon.m_nSides, 3);
  EXPECT_EQ(polygon.m_points.GetCount(), 7);
}

TEST_F(PolygonTest, ATallDragSquashesTheCircleAboutTheSideItTouches) {
  CPolygon forward, backward;
  forward.SetFromDrag(0, 0, 100, 200, FALSE);
  backward.SetFromDrag(100, 0, 0, 200, FALSE);
  for (const CPolygon* p : {&forward, &backward}) {
    EXPECT_EQ(p->m_nRadius, 100);
    EXPECT_EQ(CPoint(p->m_ptCentre), (CPoint{100, 100}));
    EXPECT_DOUBLE_EQ(p->m_matrix.m[0][0], 0.5);
    EXPECT_DOUBLE_EQ(p->m_matrix.m[1][1], 1.0);
    EXPECT_DOUBLE_EQ(p->m_matrix.m[2][0], 0.0);
    EXPECT_EQ(CPoint(p->m_ptPlacedCentre), (CPoint{50, 100}));
    for (const CPoint& q : PointsOf(*p)) {
      EXPECT_GE(q.x, 0);
      EXPECT_LE(q.x, 100);
    }
  }
  EXPECT_EQ(PointsOf(forward), PointsOf(backward));
}

TEST_F(PolygonTest, CircleInRectCases) {
  struct Case {
    int x1, y1, x2, y2;
    CPoint centre;
    int radius;
    double ratio;
  };
  const Case cases[] = {
      {0, 0, 100, 200, {100, 100}, 100, 0.5},   // tall, left to right
      {0, 0, 200, 100, {100, 100}, 100, 0.5},   // wide, downwards
      {0, 100, 200, 0, {100, 0}, 100, 0.5},     // wide, upwards
      {100, 0, 0, 200, {100, 100}, 100, 0.5},   // tall, right to left
      {200, 0, 0, 100, {100, 0}, 100, 0.5},     // wide, right to left, downwards
      {0, 0, 0, 0, {0, 0}, 0, 1.0},
  };
  for (const Case& c : cases) {
    POINT centre{};
    int radius = -1;
    EXPECT_DOUBLE_EQ(CPolygon::CircleInRect(c.x1, c.y1, c.x2, c.y2, centre, radius), c.ratio);
    EXPECT_EQ(CPoint(centre), c.centre) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(radius, c.radius);
  }
}

TEST_F(PolygonTest, NothingIsGeneratedWithoutTheFrameBuffer) {
  g_pFrameWorkBuffer = nullptr;
  CPolygon polygon;
  polygon.SetFromDrag(0, 0, 200, 200, FALSE);
  EXPECT_TRUE(polygon.m_points.IsEmpty());
}

// ---- stars ----

TEST_F(PolygonTest, StarOrdersLowerTheStepUntilEveryVertexIsReached) {
  int used = 0;
  EXPECT_EQ(Order(2, 7, &used), (std::vector<int>{0, 3, 6, 2, 5, 1, 4}));
  EXPECT_EQ(used, 2);
  EXPECT_EQ(Order(3, 8, &used), (std::vector<int>{0, 3, 6, 1, 4, 7, 2, 5}));
  EXPECT_EQ(used, 2);
  EXPECT_EQ(Order(1, 5, &used), (std::vector<int>{0, 2, 4, 1, 3}));
  EXPECT_EQ(used, 1);
  Order(1, 6, &used);
  EXPECT_EQ(used, -1);
  // A step of the count or more stays inside the table.
  EXPECT_EQ(Order(100, 7, &used), (std::vector<int>{0, 3, 6, 2, 5, 1, 4}));
  EXPECT_EQ(used, 100);

  EXPECT_EQ(CPolygon::MaxStarStep(8), 4);
  EXPECT_EQ(CPolygon::MaxStarStep(10), 2);
  EXPECT_EQ(CPolygon::MaxStarStep(4), -1);
  EXPECT_EQ(CPolygon::MaxStarStep(5), 2);
  EXPECT_EQ(CPolygon::MaxStarStep(1'000'000'000), CPolygon::MaxStarStep(POLYGON_MAX_SIDES));
}

TEST_F(PolygonTest, StarModeAndSharpness) {
  CPolygon square;
  square.m_nSides = 4;
  square.SetFromDrag(0, 0, 200, 200, FALSE);
  const Points plain = PointsOf(square);
  square.ToggleStarMode();
  EXPECT_EQ(square.m_nStarMode, POLYGON_MODE_STAR);
  EXPECT_EQ(square.m_nSharpness, -1);  // 1 given by the toggle, no star of 4 vertices
  EXPECT_EQ(PointsOf(square), plain);

  CPolygon star;
  star.m_nSides = 7;
  star.SetFromDrag(0, 0, 200, 200, FALSE);
  star.ToggleStarMode();
  EXPECT_EQ(star.m_nSharpness, 1);
  star.SetSharpness(2);
  EXPECT_EQ(star.m_nSharpness, 2);
  // Outer vertex 1 of the list is base vertex 3.
  CPolygon heptagon;
  heptagon.m_nSides = 7;
  heptagon.SetFromDrag(0, 0, 200, 200, FALSE);
  EXPECT_EQ(PointsOf(star)[2], PointsOf(heptagon)[6]);

  CPolygon polygon;
  polygon.SetFromDrag(0, 0, 200, 200, FALSE);
  polygon.SetSharpness(3);
  EXPECT_EQ(polygon.m_nSharpness, 0);
  EXPECT_EQ(PointsOf(polygon), kPentagon);
}

TEST_F(PolygonTest, PolygonSharpnessBecomesTheInnerRatioWhenDrawn) {
  CPolygon polygon;
  polygon.m_nSharpness = 40;
  polygon.FinishDrag(0, 0, 200, 200, FALSE);
  EXPECT_DOUBLE_EQ(polygon.m_dInnerRatio, 0.6);
  EXPECT_EQ(polygon.m_nSharpness, 0);
  // Inner vertex 0 lies 0.6 of the way out to the first edge's midpoint.
  EXPECT_EQ(PointsOf(polygon)[1], (CPoint{129, 61}));
}

// ---- editing ----

TEST_F(PolygonTest, DraggingAVertexChangesOnlyItsRing) {
  CPolygon polygon;
  polygon.FinishDrag(0, 0, 200, 200, FALSE);
  polygon.SetEditMode(1);
  const Points before = PointsOf(polygon);

  tagHIT_TARGET inner = NodePick(&polygon, 1);
  ASSERT_EQ(polygon.SetPointSelected(nullptr, &inner, SELECT_SET), 1);
  // (148, 35) pushed out along its direction from the centre.
  ASSERT_EQ(MoveSelectedPointsByKind(nullptr, &polygon, &inner, 148, 35, 172, 2), 1);
  // |(172, 2) - (100, 100)| / |(148, 35) - (100, 100)|
  EXPECT_NEAR(polygon.m_dInnerRatio, 121.6 / 80.8, 0.01);
  EXPECT_EQ(polygon.m_dOuterRatio, 1.0);
  EXPECT_EQ(polygon.m_dOuterAngle, 0.0);
  Points after = PointsOf(polygon);
  for (int i = 0; i < 11; i += 2) EXPECT_EQ(after[i], before[i]) << i;
  EXPECT_NE(after[1], before[1]);

  polygon.ClearPointSelection(0);
  tagHIT_TARGET outer = NodePick(&polygon, 2);
  ASSERT_EQ(polygon.SetPointSelected(nullptr, &outer, SELECT_SET), 1);
  ASSERT_EQ(polygon.MovePoints(nullptr, &outer, 195, 69, 220, 130), 1);
  EXPECT_NE(polygon.m_dOuterAngle, 0.0);
  EXPECT_GT(polygon.m_dOuterRatio, 1.0);
  after = PointsOf(polygon);
  EXPECT_NEAR(after[2].x, 220, 2);
  EXPECT_NEAR(after[2].y, 130, 2);
  for (int i = 0; i < 11; i += 2) EXPECT_NE(after[i], before[i]) << i;
  EXPECT_EQ(after[10], after[0]);

  // A vertex that is not selected is not dragged.
  tagHIT_TARGET other = NodePick(&polygon, 4);
  EXPECT_EQ(polygon.MovePoints(nullptr, &other, 0, 0, 10, 10), 0);
}

TEST_F(PolygonTest, AVertexDragOfAPolygonWithoutInnerPointsMovesTheOuterRing) {
  CPolygon polygon;
  polygon.m_nInnerPoints = 0;
  polygon.FinishDrag(0, 0, 200, 200, FALSE);
  ASSERT_EQ(polygon.m_points.GetCount(), 6);
  polygon.SetEditMode(1);
  // Index 1 is outer vertex 1, (195, 69): pulled in to half its radius.
  tagHIT_TARGET pick = NodePick(&polygon, 1);
  polygon.SetPointSelected(nullptr, &pick, SELECT_SET);
  ASSERT_EQ(polygon.MovePoints(nullptr, &pick, 195, 69, 148, 85), 1);
  EXPECT_NEAR(polygon.m_dOuterRatio, 0.5, 0.01);
  EXPECT_NEAR(polygon.m_dOuterAngle, 0.0, 0.02);
  EXPECT_EQ(polygon.m_dInnerRatio, 1.0);
}

TEST_F(PolygonTest, SelectionKeepsOneNode) {
  CPolygon polygon;
  polygon.FinishDrag(0, 0, 200, 200, FALSE);
  polygon.SetEditMode(1);
  // Covers (148, 35), (195, 69) and (177, 125).
  const RECT rect{140, 30, 200, 130};
  EXPECT_EQ(SelectPointsInRectByKind(nullptr, &polygon, rect, SELECT_SET), 1);
  EXPECT_EQ(SelectedIndexes(polygon), std::vector<int>{1});
  EXPECT_EQ(polygon.SelectPointsIn(nullptr, rect, SELECT_SET_WHEN_CLEAR), 0);
  // Toggling: the selected node inside is cleared and the next one inside taken.
  polygon.SelectPointsIn(nullptr, rect, SELECT_TOGGLE);
  EXPECT_EQ(SelectedIndexes(polygon), std::vector<int>{2});

  tagHIT_TARGET pick = NodePick(&polygon, 5);
  polygon.SetPointSelected(nullptr, &pick, SELECT_TOGGLE);
  EXPECT_EQ(SelectedIndexes(polygon), std::vector<int>{5});
  polygon.SetPointSelected(nullptr, &pick, SELECT_TOGGLE);
  EXPECT_TRUE(SelectedIndexes(polygon).empty());
}

TEST_F(PolygonTest, DeletingTheSelectedVertexRemovesThePolygon) {
  CPolygon polygon;
  polygon.FinishDrag(0, 0, 200, 200, FALSE);
  tagHIT_TARGET pick = NodePick(&polygon, 3);
  polygon.SetPointSelected(nullptr, &pick, SELECT_SET);
  EXPECT_EQ(DeleteSelectedPointsByKind(nullptr, &polygon, nullptr), 0);  // not in edit mode
  polygon.SetEditMode(1);
  EXPECT_EQ(DeleteSelectedPointsByKind(nullptr, &polygon, nullptr), 1);
  EXPECT_EQ(polygon.m_points.GetCount(), 11);
}

TEST_F(PolygonTest, AHitOnAVertexAllowsNoNodeTypeEditing) {
  CPolygon polygon;
  polygon.FinishDrag(0, 0, 200, 200, FALSE);
  tagHIT_TARGET target{};
  target.m_hit.m_nMode = 0;
  target.m_hit.m_dHandW2 = 3;
  target.m_hit.m_dHitW2 = 3;
  int kind = 0;
  ASSERT_EQ(HitTestLineByKind(&polygon, 149, 36, &kind, nullptr, &target, -1), 0);
  EXPECT_EQ(target.m_nPartKind, HIT_PART_NODE);
  EXPECT_EQ(target.m_nIndex, 1);
  EXPECT_EQ(target.m_hit.m_byKind, 255);
  EXPECT_EQ(polygon.HitTestLine(1000, 1000, &kind, nullptr, &target, -1), -1);

  POSITION start = nullptr, end = nullptr;
  ASSERT_EQ(polygon.FindSegmentEnds(polygon.m_points.FindIndex(4), start, end), 1);
  EXPECT_EQ(start, polygon.m_points.GetHeadPosition());
  EXPECT_EQ(end, polygon.m_points.GetTailPosition());
}

TEST_F(PolygonTest, MoveShiftsPointsAndMatrixWithoutGenerating) {
  CPolygon polygon;
  polygon.FinishDrag(0, 0, 200, 200, FALSE);
  polygon.m_dOuterRatio = 2.0;  // not generated yet
  polygon.Move(10, -20);
  Points moved = kPentagon;
  for (CPoint& p : moved) p.Offset(10, -20);
  EXPECT_EQ(PointsOf(polygon), moved);
  EXPECT_DOUBLE_EQ(polygon.m_matrix.m[2][0], 10.0);
  EXPECT_DOUBLE_EQ(polygon.m_matrix.m[2][1], -20.0);
  EXPECT_EQ(CPoint(polygon.m_ptPlacedCentre), (CPoint{110, 80}));
  EXPECT_EQ(polygon.m_head.m_rcBound.left, 15);

  // A transform generates again, placed by the moved matrix.
  tagMATRIX3 identity;
  SetIdentityMatrix(identity);
  RECT bounds{};
  ASSERT_EQ(TransformObjectByKind(&polygon, identity, bounds, 0, 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(PointsOf(polygon)[0], (CPoint{110, -120}));
}

TEST_F(PolygonTest, CopiesAndTheAttributePaste) {
  CPolygon source;
  source.m_nSides = 6;
  source.m_nStarMode = POLYGON_MODE_STAR;
  source.m_nSharpness = 1;
  source.m_dOuterAngle = 0.3;
  source.SetFromDrag(0, 0, 200, 200, FALSE);

  std::unique_ptr<CObject> clone(CloneObjectByKind(&source));
  auto* copy = DYNAMIC_DOWNCAST(CPolygon, clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(PointsOf(*copy), PointsOf(source));
  EXPECT_EQ(copy->m_dOuterAngle, 0.3);
  EXPECT_EQ(copy->m_matrix.m[0][0], source.m_matrix.m[0][0]);

  // The template constructor takes the parameters only.
  CPolygon fromTemplate(&source);
  EXPECT_TRUE(fromTemplate.m_points.IsEmpty());
  EXPECT_EQ(fromTemplate.m_nSides, 6);
  EXPECT_EQ(fromTemplate.m_nStarMode, POLYGON_MODE_STAR);
  EXPECT_EQ(fromTemplate.m_dOuterAngle, 0.0);

  // Applied, the parameters regenerate the target.
  CPolygon target;
  target.SetFromDrag(0, 0, 200, 200, FALSE);
  source.m_nSides = 8;
  source.m_nSharpness = 3;
  EXPECT_TRUE(target.CopyAttributesFrom(&source, TRUE));
  EXPECT_EQ(target.m_nSides, 8);
  EXPECT_EQ(target.m_nStarMode, POLYGON_MODE_STAR);
  EXPECT_EQ(target.m_nSharpness, 2);  // 3 is lowered in place
  EXPECT_EQ(target.m_points.GetCount(), 17);

  // Without applying, the values are only copied.
  CPolygon quiet;
  quiet.SetFromDrag(0, 0, 200, 200, FALSE);
  quiet.CopyAttributesFrom(&source, FALSE);
  EXPECT_EQ(quiet.m_nSides, 8);
  EXPECT_EQ(quiet.m_nSharpness, 3);
  EXPECT_EQ(PointsOf(quiet), kPentagon);
}

// ---- storage ----

TEST_F(PolygonTest, ArchiveKeepsParametersMatrixAndStoredPoints) {
  CPolygon polygon;
  polygon.m_nSides = 7;
  polygon.m_dInnerRatio = 0.7;
  polygon.FinishDrag(10, 20, 110, 320, FALSE);
  polygon.m_points.GetHead().x += 5;  // stored as it is, not generated on load
  const Bytes bytes = Stored([&](CArchive& ar) { polygon.Serialize(ar); });
  const Bytes curvePart = Stored([&](CArchive& ar) { polygon.SerializeCurvePart(ar); });
  ASSERT_EQ(bytes.size(), curvePart.size() + 4 * 5 + 8 + 32 + 8 + 4 + 72);
  const std::size_t at = curvePart.size();
  EXPECT_EQ(At<int32_t>(bytes, at), 0);
  EXPECT_EQ(At<int32_t>(bytes, at + 4), 7);
  EXPECT_EQ(At<double>(bytes, at + 36), 0.7);

  CPolygon back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(PointsOf(back), PointsOf(polygon));
  EXPECT_EQ(back.m_nSides, 7);
  EXPECT_EQ(back.m_dInnerRatio, 0.7);
  EXPECT_EQ(CPoint(back.m_ptCentre), CPoint(polygon.m_ptCentre));
  EXPECT_EQ(back.m_nRadius, polygon.m_nRadius);
  EXPECT_EQ(CPoint(back.m_ptPlacedCentre), CPoint(polygon.m_ptPlacedCentre));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(back.m_matrix.m[r][c], polygon.m_matrix.m[r][c]);

  Bytes newer = bytes;
  Put<int32_t>(newer, at, 1);
  CPolygon refused;
  ExpectUnknownVersion(newer, [&](CArchive& ar) { refused.Serialize(ar); }, u"CPolygon", 1);
}

TEST_F(PolygonTest, StoredSidesOutOfRangeGenerateWithinItAndStayStored) {
  CPolygon stored;
  stored.m_nSides = -4;
  stored.m_nRadius = 100;
  stored.m_ptCentre = POINT{100, 100};
  const Bytes bytes = Stored([&](CArchive& ar) { stored.Serialize(ar); });
  CPolygon loaded;
  Loaded(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded.m_points.IsEmpty());
  tagMATRIX3 identity;
  SetIdentityMatrix(identity);
  loaded.Transform(identity, 0, 0, FALSE);
  EXPECT_EQ(loaded.m_points.GetCount(), 7);
  EXPECT_EQ(PointsOf(loaded)[0], (CPoint{100, 0}));
  EXPECT_EQ(loaded.m_nSides, -4);
  const Bytes again = Stored([&](CArchive& ar) { loaded.Serialize(ar); });
  const Bytes curvePart = Stored([&](CArchive& ar) { loaded.SerializeCurvePart(ar); });
  EXPECT_EQ(At<int32_t>(again, curvePart.size() + 4), -4);

  CPolygon huge;
  huge.m_nSides = 1000;
  huge.m_nRadius = 100;
  huge.Transform(identity, 0, 0, FALSE);
  EXPECT_EQ(huge.m_points.GetCount(), 2 * POLYGON_MAX_SIDES + 1);
  EXPECT_EQ(huge.m_nSides, 1000);
}

}  // namespace
}  // namespace plintor::test
