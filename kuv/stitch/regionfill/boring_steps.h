// The lengths and angle of the boring fills (holes, flocking, flat) from the boring settings in mm and degrees.
#pragma once

#include "kuv/model/parm/fill_records.h"
#include "kuv/stitch/regionfill/integer_rows.h"

namespace kuv::regionfill {

struct BoringSteps {
  double rowPitch = 0;   // design units between rows, from the column spacing
  double pointStep = 0;  // design units between needle points along a row, from the row spacing
  double angle = 0;      // degrees in [0, 360)
};

// Column spacing below 0.1 becomes 0.01 (not 0.1) and above 12.1 becomes 12.1; row spacing is held within
// 0.01 ... 12.1; both are taken times 10. The angle is normalised as the integer row fills do.
inline BoringSteps BoringStepsOf(const tagChongKongParm& parm) {
  const double column = parm.m_dColumnSpacing, row = parm.m_dRowSpacing;
  const double columns = column < 0.1 ? 0.01 : column > 12.1 ? 12.1 : column;
  const double points = row < 0.01 ? 0.01 : row > 12.1 ? 12.1 : row;
  return {10 * columns, 10 * points, NormalizeRowFillAngle(parm.m_dAngle)};
}

// True when the spacings and the angle are finite numbers.
inline bool BoringSettingsUsable(const tagChongKongParm& parm) {
  return AllFinite({parm.m_dColumnSpacing, parm.m_dRowSpacing, parm.m_dAngle});
}

}  // namespace kuv::regionfill
