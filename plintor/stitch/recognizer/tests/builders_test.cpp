#include <cmath>
#include <vector>

#include "plintor/base/units.h"
#include "plintor/objects/line.h"
#include "plintor/objects/stitchshapes/ceed.h"
#include "plintor/stitch/objects/run.h"
#include "plintor/stitch/objects/satin.h"
#include "plintor/stitch/objects/turnceed.h"
#include "plintor/stitch/recognizer/tests/build_fixture.h"

namespace plintor::buildtest {
namespace {

// A regular zigzag: edges 30 apart, 4 along per point, starting at x0.
std::vector<tagCEED_POINT> Zigzag(int count, int x0 = 0) {
  std::vector<tagCEED_POINT> points;
  for (int i = 0; i < count; ++i) points.push_back(Pt(x0 + 4 * i, (i % 2) * 30));
  return points;
}

using ColumnBuilders = BuildRig;

TEST_F(ColumnBuilders, ThreePointsOrFewerStayMachineStitches) {
  std::vector<tagCEED_POINT> points = Zigzag(3);
  int made = 0;
  r_.BuildColumn(points.data(), 0, 2, &made);
  r_.BuildRowColumn(points.data(), 0, 2, &made);
  ASSERT_EQ(r_.m_objects.GetCount(), 1);
  ASSERT_NE(At<CTape>(0), nullptr);
  EXPECT_EQ(Marker(At<CTape>(0)->m_stitch).y, 5);
  EXPECT_EQ(r_.m_nCursor, 6);
}

TEST_F(ColumnBuilders, NinePointsGiveRailsOfFiveAndFour) {
  std::vector<tagCEED_POINT> points = Zigzag(9);
  int nA = 0, nB = 0;
  tagCEED_POINT* rails = r_.CollectRails(points.data(), 0, 8, -1, nA, nB);
  EXPECT_EQ(nA, 5);
  EXPECT_EQ(nB, 4);
  EXPECT_EQ(rails[4].x, 32);
  EXPECT_EQ(rails[5].x, 4);
  // Four widths; the spacing is the longer rail (32) over m - 1 = 3 intervals.
  int made = 0;
  r_.BuildColumn(points.data(), 0, 8, &made);
  ASSERT_EQ(made, 1);
  auto* satin = At<CSatin>(0);
  ASSERT_NE(satin, nullptr);
  EXPECT_DOUBLE_EQ(satin->m_para.density.dSpacing, 32.0 / 3);
  EXPECT_EQ(Marker(satin->m_stitch).x, 0);
  EXPECT_EQ(Marker(satin->m_stitch).y, 8);
  // The straight rails are fitted down to their ends.
  EXPECT_EQ(CurvePoints(Outline(*satin, 1, 0)), 2);
  EXPECT_EQ(CurvePoints(Outline(*satin, 1, 1)), 2);
}

TEST_F(ColumnBuilders, FittedRailsNotShorterAreNotUsed) {
  const tagCEED_POINT rails[4] = {Pt(0, 0), Pt(8, 0), Pt(4, 30), Pt(12, 30)};
  tagCEED_POINT* fitted = nullptr;
  int fA = -1, fB = -1;
  int* mapA = nullptr;
  int* mapB = nullptr;
  BYTE* low = r_.GetLowPtr();
  EXPECT_EQ(r_.FitRails(rails, 2, 2, fitted, fA, fB, mapA, mapB), 0);
  EXPECT_EQ(fitted, nullptr);
  EXPECT_EQ(r_.GetLowPtr(), low);
  std::vector<tagCEED_POINT> points = Zigzag(4);
  int made = 0;
  r_.BuildColumn(points.data(), 0, 3, &made);
  EXPECT_EQ(CurvePoints(Outline(*At<CSatin>(0), 1, 0)), 2);
}

TEST_F(ColumnBuilders, AShortStartBecomesATapeBeforeTheSatin) {
  std::vector<tagCEED_POINT> points = Zigzag(12);
  points[1] = Pt(4, 4);  // the first pair is far narrower than the next
  int made = 0;
  r_.BuildColumn(points.data(), 0, 11, &made);
  ASSERT_EQ(made, 2);
  auto* tape = At<CTape>(0);
  auto* satin = At<CSatin>(1);
  ASSERT_NE(tape, nullptr);
  ASSERT_NE(satin, nullptr);
  EXPECT_EQ(Marker(tape->m_stitch).x, 0);
  EXPECT_EQ(Marker(tape->m_stitch).y, 1);
  EXPECT_EQ(Marker(satin->m_stitch).x, 2);
  EXPECT_EQ(Marker(satin->m_stitch).y, 11);
}

TEST_F(ColumnBuilders, ATurningFillWithTooFewMarkedPointsStaysWhole) {
  std::vector<tagCEED_POINT> points = Zigzag(10);
  points[0].byKind = points[4].byKind = points[8].byKind = RECOG_MARK_FILL_CORNER;  // rails of 2 and 1
  int made = 0;
  r_.BuildTurnColumn(points.data(), 0, 9, &made);
  ASSERT_EQ(r_.m_objects.GetCount(), 1);
  ASSERT_NE(At<CTape>(0), nullptr);
  EXPECT_EQ(Marker(At<CTape>(0)->m_stitch).y, 9);
}

TEST_F(ColumnBuilders, ATurningFillBecomesATurnCeed) {
  std::vector<tagCEED_POINT> points = Zigzag(12);
  for (int i : {0, 3, 5, 6, 9, 11}) points[i].byKind = RECOG_MARK_FILL_CORNER;
  int made = 0;
  r_.BuildTurnColumn(points.data(), 0, 11, &made);
  ASSERT_EQ(made, 1);
  auto* turn = At<CTurnCeed>(0);
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(Marker(turn->m_stitch).y, 11);
  EXPECT_EQ(r_.m_columnPara.bTurning, 0);
}

// ---- fills ----

class FillBuilder : public BuildRig {
 protected:
  // Rows 40 long and 10 apart; the row ends are the turn points.
  std::vector<tagCEED_POINT> Rows(int rows) {
    std::vector<tagCEED_POINT> points;
    for (int k = 0; k < rows; ++k) {
      const int y = 10 * k;
      const bool forward = k % 2 == 0;
      for (int i = 0; i <= 4; ++i) {
        const int x = forward ? 10 * i : 40 - 10 * i;
        points.push_back(Pt(x, y + (i == 4 ? 10 : 0), i == 4 ? RECOG_MARK_FILL_CORNER : 0));
      }
    }
    return points;
  }
  void Build(std::vector<tagCEED_POINT>& points, int angle) {
    segment_ = tagSTITCH_SEGMENT{SEG_FILL, 0, static_cast<int>(points.size()) - 1, 0, 10.0, angle, 0, 0, 0};
    r_.m_pSegments = &segment_;
    r_.m_nSegments = 1;
    int made = 0;
    r_.BuildFill(points.data(), 0, segment_.nLast, 0, &made);
  }
  tagSTITCH_SEGMENT segment_{};
};

TEST_F(FillBuilder, OneTurnPointOnASideKeepsTheFillWhole) {
  std::vector<tagCEED_POINT> points = Rows(2);
  Build(points, 1800);
  ASSERT_EQ(r_.m_objects.GetCount(), 1);
  ASSERT_NE(At<CTape>(0), nullptr);
  EXPECT_EQ(Marker(At<CTape>(0)->m_stitch).y, 9);
}

TEST_F(FillBuilder, DirectionLineByRowAngleAndAClosedBoundary) {
  struct Case {
    int angle;
    int dx, dy;
  };
  for (const Case& c : {Case{900, 0, 20}, Case{300, 20, 11}, Case{1800, 20, 0}}) {
    while (!r_.m_objects.IsEmpty()) delete r_.m_objects.RemoveHead();
    r_.m_nCursor = 0;
    std::vector<tagCEED_POINT> points = Rows(8);
    Build(points, c.angle);
    auto* fill = At<CCeed>(0);
    ASSERT_NE(fill, nullptr) << c.angle;
    auto* line = dynamic_cast<CLine*>(Outline(*fill, LINE_ROLE_DIRECTION));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_ptTo.x - line->m_ptFrom.x, RoundToInt(c.dx * g_dResolution)) << c.angle;
    EXPECT_EQ(line->m_ptTo.y - line->m_ptFrom.y, RoundToInt(c.dy * g_dResolution)) << c.angle;
    auto* boundary = dynamic_cast<CCurve*>(Outline(*fill, RECOG_ROLE_BOUNDARY));
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(boundary->m_byClosed, 1);
    EXPECT_EQ(fill->m_CeedPara.nFlag, 1);
    EXPECT_DOUBLE_EQ(fill->m_CeedPara.dValue, 20.0);
    EXPECT_EQ(fill->m_LinkPara.LockMode, 0);
    EXPECT_EQ(Marker(fill->m_stitch).y, static_cast<int>(points.size()) - 1);
  }
}

TEST_F(FillBuilder, ARepeatedTurnPointIsTakenOnce) {
  std::vector<tagCEED_POINT> points = Rows(8);
  // The third turn point (side A again) at the place of the first.
  points[14] = points[4];
  Build(points, 1800);
  auto* fill = At<CCeed>(0);
  ASSERT_NE(fill, nullptr);
  auto* boundary = dynamic_cast<CCurve*>(Outline(*fill, RECOG_ROLE_BOUNDARY));
  ASSERT_NE(boundary, nullptr);
  int atFirst = 0;
  const CCurvePoint first(RoundToInt(points[4].x * g_dResolution), RoundToInt(points[4].y * g_dResolution), 0, 0);
  POSITION at = boundary->m_points.GetHeadPosition();
  for (INT_PTR i = 0; i + 1 < boundary->m_points.GetCount(); ++i) {
    const CCurvePoint& p = boundary->m_points.GetNext(at);
    if (p.x == first.x && p.y == first.y) ++atFirst;
  }
  EXPECT_EQ(atFirst, 1);
}

// ---- runs ----

using RunBuilder = BuildRig;

TEST_F(RunBuilder, OnePointStaysMachineStitchesTwoMakeARun) {
  std::vector<tagCEED_POINT> points = {Pt(0, 0), Pt(10, 0), Pt(20, 0)};
  int made = 0;
  r_.BuildRun(1, points.data(), 0, 0, &made);
  r_.BuildRun(1, points.data(), 1, 2, &made);
  ASSERT_EQ(made, 2);
  EXPECT_NE(At<CTape>(0), nullptr);
  ASSERT_NE(At<CRun>(1), nullptr);
  EXPECT_EQ(Marker(At<CRun>(1)->m_stitch).x, 1);
}

TEST_F(RunBuilder, AnUnreducedCurveBecomesAThreePointArc) {
  std::vector<tagCEED_POINT> points = {Pt(0, 0), Pt(10, 3), Pt(20, 5), Pt(30, 3), Pt(40, 0)};
  Attach(48);  // room for the arc, not for the fit
  int made = 0;
  r_.BuildRun(1, points.data(), 0, 4, &made);
  auto* run = At<CRun>(0);
  ASSERT_NE(run, nullptr);
  auto* curve = dynamic_cast<CCurve*>(Outline(*run, RECOG_ROLE_BOUNDARY));
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->m_points.GetCount(), 3);
  POSITION at = curve->m_points.GetHeadPosition();
  const CCurvePoint a = curve->m_points.GetNext(at);
  const CCurvePoint b = curve->m_points.GetNext(at);
  const CCurvePoint c = curve->m_points.GetNext(at);
  EXPECT_EQ(a.byType, 0);
  EXPECT_EQ(b.x, RoundToInt(20 * g_dResolution));
  EXPECT_EQ(b.byType, 2);
  EXPECT_EQ(c.x, RoundToInt(40 * g_dResolution));
  EXPECT_EQ(run->m_RunPara.bKeepVertices, 0);
}

