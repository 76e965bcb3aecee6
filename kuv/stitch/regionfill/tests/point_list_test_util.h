// Point lists that free their points, for the region fill tests.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill::test {

struct OwnedPoints {
  su_CalcList list;
  OwnedPoints() = default;
  OwnedPoints(std::initializer_list<std::pair<double, double>> xy) {
    for (const auto& [x, y] : xy) {
      su_CalcPoint p;
      p.x = x;
      p.y = y;
      AppendPointCopy(list, p);
    }
  }
  ~OwnedPoints() { CalcListDeleteAll(list); }
};

inline std::vector<std::pair<double, double>> XYs(const su_CalcList& list) {
  std::vector<std::pair<double, double>> xy;
  for (const su_CalcNode* node = list.head; node; node = node->next)
    xy.emplace_back(PointOf(node)->x, PointOf(node)->y);
  return xy;
}

using XYList = std::vector<std::pair<double, double>>;

}  // namespace kuv::regionfill::test
