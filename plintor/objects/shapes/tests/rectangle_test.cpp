#include "plintor/objects/shapes/rectangle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/bounds.h"
#include "plintor/base/matrix.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/tests/draw_fixture.h"
#include "plintor/objects/shapes/point_object.h"
#include "plintor/objects/shapes/trapezia.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/point_edit_dispatch.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;
using Points = std::vector<CPoint>;

struct Node3 {
  int x;
  int y;
  int type;
  bool operator==(const Node3&) const = default;
};

class RectangleTest : public test::DrawTest {
 protected:
  ~RectangleTest() override { g_pFrameWorkBuffer = nullptr; }

  static Points Handles(const CRectShape& r) { return Points(std::begin(r.m_ptHandles), std::end(r.m_ptHandles)); }

  std::vector<Node3> Flat(const CRectShape& r, int* closed = nullptr) {
    CWorkMemPool pool(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
    int count = 0;
    int c = 0;
    const CCurvePoint* nodes = r.GetFlatPoints(pool, count, c);
    if (closed) *closed = c;
    std::vector<Node3> out;
    for (int i = 0; i < count; ++i) out.push_back({nodes[i].x, nodes[i].y, nodes[i].byType});
    return out;
  }

  static tagHIT_TARGET HandlePick(CObject* object, int index) {
    tagHIT_TARGET pick{};
    pick.m_pTarget = object;
    pick.m_nPartKind = 1;
    pick.m_nIndex = index;
    return pick;
  }
};

TEST_F(RectangleTest, HandlesCutEachCornerBackByTheRounding) {
  CRectangle r(0, 0, 200, 80);
  r.SetRounding(50);
  EXPECT_EQ(Handles(r), (Points{{20, 0}, {180, 0}, {0, 20}, {200, 20}, {0, 60}, {200, 60}, {20, 80}, {180, 80}}));
  r.SetRounding(100);
  EXPECT_EQ(Handles(r), (Points{{40, 0}, {160, 0}, {0, 40}, {200, 40}, {0, 40}, {200, 40}, {40, 80}, {160, 80}}));

  // Sharp: rounding 0, or a side shorter than one unit; each pair on its corner and five outline points.
  CRectangle sharp(0, 0, 200, 80);
  CRectangle line(0, 0, 200, 0);
  line.SetRounding(50);
  EXPECT_EQ(Handles(sharp), (Points{{0, 0}, {200, 0}, {0, 0}, {200, 0}, {0, 80}, {200, 80}, {0, 80}, {200, 80}}));
  for (const CRectangle* s : {&sharp, &line}) {
    EXPECT_EQ(Flat(*s).size(), 5u);
    tagDESIGN_STATS stats;
    s->AddStatistics(&stats);
    EXPECT_EQ(stats.nShapePoints, 5);
    EXPECT_EQ(stats.nShapeKind[STATS_RECTANGLE], 1);
    EXPECT_EQ(stats.nCurves, 1);
  }
}

TEST_F(RectangleTest, OutlineIsSeventeenNodesWithCubicCorners) {
  CRectangle r(0, 0, 200, 80);
  r.SetRounding(50);
  int closed = 0;
  EXPECT_EQ(Flat(r, &closed),
            (std::vector<Node3>{{20, 0, 0},  {180, 0, 0}, {191, 0, 4},  {200, 9, 4}, {200, 20, 0}, {200, 60, 0},
                                {200, 71, 4}, {191, 80, 4}, {180, 80, 0}, {20, 80, 0}, {9, 80, 4},   {0, 71, 4},
                                {0, 60, 0},  {0, 20, 0},  {0, 9, 4},    {9, 0, 4},   {20, 0, 0}}));
  EXPECT_EQ(closed, 1);

  r.m_pWorkOwner = &m_buffer;
  const std::unique_ptr<CCurve> curve(r.CreateFlatCurve());
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->m_byClosed, 1);
  EXPECT_EQ(curve->m_points.GetCount(), 17);
  EXPECT_EQ(curve->m_pWorkOwner, &m_buffer);
  EXPECT_EQ(CRect(curve->m_head.m_rcBound), CRect(0, 0, 200, 80));

  plat::RecordingDC dc;
  r.DrawPath(Into(dc));
  EXPECT_EQ(dc.Count("MoveTo"), 1);
  EXPECT_EQ(dc.Count("LineTo"), 4);
  EXPECT_EQ(dc.Count("PolyBezierTo"), 4);
  EXPECT_EQ(CPoint(dc.Find("PolyBezierTo")[0]->logical.back()), CPoint(200, 20));
  // The whole drawing draws that path in each of its passes.
  dc.ClearRecords();
  EXPECT_EQ(r.DrawOutline(&Into(dc)), 1);
  EXPECT_GT(dc.Count("PolyBezierTo"), 0);
  EXPECT_EQ(dc.Count("PolyBezierTo"), 4 * dc.Count("MoveTo"));
}

