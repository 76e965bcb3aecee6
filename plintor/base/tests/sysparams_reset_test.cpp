#include <gtest/gtest.h>

#include <vector>

#include "plintor/base/drawing_colors.h"
#include "plintor/base/sysparams.h"

namespace plintor {
namespace {

// The globals of the groups 1 to 7 that the reset sets.
struct GroupGlobals {
  std::vector<int*> ints;
  std::vector<double*> doubles;
};

std::vector<GroupGlobals> Groups() {
  GroupGlobals general{
      {&m_nShapeHandW2, &m_nGenHandW2, &m_CurStitchPointW2, &m_CurStitchPointFW, &m_LineScrollSize,
       &m_bObjOrderFrontAsListHead, &m_bZoomBrowseObject, &m_bCenterBrowseObject, &g_bAutoVisibleWhenBrowseStitch,
       &g_bPeculiarVersion, &g_bPeculiarVersion1, &g_bKeepStitchNumber, &g_bSaveAttrBarValue, &g_bZoomHighMultiple,
       &g_bZoomBigCrossCursor, &m_bGlobalBigCrossCursor, &m_bScreenTips},
      {&m_StitchPointSize, &m_CodeSPointSize, &m_EmbStartSPointSize, &m_CurStitchPointSize, &g_dArrowCopyDeltax,
       &g_dArrowCopyDeltay, &g_SequinSizePara.sizes[0].dOuter, &g_SequinSizePara.sizes[5].dInner,
       &g_SequinSizePara.shapes[2][1], &g_SequinSizePara.motifs[3].d[6]}};
  for (int i = 0; i < kUserCursorInfoCount; ++i) {
    general.ints.push_back(&g_iUserCursorInfoType[i]);
    general.doubles.push_back(&g_dUserCursorInfoValue[i]);
  }
  return {
      general,
      {{}, {&m_nCurveDispTol, &m_CurveTol}},
      {{&m_nMouseSingleTickW2, &m_nCurveHitW2, &m_nHitObjectMode, &g_bHitRunObjInByOutline,
        &g_bHitRunObjOutlineByStitch, &m_nHitStitchPointMode, &m_nStitchPointHitW2, &g_bRectPickRightToLeftMode,
        &g_ppoData.bWithIntersect, &g_ppoData.bByStitchLine, &g_ppoData.bWithIntersectSP},
       {}},
      {{&m_nGuideLineSolidLen, &m_bMaxLenSnapToGrid, &m_MaxLenSnapToGrid, &m_bMaxLenSnapToGuideLine,
        &m_MaxLenSnapToGuideLine, &m_bMaxLenSnapToObject, &m_MaxLenSnapToObject, &g_bSnap3PCutCurve},
       {}},
      {{&m_bAutoSave, &m_nAutoSaveInterval, &g_bPromptWhenAutoSave, &g_bForegroundWhenAutoSave}, {}},
      {{&m_nMonitorType, &g_bSndDisplayBuffer, &g_nMaxZoomPrevLevel}, {}},
      {{&m_bStitchLinkLineCol, &m_bPostStitchLinkLineNeedle, &m_bGlobalLinkPara, &g_bCutLinkLineWhenChgColor,
        &g_LinkLinePara.Number},
       {&g_LinkLinePara.LinkStep}},
  };
}

// Every global of the twelve groups at a value no default has.
void Scramble() {
  for (const GroupGlobals& g : Groups()) {
    for (int* v : g.ints) *v = 77;
    for (double* v : g.doubles) *v = 7.7;
  }
  g_SysParaEmbroider = {};
  g_SysParaIO = {};
  g_SysParaGraph = {};
  g_SysParaDigitizer = {};
  g_SysParaInit = {};
}

// Which groups differ from the scrambled state.
std::vector<int> ChangedGroups() {
  std::vector<int> changed;
  const std::vector<GroupGlobals> groups = Groups();
  for (int g = 0; g < 7; ++g) {
    bool differs = false;
    for (int* v : groups[g].ints) differs |= *v != 77;
    for (double* v : groups[g].doubles) differs |= *v != 7.7;
    if (differs) changed.push_back(g + 1);
  }
  if (!(g_SysParaEmbroider == tagSYSPARA_EMBROIDER{})) changed.push_back(8);
  if (!(g_SysParaIO == tagSYSPARA_IO{})) changed.push_back(9);
  if (!(g_SysParaGraph == tagSYSPARA_GRAPH{})) changed.push_back(10);
  if (!(g_SysParaDigitizer == tagSYSPARA_DIGITIZER{})) changed.push_back(11);
  if (!(g_SysParaInit == tagSYSPARA_INIT{})) changed.push_back(12);
  return changed;
}

class ResetParameters : public ::testing::Test {
 protected:
  void TearDown() override { ResetSystemParameters(0); }
};

TEST_F(ResetParameters, EachGroupResetsOnlyItsOwnGlobals) {
  for (int group = 1; group <= 12; ++group) {
    Scramble();
    ResetSystemParameters(group);
    EXPECT_EQ(ChangedGroups(), std::vector<int>{group}) << group;
  }
  for (int group : {13, -1}) {
    Scramble();
    ResetSystemParameters(group);
    EXPECT_EQ(ChangedGroups(), std::vector<int>{}) << group;
  }
  Scramble();
  ResetSystemParameters(0);
  EXPECT_EQ(ChangedGroups(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(ResetParameters, DefaultsOfTheGroups) {
  m_dSmallMoveDeltax = 1.25;
  ResetSystemParameters(0);
  EXPECT_EQ(m_nShapeHandW2, 5);
  EXPECT_DOUBLE_EQ(m_EmbStartSPointSize, 150.0);
  EXPECT_DOUBLE_EQ(g_SequinSizePara.sizes[0].dOuter, 675.0);
  EXPECT_EQ(m_dSmallMoveDeltax, 1.25);  // not a reset key
  EXPECT_EQ(m_nHitStitchPointMode, 3);
  EXPECT_EQ(g_nMaxZoomPrevLevel, 10);
  EXPECT_EQ(g_LinkLinePara.LinkMode, 1);
  EXPECT_EQ(g_SysParaIO.nRecentFileListNum, 4);
  EXPECT_EQ(g_SysParaGraph.iDrawCircleMode, 1);
  EXPECT_EQ(g_SysParaDigitizer.nPageType, 4);
  EXPECT_EQ(g_SysParaInit.nOperationNum, 2);

  g_SysParaEmbroider.bAlterSatVecTexture = 0;
  ResetSystemParameters(8);
  EXPECT_EQ(g_SysParaEmbroider.bAlterSatVecTexture, 1);
  EXPECT_DOUBLE_EQ(g_SysParaEmbroider.compensation.dLen, 0.167);
}

TEST_F(ResetParameters, StartUpWindowTakesTheCurrentBackground) {
  const COLORREF saved = m_sysBackColor;
  m_sysBackColor = 0x123456;
  ResetSystemParameters(12);
  EXPECT_EQ(g_SysParaInit.window, (tagWINDOW_SETUP{0x123456, 1, 1, 1}));
  m_sysBackColor = saved;
}

TEST(UserCursorInfo, PairsAreBroughtIntoRangeAndCompacted) {
  int types[kUserCursorInfoCount] = {6, 9, 0, 8, -2, 1, 3};
  double values[kUserCursorInfoCount] = {12000.0, 5.0, 3.0, 15.7, 1.0, -4.0, 2.0};
  int loose[kUserCursorInfoCount];
  double looseValues[kUserCursorInfoCount];
  std::copy(std::begin(types), std::end(types), loose);
  std::copy(std::begin(values), std::end(values), looseValues);

  ValidateUserCursorInfo(loose, looseValues, 0);
  EXPECT_EQ(std::vector<int>(loose, loose + 7), (std::vector<int>{6, 0, 0, 8, 0, 1, 3}));
  EXPECT_EQ(std::vector<double>(looseValues, looseValues + 7),
            (std::vector<double>{9999.9, 0.0, 0.0, 15.0, 0.0, 0.0, 0.0}));

  ValidateUserCursorInfo(types, values, 1);
  EXPECT_EQ(std::vector<int>(types, types + 4), (std::vector<int>{6, 8, 1, 3}));
  EXPECT_EQ(std::vector<double>(values, values + 4), (std::vector<double>{9999.9, 15.0, 0.0, 0.0}));
  for (int i = 4; i < kUserCursorInfoCount; ++i) {
    EXPECT_EQ(types[i], 0);
    EXPECT_EQ(values[i], 0.0);
  }
  ValidateUserCursorInfo(nullptr, values, 1);
}

TEST(UserCursorInfo, WholeNumbersForTypeEight) {
  const struct { double in, out; } cases[] = {{-0.2, 0.0}, {14.4, 14.0}, {14.5, 15.0}, {15.7, 15.0}, {-3.0, 0.0}};
  for (const auto& c : cases) {
    int types[kUserCursorInfoCount] = {8};
    double values[kUserCursorInfoCount] = {c.in};
    ValidateUserCursorInfo(types, values, 0);
    EXPECT_EQ(values[0], c.out) << c.in;
  }
}

TEST(DisplayMode, DisabledKindsFallBackToTheFirstEnabled) {
  const tagSYSPARA_GRAPH saved = g_SysParaGraph;
  tagSYSPARA_GRAPH& graph = g_SysParaGraph;
  graph.bLine = graph.bArc = graph.bQBezier = graph.bTBezier = 0;
  graph.bSpline = 1;
  char kind = 2;
  EXPECT_EQ(ValidateDisplayMode(kind), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(ValidateDisplayMode(kind), 1);
  kind = 9;
  EXPECT_EQ(ValidateDisplayMode(kind), 0);
  EXPECT_EQ(kind, 1);

  graph.bSpline = 0;
  kind = 3;
  EXPECT_EQ(ValidateDisplayMode(kind), 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(graph.bLine, 1);
  g_SysParaGraph = saved;
}

}  // namespace
}  // namespace plintor
