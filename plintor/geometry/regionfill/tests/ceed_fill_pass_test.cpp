#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

using Points = std::vector<std::pair<int, int>>; // (x, kind)

class CeedFillPass : public CeedWithBlock {
protected:
  CeedFillPass() {
    e_.m_pBlock = block_.data();
    e_.m_nBlockSize = static_cast<int>(block_.size());
    LayRows({-20, -10, 0, 10, 20});
    e_.m_nFirstRowNo = 0; // row y = 0 is number 2
    e_.SetDensity(20);
    e_.SetBorderType(3);
    e_.SetPatKind(CEED_PATTERN_SLANT);
    e_.m_slant = Slant(10, 1, 3);
  }

  static tagCEED_SLANT Slant(int step, int half, int offset) {
    tagCEED_SLANT s{};
    s.nPeriod = step;
    s.dLength = step;
    s.nOption1 = half;
    s.nOption2 = offset;
    return s;
  }

  // An outline with its points appended to the input points; fill is its
  // outline fill record.
  void AddOutline(int kind, std::vector<std::pair<int, int>> points,
                  bool closed = false, tagCEED_OUTLINE_FILL fill = {}) {
    outlines_.push_back(tagCEED_OUTLINE{static_cast<int32_t>(points.size()),
                                        static_cast<BYTE>(closed), kind,
                                        nullptr});
    for (const auto &[x, y] : points)
      input_.push_back(CEED::MakeCeedPoint(x, y, 0));
    if (fill.nKind == 0)
      fill.nKind = kind;
    fills_.push_back(fill);
  }
  void AddRectangle(int kind, int x0, int y0, int x1, int y1,
                    tagCEED_OUTLINE_FILL fill = {}) {
    AddOutline(kind, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true, fill);
  }
  static tagCEED_OUTLINE_FILL SlantFill(int step, int offset) {
    tagCEED_OUTLINE_FILL f{};
    f.nKind = CEED_OUTLINE_SLANT;
    f.slant = Slant(step, 1, offset);
    return f;
  }

  // Runs the fill pass over the path (laid at the bottom) and answers its
  // output.
  std::vector<tagCEED_POINT> Fill(const std::vector<tagCEED_POINT> &path) {
    e_.m_pOutlines = outlines_.data();
    e_.m_nOutlines = static_cast<int>(outlines_.size());
    e_.m_pInPts = input_.data();
    delete[] e_.m_pOutlineFill;
    e_.m_pOutlineFill = new tagCEED_OUTLINE_FILL[fills_.size() + 1];
    std::copy(fills_.begin(), fills_.end(), e_.m_pOutlineFill);
    // Some scratch first: the path moves down over it.
    e_.AllocBottom(7, 12);
    auto *at = reinterpret_cast<tagCEED_POINT *>(
        e_.AllocBottom(static_cast<int>(path.size()), 12));
    std::copy(path.begin(), path.end(), at);
    BYTE *const rowsTop = e_.m_block.GetTop() +
                          e_.m_nRows * static_cast<int>(sizeof(tagCEED_ROW));
    int n = -1;
    Run([&] { n = e_.FillRegion(at, static_cast<int>(path.size())); });
    EXPECT_EQ(n, e_.m_nOutTotal);
    EXPECT_EQ(e_.m_pOut, reinterpret_cast<tagCEED_POINT *>(block_.data()));
    EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE *>(e_.m_pOut + n));
    EXPECT_EQ(e_.m_block.GetTop(),
              rowsTop); // every table and the row table given back
    EXPECT_EQ(e_.m_nRows, 0);
    return std::vector<tagCEED_POINT>(e_.m_pOut, e_.m_pOut + n);
  }
  static Points XKinds(const std::vector<tagCEED_POINT> &out) {
    Points r;
    for (const tagCEED_POINT &p : out)
      r.emplace_back(p.x, p.byKind);
    return r;
  }
  static tagCEED_POINT RowEnd(int x, int y) {
    return tagCEED_POINT{x, y, 0, 0, 0, 0};
  }

  std::vector<tagCEED_OUTLINE> outlines_;
  std::vector<tagCEED_POINT> input_;
  std::vector<tagCEED_OUTLINE_FILL> fills_;
};

