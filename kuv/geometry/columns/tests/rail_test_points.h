// Point vectors for the satin column geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/columns/column_vectors.h"

namespace kuv::railgeom::test {

using kuv::test::Pt;
using kuv::test::XY;

inline DesignPointVector Points(std::initializer_list<XY> points) {
  DesignPointVector out;
  for (const XY& p : points) out.push_back(Pt(p.x, p.y));
  return out;
}

// Points every `gap` along the straight line from (x0, y) to (x1, y).
inline DesignPointVector Row(double x0, double x1, double y, double gap) {
  DesignPointVector out;
  for (int k = 0; x0 + k * gap <= x1 + 1e-9; ++k) out.push_back(Pt(x0 + k * gap, y));
  return out;
}

inline void ExpectPoints(const DesignPointVector& actual, std::initializer_list<XY> expected, double tolerance = 1e-9) {
  ASSERT_EQ(actual.size(), expected.size());
  std::size_t i = 0;
  for (const XY& e : expected) {
    EXPECT_NEAR(actual[i].x, e.x, tolerance) << "point " << i;
    EXPECT_NEAR(actual[i].y, e.y, tolerance) << "point " << i;
    ++i;
  }
}

inline bool SameXY(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return a.x == b.x && a.y == b.y; }

}  // namespace kuv::railgeom::test
