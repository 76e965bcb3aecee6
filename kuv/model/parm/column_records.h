// Settings of the stitch types that follow a line or a column: running stitch, satin (and zigzag), E-stitch,
// straight line and outline. Lengths are millimetres; fractions are shown by the pages times 100.
// Records that compare every field exactly use the defaulted equality (a NaN equals nothing).
#pragma once

#include "platform/base/types.h"

namespace kuv {

// Running stitch; also the run-through of tatami, curve tatami and motif.
struct tagRunParm {
  BYTE m_byMode = 0;
  double m_dLength = 2.5;
  BYTE m_bVariableLength = 0;
  double m_dMinStep = 0.8;
  double m_dChordHeight = 0.05;
  BYTE m_byRepeatType = 0;
  BYTE m_byIntervalRepeat = 0;
  BYTE m_byBackForthCount = 1;  // the page lists this value minus 1
  double m_dBackForthSwing = 2.0;
  double m_dBackForthSpacing = 0.1;
  INT m_nFixedStitch = 0;
  BYTE m_byRunValue1 = 2;
  BYTE m_byRunValue2 = 0;

  bool operator==(const tagRunParm&) const = default;
};

// Satin; the zigzag stitch type uses the same layout.
struct tagSatinParm {
  BYTE m_bAutoSpacing = 0;
  double m_dSpacing = 2.0;  // used while automatic spacing is off
  double m_dValue2 = 0.03;
  // Automatic spacing: eleven (width, spacing) pairs in ascending width.
  double m_dWidths[11] = {0.1, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
  double m_dWidthSpacings[11] = {0.54, 0.51, 0.49, 0.47, 0.46, 0.42, 0.40, 0.37, 0.36, 0.34, 0.34};
  double m_dTipValues[4] = {0.01, 0.03, -0.03, -0.06};
  BYTE m_byIntervalCount = 0;
  BYTE m_byRepeatCount = 1;
  BYTE m_byTipType = 0;
  BYTE m_byOverlapExit = 0;
  BYTE m_bAutoSplit = 0;
  double m_dSplitLength = 7.0;
  double m_dRandom = 0.0;
  BYTE m_bEquidistant = 0;
  INT m_nCentreUnderlay = 1;
  INT m_nNewSatin = 1;
  INT m_nInsertStitch = 0;

  bool operator==(const tagSatinParm&) const = default;
};

// E-stitch. Its comparison leaves out the mode byte, so it has no defaulted equality.
struct tagEStitchParm {
  BYTE m_byMode = 0;
  double m_dSpacing = 0.4;
  BYTE m_byRunCount = 1;
  BYTE m_byEValue = 1;
};

// Straight line.
struct tagLineParm {
  BYTE m_byMode = 0;
  double m_dSpacing = 1.6;
  double m_dEdgeLength = 2.0;

  bool operator==(const tagLineParm&) const = default;
};

// Outline.
struct tagContourParm {
  BYTE m_byMode = 0;
  double m_dSpacing = 0.4;
  double m_dLength = 3.6;
  double m_dOffsetFactor = 0.25;
  double m_dRandomFactor = 0.5;
  BYTE m_byTipType = 0;
  BYTE m_bChordHeight = 0;
  double m_dChordLength = 2.0;
  double m_dChordHeight = 0.2;

  bool operator==(const tagContourParm&) const = default;
};

}  // namespace kuv
