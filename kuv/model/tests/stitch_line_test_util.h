// Stitch lines filled and read back as plain coordinate lists, for the stitch line tests.
#pragma once

#include <utility>
#include <vector>

#include "kuv/model/stitch_line.h"

namespace kuv::test {

using Points = std::vector<std::pair<double, double>>;

// Filled the way every creator fills one: live list, display refresh, outline change.
inline void Fill(CStitchLine& line, const Points& points) {
  for (const auto& [x, y] : points) {
    tagSTITCH_PT s;
    s.x = x;
    s.y = y;
    line.m_LineData.m_StitchList.AddTail(s);
  }
  line.RefreshStitchDisplay();
  line.OnOutlineChanged();
}

inline Points PointsOf(const StitchPointList& list) {
  Points out;
  for (const tagSTITCH_PT& s : list) out.emplace_back(s.x, s.y);
  return out;
}

}  // namespace kuv::test
