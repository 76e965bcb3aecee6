// The quilting machine set-up a document keeps with its default settings. A multi-needle head sews every stitch
// with each needle of up to three needle rows at once; the simulated display shows the copies the head makes.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagQuiltMachineParm {
  static constexpr int kRows = 3;
  static constexpr int kPatternLength = 96;
  // One needle row: a letter per needle place, L left needle, R right, T both, O none.
  struct Row {
    BYTE length = 0;
    char letters[kPatternLength] = {};
  };

  BYTE m_byMachineKind = 0;      // 0 multi-needle (the head pattern is in use), 1 single-needle
  double m_dNeedleSpacing = 25.4;     // mm from one needle place of a row to the next
  double m_dLeftRightSpacing = 6.35;  // mm from a place's left needle to its right needle
  BYTE m_byCycleCount = 5;       // copies of the design down the machine, one repeat distance apart
  BYTE m_byRowCount = 2;         // 1 to 3
  Row m_Rows[kRows];
  double m_dRowSpacing[kRows] = {76.2, 76.2, 76.2};  // mm from the row before; rows 2 and 3 only
};

}  // namespace kuv
