#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "plintor/geometry/column/contour_marks.h"
#include "plintor/geometry/tests/kernel_fixture.h"
#include "plintor/objects/pattern.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/objects/stitchshapes/as_bird_shape.h"
#include "plintor/stitch/objects/slant_texture.h"

namespace plintor {
namespace {

constexpr BYTE b = NEEDLE_MARK_STROKE_END;

// A lattice with its cell tables owned by the test.
struct Lattice {
  Lattice(tagBITMAP_LATTICE l, std::vector<std::vector<int>> rows) : value(l) {
    for (const auto& row : rows) {
      starts.push_back(static_cast<int>(cells.size()));
      cells.insert(cells.end(), row.begin(), row.end());
    }
    starts.push_back(static_cast<int>(cells.size()));
    value.nCells = static_cast<int>(cells.size());
    value.pRowStart = starts.data();
    value.pCellCol = cells.data();
  }
  tagBITMAP_LATTICE value;
  std::vector<int> starts, cells;
};

// Whether (x, y) is a cell of any tile, by trying every lattice point near it.
bool OnAnyTile(int x, int y, const tagBITMAP_LATTICE& l) {
  for (int i = -30; i <= 30; ++i) {
    for (int j = -30; j <= 30; ++j) {
      const int px = l.nOriginX + i * l.nStepX + j * l.nShiftX;
      const int py = l.nOriginY - i * l.nShiftY + j * l.nStepY;
      const int row = y - py, col = x - px;
      if (row < 0 || row > l.nTileH) continue;
      for (int c = l.pRowStart[row]; c < l.pRowStart[row + 1]; ++c)
        if (l.pCellCol[c] == col) return true;
    }
  }
  return false;
}

// The first points of the square [-r, r]^2 whose answer differs from the tiles'.
std::string Mismatches(const tagBITMAP_LATTICE& l, int r) {
  std::string out;
  int left = 8;
  for (int y = -r; y <= r && left > 0; ++y)
    for (int x = -r; x <= r && left > 0; ++x)
      if ((CRegionKernel::IsOnBitmapLattice(x, y, l) != 0) != OnAnyTile(x, y, l)) {
        out += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        --left;
      }
  return out;
}

class PatternTextures : public KernelTest {
 protected:
  // A column of pairs (x, 0)-(x, 100) for the given x.
  void Column(const std::vector<int>& xs) {
    a_.clear();
    b_.clear();
    for (const int x : xs) {
      a_.push_back(tagPOINT{x, 0});
      b_.push_back(tagPOINT{x, 100});
    }
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    k_.m_nStitchPairs = static_cast<int>(xs.size());
  }
  static std::vector<std::tuple<int, int, int>> Marked(const tagCEED_POINT* p, int n) {
    std::vector<std::tuple<int, int, int>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y, p[i].byKind);
    return out;
  }

