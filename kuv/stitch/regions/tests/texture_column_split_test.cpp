#include "kuv/stitch/regions/texture_column_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv {
namespace {

using namespace test;

// A column of long stitches, each a group from its first to its last stitch, and two stitches beside it that
// widen the box to y -3 .. 103 and x 0 .. 30 without being split themselves: the axis then starts at x -80.
struct TexturedColumn {
  tagStitchParamBlock parm;
  StitchPointList stitches;
  GroupIndexList groups;

  TexturedColumn() {
    parm.m_Texture.m_byType = 1;  // keep the points inside the groups
    parm.m_Texture.m_dRowSpacing = 2.0;
    parm.m_Texture.m_dColumnSpacing = 2.5;
    parm.m_Texture.m_dSizeX = 1.0;
    parm.m_Texture.m_dSizeY = 1.0;
  }

  // A closed 10 x 10 square: after scaling and moving to its first point it spans (0, 0) .. (10, 10) from each
  // stamping point, so rows y give crossings of a vertical stitch at y and y + 10.
  TexturedColumn& SquareTexture() {
    for (XY p : std::vector<XY>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}) parm.m_Texture.m_Points.AddTail(Pt(p.x, p.y));
    tagGROUP_INFO stroke;
    stroke.first = OrdinalToSlot(0);
    stroke.last = OrdinalToSlot(3);
    stroke.flags = 1;
    parm.m_Texture.m_Groups.AddTail(stroke);
    return *this;
  }

  TexturedColumn& Group(std::initializer_list<tagSTITCH_PT> points) {
    tagGROUP_INFO group;
    for (const tagSTITCH_PT& s : points) {
      group.last = stitches.AddTail(s);
      if (group.first == nullptr) group.first = group.last;
    }
    groups.AddTail(group);
    return *this;
  }

  void Apply() {
    stitches.AddTail(Stitch(0, -3));
    stitches.AddTail(Stitch(30, 103));
    ApplyTextureToColumnStitches(parm, stitches, groups);
  }

  std::vector<double> GroupYs(int index) const {
    const tagGROUP_INFO& group = groups.GetAt(groups.FindIndex(index));
    std::vector<double> ys;
    for (POSITION pos = group.first;;) {
      const POSITION at = pos;
      ys.push_back(stitches.GetNext(pos).y);
      if (at == group.last) break;
    }
    return ys;
  }
};

void ExpectYs(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "at " << i;
}

TEST(TextureColumnSplit, WithoutTexturePointsEveryRowLineSplitsTheStitches) {
  TexturedColumn column;
  column.Group({Stitch(0, 0, 6), Stitch(0, 100, 6)}).Apply();
  // Rows from min y every 2 mm, the last at or above max y: -3, 17, ..., 97, 117.
  ExpectYs(column.GroupYs(0), {0, 17, 37, 57, 77, 97, 100});
  POSITION pos = column.stitches.FindIndex(1);
  const tagSTITCH_PT& crossing = column.stitches.GetAt(pos);
  EXPECT_EQ(crossing.role, 4);
  EXPECT_EQ(crossing.angle, kStitchAngleUnset);
  EXPECT_EQ(crossing.x, 0);
}

TEST(TextureColumnSplit, StampedTexturesSplitStitchesAtTheirLinesOnRowsOffsetByHalfTheirHeight) {
  // Division points every 25 from x = -80 put a square at x -5 .. 5 on every row; rows start at -3 - 10 / 2.
  TexturedColumn column;
  column.SquareTexture().Group({Stitch(0, 0, 6), Stitch(0, 100, 6)}).Apply();
  ExpectYs(column.GroupYs(0), {0, 2, 12, 22, 32, 42, 52, 62, 72, 82, 92, 100});
}

TEST(TextureColumnSplit, StrokeEndsAndTheStepOntoAStampedCopySplitNothing) {
  // The stitch runs through the stamping points at x 20 themselves: the joins from a stroke end to the next
  // stamping point and the zero-length steps onto each copy touch it, yet only the square's edges split it.
  TexturedColumn column;
  column.SquareTexture().Group({Stitch(20, 0, 6), Stitch(20, 100, 6)}).Apply();
  ExpectYs(column.GroupYs(0), {0, 2, 12, 22, 32, 42, 52, 62, 72, 82, 92, 100});
}

TEST(TextureColumnSplit, AGroupTheTextureMissesKeepsOnlyItsEndsUnlessPointsAreKept) {
  for (BYTE keep : {0, 1}) {
    TexturedColumn column;
    column.parm.m_Texture.m_byType = keep;
    column.SquareTexture().Group({Stitch(12, 0, 6), Stitch(12, 40), Stitch(12, 60), Stitch(12, 100, 6)}).Apply();
    if (keep == 0) {
      ExpectYs(column.GroupYs(0), {0, 100});
    } else {
      ExpectYs(column.GroupYs(0), {0, 40, 60, 100});
    }
  }
}