TEST_F(CeedFillPass, RowSegmentsGetTheirEndsAndTheWholeFillPattern) {
  EXPECT_EQ(XKinds(Fill({RowEnd(0, 0), RowEnd(35, 0)})),
            (Points{{0, 1}, {3, 0}, {13, 0}, {23, 0}, {33, 0}, {35, 2}}));
  Reset();
  LayRows({-20, -10, 0, 10, 20});
  EXPECT_EQ(XKinds(Fill({RowEnd(35, 0), RowEnd(0, 0)})),
            (Points{{35, 2}, {33, 0}, {23, 0}, {13, 0}, {3, 0}, {0, 1}}));
}

TEST_F(CeedFillPass, TravelPointsPassAndInnerPointsCopyTheRowStartsFlags) {
  tagCEED_POINT start{0, 0, 77, 0, 5, 9};
  tagCEED_POINT end{20, 0, 77, 0, 6, 8};
  tagCEED_POINT travel{30, 10, 44, 1, 3, 2};
  tagCEED_POINT last{40, 10, 12, 0, 1, 1}; // no row segment: the path ends
  const std::vector<tagCEED_POINT> out = Fill({start, end, travel, last});
  ASSERT_EQ(out.size(), 6u);
  const auto bytes = [](const tagCEED_POINT &p) {
    return std::tuple(p.x, p.y, p.byKind, p.byFlag, p.byFlag3, p.byType);
  };
  EXPECT_EQ(bytes(out[0]),
            std::tuple(0, 0, BYTE{1}, BYTE{0}, BYTE{5}, BYTE{9}));
  EXPECT_EQ(bytes(out[1]),
            std::tuple(3, 0, BYTE{0}, BYTE{0}, BYTE{5}, BYTE{9}));
  EXPECT_EQ(bytes(out[2]),
            std::tuple(13, 0, BYTE{0}, BYTE{0}, BYTE{5}, BYTE{9}));
  EXPECT_EQ(bytes(out[3]),
            std::tuple(20, 0, BYTE{2}, BYTE{0}, BYTE{6}, BYTE{8}));
  EXPECT_EQ(bytes(out[4]),
            std::tuple(30, 10, BYTE{255}, BYTE{1}, BYTE{3}, BYTE{2}));
  EXPECT_EQ(bytes(out[5]),
            std::tuple(40, 10, BYTE{255}, BYTE{0}, BYTE{1}, BYTE{1}));
}

TEST_F(CeedFillPass, LineCrossingsAddNeedlePoints) {
  AddOutline(CEED_OUTLINE_CROSSING, {{17, -15}, {17, 15}});
  EXPECT_EQ(
      XKinds(Fill({RowEnd(0, 0), RowEnd(35, 0)})),
      (Points{{0, 1}, {3, 0}, {13, 0}, {17, 0}, {23, 0}, {33, 0}, {35, 2}}));
  // A closed line (kind -16) crosses the row twice; the gap area then cuts what
  // lies inside it.
  Reset();
  LayRows({-20, -10, 0, 10, 20});
  outlines_.clear();
  input_.clear();
  fills_.clear();
  AddOutline(-CEED_OUTLINE_CROSSING, {{5, -15}, {27, -15}, {27, 15}, {5, 15}});
  AddRectangle(CEED_OUTLINE_GAP, 10, -15, 20, 15);
  EXPECT_EQ(XKinds(Fill({RowEnd(0, 0), RowEnd(35, 0)})), (Points{{0, 1},
                                                                 {3, 0},
                                                                 {5, 0},
                                                                 {10, 0},
                                                                 {20, 0},
                                                                 {23, 0},
                                                                 {27, 0},
                                                                 {33, 0},
                                                                 {35, 2}}));
}

TEST_F(CeedFillPass, GapAreaCutsTheRowAndLinesOffTheRowsAddNothing) {
  AddRectangle(CEED_OUTLINE_GAP, 10, -15, 20, 15);
  AddOutline(CEED_OUTLINE_CROSSING, {{17, 1}, {17, 9}}); // between two rows
  AddRectangle(CEED_OUTLINE_GAP, 30, -15, 50,
               15); // reaches beyond the segment: ignored
  EXPECT_EQ(
      XKinds(Fill({RowEnd(0, 0), RowEnd(35, 0)})),
      (Points{{0, 1}, {3, 0}, {10, 0}, {20, 0}, {23, 0}, {33, 0}, {35, 2}}));
  Reset();
  LayRows({-20, -10, 0, 10, 20});
  EXPECT_EQ(
      XKinds(Fill({RowEnd(35, 0), RowEnd(0, 0)})),
      (Points{{35, 2}, {33, 0}, {23, 0}, {20, 0}, {10, 0}, {3, 0}, {0, 1}}));
}

