#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/regionfill/motif_fill.h"

namespace plintor {
namespace {

// One unit, the box 0..100 x 0..20: its left side border points 0..2, its right side 5..3.
class MotifPlacement : public ::testing::Test {
 protected:
  MotifPlacement() : block_(1 << 20) {
    e_.m_bPoolArrays = 1;
    e_.AttachBlock(block_.data(), static_cast<int>(block_.size()));
    border_ = {{0, 0}, {0, 10}, {0, 20}, {100, 20}, {100, 10}, {100, 0}};
    e_.m_pBorder = border_.data();
    e_.m_nBorder = static_cast<int>(border_.size());
    unit_ = tagCEED_UNIT{0, 0, 5, 2, 3, 0, nullptr, nullptr};
    e_.m_pUnits = &unit_;
    e_.m_nUnits = 1;
    part_.nUnits = 1;
    part_.pUnits = &unitIndex_;
    e_.m_pParts = &part_;
    e_.m_nParts = 1;
    rows_ = {{-20, 1}, {-10, 1}, {0, 1}, {10, 1}, {20, 1}};
    e_.m_pRows = rows_.data();
    e_.m_nRows = static_cast<int>(rows_.size());
    e_.m_nFirstRowNo = -2;  // y = 10 * row number
    e_.m_dDensity = 20;
    motif_ = {{0, 0}, {10, 0}, {20, 5}};
    e_.m_motif = tagMOTIF_GRID{20, 5, 10, 7, 30, 0, 5, 0, motif_.data(), 3};
  }
  ~MotifPlacement() override { e_.m_pBlock = nullptr; }

  // The records one row appends.
  std::vector<tagCEED_POINT> Row(int x1, int x2, int y) {
    e_.m_pOut = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
    e_.m_nOut = 0;
    const int n = e_.PlaceRowMotifs(x1, x2, y);
    EXPECT_EQ(n, e_.m_nOut);
    std::vector<tagCEED_POINT> out(e_.m_pOut, e_.m_pOut + e_.m_nOut);
    e_.SetBottom(reinterpret_cast<BYTE*>(e_.m_pOut));
    return out;
  }
  static std::vector<int> AnchorXs(const std::vector<tagCEED_POINT>& out, int perMotif) {
    std::vector<int> xs;
    for (size_t i = 0; i < out.size(); i += perMotif) xs.push_back(out[i].x);
    return xs;
  }