TEST(TextureColumnSplit, InteriorPointsAreSortedAlongTheGroupWhileTheirBytesStayInPlace) {
  TexturedColumn column;
  column.SquareTexture()
      .Group({Stitch(12, 100, 6), Stitch(12, 40, 1), Stitch(12, 60, 2), Stitch(12, 0, 6)})  // downward
      .Group({Stitch(13, 0, 6), Stitch(13, 10, 1), Stitch(13, 30, 2), Stitch(13, 0, 6)})    // closed
      .Group({Stitch(0, 50, 6), Stitch(16, 50, 1), Stitch(14, 50, 2), Stitch(20, 51, 6)})    // along x
      .Apply();
  ExpectYs(column.GroupYs(0), {100, 60, 40, 0});
  ExpectYs(column.GroupYs(1), {0, 30, 10, 0});
  EXPECT_EQ(column.stitches.GetAt(column.stitches.FindIndex(1)).role, 1);
  EXPECT_EQ(column.stitches.GetAt(column.stitches.FindIndex(2)).role, 2);
  const std::vector<XY> points = PointsOf(column.stitches);
  // The third group gains crossings with the square at x 20 .. 30 (none) and keeps its x order rising.
  EXPECT_LT(points[9].x, points[10].x);
}

TEST(TextureColumnSplit, CopiesAreStampedFromEightMillimetresLeftOfTheStitches) {
  // With a 10 mm step the only copy over the stitches stands at min x - 80 + 100 = 20: its square's left edge
  // splits the stitch at x 20 and its right edge lies beyond the stitch's end at 28.
  TexturedColumn column;
  column.parm.m_Texture.m_dColumnSpacing = 10.0;
  column.SquareTexture().Group({Stitch(0, 17, 6), Stitch(28, 17, 6)}).Apply();
  const std::vector<XY> points = PointsOf(column.stitches);
  ASSERT_EQ(points.size(), 5u);
  ExpectPoints({points[0], points[1], points[2]}, {{0, 17}, {20, 17}, {28, 17}});
}

TEST(TextureColumnSplit, RowsRunFromTheAxisEndsUpToTheFirstAtOrAboveTheTop) {
  // The entry's sweep for a stitch box (0, 0)-(30, 50) and its horizontal axis through the box centre.
  const tagsu_dPOINT from = Pt(30, 50), to = Pt(0, 0);
  DesignPointList axis;
  axis.AddTail(Pt(-80, 25));
  axis.AddTail(Pt(110, 25));
  const struct {
    double spacing, height;
    std::vector<double> ys;
  } cases[] = {
      {20, 10, {-5, 15, 35, 55}},  // the last row is the first above the top
      {25, 0, {0, 25, 50}},        // a row on the top is the last
      {60, 10, {-5, 55}},
  };
  for (const auto& c : cases) {
    DesignPointList rowPoints;
    GroupIndexList rows;
    LayTextureRows(from, to, axis, c.spacing, c.height, rowPoints, rows);
    ASSERT_EQ(rows.GetCount(), INT_PTR(c.ys.size())) << c.spacing;
    ASSERT_EQ(rowPoints.GetCount(), 2 * rows.GetCount());
    size_t i = 0;
    for (const tagGROUP_INFO& row : rows) {
      const tagsu_dPOINT& first = rowPoints.GetAt(row.first);
      const tagsu_dPOINT& last = rowPoints.GetAt(row.last);
      EXPECT_NEAR(first.x, -80, 1e-9);
      EXPECT_NEAR(last.x, 110, 1e-9);
      EXPECT_NEAR(first.y, c.ys[i], 1e-9) << c.spacing << " row " << i;
      EXPECT_NEAR(last.y, c.ys[i], 1e-9) << c.spacing << " row " << i;
      ++i;
    }
  }
  // Called on their own, the row and division loops refuse a spacing or step that would never end them.
  for (double unusable : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    DesignPointList rowPoints;
    GroupIndexList rows;
    LayTextureRows(from, to, axis, unusable, 10, rowPoints, rows);
    EXPECT_TRUE(rows.IsEmpty());
    LayTextureRows(from, to, axis, 20, 10, rowPoints, rows);
    DivideTextureRows(unusable, rowPoints, rows);
    EXPECT_EQ(rowPoints.GetCount(), 2 * rows.GetCount());
  }
}

