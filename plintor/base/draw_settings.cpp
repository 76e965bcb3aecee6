#include <algorithm>
#include <iterator>

#include "plintor/base/drawcontext.h"
#include "plintor/base/sysparams.h"

namespace plintor {

namespace {

// Object kinds with a flag of their own, by filter index.
constexpr int kVectorKinds[] = {2, 3, 4, 5, 6, 20, 7, 8, 11, 12, 13, 14, 15, 17};  // KF_VECTOR_FIRST ..
constexpr int kLaterStitchKinds[] = {223, 218, 219, 221};                          // after kinds 200 .. 217
constexpr int kImageKind = 100;
constexpr int kTapeKind = 600;
constexpr int kOleKind = 10100;

// Object kind of the flag at `index`, -1 for the indexes that are no kind's own flag.
int KindAtIndex(int index) {
  if (index >= KF_VECTOR_FIRST && index <= KF_VECTOR_LAST) return kVectorKinds[index - KF_VECTOR_FIRST];
  if (index == KF_IMAGE) return kImageKind;
  if (index >= KF_STITCH_FIRST && index < KF_STITCH_FIRST + 18) return 200 + (index - KF_STITCH_FIRST);
  if (index > KF_STITCH_FIRST + 17 && index <= KF_STITCH_LAST) return kLaterStitchKinds[index - KF_STITCH_FIRST - 18];
  if (index == KF_TAPE) return kTapeKind;
  if (index == KF_OLE) return kOleKind;
  return -1;
}

void SetRange(tagKIND_FILTER& filter, int first, int last, int32_t value) {
  std::fill(filter.m_bShow + first, filter.m_bShow + last + 1, value);
}

}  // namespace

void InitDrawPara(tagDRAW_PARA& para, COLORREF* colorTable, CPen** penTable) {
  static constexpr int32_t kDrawFlags[5] = {1, 1, 0, 1, 1};
  std::copy(std::begin(kDrawFlags), std::end(kDrawFlags), para.m_nDrawFlags);
  std::fill(std::begin(para.m_nDrawStates), std::end(para.m_nDrawStates), 0);
  para.m_bSuppressDraw = para.m_nDrawState11 = para.m_bCopyStyle = para.m_nDrawState13 = 0;
  std::fill(std::begin(para.m_bShowFlags), std::end(para.m_bShowFlags), 1);
  para.m_bDrawDuplication = g_SysParaInit.bDrawDuplication;
  para.m_bUnEmbColorMode = 0;
  para.m_nPassStates[0] = para.m_nPassStates[1] = 0;
  para.m_bNeedleFlag = 0;
  para.m_nNeedlePos = 7;
  para.m_bNeedleFlag2 = 0;
  para.m_nNeedlePos2 = 7;
  std::fill(std::begin(para.m_byColorFlags), std::end(para.m_byColorFlags), BYTE(0));
  para.m_nSlowSpeed = 50;
  para.m_pColorTable = colorTable;
  para.m_pPenTable = penTable;
  para.m_bEditorMode01 = 0;
  para.m_bEditorMode01Copy = 0;
  para.m_bMarkedOutline = 1;
  std::fill(std::begin(para.m_nPassInts), std::end(para.m_nPassInts), 0);
  para.m_pOutputPara = nullptr;
  para.m_bTargetHasCode10 = 0;
  para.m_bTargetGroup = 0;
  std::fill(std::begin(para.m_nTargetInts), std::end(para.m_nTargetInts), 0);
  para.m_pCurStitch = nullptr;
  para.m_ptCurStitch = POINT{0, 0};
  para.m_nStitchPtPx = 4;
  para.m_nStitchPtUnits = kUnsetMarkUnits;
  para.m_nStitchPt23Px = 6;
  para.m_nStitchPt23Units = kUnsetMarkUnits;
  para.m_nCodePtPx = 8;
  para.m_nCodePtUnits = kUnsetMarkUnits;
  para.m_nStartPtPx = 12;
  para.m_nStartPtUnits = kUnsetMarkUnits;
  para.m_nCurStitchPx = 10;
  para.m_nCurStitchUnits = kUnsetMarkUnits;
  // Sizes 3 to 6 keep what they hold until the view computes them.
  for (int i = 0; i < 2; ++i) para.m_sequin[i] = {10, kUnsetMarkUnits, 10, kUnsetMarkUnits};
  std::fill(std::begin(para.m_nNeedleOffsetPx), std::end(para.m_nNeedleOffsetPx), 0);
  para.m_bSatinOutline2 = 0;
}

void InitKindFilter(tagKIND_FILTER& filter, int mode, CObject* object, int kind, int subKind) {
  filter.m_bShow[KF_DISPLAY] = 1;
  filter.m_bShow[KF_IMAGE_BACKGROUND] = 1;
  filter.m_bShow[KF_OLE_BACKGROUND] = 1;
  if (mode == DRAW_KIND) {
    filter.m_bShow[KF_ALL] = filter.m_bShow[KF_ALL_VECTOR] = filter.m_bShow[KF_ALL_STITCH] = 0;
    for (int i = KF_VECTOR_FIRST; i <= KF_OLE; ++i) {
      const int own = KindAtIndex(i);
      if (own >= 0) filter.m_bShow[i] = own == kind ? 1 : 0;
    }
    filter.m_bShow[KF_GROUP] = 1;
    return;
  }
  int32_t all = 1, vector = 1, image = 1, stitch = 1, ole = 1;
  if (mode == DRAW_OBJECT && object) {
    all = vector = image = stitch = ole = 0;
  } else if (mode == DRAW_CATEGORY) {
    all = 0;
    vector = subKind == 0;
    image = subKind == 3;
    stitch = subKind == 1;
    ole = subKind == 4;
  }
  filter.m_bShow[KF_ALL] = filter.m_bShow[KF_ALL_VECTOR] = filter.m_bShow[KF_ALL_STITCH] = all;
  SetRange(filter, KF_VECTOR_FIRST, KF_VECTOR_LAST, vector);
  filter.m_bShow[KF_IMAGE] = image;
  SetRange(filter, KF_STITCH_FIRST, KF_TAPE, stitch);
  filter.m_bShow[KF_GROUP] = 1;
  filter.m_bShow[KF_OLE] = ole;
}

void SetDrawSettings(tagDRAW_SETTINGS& settings, int mode, CObject* object, int kind, int subKind, COLORREF* colorTable,
                     CPen** penTable) {
  settings.m_nMode = std::max(mode, 0);
  settings.m_pObject = object;
  settings.m_nKind = kind;
  settings.m_nSubKind = subKind;
  if (settings.m_pDrawPara) InitDrawPara(*settings.m_pDrawPara, colorTable, penTable);
  if (settings.m_pKindFilter)
    InitKindFilter(*settings.m_pKindFilter, settings.m_nMode, settings.m_pObject, settings.m_nKind,
                   settings.m_nSubKind);
}

}  // namespace plintor
