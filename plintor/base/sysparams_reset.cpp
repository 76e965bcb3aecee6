#include <algorithm>

#include "plintor/base/drawing_colors.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"

namespace plintor {

int m_nShapeHandW2 = 0;
int m_nGenHandW2 = 0;
double m_StitchPointSize = 0.0;
double m_CodeSPointSize = 0.0;
double m_EmbStartSPointSize = 0.0;
double m_CurStitchPointSize = 0.0;
int m_CurStitchPointW2 = 0;
int m_CurStitchPointFW = 0;
int m_LineScrollSize = 0;
int m_bObjOrderFrontAsListHead = 0;
int m_bZoomBrowseObject = 0;
int m_bCenterBrowseObject = 0;
int g_bAutoVisibleWhenBrowseStitch = 0;
int g_bPeculiarVersion = 0;
int g_bPeculiarVersion1 = 0;
int g_bKeepStitchNumber = 0;
int g_bSaveAttrBarValue = 0;
int g_bZoomHighMultiple = 0;
int g_bZoomBigCrossCursor = 0;
int m_bGlobalBigCrossCursor = 0;
int m_bScreenTips = 0;
int g_iUserCursorInfoType[kUserCursorInfoCount] = {};
double g_dUserCursorInfoValue[kUserCursorInfoCount] = {};
double g_dArrowCopyDeltax = 0.0;
double g_dArrowCopyDeltay = 0.0;
double m_dSmallMoveDeltax = 0.0;
double m_dSmallMoveDeltay = 0.0;

double m_nCurveDispTol = 0.0;
double m_CurveTol = 0.0;

int m_nMouseSingleTickW2 = 0;
int m_nCurveHitW2 = 0;
int m_nHitObjectMode = 0;
int g_bHitRunObjInByOutline = 0;
int g_bHitRunObjOutlineByStitch = 0;
int m_nHitStitchPointMode = 0;
int m_nStitchPointHitW2 = 0;
int g_bRectPickRightToLeftMode = 0;
tagPOLYGON_PICK_DATA g_ppoData = {};

int m_nGuideLineSolidLen = 0;
int m_bMaxLenSnapToGrid = 0;
int m_MaxLenSnapToGrid = 0;
int m_bMaxLenSnapToGuideLine = 0;
int m_MaxLenSnapToGuideLine = 0;
int m_bMaxLenSnapToObject = 0;
int m_MaxLenSnapToObject = 0;
int g_bSnap3PCutCurve = 0;

int m_bAutoSave = 0;
int m_nAutoSaveInterval = 0;
int g_bPromptWhenAutoSave = 0;
int g_bForegroundWhenAutoSave = 0;
int g_iAutoSaveFolderMode = 0;
int g_bSaveTapeAsEDDWhenAutoSave = 0;
CString g_strAutoSaveFolder;

int m_nMonitorType = 0;
int g_bSndDisplayBuffer = 0;
int g_nMaxZoomPrevLevel = 0;

int m_bStitchLinkLineCol = 0;
int m_bPostStitchLinkLineNeedle = 0;
int m_bGlobalLinkPara = 0;
int g_bCutLinkLineWhenChgColor = 0;

namespace {

constexpr int kGroupCount = 12;

// A length in millimetres in internal units.
double FromMM(double mm) { return mm / g_dInternalUnitMM; }

void ResetGeneral() {
  m_nShapeHandW2 = 5;
  m_nGenHandW2 = 4;
  m_StitchPointSize = FromMM(0.1);
  m_CodeSPointSize = FromMM(1.0);
  m_EmbStartSPointSize = FromMM(1.5);
  m_CurStitchPointSize = FromMM(0.45);
  InitSequinSizePara(g_SequinSizePara);
  ConvertSequinSizePara(g_SequinSizePara, 0);
  m_CurStitchPointW2 = 1;
  m_CurStitchPointFW = 2;
  m_LineScrollSize = 10;
  m_bObjOrderFrontAsListHead = 1;
  m_bZoomBrowseObject = 0;
  m_bCenterBrowseObject = 0;
  g_bAutoVisibleWhenBrowseStitch = 1;
  g_bPeculiarVersion = g_bPeculiarVersion1 = g_bKeepStitchNumber = g_bSaveAttrBarValue = g_bZoomHighMultiple = 0;
  g_bZoomBigCrossCursor = 1;
  m_bGlobalBigCrossCursor = 1;
  m_bScreenTips = 0;
  std::fill(std::begin(g_iUserCursorInfoType), std::end(g_iUserCursorInfoType), 0);
  std::fill(std::begin(g_dUserCursorInfoValue), std::end(g_dUserCursorInfoValue), 0.0);
  g_dArrowCopyDeltax = 10.0;
  g_dArrowCopyDeltay = 10.0;
}

void ResetCurve() {
  m_nCurveDispTol = 0.1;
  m_CurveTol = 5.0;
}

void ResetHit() {
  m_nMouseSingleTickW2 = 3;
  m_nCurveHitW2 = 2;
  m_nHitObjectMode = 0;
  g_bHitRunObjInByOutline = 1;
  g_bHitRunObjOutlineByStitch = 1;
  m_nHitStitchPointMode = 3;
  m_nStitchPointHitW2 = 10;
  g_bRectPickRightToLeftMode = 1;
  g_ppoData = {0, 0, 0};
}

void ResetSnap() {
  m_nGuideLineSolidLen = 30;
  m_bMaxLenSnapToGrid = 0;
  m_MaxLenSnapToGrid = 30;
  m_bMaxLenSnapToGuideLine = 0;
  m_MaxLenSnapToGuideLine = 30;
  m_bMaxLenSnapToObject = 0;
  m_MaxLenSnapToObject = 30;
  g_bSnap3PCutCurve = 0;
}

void ResetAutoSave() {
  m_bAutoSave = 0;
  m_nAutoSaveInterval = 30;
  g_bPromptWhenAutoSave = 0;
  g_bForegroundWhenAutoSave = 0;
}

void ResetMonitor() {
  m_nMonitorType = 0;
  g_bSndDisplayBuffer = 0;
  g_nMaxZoomPrevLevel = 10;
}

void ResetLinkLine() {
  m_bStitchLinkLineCol = 0;
  m_bPostStitchLinkLineNeedle = 1;
  m_bGlobalLinkPara = 0;
  g_bCutLinkLineWhenChgColor = 1;
  InitLinkLinePara(g_LinkLinePara);
}

void ResetGroup(int group) {
  switch (group) {
    case 1: ResetGeneral(); break;
    case 2: ResetCurve(); break;
    case 3: ResetHit(); break;
    case 4: ResetSnap(); break;
    case 5: ResetAutoSave(); break;
    case 6: ResetMonitor(); break;
    case 7: ResetLinkLine(); break;
    case 8: InitSysParaEmbroider(g_SysParaEmbroider); break;
    case 9: InitSysParaIO(g_SysParaIO); break;
    case 10: InitSysParaGraph(g_SysParaGraph); break;
    case 11: InitSysParaDigitizer(g_SysParaDigitizer); break;
    case 12: InitSysParaInit(g_SysParaInit); break;
    default: break;
  }
}

// The value of a cursor information pair brought into its type's range.
double ValidCursorValue(int type, double value) {
  switch (type) {
    case 1:
    case 6: return value < 0 ? 0.0 : (value > 9999.9 ? 9999.9 : value);
    case 8: return std::clamp(RoundToInt(value), 0, 15);
    default: return 0.0;
  }
}

}  // namespace

void ResetSystemParameters(int group) {
  if (group == 0) {
    for (int g = 1; g <= kGroupCount; ++g) ResetGroup(g);
  } else {
    ResetGroup(group);
  }
}

void ValidateUserCursorInfo(int types[kUserCursorInfoCount], double values[kUserCursorInfoCount], int compact) {
  if (!types || !values) return;
  for (int i = 0; i < kUserCursorInfoCount; ++i) {
    if (types[i] < 0 || types[i] > 8) types[i] = 0;
    values[i] = ValidCursorValue(types[i], values[i]);
  }
  if (!compact) return;
  int kept = 0;
  for (int i = 0; i < kUserCursorInfoCount; ++i) {
    if (types[i] == 0) continue;
    types[kept] = types[i];
    values[kept] = values[i];
    ++kept;
  }
  for (int i = kept; i < kUserCursorInfoCount; ++i) {
    types[i] = 0;
    values[i] = 0.0;
  }
}

void ValidateGlobalUserCursorInfo(int compact) {
  ValidateUserCursorInfo(g_iUserCursorInfoType, g_dUserCursorInfoValue, compact);
}

int ValidateDisplayMode(char& kind) {
  tagSYSPARA_GRAPH& graph = g_SysParaGraph;
  const int32_t enabled[5] = {graph.bLine, graph.bSpline, graph.bArc, graph.bQBezier, graph.bTBezier};
  if (kind >= 0 && kind <= 4 && enabled[int(kind)]) return 1;
  for (int k = 0; k < 5; ++k) {
    if (enabled[k]) {
      kind = static_cast<char>(k);
      return 0;
    }
  }
  graph.bLine = 1;
  kind = 0;
  return 0;
}

void InitWindowSetup(tagWINDOW_SETUP& window) {
  window.WindowBackColor = m_sysBackColor;
  window.WindowShowBorder = 1;
  window.WindowShowShadow = 1;
  window.WindowThwart = 1;
}

}  // namespace plintor