TEST_F(CeedFillPass, GapAreaBehindMoreThan128Outlines) {
  for (int i = 0; i < 129; ++i)
    AddOutline(CEED_OUTLINE_REGION, {});
  AddRectangle(CEED_OUTLINE_GAP, 10, -15, 20, 15);
  EXPECT_EQ(
      XKinds(Fill({RowEnd(0, 0), RowEnd(35, 0)})),
      (Points{{0, 1}, {3, 0}, {10, 0}, {20, 0}, {23, 0}, {33, 0}, {35, 2}}));
}

TEST_F(CeedFillPass, PatternAreasAndOutlinesWithoutPoints) {
  // The area's own texture (step 4, offset 0) between its borders.
  AddRectangle(CEED_OUTLINE_SLANT, 10, -15, 30, 15, SlantFill(4, 0));
  EXPECT_EQ(XKinds(Fill({RowEnd(0, 0), RowEnd(35, 0)})), (Points{{0, 1},
                                                                 {3, 0},
                                                                 {10, 0},
                                                                 {12, 0},
                                                                 {16, 0},
                                                                 {20, 0},
                                                                 {24, 0},
                                                                 {28, 0},
                                                                 {30, 0},
                                                                 {33, 0},
                                                                 {35, 2}}));

  // A pattern outline without points adds to every row; a missing pattern (-1)
  // adds nothing.
  Reset();
  LayRows({-20, -10, 0, 10, 20});
  outlines_.clear();
  input_.clear();
  fills_.clear();
  AddOutline(CEED_OUTLINE_SLANT, {}, false, SlantFill(7, 0));
  tagCEED_OUTLINE_FILL missing{};
  missing.nKind = -1;
  AddOutline(CEED_OUTLINE_PATTERN, {}, false, missing);
  e_.SetPatKind(0);
  EXPECT_EQ(XKinds(Fill({RowEnd(35, 0), RowEnd(0, 0)})), (Points{{35, 2},
                                                                 {35, 0},
                                                                 {28, 0},
                                                                 {21, 0},
                                                                 {14, 0},
                                                                 {7, 0},
                                                                 {0, 0},
                                                                 {0, 1}}));
}

TEST_F(CeedFillPass, BorderTypeChoosesThePass) {
  // Rows at table index 2 (even): type 1 cuts the row back inside its own ends
  // when nothing links it.
  e_.SetStepLimits(4, 100);
  e_.SetBorderType(1);
  EXPECT_EQ(XKinds(Fill({RowEnd(0, 0), RowEnd(35, 0)})),
            (Points{{13, 0}, {23, 0}, {35, 2}}));
  Reset();
  LayRows({-20, -10, 0, 10, 20});
  e_.SetBorderType(0);
  EXPECT_EQ(XKinds(Fill({RowEnd(0, 0), RowEnd(35, 0)})),
            (Points{{0, 1}, {13, 0}, {23, 0}, {35, 2}}));
}

TEST_F(CeedFillPass, MarkAllSkippedTurnsEveryPointIntoTravel) {
  BYTE *const rowsTop =
      e_.m_block.GetTop() + e_.m_nRows * static_cast<int>(sizeof(tagCEED_ROW));
  std::vector<tagCEED_POINT> points{{1, 2, 1, 0, 3, 4}, {5, 6, 0, 0, 7, 8}};
  EXPECT_EQ(e_.MarkAllSkipped(points.data(), 2), 2);
  for (const tagCEED_POINT &p : points) {
    EXPECT_EQ(p.byKind, 255);
    EXPECT_EQ(p.byFlag, 1);
  }
  EXPECT_EQ(points[1].byFlag3, 7);
  EXPECT_EQ(e_.m_block.GetTop(), rowsTop);
}

} // namespace
} // namespace plintor