TEST_F(RunBuilder, ALineRunWithoutMarksHasAnEmptyOutline) {
  std::vector<tagCEED_POINT> points = {Pt(0, 0), Pt(10, 0), Pt(20, 0), Pt(30, 0), Pt(40, 0)};
  r_.SetScale(1, 10.0);
  int made = 0;
  r_.BuildRun(0, points.data(), 0, 4, &made);
  auto* run = At<CRun>(0);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(CurvePoints(Outline(*run, RECOG_ROLE_BOUNDARY)), 0);
  EXPECT_EQ(run->m_RunPara.bKeepVertices, 1);
  EXPECT_DOUBLE_EQ(r_.m_runPara.dStepLength, 10.0);
  EXPECT_DOUBLE_EQ(run->m_RunPara.dStep, 1.0);
  EXPECT_DOUBLE_EQ(run->m_RunPara.dMinStep, 0.2);
  EXPECT_EQ(run->m_LinkPara.FixMode, 0);
}

TEST_F(RunBuilder, ALineRunTakesItsMarkedPoints) {
  std::vector<tagCEED_POINT> points = {Pt(0, 0, RECOG_MARK_LINE_BREAK), Pt(10, 0), Pt(20, 0, RECOG_MARK_LINE_BREAK),
                                       Pt(20, 10), Pt(20, 20, RECOG_MARK_LINE_BREAK)};
  int made = 0;
  r_.BuildRun(0, points.data(), 0, 4, &made);
  EXPECT_EQ(CurvePoints(Outline(*At<CRun>(0), RECOG_ROLE_BOUNDARY)), 3);
}

}  // namespace
}  // namespace plintor::buildtest
