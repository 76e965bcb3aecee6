// Building and reading integer polylines in the CAD tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "kuv/cad/int_point_list.h"

inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

namespace kuv::test {

inline IntPointList Polyline(std::initializer_list<CPoint> points) {
  IntPointList list;
  for (const CPoint& p : points) list.AddTail(p);
  return list;
}

inline std::vector<CPoint> PointsOf(const IntPointList& list) {
  std::vector<CPoint> points;
  for (const CPoint& p : list) points.push_back(p);
  return points;
}

inline std::vector<CPoint> Points(std::initializer_list<CPoint> points) { return std::vector<CPoint>(points); }

}  // namespace kuv::test
