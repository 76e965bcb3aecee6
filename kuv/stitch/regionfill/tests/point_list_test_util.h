// Point lists that free their points, for the region fill tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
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

// A coordinate and a point list's XYs rounded to 1e-9, so that computed points compare exactly.
inline double Rounded(double value) { return std::round(value * 1e9) / 1e9; }
inline XYList RoundedXYs(const su_CalcList& list) {
  XYList xy = XYs(list);
  for (auto& [x, y] : xy) {
    x = Rounded(x);
    y = Rounded(y);
  }
  return xy;
}

// The node at a position, counted from the head; the list must be long enough.
inline su_CalcNode* NodeAt(const su_CalcList& list, int position) {
  su_CalcNode* node = list.head;
  while (position-- > 0) node = node->next;
  return node;
}

// The x of every point, each within `tolerance` of the expected one.
inline void ExpectXs(const su_CalcList& list, const std::vector<double>& expected, double tolerance = 1e-9) {
  std::vector<double> xs;
  for (const su_CalcNode* node = list.head; node; node = node->next) xs.push_back(PointOf(node)->x);
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], tolerance) << "at " << i;
}

}  // namespace kuv::regionfill::test
