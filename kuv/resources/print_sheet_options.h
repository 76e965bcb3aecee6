// The process-sheet print options: what the printed data sheet shows and where. Kept in section "Print" of
// Info.opt (each member names its key; several keys end in blanks, which lookups ignore) and edited by the print
// information dialogs.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

struct tagPrintSheetOptions {
  INT m_nShowLinkLines = 0;     // "LinkLineShow"
  INT m_nShowSimulation = 0;    // "FangZhenShow"
  INT m_bStitchCount = 0;       // "bZhenCount    "
  INT m_bColorCount = 0;        // "bColorCount   "
  INT m_bSize = 0;              // "bSizeWH       "
  INT m_bColorChangeCount = 0;  // "bColorReSetNum"
  INT m_bStopCount = 0;         // "bTingZhenNum  "
  INT m_bTrimCount = 0;         // "biJianLineNum "
  INT m_bMinMaxStitch = 0;      // "bMinMaxZhen   "
  INT m_bMaxJump = 0;           // "bMaxJumpZhen  "
  INT m_bLeftRight = 0;         // "bLeftRight    "
  INT m_bUpDown = 0;            // "bUpDown       "
  INT m_bMachine = 0;           // "bJiQi         "
  INT m_bBobbinThread = 0;      // "bMianDiLine   "
  INT m_bEndPoint = 0;          // "bEndPoint     "
  INT m_bScale = 0;             // "bBeiShu       "
  INT m_bFileName = 0;          // "bFileName "
  INT m_bUserName = 0;          // "bUseName  "
  CString m_strUserName;        // "strUseName"
  INT m_bDesign = 0;            // "bDesign   "
  CString m_strDesign;          // "strDesign"
  INT m_bFactory = 0;           // "bGonghi   "
  CString m_strFactory;         // "strGonghi"
  INT m_bTitle = 0;             // "bTitle    "
  CString m_strTitle;           // "strTitle"
  INT m_bCustom1 = 0;           // "bAuto1   "
  CString m_strCustom1;         // "strAuto1 "
  INT m_bCustom2 = 0;           // "bAuto2   "
  CString m_strCustom2;         // "strAuto2 "
  BYTE m_byIndex = 0;           // "biIndex"
  BYTE m_bySizeType = 0;        // "biSizeType"
  float m_fRatio = 0.0f;        // "fBiLi"
  INT m_nPosXType = 0;          // "biPosXType"
  float m_fOffsetX = 0.0f;      // "iOffsetX"
  INT m_nPosYType = 0;          // "biPosYType"
  float m_fOffsetY = 0.0f;      // "iOffsetY"
  INT m_nRuler = 0;             // "biRulue"
  INT m_nSequin = 0;            // "biSequin"
  float m_fMarginLeft = 0.0f;   // "dfOffsetL"
  float m_fMarginRight = 0.0f;  // "dfOffsetR"
  float m_fMarginTop = 0.0f;    // "dfOffsetT"
  float m_fMarginBottom = 0.0f; // "dfOffsetB"
};

inline tagPrintSheetOptions g_PrintSheetOptions;

}  // namespace kuv