  std::vector<BYTE> block_;
  std::vector<tagCEED_POINT> border_;
  tagCEED_UNIT unit_{};
  int unitIndex_ = 0;
  tagCEED_PART part_{};
  std::vector<tagCEED_ROW> rows_;
  std::vector<POINT> motif_;
  MotifFill e_;
};

TEST_F(MotifPlacement, GridPositionsOfARow) {
  e_.m_motif.nRowShift = 0;  // grid 5 + 30k
  struct Case {
    int x1, x2;
    std::vector<int> anchors;
  };
  const Case cases[] = {
      {40, 100, {35, 65, 95}},        // from the grid value at or below x1 while <= x2
      {35, 95, {35, 65, 95}},         // a row starting on a grid value
      {100, 40, {125, 95, 65, 35}},   // right to left: from the smallest value >= x2 down to x1 - width
      {95, 40, {95, 65, 35}},         // x2 on the grid: a motif exactly there
      {50, 50, {35}},                 // two equal points: one motif at or left of the point
      {-70, -40, {-85, -55}},         // negative positions round down, not towards zero
  };
  for (const Case& c : cases) {
    const std::vector<tagCEED_POINT> out = Row(c.x1, c.x2, 0);
    ASSERT_EQ(out.size() % 3, 0u);
    std::vector<int> anchors = AnchorXs(out, 3);
    if (c.x1 > c.x2)  // right-to-left motifs are visited last point first
      for (int& x : anchors) x -= 20;
    EXPECT_EQ(anchors, c.anchors) << c.x1 << " -> " << c.x2;
  }
}

TEST_F(MotifPlacement, RowsOnBothSidesOfZeroShareTheirPhase) {
  // y -10 is row -1, y 10 row 1, y 0 row 0.
  const std::vector<tagCEED_POINT> below = Row(40, 100, -10), above = Row(40, 100, 10), zero = Row(40, 100, 0);
  EXPECT_EQ(AnchorXs(below, 3), AnchorXs(above, 3));
  EXPECT_EQ(AnchorXs(zero, 3), (std::vector<int>{35, 65, 95}));
  EXPECT_EQ(AnchorXs(above, 3), (std::vector<int>{28, 58, 88}));  // 5 - 7 = -2
}

TEST_F(MotifPlacement, ZeroSpacingPlacesNothing) {
  for (const int spacing : {0, -30}) {
    e_.m_motif.nSpacing = spacing;
    EXPECT_TRUE(Row(0, 100, 0).empty());
    EXPECT_TRUE(Row(100, 0, 0).empty());
  }
}

TEST_F(MotifPlacement, PointsOnTheEndRowsAreInside) {
  struct Case {
    int x, y;
    bool inside;
  };
  const Case cases[] = {{0, 0, true},   {100, 0, true},  {101, 0, false}, {100, 20, true}, {50, 20, true},
                        {50, 21, false}, {-1, 10, false}, {50, 15, true},  {50, -1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(e_.UnitContains(c.x, c.y, unit_), c.inside) << c.x << ", " << c.y;
    EXPECT_EQ(e_.UnitContainsReal(c.x, c.y, unit_), c.inside) << c.x << ", " << c.y;
    EXPECT_EQ(e_.FindPartAt(c.x, c.y), c.inside ? 0 : -1);
  }
  // A slanted band: the edges are interpolated between the rows.
  EXPECT_TRUE(MotifFill::BetweenEdges(5, 5, {0, 0}, {10, 0}, {10, 10}, {20, 10}));
  EXPECT_FALSE(MotifFill::BetweenEdges(4, 5, {0, 0}, {10, 0}, {10, 10}, {20, 10}));
  EXPECT_FALSE(MotifFill::BetweenEdgesReal(15.5, 5, {0, 0}, {10, 0}, {10, 10}, {20, 10}));
}

TEST_F(MotifPlacement, ClippingInTheFillFrameDropsOutsidePoints) {
  e_.m_bClipMotifs = 1;
  e_.m_motif.nRowShift = 0;
  // The motif at 95 has its points at 95, 105, 115: only the first lies inside.
  const std::vector<tagCEED_POINT> out = Row(80, 100, 0);
  ASSERT_EQ(out.size(), 4u);  // the motif at 65 whole, the one at 95 with one point
  EXPECT_EQ(out.back().x, 95);
  for (const tagCEED_POINT& p : out) EXPECT_EQ(p.byKind, MOTIF_KIND_ANCHOR);
  e_.m_bClipMotifs = 0;
  EXPECT_EQ(Row(80, 100, 0).size(), 6u);
}

TEST_F(MotifPlacement, OwnOrientationWritesAnchorsAndReferences) {
  std::vector<double> rotated(6);
  MotifFill::RotateMotif(e_.m_motif, 0, rotated.data());
  EXPECT_EQ(rotated, (std::vector<double>{0, 0, 10, 0, 20, 5}));
  e_.m_pMotifRot = rotated.data();
  e_.m_bMotifInFillFrame = 0;
  e_.m_bClipMotifs = 1;
  e_.m_motif.nRowShift = 0;
  // Right to left from 100 to 60: motifs at 125, 95 and 65, each visited last point first.
  const std::vector<tagCEED_POINT> out = Row(100, 60, 10);
  // At 125 only the anchor (outside); at 95 the anchor at 115 (outside) and point 0; at 65 all three.
  const std::vector<std::vector<int>> expected = {{MOTIF_KIND_ANCHOR_REVERSE, 145, 1}, {MOTIF_KIND_ANCHOR_REVERSE, 115, 1},
                                                  {MOTIF_KIND_REFERENCE, 0, 0},        {MOTIF_KIND_ANCHOR_REVERSE, 85, 0},
                                                  {MOTIF_KIND_REFERENCE, 1, 0},        {MOTIF_KIND_REFERENCE, 0, 0}};
  ASSERT_EQ(out.size(), expected.size());
  for (size_t i = 0; i < out.size(); ++i)
    EXPECT_EQ((std::vector<int>{out[i].byKind, out[i].x, out[i].byFlag}), expected[i]) << i;
  // Without clipping every copy is written whole.
  e_.m_bClipMotifs = 0;
  EXPECT_EQ(Row(100, 60, 10).size(), 9u);
}

TEST_F(MotifPlacement, RotatedMotifStartsAtZero) {
  std::vector<double> rotated(6);
  MotifFill::RotateMotif(e_.m_motif, 3.14159265358979 / 2, rotated.data());
  // (x, y) -> (-y, x), then shifted by (5, 0).
  const double expected[] = {5, 0, 5, 10, 0, 20};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(rotated[i], expected[i], 1e-9) << i;
}

TEST_F(MotifPlacement, ResolvingPlacesReferencesThroughTheAnchor) {
  e_.m_bMotifInFillFrame = 0;
  std::vector<tagCEED_POINT> pts = {
      {100, 50, MOTIF_KIND_ANCHOR, 0, 0, 0},    {1, 0, MOTIF_KIND_REFERENCE, 0, 0, 0},
      {99, 0, MOTIF_KIND_REFERENCE, 0, 0, 0},   // outside the motif: its point 0
      {300, 40, MOTIF_KIND_ANCHOR, 1, 0, 0},    // outside the region: not written, still places what follows
      {2, 0, MOTIF_KIND_REFERENCE, 0, 0, 0},    {500, 60, MOTIF_KIND_ANCHOR_REVERSE, 0, 0, 0},
      {0, 0, MOTIF_KIND_REFERENCE, 0, 0, 0},    {7, 8, MOTIF_KIND_PASSED, 1, 0, 0}};
  const int n = e_.ResolveMotifPoints(pts.data(), static_cast<int>(pts.size()), 0);
  const std::vector<std::pair<int, int>> expected = {{100, 50}, {110, 50}, {100, 50}, {320, 45},
                                                     {500, 60}, {480, 55}, {7, 8}};
  ASSERT_EQ(n, static_cast<int>(expected.size()));
  for (int i = 0; i < n; ++i) EXPECT_EQ(std::make_pair(pts[i].x, pts[i].y), expected[i]) << i;
}

TEST_F(MotifPlacement, ResolvingTurnsAnchorsButNotTheMotif) {
  e_.m_bMotifInFillFrame = 0;
  std::vector<tagCEED_POINT> pts = {{100, 0, MOTIF_KIND_ANCHOR, 0, 0, 0}, {2, 0, MOTIF_KIND_REFERENCE, 0, 0, 0}};
  ASSERT_EQ(e_.ResolveMotifPoints(pts.data(), 2, 3.14159265358979 / 2), 2);
  EXPECT_EQ(pts[0].x, 0);
  EXPECT_EQ(pts[0].y, 100);
  EXPECT_EQ(pts[1].x, 20);  // the motif keeps its orientation
  EXPECT_EQ(pts[1].y, 105);
}

TEST_F(MotifPlacement, ScalingBeforeResolvingScalesMotifNotReferences) {
  e_.m_bMotifInFillFrame = 0;
  std::vector<tagCEED_POINT> pts = {{100, 50, MOTIF_KIND_ANCHOR, 0, 0, 0}, {2, 0, MOTIF_KIND_REFERENCE, 0, 0, 0}};
  e_.m_pOut = pts.data();
  e_.m_nOutTotal = 2;
  e_.ScalePoints(2);
  EXPECT_EQ(pts[1].x, 2);
  EXPECT_EQ(motif_[2].x, 40);
  ASSERT_EQ(e_.ResolveMotifPoints(pts.data(), 2, 0), 2);
  EXPECT_EQ(std::make_pair(pts[1].x, pts[1].y), std::make_pair(240, 110));
  // In the fill frame every point is a position and scales.
  e_.m_bMotifInFillFrame = 1;
  pts = {{1, 3, MOTIF_KIND_ANCHOR, 0, 0, 0}, {2, 4, MOTIF_KIND_REFERENCE, 0, 0, 0}};
  e_.ScalePoints(3);
  EXPECT_EQ(pts[1].x, 6);
  EXPECT_EQ(motif_[2].x, 40);
}

}  // namespace
}  // namespace plintor