TEST_F(RectangleTest, SquareConstraintAndRotationKeepTheBaseRectangle) {
  CRectangle r;
  r.SetRect(0, 0, 30, -10, 1);
  EXPECT_EQ(CRect(r.m_rcBase), CRect(0, -30, 30, 0));

  g_pFrameWorkBuffer = &m_buffer;
  CRectangle turned(0, 0, 200, 80);
  turned.SetRounding(20);
  turned.SetRounding(0);
  tagMATRIX3 m;
  SetRotateMatrix(m, 3.14159265358979323846 / 2, 0.0, 0.0);
  turned.Transform(m, 0, 0, 0);
  EXPECT_EQ(CRect(turned.m_rcBase), CRect(0, 0, 200, 80));
  EXPECT_EQ(turned.m_nRounding, 0);
  EXPECT_EQ(CRect(turned.m_head.m_rcBound), CRect(0, -200, 80, 0));
}

TEST_F(RectangleTest, DraggingAHandleSetsTheRounding) {
  CRectangle r(0, 0, 200, 80);
  r.SetRounding(50);
  r.SetEditMode(1);
  tagHIT_TARGET pick = HandlePick(&r, 1);
  r.SetPointSelect(&pick, 1);
  ASSERT_EQ(r.BeginEditPoints(POINT{0, 0}, &pick, 0, 0), 1);
  // Past the corner: sharp; past the full-rounding point (160, 0): 100; between: by the distance.
  EXPECT_EQ(r.MovePoints(nullptr, &pick, 180, 0, 210, 5), 1);
  EXPECT_EQ(r.m_nRounding, 0);
  EXPECT_EQ(r.MovePoints(nullptr, &pick, 200, 0, 150, -3), 1);
  EXPECT_EQ(r.m_nRounding, 100);
  EXPECT_EQ(r.MovePoints(nullptr, &pick, 160, 0, 180, 0), 1);
  EXPECT_EQ(r.m_nRounding, 50);

  // A sharp corner dragged down its right side passes to handle 3.
  EXPECT_EQ(r.MovePoints(nullptr, &pick, 180, 0, 205, -4), 1);
  ASSERT_EQ(r.m_nRounding, 0);
  EXPECT_EQ(r.MovePoints(nullptr, &pick, 200, 0, 205, 30), 1);
  EXPECT_EQ(pick.m_nIndex, 3);
  EXPECT_EQ(r.m_nRounding, 75);

  const RECT bounds = r.SetRounding(150);
  EXPECT_EQ(CRect(bounds), CRect(r.m_head.m_rcBound));
  EXPECT_EQ(r.m_nRounding, 100);
}

