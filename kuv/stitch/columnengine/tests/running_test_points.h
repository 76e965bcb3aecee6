// Paths and expectations shared by the running walk tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/stitch/columnengine/running_walk.h"

namespace kuv::columnengine::test {

using kuv::test::Pt;

inline DesignPointList Path(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

struct XY {
  double x, y;
};

inline PointCountList Counts(std::initializer_list<INT> values) {
  PointCountList counts;
  for (const INT v : values) counts.AddTail(v);
  return counts;
}

template <class List>
std::vector<XY> PointsOf(const List& list) {
  std::vector<XY> points;
  for (const auto& p : list) points.push_back({p.x, p.y});
  return points;
}

template <class List>
std::vector<double> Xs(const List& list) {
  std::vector<double> xs;
  for (const auto& p : list) xs.push_back(p.x);
  return xs;
}

inline void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "at " << i;
}

inline void ExpectPoints(const std::vector<XY>& actual, const std::vector<XY>& expected, double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "at " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "at " << i;
  }
}

}  // namespace kuv::columnengine::test