TEST(TextureColumnSplit, DivisionPointsAreMarkedByRowParityAndEachRowsHeadIsNot) {
  DesignPointList rowPoints;
  GroupIndexList rows;
  for (double y : {0, 20, 40}) {
    DesignPointList row;
    row.AddTail(Pt(-80, y));
    row.AddTail(Pt(110, y));
    tagGROUP_INFO record;
    AppendPointListWithRange(row, rowPoints, record.first, record.last);
    rows.AddTail(record);
  }
  DivideTextureRows(25, rowPoints, rows);

  // 190 long: points every 25 up to the first at or past its end, which is gone.
  const std::vector<double> xs = {-80, -55, -30, -5, 20, 45, 70, 95, 120};
  ASSERT_EQ(rowPoints.GetCount(), INT_PTR(3 * xs.size()));
  int r = 0;
  for (const tagGROUP_INFO& row : rows) {
    const WORD mark = r % 2 == 0 ? 0xFF00 : 0x0100;
    size_t i = 0;
    for (POSITION pos = row.first;; ++i) {
      const POSITION at = pos;
      const tagsu_dPOINT& p = rowPoints.GetNext(pos);
      ASSERT_LT(i, xs.size());
      EXPECT_NEAR(p.x, xs[i], 1e-9) << "row " << r;
      EXPECT_EQ(p.y, 20 * r);
      EXPECT_EQ(PointFlagWord(p), i == 0 ? 0 : mark) << "row " << r << " point " << i;
      if (at == row.last) break;
    }
    EXPECT_EQ(i + 1, xs.size());
    ++r;
  }
}

TEST(TextureColumnSplit, UnusableGridsLeaveTheStitchesAsTheWorkerMadeThem) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double rowSpacing, step, sizeY;
  } cases[] = {{0, 2.5, 1}, {2, -1, 1}, {nan, 2.5, 1}, {2, 2.5, 0}, {2, 1e-12, 1},
               {0.01, 0.01, 1e7}};  // a texture so tall that its rows would never end
  for (const Case& c : cases) {
    TexturedColumn column;
    column.parm.m_Texture.m_dRowSpacing = c.rowSpacing;
    column.parm.m_Texture.m_dColumnSpacing = c.step;
    column.parm.m_Texture.m_dSizeY = c.sizeY;
    column.parm.m_Texture.m_byType = 0;
    column.SquareTexture().Group({Stitch(0, 0, 6), Stitch(0, 50), Stitch(0, 100, 6)}).Apply();
    ExpectYs(column.GroupYs(0), {0, 50, 100});
  }
}

TEST(TextureColumnSplit, ProjectionAnswersAsTheLineIntersection) {
  tagxypoint foot;
  ASSERT_EQ(ProjectPointOnLine(0, 1, -2, 3, 5, foot), 1);  // onto y = 2
  EXPECT_NEAR(foot.x, 3, 1e-12);
  EXPECT_NEAR(foot.y, 2, 1e-12);
  ASSERT_EQ(ProjectPointOnLine(1, -1, 0, 2, 0, foot), 1);  // onto y = x
  EXPECT_NEAR(foot.x, 1, 1e-12);
  EXPECT_NEAR(foot.y, 1, 1e-12);
  // A normal so short that its cross product with the perpendicular's underflows: the two count as parallel,
  // as they do for the intersection itself, and the foot is not written.
  for (const LineEquation line : {LineEquation{1e-200, 0, 1}, LineEquation{0, 1e-200, 1}}) {
    tagxypoint untouched{7, 7};
    const LineEquation perpendicular{-line.b, line.a, line.b * 3 - line.a * 5};
    tagxypoint unused;
    ASSERT_EQ(SolveLineIntersection(line, perpendicular, unused), 0);
    EXPECT_EQ(ProjectPointOnLine(line.a, line.b, line.c, 3, 5, untouched), 0);
    EXPECT_EQ(untouched.x, 7);
    EXPECT_EQ(untouched.y, 7);
  }
  // A degenerate line: the perpendicular is degenerate too, and the answer is the intersection's own.
  for (double c : {0.0, 1.0}) {
    tagxypoint unused;
    const int expected = SolveLineIntersection(LineEquation{0, 0, c}, LineEquation{0, 0, 0}, unused);
    EXPECT_EQ(ProjectPointOnLine(0, 0, c, 4, 4, foot), expected);
  }
}

TEST(TextureColumnSplit, AppendingAnEmptyListLeavesBothPositions) {
  DesignPointList source, target;
  target.AddTail(Pt(1, 1));
  POSITION first = target.GetHeadPosition(), last = target.GetHeadPosition();
  AppendPointListWithRange(source, target, first, last);
  EXPECT_EQ(target.GetCount(), 1);
  EXPECT_EQ(first, target.GetHeadPosition());
  EXPECT_EQ(last, target.GetHeadPosition());

  tagsu_dPOINT marked = Pt(2, 3);
  marked.mark = 255;
  marked.kind = 1;
  marked.extra = 9;
  source.AddTail(Pt(1, 2));
  source.AddTail(marked);
  AppendPointListWithRange(source, target, first, last);
  EXPECT_EQ(first, target.FindIndex(1));
  EXPECT_EQ(last, target.GetTailPosition());
  EXPECT_EQ(target.GetTail().mark, 255);
  EXPECT_EQ(target.GetTail().kind, 1);
  EXPECT_EQ(target.GetTail().extra, 0);
}

}  // namespace
}  // namespace kuv
