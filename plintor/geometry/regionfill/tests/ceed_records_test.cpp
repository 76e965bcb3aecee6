#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/regionfill/ceed.h"
#include "plintor/objects/pattern.h"
#include "plintor/objects/stitchshapes/ceed.h"

namespace plintor {
namespace {

tagCEED_OUTLINE Outline(int points, int kind, POSITION pattern = nullptr) {
  return tagCEED_OUTLINE{points, 1, kind, pattern};
}

TEST(CeedRecords, LockOptionsAreClamped) {
  CEED e;
  e.SetLockOptions(tagLOCK_STITCH_PARA{7, -2, 0.01, 0, 4});
  EXPECT_EQ(e.m_lock, (tagLOCK_STITCH_PARA{3, 0, 0.1, 1, 4}));
  e.SetLockOptions(tagLOCK_STITCH_PARA{2, 1, 12000, 300, 0});
  EXPECT_EQ(e.m_lock, (tagLOCK_STITCH_PARA{2, 1, 10000, 100, 0}));
}

TEST(CeedRecords, FillAngleComesFromTheDirectionLine) {
  CEED e;
  e.SetDirection(0, 0, 1, -1);
  EXPECT_DOUBLE_EQ(e.GetAngle(), g_Pi / 4);
  EXPECT_EQ(e.HasAngle(), 1);
  e.SetDirection(3, 4, 3, 4);
  EXPECT_EQ(e.GetAngle(), 0);
  EXPECT_EQ(e.HasAngle(), 0);
  e.SetDirection(0, 0, 5, 0);  // along +x: the angle 0 is no angle
  EXPECT_EQ(e.HasAngle(), 0);
}

TEST(CeedRecords, SlantTextureIsNormalised) {
  struct Case {
    double period, shiftA, shiftB;
    int step;
    double a, b;
    int unitsA, unitsB;
  };
  const Case cases[] = {
      {9.6, -1.25, 0.5, 10, 0.75, -0.5, 7, -5},   // A into [0, 1); A + B = 1.25 cut to 0.25
      {10, 1.0, 0.5, 10, 0.0, 0.5, 0, 5},         // A of exactly one period is none
      {10, 0.25, 0.75, 10, 0.25, 0.75, 3, 8},     // A + B of exactly one stays
      {0.2, 0.5, 0, 1, 0.5, 0, 0, 0},             // a step of at least 1
      {10, std::nan(""), 0.5, 10, 0, 0.5, 0, 5},  // not a number: no shift
  };
  for (const Case& c : cases) {
    tagCEED_SLANT s{};
    s.dLength = c.period;
    s.dPhase = c.shiftA;
    s.dSpan = c.shiftB;
    CEED::NormalizeSlant(s);
    EXPECT_EQ(s.nPeriod, c.step) << c.period << " " << c.shiftA;
    EXPECT_DOUBLE_EQ(s.dPhase, c.a) << c.period << " " << c.shiftA;
    EXPECT_NEAR(s.dSpan, c.b, 1e-12) << c.period << " " << c.shiftA;
    EXPECT_EQ(s.nPhase, c.unitsA) << c.period << " " << c.shiftA;
    EXPECT_EQ(s.nSpan, c.unitsB) << c.period << " " << c.shiftA;
  }
}

TEST(CeedRecords, SlantWordsAreTheRecordsStoredWords) {
  tagCEED_SLANT stored{};
  stored.nPeriod = 99;
  stored.dLength = 9.6;
  stored.dPhase = -1.25;
  stored.dSpan = 0.5;
  stored.nOption1 = 2;
  stored.nOption2 = 3;
  stored.nOption3 = 4;
  static_assert(sizeof(tagCEED_SLANT) == 14 * sizeof(int32_t));
  int32_t words[14];
  std::memcpy(words, &stored, sizeof words);
  CEED e;
  e.SetSlantWords(words);
  EXPECT_EQ(e.GetPatKind(), CEED_PATTERN_SLANT);
  EXPECT_EQ(e.m_slant.nPeriod, 10);
  EXPECT_DOUBLE_EQ(e.m_slant.dPhase, 0.75);
  EXPECT_DOUBLE_EQ(e.m_slant.dSpan, -0.5);
  EXPECT_EQ(e.m_slant.nPhase, 7);
  EXPECT_EQ(e.m_slant.nSpan, -5);
  EXPECT_EQ(std::vector<int>({e.m_slant.nOption1, e.m_slant.nOption2, e.m_slant.nOption3}),
            (std::vector<int>{2, 3, 4}));
}

TEST(CeedRecords, ParameterBlockSetsTheFields) {
  tagCEED_PARAMS p{};
  p.nRefY = 7;
  p.dDensity = 4.5;
  p.ptStart = POINT{1, 2};
  p.ptEnd = POINT{3, 4};
  p.ptDirection[0] = POINT{0, 0};
  p.ptDirection[1] = POINT{0, -10};
  p.dMinStep = 1.5;
  p.dMaxStep = 70;
  p.nUnderlay = 5;
  p.nBorderType = 2;
  p.nTravelInset = 3;
  p.nTravelStep = 30;
  p.dUnderlayDensity = 9;
  p.nUnderlayStep = 25;
  p.nUnderlayEdge = 6;
  p.nPatKind = 5;  // no pattern
  p.nBorderMode = 1;
  p.bSnapBorder = 1;
  p.bTraceChains = 1;
  p.lock = tagLOCK_STITCH_PARA{9, 1, 3, 2, 0};
  tagCEED_OUTLINE outlines[] = {Outline(4, CEED_OUTLINE_REGION), Outline(0, CEED_OUTLINE_GAP),
                                Outline(2, CEED_OUTLINE_CROSSING)};
  std::vector<tagCEED_POINT> points(6);
  std::vector<BYTE> block(256);
  CEED e;
  e.Init(points.data(), outlines, 3, &p, block.data(), 256);
  EXPECT_EQ(e.m_nInitCount, 1);
  EXPECT_EQ(e.m_nInPts, 6);
  EXPECT_EQ(e.m_pInPts, points.data());
  EXPECT_EQ(e.m_pBlock, block.data());
  EXPECT_EQ(e.m_nBlockSize, 256);
  EXPECT_EQ(e.m_pParams, &p);
  EXPECT_EQ(std::vector<int>({e.m_ptStart.x, e.m_ptStart.y, e.m_ptEnd.x, e.m_ptEnd.y}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(e.GetAngle(), g_Pi / 2);
  EXPECT_EQ(std::vector<int>({e.GetRefY(), e.GetUnderlay(), e.GetBorderType(), e.GetTravelInset(), e.GetTravelStep(),
                              e.GetUnderlayStep(), e.GetUnderlayEdge(), e.GetPatKind(), e.GetBorderMode(),
                              e.GetSnapBorder(), e.GetTraceChains()}),
            (std::vector<int>{7, 5, 2, 3, 30, 25, 6, 0, 1, 1, 1}));
  EXPECT_EQ(std::vector<double>({e.GetDensity(), e.GetUnderlayDensity(), e.GetMinStep(), e.GetMaxStep()}),
            (std::vector<double>{4.5, 9, 1.5, 70}));
  EXPECT_EQ(e.m_lock, (tagLOCK_STITCH_PARA{3, 1, 3, 2, 0}));
  // Outlines without patterns keep their kinds.
  ASSERT_NE(e.m_pOutlineFill, nullptr);
  EXPECT_EQ(std::vector<int>({e.m_pOutlineFill[0].nKind, e.m_pOutlineFill[1].nKind, e.m_pOutlineFill[2].nKind}),
            (std::vector<int>{1, 17, 16}));

  e.Init(points.data(), outlines, 1, &p, block.data(), 256);
  EXPECT_EQ(e.m_nInitCount, 2);
  EXPECT_EQ(e.m_nInPts, 4);
}

TEST(CeedRecords, SettersThatAnswerTheOldValue) {
  CEED e;
  EXPECT_EQ(e.SetTurnRowsRaw(1), 0);
  EXPECT_EQ(e.SetTurnRowsRaw(2), 1);
  EXPECT_EQ(e.SetRowEndInset(4), 0);
  EXPECT_EQ(e.SetSeqMode(2), 0);
  EXPECT_EQ(e.SetSeqMode(0), 2);
  EXPECT_EQ(e.SetBorderFollow(3), 3);
  // The defaults of a new engine.
  EXPECT_EQ(std::vector<int>({e.m_nMemMode, e.m_nTravelInset, e.m_nCloseSnap, e.m_iSnapPoint, e.m_iSnapRef}),
            (std::vector<int>{CEED_MEM_NONE, 1, -1, -1, -1}));
  EXPECT_EQ(std::vector<double>({e.m_dPatScale, e.m_dOutScale, e.m_dPrecision}), (std::vector<double>{1, 1, 1}));
}

TEST(CeedPatterns, WithoutOwnerNoPatternIsLoaded) {
  tagCEED_PARAMS p{};
  p.nPatKind = CEED_PATTERN_NEEDLES;
  tagCEED_OUTLINE outlines[] = {Outline(3, CEED_OUTLINE_PATTERN), Outline(3, CEED_OUTLINE_SLANT)};
  CEED e;
  e.Init(nullptr, outlines, 2, &p, nullptr, 0);
  EXPECT_EQ(e.GetPatKind(), 0);
  EXPECT_EQ(e.m_pOutlineFill[0].nKind, -1);
  EXPECT_EQ(e.m_pOutlineFill[1].nKind, -1);
  tagCEED_PATTERN record{};
  EXPECT_EQ(e.LoadPatternRecord(&record, nullptr), 0);
}

void ExpectSquareFrame(const tagCEED_PATTERN& r) {
  EXPECT_EQ(std::vector<int>(
                {r.nTileW, r.nTileH, r.nStepY, r.nShiftX, r.nStepX, r.nShiftY, r.nCells, r.nOriginX, r.nOriginY}),
            (std::vector<int>{19, 19, 30, 10, 30, 10, 76, 0, 0}));
  ASSERT_NE(r.pRowStart, nullptr);
  ASSERT_NE(r.pCellCol, nullptr);
  EXPECT_EQ(r.pRowStart[0], 0);
  for (int row = 1; row <= 19; ++row) EXPECT_EQ(r.pRowStart[row], 2 * row + 18) << row;
  EXPECT_EQ(r.pRowStart[20], 76);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.pCellCol[i], i);
  for (int row = 1; row <= 18; ++row) {
    EXPECT_EQ(r.pCellCol[2 * row + 18], 0) << row;
    EXPECT_EQ(r.pCellCol[2 * row + 19], 19) << row;
  }
}

TEST(CeedPatterns, EmptyPatternListGivesTheSquareFrame) {
  CCeed owner;
  tagCEED_PARAMS p{};
  p.nPatKind = CEED_PATTERN_NEEDLES;
  tagCEED_OUTLINE outlines[] = {Outline(3, CEED_OUTLINE_PATTERN)};
  CEED e;
  e.m_pOwner = &owner;
  e.Init(nullptr, outlines, 1, &p, nullptr, 0);
  EXPECT_EQ(e.GetPatKind(), CEED_PATTERN_NEEDLES);
  ExpectSquareFrame(e.m_pattern);
  EXPECT_EQ(e.m_pOutlineFill[0].nKind, CEED_OUTLINE_PATTERN);
  ExpectSquareFrame(e.m_pOutlineFill[0].pattern);
  // A second Init gives the first one's tables back before it loads again.
  e.Init(nullptr, outlines, 1, &p, nullptr, 0);
  ExpectSquareFrame(e.m_pattern);
}

TEST(CeedPatterns, PositionsNotInTheOwnersListFindNothing) {
  CCeed owner;
  owner.m_patterns.AddTail(new CBitmapPattern);
  CObList other;
  CBitmapPattern stranger;
  const POSITION foreign = other.AddTail(&stranger);
  CEED e;
  e.m_pOwner = &owner;
  EXPECT_EQ(PatternObjectAt(&owner.m_patterns, foreign), nullptr);
  EXPECT_EQ(PatternObjectAt(&owner.m_patterns, owner.m_patterns.GetHeadPosition()), owner.m_patterns.GetHead());
  EXPECT_EQ(e.GetBitmapPatternAt(foreign), nullptr);
  EXPECT_EQ(e.GetSlantTextureAt(nullptr), nullptr);
  tagCEED_PATTERN record{};
  EXPECT_EQ(e.LoadPatternRecord(&record, foreign), 0);
  EXPECT_EQ(record.pRowStart, nullptr);
  tagPATTERN_TILING tile{};
  EXPECT_EQ(e.GetPatternTile(&tile, foreign), 0);
  const int kind = e.GetPatKind();
  e.SetSlantTexture(foreign);  // nothing there: nothing changes
  EXPECT_EQ(e.GetPatKind(), kind);
}

TEST(CeedPatterns, BitmapCopyRefusesRowStartsThatDoNotFit) {
  CBitmapPattern pattern;
  pattern.m_info.dWidth = 2.7;
  pattern.m_info.dHeight = 1;
  pattern.m_info.dSpacing1 = 12;
  pattern.m_info.dOffset1 = 25;
  pattern.m_info.dSpacing2 = 10;
  pattern.m_info.dOffset2 = -3;
  pattern.m_info.ptReference = POINT{5, 6};
  for (const int col : {0, 2, 1}) pattern.m_runs.Add(col);
  const auto rows = [&](std::vector<int> starts) {
    pattern.m_rowIndex.RemoveAll();
    for (const int s : starts) pattern.m_rowIndex.Add(s);
  };
  rows({0, 2, 3});
  tagCEED_PATTERN r{};
  ASSERT_EQ(PatternFromBitmap(pattern, r), 1);
  EXPECT_EQ(std::vector<int>(
                {r.nTileW, r.nTileH, r.nStepY, r.nShiftX, r.nStepX, r.nShiftY, r.nCells, r.nOriginX, r.nOriginY}),
            (std::vector<int>{2, 1, 12, 5, 10, 9, 3, 5, 6}));
  EXPECT_EQ(std::vector<int>(r.pRowStart, r.pRowStart + 3), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(std::vector<int>(r.pCellCol, r.pCellCol + 3), (std::vector<int>{0, 2, 1}));
  FreePatternTables(r);
  EXPECT_EQ(r.pRowStart, nullptr);

  // Too short, descending, past the entries: no record.
  for (const std::vector<int>& bad : {std::vector<int>{0, 2}, std::vector<int>{0, 2, 1}, std::vector<int>{0, 2, 4}}) {
    rows(bad);
    tagCEED_PATTERN refused{};
    EXPECT_EQ(PatternFromBitmap(pattern, refused), 0);
    EXPECT_EQ(refused.pRowStart, nullptr);
    EXPECT_EQ(refused.pCellCol, nullptr);
  }
}

TEST(CeedPatterns, LatticeShiftsAreReducedByTheSteps) {
  struct Case {
    int stepY, shiftX, stepX, shiftY;
    int wantShiftX, wantShiftY;
  };
  const Case cases[] = {
      {30, 75, 30, -70, 15, 20},  // B.dx modulo A.dx with its sign, A.dy into [0, B.dy)
      {30, -75, 30, 70, -15, 10},
      {0, 75, 30, -70, 75, -70},  // a zero step leaves both shifts
      {30, 75, 0, -70, 75, -70},
  };
  for (const Case& c : cases) {
    tagPATTERN_TILING tile{0, 0, c.stepY, c.shiftX, c.stepX, c.shiftY, 0, 0};
    CEED::NormalizeTile(tile);
    EXPECT_EQ(std::vector<int>({tile.nShiftX, tile.nShiftY}), (std::vector<int>{c.wantShiftX, c.wantShiftY}))
        << c.stepY << " " << c.stepX;
  }
}

TEST(CeedRecords, RegionPointsAreCollectedAtTheTopWithTheirOutline) {
  std::vector<tagCEED_POINT> points;
  for (int i = 0; i < 7; ++i) points.push_back(tagCEED_POINT{i, 10 * i, 9, 1, 0, 2});
  tagCEED_OUTLINE outlines[] = {Outline(3, CEED_OUTLINE_REGION), Outline(2, CEED_OUTLINE_CROSSING),
                                Outline(0, CEED_OUTLINE_REGION), Outline(2, CEED_OUTLINE_REGION)};
  tagCEED_PARAMS p{};
  std::vector<BYTE> block(256);
  CEED e;
  e.Init(points.data(), outlines, 4, &p, block.data(), 256);
  e.AttachBlock(block.data(), 256);
  ASSERT_EQ(e.RunGuarded([&] { e.CollectFillPoints(); }), 0);
  ASSERT_EQ(e.m_nFillPts, 5);
  EXPECT_EQ(reinterpret_cast<BYTE*>(e.m_pFillPts), block.data() + 256 - 5 * 12);
  const std::vector<int> xs = {e.m_pFillPts[0].x, e.m_pFillPts[1].x, e.m_pFillPts[2].x, e.m_pFillPts[3].x,
                               e.m_pFillPts[4].x};
  EXPECT_EQ(xs, (std::vector<int>{0, 1, 2, 5, 6}));
  const std::vector<int> marks = {e.m_pFillPts[0].byKind, e.m_pFillPts[2].byKind, e.m_pFillPts[3].byKind,
                                  e.m_pFillPts[4].byKind};
  EXPECT_EQ(marks, (std::vector<int>{0, 0, 3, 3}));
  EXPECT_EQ(e.m_pFillPts[4].byType, 2);  // the other flag bytes travel along
}

TEST(CeedRecords, RegionOutlinesPastTheFirstByteKeepTheirOwnNumbers) {
  // Region outlines 0 and 256 with crossing lines between them: as border input they must stay two contours.
  std::vector<tagCEED_OUTLINE> outlines(257, Outline(1, CEED_OUTLINE_CROSSING));
  outlines[0] = outlines[256] = Outline(1, CEED_OUTLINE_REGION);
  std::vector<tagCEED_POINT> points(257, tagCEED_POINT{0, 0, 0, 0, 0, 0});
  tagCEED_PARAMS p{};
  std::vector<BYTE> block(256);
  CEED e;
  e.Init(points.data(), outlines.data(), 257, &p, block.data(), 256);
  e.AttachBlock(block.data(), 256);
  ASSERT_EQ(e.RunGuarded([&] { e.CollectFillPoints(); }), 0);
  ASSERT_EQ(e.m_nFillPts, 2);
  EXPECT_EQ(CEED::ContourOf(e.m_pFillPts[0]), 0);
  EXPECT_EQ(CEED::ContourOf(e.m_pFillPts[1]), 256);
}

}  // namespace
}  // namespace plintor
