// Paths, rails and role listings shared by the single-path column rail tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "kuv/stitch/columnengine/rail_roles.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine::test {

using kuv::test::Outline;

inline constexpr double kDegree = 0.017453292519943295;

// A vertex (role 1) and a rail point with its role.
inline tagsu_dPOINT Vertex(double x, double y) { return Pt(x, y, 0, kRailVertex); }
inline tagsu_dPOINT Role(double x, double y, BYTE role) { return Pt(x, y, 0, role); }

inline DesignPointList Vertices(std::initializer_list<XY> points) {
  DesignPointList path;
  for (const XY& p : points) path.AddTail(Vertex(p.x, p.y));
  return path;
}

inline std::vector<int> Roles(const DesignPointList& list) {
  std::vector<int> roles;
  for (const tagsu_dPOINT& p : list) roles.push_back(p.mark);
  return roles;
}

inline std::vector<double> Values(const AngleList& list) {
  std::vector<double> values;
  for (const double v : list) values.push_back(v);
  return values;
}

inline tagsu_dPOINT At(const DesignPointList& list, INT_PTR index) { return list.GetAt(list.FindIndex(index)); }

}  // namespace kuv::columnengine::test
