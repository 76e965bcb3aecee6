#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "plintor/base/curve_segments.h"
#include "plintor/base/matrix.h"
#include "plintor/base/sysparams.h"
#include "plintor/objects/curves/spline.h"
#include "plintor/objects/curves/tests/draw_fixture.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor::test {
namespace {

class SplineTest : public DrawTest {
 protected:
  // The spline tool's clicks: a corner node, then smooth points.
  void Click(CSpline& spline, std::initializer_list<CPoint> points) {
    spline.m_pWorkOwner = &m_buffer;
    for (const CPoint& p : points)
      spline.AddPoint(p.x, p.y, spline.m_points.IsEmpty() ? NODE_STRAIGHT : NODE_SPLINE, 0);
  }
};

TEST_F(SplineTest, ClickedPointsLieOnTheFlattenedSpline) {
  CSpline spline;
  const std::vector<CPoint> clicks = {{0, 0}, {300, 400}, {700, 100}, {1000, 600}};
  Click(spline, {clicks[0], clicks[1], clicks[2], clicks[3]});
  EXPECT_EQ(TypesOf(spline), (std::vector<BYTE>{0, 1, 1, 1}));
  spline.FinishInput();
  EXPECT_EQ(spline.m_nEditMode, 0);

  int count = 0;
  const POINT* flat = spline.GetFlattenedPoints(count, m_CurveTol);
  ASSERT_NE(flat, nullptr);
  ASSERT_GT(count, 4);
  for (const CPoint& p : clicks) EXPECT_TRUE(IsPointNearPolyline(flat, count, p.x, p.y, 2.0)) << p.x;
  // Curved between the clicks: near x = 500 the middle piece leaves its chord, which lies at y = 250.
  bool offChord = false;
  for (int i = 0; i < count; ++i)
    if (flat[i].x > 450 && flat[i].x < 550 && flat[i].y > 260) offChord = true;
  EXPECT_TRUE(offChord);
}

TEST_F(SplineTest, TransformPutsTheHeadCentreOnTheIntegerCentre) {
  g_pFrameWorkBuffer = &m_buffer;
  CSpline spline;
  Fill(spline, {{0, 0}, {5, 5, NODE_SPLINE}});
  spline.m_head.m_ptCenter = POINT{4, 4};
  tagMATRIX3 identity;
  SetIdentityMatrix(identity);
  RECT bounds{};
  ASSERT_EQ(TransformObjectByKind(&spline, identity, bounds, 0, 0, nullptr, 0, nullptr), 1);
  g_pFrameWorkBuffer = nullptr;
  EXPECT_EQ(bounds.right, 5);
  EXPECT_EQ(spline.m_head.m_dCenterX, 2.0);
  EXPECT_EQ(spline.m_head.m_dCenterY, 2.0);
  EXPECT_EQ(CPoint(spline.m_head.m_ptCenter), CPoint(4, 4));
}

TEST_F(SplineTest, ClosingSegmentsOfOneRunAreDrawnTwice) {
  CSpline spline;
  Click(spline, {{0, 0}, {100, 50}, {200, 0}, {100, 150}});
  spline.CloseCurve(nullptr);
  spline.RecalcShape(1);
  ASSERT_EQ(spline.m_points.GetCount(), 5);
  plat::RecordingDC once;
  spline.DrawOutlineRange(&Into(once), spline.m_points.GetHeadPosition(), spline.m_points.GetTailPosition(), 0);
  ASSERT_GT(once.Count("MoveTo"), 0);
  plat::RecordingDC dc;
  spline.DrawClosingSegments(&Into(dc));
  EXPECT_EQ(dc.Count("MoveTo"), 2 * once.Count("MoveTo"));
  EXPECT_EQ(dc.Count("LineTo"), 2 * once.Count("LineTo"));
}

TEST_F(SplineTest, CloseAndDrawDrawsAlsoInTheLibraryBuild) {
  CSpline spline;
  Click(spline, {{0, 0}, {100, 50}, {200, 0}});
  spline.RecalcShape(1);
  CCurve plain;
  Make(plain, {{0, 0}, {100, 50, NODE_SPLINE}, {200, 0, NODE_SPLINE}});
  g_bLibraryBuild = 1;
  plat::RecordingDC curveDc;
  plain.CloseAndDraw(nullptr, &Into(curveDc));
  EXPECT_EQ(curveDc.Count("LineTo"), 0);

  plat::RecordingDC dc;
  RECT bounds{};
  spline.CloseAndDraw(&bounds, &Into(dc));
  EXPECT_EQ(spline.m_byClosed, 1);
  EXPECT_GT(dc.Count("LineTo"), 0);
  EXPECT_EQ(bounds.right, spline.m_head.m_rcBound.right);
}

TEST_F(SplineTest, InputDrawingAndTheRubberBand) {
  CSpline spline;
  Click(spline, {{0, 0}});
  plat::RecordingDC dc;
  EXPECT_EQ(spline.DrawInputCurve(&Into(dc), TRUE), 0);
  Click(spline, {{100, 50}, {200, 0}});
  spline.RecalcShape(1);
  EXPECT_EQ(spline.DrawInputCurve(&Into(dc), TRUE), 1);
  EXPECT_GT(dc.Count("LineTo"), 0);
  spline.RemoveLastPoint();
  EXPECT_EQ(spline.m_points.GetCount(), 2);

  CSpline empty;
  empty.RemoveLastPoint();
  empty.FinishInput();
  empty.ClearPointSelection(TRUE);
  EXPECT_TRUE(empty.m_points.IsEmpty());
}

TEST_F(SplineTest, CopiesTakeTheirPartsOnly) {
  CSpline source;
  Click(source, {{0, 0}, {100, 50}, {200, 0}});
  source.m_byLinkLine = 1;
  source.m_attr.m_crLine = RGB(1, 2, 3);

  CSpline target;
  Click(target, {{5, 5}, {6, 6}});
  EXPECT_NE(target.CopyAttributesFrom(source, FALSE), 0);
  EXPECT_EQ(target.m_byLinkLine, 1);
  EXPECT_EQ(target.m_attr.m_crLine, RGB(1, 2, 3));
  EXPECT_EQ(target.m_points.GetCount(), 2);
  EXPECT_EQ(target.m_byClosed, 0);

  CSpline fromTemplate(&source);
  EXPECT_TRUE(fromTemplate.m_points.IsEmpty());
  EXPECT_EQ(fromTemplate.m_byLinkLine, 1);
  EXPECT_EQ(fromTemplate.m_head.m_nKind, OBJKIND_SPLINE);

  std::unique_ptr<CObject> clone(CloneObjectByKind(&source));
  auto* copy = DYNAMIC_DOWNCAST(CSpline, clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(PointsOf(*copy), PointsOf(source));
  EXPECT_EQ(TypesOf(*copy), TypesOf(source));

  tagDESIGN_STATS stats;
  source.AddStatistics(&stats);
  EXPECT_EQ(stats.nShapeKind[STATS_SPLINE], 1);
  EXPECT_EQ(stats.nShapePoints, 3);
}

}  // namespace
}  // namespace plintor::test
