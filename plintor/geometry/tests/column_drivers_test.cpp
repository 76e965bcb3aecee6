#include <cmath>
#include <cstring>
#include <string>

#include "plintor/base/sysparams.h"
#include "plintor/geometry/tests/column_job_fixture.h"

namespace plintor {
namespace {

using ColumnDrivers = ColumnJobTest;

TEST_F(ColumnDrivers, PlainColumnRunsEndToEnd) {
  CRegionKernel k;
  Lend(k);
  int count = -1;
  const tagPOINT* result = k.Run(&count);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(result), block_.data());
  EXPECT_EQ(ToPts(result, count), PlainZigzag());
  EXPECT_EQ(k.m_nExitCode, 0);
  // Nothing is left taken at the top of the block.
  EXPECT_EQ(k.m_pHigh, block_.data() + kBlockSize);
}

TEST_F(ColumnDrivers, CrossBackgroundRunsBeforeTheColumnOnExchangedRails) {
  para_.run.nKind = 4;
  CRegionKernel k;
  Lend(k);
  int count = -1;
  const tagPOINT* result = k.Run(&count);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(k.m_nExitCode, 0);
  EXPECT_EQ(k.m_pHigh, block_.data() + kBlockSize);
  const Pts points = ToPts(result, count);

  // From the entry to the three-quarter line and along it every 10 (the run step fits the 950 exactly), then to
  // the middle of the far end.
  Pts lead = {{0, 0}};
  for (int y = 25; y <= 975; y += 10) lead.emplace_back(300, y);
  lead.emplace_back(200, 975);
  ASSERT_GT(points.size(), lead.size());
  EXPECT_EQ(Pts(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(lead.size())), lead);

  // The column follows on exchanged rails, from B's start to A's end, after the middle of the start end, and the
  // lead-out goes back to the exit on rail B.
  Pts column = PlainZigzag();
  for (auto& [x, y] : column) x = 400 - x;
  column.insert(column.begin(), {200, 25});
  column.emplace_back(400, 1000);
  ASSERT_GT(points.size(), lead.size() + column.size());
  const auto fillEnd = points.end() - static_cast<std::ptrdiff_t>(column.size());
  EXPECT_EQ(Pts(fillEnd, points.end()), column);

  // Between them the slanted fill, its strokes sewn as running stitches: inside the inset lines, no stitch
  // longer than twice the run step.
  const auto fill = points.begin() + static_cast<std::ptrdiff_t>(lead.size());
  ASSERT_GT(fillEnd - fill, 100);
  for (auto p = fill; p != fillEnd; ++p) {
    EXPECT_TRUE(p->first >= 10 && p->first <= 390 && p->second >= 25 && p->second <= 975) << p->first << " "
                                                                                          << p->second;
    if (p != fill) {
      EXPECT_LE(std::hypot(p->first - (p - 1)->first, p->second - (p - 1)->second), 20.0);
    }
  }
}

TEST_F(ColumnDrivers, ColumnStartedMidRailTravelsAlongTheCentreLine) {
  // Entered on rail A at 455: the column is split, the travel runs down the centre line to the middle of the
  // first stitch, 405 in running stitches of 10.125 (the run step fitted), and the column is sewn rung by rung.
  para_.ptStart = POINT{0, 455};
  CRegionKernel k;
  Lend(k);
  int count = -1;
  const tagPOINT* result = k.Run(&count);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(k.m_entryExit.bSplit, 1);
  const Pts points = ToPts(result, count);
  const Pts column = PlainZigzag();
  ASSERT_EQ(points.size(), 2 + 40 + column.size());
  EXPECT_EQ(points[0], (std::pair<int, int>{0, 455}));
  const double step = CPathStitcher::FitStep(405, para_.run.dRunStep, 1);
  EXPECT_DOUBLE_EQ(step, 10.125);
  for (int i = 1; i <= 41; ++i) {
    EXPECT_EQ(points[i].first, 200) << i;
    EXPECT_NEAR(points[i].second, 455 - (i - 1) * step, 0.5) << i;
  }
  EXPECT_EQ(Pts(points.begin() + 42, points.end()), column);
}

TEST_F(ColumnDrivers, WidthLawMeasuresTheWidthsBeforePairing) {
  // Narrowing from 400 to 200; spacing 60 at the widest, 150 at the narrowest.
  points_[3] = Node(200, 1000);
  para_.ptEnd = POINT{200, 1000};
  tagDENSITY_STEP range{60, 150};
  para_.bDensityTable = 1;
  para_.nDensityKind = 0;
  para_.pDensityTable = &range;
  para_.nDensityRows = 1;
  Lend();
  int count = 0;
  const tagPOINT* result = k_.Run(&count);
  ASSERT_NE(result, nullptr);
  EXPECT_NEAR(k_.m_dMinWidth, 200, 1);
  EXPECT_NEAR(k_.m_dMaxWidth, 400, 1);
  ASSERT_GE(count, 6);
  ASSERT_EQ(count % 2, 0);
  EXPECT_EQ(ToPts(result, 2), (Pts{{0, 0}, {400, 0}}));
  EXPECT_EQ(ToPts(result + count - 2, 2), (Pts{{0, 1000}, {200, 1000}}));
  // Pairs lie closer where the column is wide.
  const int first = result[2].y - result[0].y;
  const int last = result[count - 2].y - result[count - 4].y;
  EXPECT_LT(first, last);
  EXPECT_EQ(k_.m_pHigh, block_.data() + kBlockSize);
}

TEST_F(ColumnDrivers, DirectionLineTurnsTheStitchesSectionBySection) {
  tagKERNEL_DIRLINE line{-10, 500, 410, 520};
  para_.dirLines = tagDIRLINE_SET{&line, 1};
  Lend();
  int count = 0;
  const tagPOINT* result = k_.Run(&count);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(k_.m_nBreaks, 3);
  ASSERT_EQ(count % 2, 0);
  bool turned = false;
  for (int i = 0; i < count; i += 2) {
    EXPECT_EQ(result[i].x, 0);
    EXPECT_EQ(result[i + 1].x, 400);
    turned = turned || result[i].y != result[i + 1].y;
  }
  EXPECT_TRUE(turned);
  EXPECT_EQ(k_.m_pHigh, block_.data() + kBlockSize);
}

TEST_F(ColumnDrivers, HalfSpacedColumnGoesThroughTheCornerTreatment) {
  para_.bHalfSpacing = 1;
  para_.dWidth = 200;  // pairs every 100
  para_.nCornerMode = 0;
  para_.dCornerAngle = 0.3;
  Lend();
  int count = 0;
  const tagPOINT* result = k_.Run(&count);
  ASSERT_NE(result, nullptr);
  // The parallel order A0, B0, B1, A1, A2, ... loses every return stroke.
  Pts expected;
  for (int y = 0; y <= 1000; y += 200) {
    expected.emplace_back(0, y);
    expected.emplace_back(400, y);
  }
  EXPECT_EQ(ToPts(result, count), expected);
}

TEST_F(ColumnDrivers, VariedHalfSpacedColumnRaisesTheShortestStitchInstead) {
  // Rail B 400 long against rail A 1000: two of every three stitch ends on B pulled in.
  points_[3] = Node(400, 400);
  para_.ptEnd = POINT{400, 400};
  para_.bHalfSpacing = 1;
  para_.dWidth = 200;
  double fractions[5] = {0.3, 0.3, 0.3, 0.3, 0.3};
  para_.extra.bByRatio = 1;
  para_.extra.dRatioLimit = 0.9;
  para_.extra.nModeA = 1;
  para_.extra.nGroupA = 5;
  para_.extra.pFracA = fractions;
  Lend();
  int count = 0;
  ASSERT_NE(k_.Run(&count), nullptr);
  EXPECT_EQ(k_.m_bVaried, 1);
  EXPECT_EQ(k_.m_dLongestStitch, 100);
  EXPECT_EQ(k_.m_dMinLen, 101);
}

TEST_F(ColumnDrivers, UnusableArgumentsAreRefusedBeforeAnything) {
  Lend();
  tagCEED_POINT* points = points_.data();
  tagKERNEL_CURVE* curves = curves_.data();
  BYTE* block = block_.data();
  struct Case {
    const char* what;
    tagCEED_POINT* points;
    tagKERNEL_CURVE* curves;
    int curveCount;
    BYTE* block;
    UINT size;
  } cases[] = {
      {"block of 9 bytes", points, curves, 2, block, 9},
      {"block of 0 bytes", points, curves, 2, block, 0},
      {"no points", nullptr, curves, 2, block, kBlockSize},
      {"no curves", points, nullptr, 2, block, kBlockSize},
      {"no curve count", points, curves, 0, block, kBlockSize},
      {"no block", points, curves, 2, nullptr, kBlockSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int count = 7;
    k_.m_dEndFraction = 0.7;
    EXPECT_EQ(k_.RunColumn(c.points, c.curves, c.curveCount, c.block, c.size, &count, 100), -1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(k_.m_dEndFraction, 0.7);  // nothing of the run happened
  }
  EXPECT_EQ(k_.RunColumn(points, curves, 2, block, kBlockSize, nullptr, 100), -1);

  // The variants answer null with a count of 0.
  k_.m_nBlockSize = 9;
  int count = 7;
  EXPECT_EQ(k_.RunStereo(&count), nullptr);
  EXPECT_EQ(count, 0);
  count = 7;
  EXPECT_EQ(k_.RunJumpSat(&count, 50), nullptr);
  EXPECT_EQ(count, 0);
  count = 7;
  EXPECT_EQ(k_.RunEChar(&count, 0, 0, 1, 50), nullptr);
  EXPECT_EQ(count, 0);
  count = 7;
  EXPECT_EQ(k_.RunHelix(&count), nullptr);
  EXPECT_EQ(count, 0);
}

TEST_F(ColumnDrivers, RequestedIntervalsBecomePairs) {
  Lend();
  struct Case {
    int requested;
    int points;
  } cases[] = {{5, 12}, {1, 4}, {0, 22}, {-3, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    int count = c.requested;
    EXPECT_EQ(k_.RunColumn(points_.data(), curves_.data(), 2, block_.data(), kBlockSize, &count, 100), 1);
    EXPECT_EQ(count, c.points);
  }
  // Six pairs spread evenly over the column.
  int count = 5;
  ASSERT_EQ(k_.RunColumn(points_.data(), curves_.data(), 2, block_.data(), kBlockSize, &count, 100), 1);
  EXPECT_EQ(ToPts(k_.m_pResult, 4), (Pts{{0, 0}, {400, 0}, {0, 200}, {400, 200}}));
}

TEST_F(ColumnDrivers, DivisionSettingsOutOfRangeRunAsTheirDefaults) {
  struct Case {
    double endFraction;
    int carryCheck;
    double carryTol;
    double endFractionRun;
    double carryTolRun;
  } cases[] = {
      {0.7, 1, 0.6, 0.15, 0.2},         {0.00005, 1, 0.0005, 0.15, 0.2}, {0.6, 1, 0.5, 0.6, 0.5},
      {0.0001, 1, 0.001, 0.0001, 0.001}, {0.3, 0, 0.6, 0.3, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endFraction);
    Lend();
    k_.m_dEndFraction = c.endFraction;
    k_.m_bCarryCheck = c.carryCheck;
    k_.m_dCarryTol = c.carryTol;
    int count = 0;
    ASSERT_NE(k_.Run(&count), nullptr);
    EXPECT_EQ(k_.m_dEndFraction, c.endFractionRun);
    EXPECT_EQ(k_.m_dCarryTol, c.carryTolRun);
  }
}

TEST_F(ColumnDrivers, MissingRailEndsWithExitCodeOne) {
  curves_[1].nKind = KCURVE_INNER_RUN;
  Lend();
  int count = 3;
  EXPECT_EQ(k_.Run(&count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(k_.m_nExitCode, KERNEL_EXIT_BOTTOM);

  count = 3;
  EXPECT_EQ(k_.RunStereo(&count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(k_.m_nExitCode, KERNEL_EXIT_BOTTOM);
}

TEST_F(ColumnDrivers, BlockTooSmallForTheRailsKeepsTheOverflowText) {
  for (const int size : {64, 2000}) {
    SCOPED_TRACE(size);
    CRegionKernel k;
    k.SetInputAndBlock(points_.data(), curves_.data(), 2, &para_, block_.data(), size);
    int count = 3;
    EXPECT_EQ(k.RunColumn(points_.data(), curves_.data(), 2, block_.data(), static_cast<UINT>(size), &count, 100), -1);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(k.m_nExitCode == KERNEL_EXIT_BOTTOM || k.m_nExitCode == KERNEL_EXIT_TOP) << k.m_nExitCode;
    EXPECT_EQ(std::string(k.m_szMessage).rfind("\nMemory is not enough!,Exit_Code=", 0), 0u) << k.m_szMessage;

    count = 3;
    EXPECT_EQ(k.RunHelix(&count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_NE(k.m_nExitCode, 0);
  }
}

// Stroke ends sit on the rails (x 0 or 400); the split points between them do not.
TEST_F(ColumnDrivers, StereoAndJumpSatinMarkTheStrokeEndsZero) {
  para_.edge.nSplitKind = 1;
  para_.edge.nSplitCount = 2;
  for (const bool stereo : {true, false}) {
    SCOPED_TRACE(stereo ? "stereo" : "jump satin");
    CRegionKernel k;
    Lend(k);
    int count = 0;
    const tagCEED_POINT* result = nullptr;
    if (stereo) {
      EXPECT_EQ(k.SetStereoMode(1), 1);
      result = k.RunStereo(&count);
    } else {
      EXPECT_EQ(k.SetJumpSatMode(1), 0);
      result = k.RunJumpSat(&count, 2000);
    }
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(reinterpret_cast<const BYTE*>(result), block_.data());
    // 11 strokes of three points and a travel point between each two.
    ASSERT_EQ(count, 43);
    for (int i = 0; i < count; ++i) {
      const bool onRail = result[i].x == 0 || result[i].x == 400;
      EXPECT_EQ(result[i].byKind, onRail ? 0 : 1) << i;
    }
  }
}

TEST_F(ColumnDrivers, StereoECharAndHelixRunFromRailAToRailB) {
  para_.ptStart = POINT{50, 50};
  para_.ptEnd = POINT{350, 950};
  for (const int driver : {0, 1, 2}) {
    SCOPED_TRACE(driver);
    CRegionKernel k;
    Lend(k);
    int count = 0;
    const void* result = driver == 0   ? static_cast<const void*>(k.RunStereo(&count))
                         : driver == 1 ? static_cast<const void*>(k.RunEChar(&count, 0, 0, 1, 2000))
                                       : static_cast<const void*>(k.RunHelix(&count));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(k.m_entryExit.ptEntry.x, 0);
    EXPECT_EQ(k.m_entryExit.ptEntry.y, 0);
    EXPECT_EQ(k.m_entryExit.ptExit.x, 400);
    EXPECT_EQ(k.m_entryExit.ptExit.y, 1000);
    EXPECT_EQ(k.m_entryExit.bSplit, 0);
  }
}

TEST_F(ColumnDrivers, HelixLeavesThePairsUnwidened) {
  CRegionKernel column, helix;
  for (CRegionKernel* k : {&column, &helix}) {
    Lend(*k);
    k->m_bWiden = 1;
    k->m_dWidenAmount = 50;  // 5 units at the start resolution
  }
  int count = 0;
  const tagPOINT* widened = column.Run(&count);
  ASSERT_NE(widened, nullptr);
  ASSERT_EQ(count, 22);
  // Pushed out by about 5 on both sides (the push truncates towards the centre).
  EXPECT_TRUE(widened[0].x <= -4 && widened[0].x >= -5) << widened[0].x;
  EXPECT_TRUE(widened[1].x >= 404 && widened[1].x <= 405) << widened[1].x;

  std::vector<BYTE> other(kBlockSize);
  helix.m_pBlock = other.data();
  const tagPOINT* plain = helix.RunHelix(&count);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(ToPts(plain, count), PlainZigzag());
}

TEST_F(ColumnDrivers, ECharBuildsProngsAlongRailA) {
  Lend();
  int count = 0;
  const tagPOINT* result = k_.RunEChar(&count, 0, 0, 1, 2000);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(k_.m_nPairMultiple, 1);
  // Out to rail B and back on every pair: 11 prongs of three points.
  ASSERT_EQ(count, 33);
  EXPECT_EQ(ToPts(result, 7), (Pts{{0, 0}, {400, 0}, {0, 0}, {0, 100}, {400, 100}, {0, 100}, {0, 200}}));
  EXPECT_EQ(ToPts(result + 30, 3), (Pts{{0, 1000}, {400, 1000}, {0, 1000}}));
}

TEST_F(ColumnDrivers, RepeatCountSewsTheResultAgain) {
  para_.nRepeatCount = 2;
  Lend();
  int count = 0;
  const tagPOINT* result = k_.Run(&count);
  ASSERT_NE(result, nullptr);
  // Forth and back again: 22 + 21 points ending where the column started.
  ASSERT_EQ(count, 43);
  EXPECT_EQ(ToPts(result + 42, 1), (Pts{{0, 0}}));
}

// The library's long-stitch mode: 0 even pieces, 1 random pieces, 2 no division.
TEST_F(ColumnDrivers, LongStitchModeTwoSewsTheStitchesWhole) {
  struct KeepMode {
    int saved = g_SysParaEmbroider.nMaxStepDivMode;
    ~KeepMode() { g_SysParaEmbroider.nMaxStepDivMode = saved; }
  } keep;
  para_.dMaxLen = 150;  // every stitch of the 400 wide column is longer
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    g_SysParaEmbroider.nMaxStepDivMode = mode;
    CRegionKernel k;
    Lend(k);
    int count = 0;
    const tagPOINT* result = k.Run(&count);
    ASSERT_NE(result, nullptr);
    const Pts points = ToPts(result, count);
    if (mode == 2) {
      EXPECT_EQ(points, PlainZigzag());
      continue;
    }
    // Split: the plain points in order, with pieces no longer than the limit in between.
    EXPECT_GT(points.size(), PlainZigzag().size());
    std::size_t matched = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (matched < PlainZigzag().size() && points[i] == PlainZigzag()[matched]) ++matched;
      if (i > 0) {
        EXPECT_LE(std::hypot(points[i].first - points[i - 1].first, points[i].second - points[i - 1].second), 150.5)
            << i;
      }
    }
    EXPECT_EQ(matched, PlainZigzag().size());
  }
}

TEST(OverlayCount, CountsEachOverlayKind) {
  CRegionKernel k;
  const tagKERNEL_CURVE curves[] = {Curve(2, KCURVE_RAIL_A), Curve(0, KCURVE_SLANT), Curve(3, KCURVE_INNER_RUN),
                                    Curve(0, KCURVE_SLANT), Curve(0, KCURVE_PATTERN), Curve(2, KCURVE_RAIL_B)};
  k.CountOverlays(curves, 6);
  EXPECT_EQ(k.m_nSlantOverlays, 2);
  EXPECT_EQ(k.m_nInnerRuns, 1);
  // No pattern object is found for the pattern curve.
  EXPECT_EQ(k.m_nVectorPatterns, 0);
  EXPECT_EQ(k.m_nBitmapPatterns, 0);
  EXPECT_EQ(k.m_bHasOverlays, 1);

  // A column without overlays clears what an earlier count left.
  k.CountOverlays(curves + 5, 1);
  EXPECT_EQ(k.m_nSlantOverlays + k.m_nInnerRuns, 0);
  EXPECT_EQ(k.m_bHasOverlays, 0);
}

}  // namespace
}  // namespace plintor
