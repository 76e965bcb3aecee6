#include "kuv/geometry/fills/direction_tatami_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/fills/direction_tatami_contours.h"
#include "kuv/model/parm/parm_set.h"

namespace kuv {
namespace {

using test::Pt;

TatamiVertexSequence Contours(std::initializer_list<DesignPointList> contours) {
  TatamiVertexSequence s;
  SHORT index = 0;
  for (const DesignPointList& c : contours) AppendTatamiContour(c, index++, s);
  return s;
}

// The square from 0 to 100 in x and 5 to 95 in y.
DesignPointList Square() { return test::Closed({{0, 5}, {100, 5}, {100, 95}, {0, 95}}); }

std::vector<const tagTatamiQuLine*> RowsOfPass(const TatamiQuRows& rows, BYTE pass) {
  std::vector<const tagTatamiQuLine*> found;
  for (const tagTatamiQuLine* row : rows.sequence) {
    if (row != nullptr && row->pass == pass) found.push_back(row);
  }
  return found;
}

TEST(DirectionTatamiRows, AStraightLineGivesOneRowPerLineHalfASpacingApart) {
  const TatamiVertexSequence square = Contours({Square()});
  TatamiQuRows rows;
  BuildTatamiQuRows(test::Polyline({{-100, 50}, {200, 50}}), square, 20, 30, CRgn(), rows);

  // From the farthest line of the first side (towards smaller y) across to the farthest of the second.
  std::vector<int> numbers;
  for (const tagTatamiQuLine* row : rows.sequence) {
    ASSERT_NE(row, nullptr);
    numbers.push_back(row->row);
    EXPECT_NEAR(row->path.GetHead().y, 50 + (1 - row->row) * 10.0, 0.011) << row->row;
    EXPECT_NEAR(row->path.GetHead().x, 0, 0.011);
    EXPECT_NEAR(row->path.GetTail().x, 100, 0.011);
    EXPECT_EQ(row->pass, row->row == 1 ? 0 : row->row > 1 ? 1 : 2);
    EXPECT_EQ(row->pairIndex, 0);
    EXPECT_EQ(row->pairCount, 1);
    EXPECT_EQ(row->block, -1);
  }
  EXPECT_EQ(numbers, (std::vector<int>{5, 4, 3, 2, 1, 0, -1, -2, -3}));
}

TEST(DirectionTatamiRows, EveryRowsStitchesStepEvenlyAndEndWithTheLastPointTwice) {
  const TatamiVertexSequence square = Contours({Square()});
  TatamiQuRows rows;
  BuildTatamiQuRows(test::Polyline({{-100, 50}, {200, 50}}), square, 20, 30, CRgn(), rows);
  ASSERT_FALSE(rows.sequence.empty());
  for (const tagTatamiQuLine* row : rows.sequence) {
    const std::vector<tagSTITCH_PT> s = test::Items(row->stitches);
    // floor(100 / 30 + 0.6667) gives 4 equal steps of 25, then the end once more.
    ASSERT_EQ(s.size(), 6u) << row->row;
    EXPECT_EQ(s[4].x, s[5].x);
    EXPECT_EQ(s[4].y, s[5].y);
    EXPECT_EQ(s[4].x, row->path.GetTail().x);
    EXPECT_EQ(s[0].x, row->path.GetHead().x);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_NEAR(s[i].x - s[i - 1].x, 25, 0.01);
    EXPECT_EQ(s[0].angle, kStitchAngleUnset);
  }
}

TEST(DirectionTatamiRows, ASpacingThatIsNotPositiveGivesNoRows) {
  const TatamiVertexSequence square = Contours({Square()});
  for (const double spacing : {0.0, -20.0, std::numeric_limits<double>::quiet_NaN()}) {
    TatamiQuRows rows;
    BuildTatamiQuRows(test::Polyline({{-100, 50}, {200, 50}}), square, spacing, 30, CRgn(), rows);
    EXPECT_TRUE(rows.sequence.empty()) << spacing;
    EXPECT_TRUE(rows.owned.empty()) << spacing;
  }
}

TEST(DirectionTatamiRows, AHoleSplitsALineIntoPiecesBetweenPairsOfCrossings) {
  const TatamiVertexSequence holed = Contours({Square(), test::Closed({{40, 40}, {60, 40}, {60, 60}, {40, 60}})});
  TatamiQuRows rows;
  BuildTatamiQuRows(test::Polyline({{-100, 50}, {200, 50}}), holed, 200, 30, CRgn(), rows);
  const std::vector<const tagTatamiQuLine*> line = RowsOfPass(rows, 0);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_NEAR(line[0]->path.GetTail().x, 40, 0.011);
  EXPECT_EQ(line[0]->startContour, 0);
  EXPECT_EQ(line[0]->endContour, 1);
  EXPECT_NEAR(line[1]->path.GetHead().x, 60, 0.011);
  EXPECT_EQ(line[1]->pairIndex, 1);
  EXPECT_EQ(line[1]->pairCount, 2);
}

TEST(DirectionTatamiRows, ALineThroughAVertexCrossesThereOnce) {
  // The right side has a vertex at y 50: the line meets both of its edges there.
  const TatamiVertexSequence s =
      Contours({test::Polyline({{0, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}, {0, 0}})});
  TatamiQuRows rows;
  BuildTatamiQuRows(test::Polyline({{-50, 50}, {150, 50}}), s, 400, 30, CRgn(), rows);
  const std::vector<const tagTatamiQuLine*> line = RowsOfPass(rows, 0);
  ASSERT_EQ(line.size(), 1u);
  const tagTatamiQuLine& row = *line[0];
  EXPECT_NEAR(row.path.GetHead().x, 0, 0.011);
  EXPECT_NEAR(row.path.GetTail().x, 100, 0.011);
  // Crossed edges by their 1-based vertices, and the anchors around them (flags 1 1 0 0 1 1).
  EXPECT_EQ(row.startEdgeFrom, 5);
  EXPECT_EQ(row.startEdgeTo, 6);
  EXPECT_EQ(row.endEdgeFrom, 2);
  EXPECT_EQ(row.endEdgeTo, 3);
  EXPECT_EQ(row.startAnchorBefore, 5);
  EXPECT_EQ(row.startAnchorAfter, 6);
  EXPECT_EQ(row.endAnchorBefore, 2);
  EXPECT_EQ(row.endAnchorAfter, 5);
  // The list nodes name the same vertices.
  POSITION flag = s.flags.GetHeadPosition();
  std::vector<POSITION> nodes;
  while (flag != nullptr) {
    nodes.push_back(flag);
    s.flags.GetNext(flag);
  }
  EXPECT_EQ(row.edgeFlagPositions[0], nodes[4]);
  EXPECT_EQ(row.edgeFlagPositions[3], nodes[2]);
  EXPECT_EQ(row.anchorFlagPositions[3], nodes[4]);
}

TEST(DirectionTatamiRows, ThreeSeparateCrossingsGiveTwoPiecesMeetingAtTheSecondFound) {
  const TatamiVertexSequence square = Contours({Square()});
  TatamiQuRows rows;
  // Up across the square, out through the top, back in through the top and ending inside.
  BuildTatamiQuRows(test::Polyline({{50, -50}, {50, 150}, {60, 150}, {60, 50}}), square, 400, 30, CRgn(), rows);
  const std::vector<const tagTatamiQuLine*> line = RowsOfPass(rows, 0);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_NEAR(line[0]->path.GetHead().y, 5, 0.011);
  EXPECT_NEAR(line[0]->path.GetTail().y, 95, 0.011);
  EXPECT_NEAR(line[1]->path.GetHead().x, 50, 0.011);
  EXPECT_NEAR(line[1]->path.GetHead().y, 95, 0.011);
  EXPECT_NEAR(line[1]->path.GetTail().x, 60, 0.011);
}

// A line that enters the column from below, leaves it at the top, loops round outside and comes back in through
// the right end: ordered by distance from its start, its first pair of crossings spans the loop, whose inner
// points (5, or 6 with the long loop) lie outside the column.
DesignPointList LoopingLine(bool longLoop) {
  DesignPointList line = test::Polyline({{50, -100}, {50, 200}, {200, 200}, {200, 150}});
  if (longLoop) line.AddTail(Pt(200, 100));
  for (const test::XY p : {test::XY{200, 60}, test::XY{200, 30}, test::XY{60, 20}, test::XY{60, -100}}) {
    line.AddTail(Pt(p.x, p.y));
  }
  return line;
}

TEST(DirectionTatamiRows, AtTheColumnAPieceLeavingItMoreThanFiveTimesIsDropped) {
  DesignPointList path;
  GroupIndexList groups;
  const auto rail = [&](double y) {
    tagGROUP_INDEX g;
    g.first = path.AddTail(Pt(0, y));
    g.last = path.AddTail(Pt(100, y));
    groups.AddTail(g);
    return &groups.GetTail();
  };
  const tagGROUP_INDEX* first = rail(0);
  const tagGROUP_INDEX* second = rail(40);
  TatamiVertexSequence column;
  PointExtent box;
  CRgn inside;
  BuildColumnTatamiContour(path, *first, second, column, box, inside);

  struct Case {
    bool longLoop;
    bool withRegion;
    std::size_t rows;
  };
  for (const Case c : {Case{false, true, 2}, Case{true, true, 1}, Case{true, false, 2}}) {
    DesignPointList line = LoopingLine(c.longLoop);
    TatamiQuRows rows;
    BuildTatamiQuRows(line, column, 400, 30, c.withRegion ? inside : CRgn(), rows);
    const std::vector<const tagTatamiQuLine*> kept = RowsOfPass(rows, 0);
    ASSERT_EQ(kept.size(), c.rows) << c.longLoop << " " << c.withRegion;
    EXPECT_EQ(kept.back()->pairIndex, 1);  // the second piece, through the right end, always stays
    EXPECT_EQ(kept.back()->pairCount, 2);
  }
}

TEST(DirectionTatamiRows, ALineOnlyTouchingTheOutlineLeavesNoStitches) {
  const TatamiVertexSequence diamond = Contours({test::Closed({{0, 50}, {50, 0}, {100, 50}, {50, 100}})});
  tagStitchParmSet parameters;
  parameters.m_byStitchType = 20;
  EnsureRecord(parameters.m_pCurveTatami);
  StitchPointList stitches;
  stitches.AddTail(tagSTITCH_PT());
  TatamiQuFill(parameters, test::Polyline({{-50, 0}, {150, 0}}), diamond, 1000, 30, CRgn(), stitches);
  EXPECT_TRUE(stitches.IsEmpty());

  TatamiQuFill(parameters, test::Polyline({{-50, 40}, {150, 40}}), diamond, 1000, 30, CRgn(), stitches);
  EXPECT_FALSE(stitches.IsEmpty());
}

}  // namespace
}  // namespace kuv