  std::vector<tagPOINT> a_, b_;
};

TEST_F(PatternTextures, SlantTextureShiftsAreBroughtIntoOnePeriod) {
  struct Case {
    double phase, span, wantPhase, wantSpan;
  };
  for (const Case c : {Case{1.0, 0.2, 0.0, 0.2}, Case{0.4, 0.6, 0.4, 0.6}, Case{-1.25, 0.5, -0.25, 0.5},
                       Case{0.5, 0.75, 0.5, -0.25}, Case{0.25, -1.5, 0.25, -0.5}}) {
    tagCEED_SLANT t{};
    t.dLength = 2.6;
    t.dPhase = c.phase;
    t.dSpan = c.span;
    CRegionKernel::NormaliseSlantTexture(&t);
    EXPECT_DOUBLE_EQ(t.dPhase, c.wantPhase) << c.phase << " " << c.span;
    EXPECT_DOUBLE_EQ(t.dSpan, c.wantSpan) << c.phase << " " << c.span;
    EXPECT_EQ(t.nPeriod, 3);
  }
  tagCEED_SLANT tiny{};
  tiny.dLength = 0.2;
  CRegionKernel::NormaliseSlantTexture(&tiny);
  EXPECT_EQ(tiny.nPeriod, 1);
}

TEST_F(PatternTextures, ReferencesOutsideThePatternListFindNothing) {
  CObList patterns;
  auto texture = std::make_unique<CSlantTexture>();
  patterns.AddTail(texture.get());
  CObList elsewhere;
  const POSITION foreign = elsewhere.AddTail(texture.get());
  k_.m_pObjects = &patterns;
  for (const void* reference : {static_cast<const void*>(nullptr), static_cast<const void*>(foreign)}) {
    EXPECT_EQ(k_.GetVectorPattern(reference), nullptr);
    EXPECT_EQ(k_.GetBitmapPattern(reference), nullptr);
    EXPECT_EQ(k_.GetSlantTexture(reference), nullptr);
    tagCEED_SLANT slant{};
    EXPECT_EQ(k_.SetupSlantTexture(reference, &slant), 0);
    tagPATTERN_LATTICE lattice{};
    EXPECT_EQ(k_.VectorLatticeFromPattern(&lattice, reference), 0);
  }
  tagBITMAP_LATTICE bitmap{};
  EXPECT_EQ(k_.FetchPatternOverlay(&bitmap, foreign), 0);
  EXPECT_EQ(bitmap.pRowStart, nullptr);
}

TEST_F(PatternTextures, WithoutAPatternTheBitmapLatticeIsAHollowSquare) {
  tagBITMAP_LATTICE l{};
  ASSERT_EQ(k_.FetchPatternOverlay(&l, nullptr), 1);
  const std::unique_ptr<int[]> starts(l.pRowStart), cells(l.pCellCol);
  EXPECT_EQ(std::make_tuple(l.nTileW, l.nTileH, l.nStepY, l.nShiftX, l.nStepX, l.nShiftY, l.nCells),
            std::make_tuple(19, 19, 30, 10, 30, 10, 76));
  EXPECT_EQ(std::vector<int>(l.pRowStart, l.pRowStart + 3), (std::vector<int>{0, 20, 22}));
  EXPECT_EQ(l.pRowStart[19], 56);
  EXPECT_EQ(l.pRowStart[20], 76);
  // Only the border of each tile: the tile at the origin spans (0, 0) to (19, 19).
  EXPECT_EQ(CRegionKernel::IsOnBitmapLattice(0, 0, l), 1);
  EXPECT_EQ(CRegionKernel::IsOnBitmapLattice(19, 7, l), 1);
  EXPECT_EQ(CRegionKernel::IsOnBitmapLattice(10, 19, l), 1);
  EXPECT_EQ(CRegionKernel::IsOnBitmapLattice(10, 10, l), 0);
  EXPECT_EQ(Mismatches(l, 70), "");
}

TEST_F(PatternTextures, LatticeCellsAreFoundInEveryTile) {
  // Tiles of 5 x 3 cells, rows shifted along both periods, with gaps between the tile rows.
  const Lattice sheared(tagBITMAP_LATTICE{4, 2, 5, 2, 7, 3, 0, nullptr, nullptr, 3, -4}, {{0, 2}, {1, 4}, {0, 1, 2, 3, 4}});
  EXPECT_EQ(Mismatches(sheared.value, 60), "");
  const Lattice upright(tagBITMAP_LATTICE{3, 3, 9, 0, 6, 0, 0, nullptr, nullptr, -2, 5}, {{0}, {}, {3}, {1, 2}});
  EXPECT_EQ(Mismatches(upright.value, 40), "");
  // Tiles wider than the period overlap their neighbours along the row.
  const Lattice overlapping(tagBITMAP_LATTICE{8, 1, 4, 3, 6, 2, 0, nullptr, nullptr, -7, 3}, {{0, 8}, {2, 5}});
  EXPECT_EQ(Mismatches(overlapping.value, 40), "");
  tagBITMAP_LATTICE flat = sheared.value;
  flat.nStepX = 0;
  for (int x = -10; x <= 10; ++x) EXPECT_EQ(CRegionKernel::IsOnBitmapLattice(x, 0, flat), 0);
}

TEST_F(PatternTextures, LatticeShiftsAreReducedByTheirSteps) {
  tagBITMAP_LATTICE bitmap{0, 0, 30, 75, 30, -70, 0, nullptr, nullptr, 0, 0};
  CRegionKernel::NormaliseBitmapLattice(&bitmap);
  EXPECT_EQ(std::make_pair(bitmap.nShiftX, bitmap.nShiftY), std::make_pair(15, 20));
  tagBITMAP_LATTICE zero{0, 0, 0, 75, 30, -70, 0, nullptr, nullptr, 0, 0};
  CRegionKernel::NormaliseBitmapLattice(&zero);
  EXPECT_EQ(std::make_pair(zero.nShiftX, zero.nShiftY), std::make_pair(75, -70));

  tagPATTERN_LATTICE vector{10, 10, 0, 5, 0, 7, 1, 2};
  CRegionKernel::NormaliseVectorLattice(&vector);
  // No first period: the built-in one, and the shifts kept in range.
  EXPECT_EQ(std::make_tuple(vector.nTileW, vector.nTileH, vector.nStepY, vector.nShiftX, vector.nStepX, vector.nShiftY),
            std::make_tuple(4000, 30, 30, 5, 4000, 7));
}

TEST_F(PatternTextures, BitmapPatternCellsAreCopiedWhenTheyFit) {
  CBitmapPattern pattern;
  pattern.m_info.dWidth = 3.9;
  pattern.m_info.dHeight = 1;
  pattern.m_info.dSpacing1 = 6;
  pattern.m_info.dOffset1 = 8;
  pattern.m_info.dSpacing2 = 5;
  pattern.m_info.dOffset2 = -1;
  pattern.m_info.ptReference = POINT{4, 9};
  for (const int start : {0, 2, 3}) pattern.m_rowIndex.Add(start);
  for (const int col : {0, 3, 1}) pattern.m_runs.Add(col);
  tagBITMAP_LATTICE l{};
  ASSERT_EQ(CRegionKernel::LatticeFromBitmapPattern(pattern, &l), 1);
  const std::unique_ptr<int[]> starts(l.pRowStart), cells(l.pCellCol);
  EXPECT_EQ(std::make_tuple(l.nTileW, l.nTileH, l.nStepY, l.nShiftX, l.nStepX, l.nShiftY, l.nCells, l.nOriginX,
                            l.nOriginY),
            std::make_tuple(3, 1, 6, 3, 5, 5, 3, 4, 9));
  EXPECT_EQ(std::vector<int>(l.pRowStart, l.pRowStart + 3), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(std::vector<int>(l.pCellCol, l.pCellCol + 3), (std::vector<int>{0, 3, 1}));

  // Row starts that point past the cells, run backwards or are too few are not read.
  for (const std::vector<int>& bad : {std::vector<int>{0, 2, 4}, std::vector<int>{0, 2, 1}, std::vector<int>{0, 2}}) {
    pattern.m_rowIndex.RemoveAll();
    for (const int start : bad) pattern.m_rowIndex.Add(start);
    tagBITMAP_LATTICE rejected{};
    EXPECT_EQ(CRegionKernel::LatticeFromBitmapPattern(pattern, &rejected), 0);
    EXPECT_EQ(rejected.pRowStart, nullptr);
    EXPECT_EQ(rejected.pCellCol, nullptr);
  }
}

TEST_F(PatternTextures, RungStitchGetsAPointOnEveryCellItPasses) {
  tagBITMAP_LATTICE l{};
  ASSERT_EQ(k_.FetchPatternOverlay(&l, nullptr), 1);
  const std::unique_ptr<int[]> starts(l.pRowStart), cells(l.pCellCol);
  // Along y = -5 only the tile at (-40, -20) lies, with its right border at x = -21.
  const auto* out = reinterpret_cast<const tagCEED_POINT*>(k_.GetBottom());
  const int n = k_.RungStitchThroughBitmap(tagPOINT{-25, -5}, tagPOINT{25, -5}, l);
  EXPECT_EQ(Marked(out, n), (std::vector<std::tuple<int, int, int>>{
                                {-25, -5, b}, {-21, -5, 0}, {25, -5, b}}));
  EXPECT_EQ(k_.m_pHigh, End());
}

TEST_F(PatternTextures, RungsAreThreadedInStitchingOrder) {
  // A pattern without cells: only the rung ends remain, each shared end once.
  const Lattice far(tagBITMAP_LATTICE{0, 0, 10, 0, 10, 0, 0, nullptr, nullptr, 0, 0}, {{}});
  Column({0, 10, 20});
  ASSERT_EQ(k_.ThreadStrokesThroughPattern(&far.value), 6);
  EXPECT_EQ(Marked(k_.m_pPatternSeq, 6),
            (std::vector<std::tuple<int, int, int>>{{0, 0, b}, {0, 100, b}, {10, 0, b}, {10, 100, b}, {20, 0, b}, {20, 100, b}}));
  // With half spacing every second rung runs from B back to A.
  k_.m_bHalfSpacing = 1;
  ASSERT_EQ(k_.ThreadStrokesThroughPattern(&far.value), 6);
  EXPECT_EQ(Marked(k_.m_pPatternSeq, 6),
            (std::vector<std::tuple<int, int, int>>{{0, 0, b}, {0, 100, b}, {10, 100, b}, {10, 0, b}, {20, 0, b}, {20, 100, b}}));
}

TEST_F(PatternTextures, VectorPatternWithoutOutlinesLeavesTheColumnAlone) {
  Column({0, 10});
  // Members whose outlines cannot be flattened give no outline records.
  auto pattern = std::make_unique<CVectorPattern>();
  pattern->m_members.AddTail(new CVectorPattern);
  BYTE* const bottom = k_.GetBottom();
  int count = -1;
  EXPECT_EQ(k_.BuildVectorPatternOutlines(pattern.get(), 1.0, 1, count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(k_.GetBottom(), bottom);

  // A column list that a pattern curve of that pattern leaves as it was (the pattern kind is not told yet, so the
  // pattern is not even found; either way nothing is added).
  CObList patterns;
  tagKERNEL_CURVE curve{};
  curve.nKind = KCURVE_PATTERN;
  curve.pOverlayRef = patterns.AddTail(pattern.get());
  k_.m_pObjects = &patterns;
  auto* list = reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(4, sizeof(tagCEED_POINT)));
  const tagCEED_POINT plain[4] = {{0, 0, b, 0, 0, 0}, {0, 100, b, 0, 0, 0}, {10, 0, b, 0, 0, 0}, {10, 100, b, 0, 0, 0}};
  std::copy(plain, plain + 4, list);
  k_.m_pOutPoints = list;
  EXPECT_EQ(k_.ApplyVectorPatternTextures(nullptr, &curve, 1, 4), 4);
  EXPECT_EQ(Marked(list, 4), Marked(plain, 4));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(list + 4));
  EXPECT_EQ(k_.m_pHigh, End());
}

TEST_F(PatternTextures, TilesOutsideTheRungLeaveJustItsEnds) {
  const tagPATTERN_LATTICE lattice{10, 10, 20, 0, 20, 0, 0, 0};
  const tagCEED_POINT outline[3] = {{0, 0, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0}, {0, 0, 255, 0, 0, 0}};
  const auto* out = reinterpret_cast<const tagCEED_POINT*>(k_.GetBottom());
  ASSERT_EQ(k_.RungStitchThroughTiles(tagPOINT{0, 0}, tagPOINT{30, 40}, outline, 3, lattice), 2);
  EXPECT_EQ(Marked(out, 2), (std::vector<std::tuple<int, int, int>>{{0, 0, b}, {30, 40, b}}));
}

TEST(ContourMarks, TheSecondFlagByteBecomesTheMark) {
  tagCEED_POINT points[3] = {{10, -20, 0, 1, 7, 9}, {30, 40, 5, 5, 0, 0}, {-1, 2, 3, 0, 0, 0}};
  MoveContourMarks(points, 3);
  for (const auto& [p, x, y, mark] : {std::make_tuple(points[0], 10, -20, 1), std::make_tuple(points[1], 30, 40, 5),
                                      std::make_tuple(points[2], -1, 2, 0)}) {
    EXPECT_EQ(std::make_tuple(p.x, p.y, int(p.byKind)), std::make_tuple(x, y, mark));
    EXPECT_EQ(p.byFlag + p.byFlag3 + p.byType, 0);
  }
  // A count of 0 touches nothing.
  tagCEED_POINT kept{1, 2, 3, 4, 5, 6};
  MoveContourMarks(&kept, 0);
  EXPECT_EQ(std::make_tuple(kept.byKind, kept.byFlag), std::make_tuple(BYTE(3), BYTE(4)));
}

TEST(ContourMarks, NoContourGivesNoPoints) {
  CASBirdShape shape;
  int count = -1;
  EXPECT_EQ(shape.GeneratePointsForStitching(&count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(shape.GeneratePointsForStitching(nullptr), nullptr);
}

}  // namespace
}  // namespace plintor
