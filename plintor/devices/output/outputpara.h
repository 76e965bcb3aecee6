// The output parameter record of a document: which machine a design is written for, its file format, the length of
// one machine unit, and one block of settings per machine kind. Lengths are millimetres.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "plintor/base/filetypes.h"
#include "plintor/devices/converters/needle_patterns.h"

namespace plintor {

// Machine kind and format, with the working limits derived from them.
struct tagDOZA_NCMACHINE {
  int32_t nType = MACHINE_EMBROIDERY;  // MACHINE_ kinds of filetypes.h
  int32_t nDataFormat = 2200;          // FILE_TYPE of the output format
  double dPrecision = 0.1;             // millimetres per machine unit
  int32_t bStartPoint = 0;
  int32_t nStartPointMode = 0;
  POINT ptStart{0, 0};
  int32_t nFileGroup = 0;
  int32_t bDiskFormat = 0;
  double dMaxStep = 12.1;
  double dMinStep = 0.1;
  double dJumpStep = 6.0;
  int32_t nMaxStep = 121;  // the lengths in machine units, at least 1
  int32_t nMinStep = 1;
  int32_t nJumpStep = 60;
  int32_t bTailAutoLink = 0;
  int32_t nTailAutoLinkType = 1;
  int32_t nTailCenterType = 5;
  int32_t bDelRepeatRun = 1;
  int32_t bDelEmpty = 0;
  int32_t bDelTinyStitch = 0;
  int32_t nExportOption = 0;
};

struct tagDOZA_EMBROIDERY {
  int32_t nType = 2200;
  int32_t bPaperTape = 0;
  double MinStep = 0.5;
  double MaxStep = 12.1;
  double JumpStep = 6.0;
  double BorerJmpX = 0.0;
  double BorerJmpY = 12.0;
  int32_t nJumpNumForCut = 3;
  int32_t bLockForeJmp = 0;
  int32_t bLockBehindJmp = 0;
  int32_t bLockForeTrim = 0;
  int32_t bTailAutoLink = 0;
  int32_t nTailAutoLinkType = 1;
  int32_t nTailCenterType = 5;
  int32_t bDelRepeatRun = 1;
  int32_t bDelEmpty = 0;
  int32_t bDelTinyStitch = 0;
  int32_t bAddChgColorAtTail = 1;
  int32_t bAddCutAtTail = 0;
  int32_t bAutoAddSequinOff = 1;
  int32_t nRatio = 1;          // needle arrangement factor (shown as 4 x nRatio / 4)
  double NeedleSpace = 200.0;  // head spacing
  int32_t nDisplayRepNum = 3;  // repeats shown
  int32_t nVerDisplayRepNum = 1;
  double dVetRepSpace = 0.0;
  int32_t bStartAutoLink = 0;
};

// Indexes of the schiffli part's run-time ints that the stitch processing keeps up to date.
enum : int {
  SCHIFFLI_BORER_IN = 2,  // the borer is in at the stitch cursor
  SCHIFFLI_BORER_NO = 7,  // the current borer (cone) number
};

struct tagDOZA_SCHIFFLI {
  int32_t nType = 2104;
  int32_t nFlags = 0;
  double MinStep = 0.18;
  double MaxStep = 16.5;
  double JumpStep = 16.5;
  int32_t nStartConeNo = 7;  // the borer (cone) the machine starts with, 0 .. 15
  int32_t nPeriodNum = 1;    // needle period count (shown as 4 x nPeriodNum / 4)
  CNeedlePatternList NeedlePatterns;
  int32_t nStartNeedle = 0;
  double NeedleSpace = 27.1;
  int32_t nLooseMode = 1;
  double dSmartLooseStep = 3.0;
  double dSmartTightStep = 1.8;
  int32_t nAutoLooseFlags = 4;
  double dLooseStep = 3.0;
  double dTightStep = 1.8;
  double BorerJmpX = 0.0;
  double BorerJmpY = 18.0;
  int32_t nSchiffliOpt1 = 1;
  int32_t bDelRepeatRun = 1;
  int32_t bDelEmpty = 1;
  int32_t bDelTinyStitch = 0;
  int32_t bAddChgColorAtTail = 0;
  int32_t nDisplayRepNum = 3;  // repeats shown
  int32_t nSchiffliOpt2 = 1;
  double dSchiffliOpt3 = 0.0;
  int32_t nRunInts[10] = {0, 0, 0, 0, 0, 0, 0, 6, 0, 80};  // not stored; see SCHIFFLI_BORER_IN, SCHIFFLI_BORER_NO
};

constexpr int kQuiltRows = 10;
constexpr int kQuiltPeriodLetters = 96;

// The needle period of one quilting row: its length and letters ('L' left needle, 'R' right, 'T' both).
struct tagNEEDLE_PERIOD {
  int32_t NeedlePeriodNum = 0;
  char NeedlePeriodID[kQuiltPeriodLetters] = {};
};

struct tagDOZA_QUILTING {
  tagDOZA_QUILTING();

  int32_t nType = 2002;
  int8_t cQuiltMachineType = 0;
  double MinStep = 0.04;
  double MaxStep = 6.0;
  double JumpStep = 6.0;
  int32_t MaxNeedlePairNum = 12;
  int32_t nRowNum = 1;
  double RowSpace[9] = {76.2, 76.2, 76.2, 76.2, 76.2, 76.2, 76.2, 76.2, 76.2};  // row i to row i + 1
  double NeedleLLSpace = 25.4;                                                  // left needle to left needle
  double NeedleLRSpace = 5.08;                                                  // left needle to right needle
  int32_t nDisplayRowPeriodNum = 2;
  tagNEEDLE_PERIOD NeedlePeriod[kQuiltRows];
  int32_t bDelRepeatRun = 1;
  int32_t bDelEmpty = 1;
  int32_t bDelTinyStitch = 1;
  int32_t bOutStitchObjOutline = 1;
  POINT ptFrameRef[2] = {{0, 0}, {0, 0}};  // not stored; their y difference is the vertical repeat
};

// The four parts in this order.
struct tagOUTPUTTAPE_PARA {
  tagDOZA_NCMACHINE nc;
  tagDOZA_EMBROIDERY embroidery;
  tagDOZA_SCHIFFLI schiffli;
  tagDOZA_QUILTING quilting;
};

inline tagDOZA_QUILTING::tagDOZA_QUILTING() {
  for (int v = 0; v < kQuiltRows; ++v) {
    tagNEEDLE_PERIOD& period = NeedlePeriod[v];
    const bool used = v < nRowNum;
    period.NeedlePeriodNum = used ? 1 : 0;
    for (char& letter : period.NeedlePeriodID) letter = used ? 'L' : char(0xFF);
  }
}

// Normalises the record before a drawing pass: the working lengths and step counts, the run-time fields and the
// format checked against the machine kind again.
void RefreshOutputPara(tagOUTPUTTAPE_PARA& para);

}  // namespace plintor