TEST_F(RectangleTest, HandlesAreSelectedInCornerPairsAndDeletingOneDeletesTheRectangle) {
  CRectangle r(0, 0, 200, 80);
  r.SetRounding(50);
  r.SetEditMode(1);
  for (int i : {1, 3, 5}) {
    tagHIT_TARGET pick = HandlePick(&r, i);
    r.SetPointSelect(&pick, 1);
  }
  tagHIT_TARGET two = HandlePick(&r, 2);
  plat::RecordingDC dc;
  EXPECT_EQ(r.SetPointSelected(&Into(dc), &two, 0), 1);
  EXPECT_EQ(std::vector<int>(std::begin(r.m_bHandleSelected), std::end(r.m_bHandleSelected)),
            (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0}));
  // A toggle that turns a pair on leaves the others.
  tagHIT_TARGET six = HandlePick(&r, 6);
  r.SetPointSelected(&Into(dc), &six, 2);
  EXPECT_EQ(std::vector<int>(std::begin(r.m_bHandleSelected), std::end(r.m_bHandleSelected)),
            (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(r.DeleteSelectedPoints(nullptr), 1);
  r.ClearPointSelection(1);
  EXPECT_EQ(r.DeleteSelectedPoints(nullptr), 0);
}

TEST_F(RectangleTest, StoresVersionOneLoadsVersionZeroAndStopsAtOthers) {
  CRectangle r(10, 20, 210, 100);
  r.SetRounding(40);
  r.m_byLinkLine = 1;
  const Bytes bytes = Stored([&](CArchive& ar) { r.Serialize(ar); });
  EXPECT_EQ(At<int>(bytes, 0), 1);
  EXPECT_EQ(bytes.back(), 1);
  CRectangle back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(CRect(back.m_rcBase), CRect(10, 20, 210, 100));
  EXPECT_EQ(back.m_nRounding, 40);
  EXPECT_EQ(back.m_byLinkLine, 1);
  EXPECT_EQ(Handles(back), Handles(r));  // recomputed after loading

  Bytes old(bytes.begin(), bytes.end() - 1);
  Put(old, 0, 0);
  CRectangle fromOld;
  EXPECT_EQ(Loaded(old, [&](CArchive& ar) { fromOld.Serialize(ar); }), old.size());
  EXPECT_EQ(fromOld.m_byLinkLine, 0);
  EXPECT_EQ(fromOld.m_nRounding, 40);

  Bytes future = bytes;
  Put(future, 0, 2);
  CRectangle refused;
  ExpectUnknownVersion(future, [&](CArchive& ar) { refused.Serialize(ar); }, u"CRectangle", 2);
}

TEST_F(RectangleTest, WithoutOwnerTheBoundsComeFromTheFrameBufferOrTheCorners) {
  tagMATRIX3 m;
  SetRotateMatrix(m, 3.14159265358979323846 / 4, 100.0, 40.0);
  CRectangle none(0, 0, 200, 80);
  none.SetRounding(100);
  none.Transform(m, 0, 0, 0);
  const RECT corners = GetQuadrilateralBounds(none.m_corners.m_pt);
  EXPECT_EQ(CRect(none.m_head.m_rcBound), CRect(corners));
  EXPECT_EQ(none.GetLength(), 0.0);

  g_pFrameWorkBuffer = &m_buffer;
  none.InvalidateBounds(0);
  const CRect outline(none.m_head.m_rcBound);
  EXPECT_FALSE(outline.IsRectEmpty());
  // The rounded outline stays inside the turned corners' box.
  EXPECT_GT(outline.left, corners.left);
  EXPECT_LT(outline.right, corners.right);
  EXPECT_GT(none.GetLength(), 0.0);
  EXPECT_TRUE(none.HitTestOutline(100, 40));
}

TEST_F(RectangleTest, KindDispatchReachesTheShapes) {
  CRectangle r(0, 0, 200, 80);
  CTrapezia fan(0, 0, 300, 100);
  CPOINT point(5, 6, 0);
  EXPECT_EQ(GetObjectKind(&r), 6);
  EXPECT_EQ(GetObjectKind(&fan), 20);
  EXPECT_EQ(GetObjectKind(&point), 2);

  // The rectangle takes the work-buffer owner of the transform, so its bounds follow the outline.
  tagMATRIX3 m;
  SetTranslateMatrix(m, 10.0, 0.0);
  RECT bounds{};
  EXPECT_EQ(TransformObjectByKind(&r, m, bounds, 0, 0, nullptr, 0, &m_buffer), 1);
  EXPECT_EQ(r.m_pWorkOwner, &m_buffer);
  EXPECT_EQ(CRect(bounds), CRect(10, 0, 210, 80));
  const std::unique_ptr<CCurve> flat(CreateFlatCurveByKind(&fan));
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->m_points.GetCount(), 5);
  for (const CObject* object : std::initializer_list<const CObject*>{&r, &fan, &point}) {
    const std::unique_ptr<CObject> clone(CloneObjectByKind(object));
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetRuntimeClass(), object->GetRuntimeClass());
  }

  r.SetEditMode(1);
  tagHIT_TARGET pick = HandlePick(&r, 4);
  EXPECT_EQ(SetPickedPointSelectByKind(&r, &pick, 1), 0);
  EXPECT_EQ(HasSelectedPointsByKind(&r, 0, nullptr), 1);
  EXPECT_EQ(GetPickedPointSelectedByKind(&r, &pick), 1);
  ClearPointSelectionByKind(&r, 1);
  EXPECT_EQ(HasSelectedPointsByKind(&r, 0, nullptr), 0);
}

TEST_F(RectangleTest, OnlyTheFanKeepsToTheLibraryBuild) {
  g_bLibraryBuild = 1;
  CRectangle r(0, 0, 200, 80);
  CTrapezia fan(0, 0, 200, 80);
  plat::RecordingDC dc;
  EXPECT_EQ(fan.DrawOutline(&Into(dc)), 0);
  fan.DrawNodes(Into(dc));
  EXPECT_TRUE(dc.Records().empty());
  EXPECT_EQ(r.DrawOutline(&Into(dc)), 1);
}

}  // namespace
}  // namespace plintor
