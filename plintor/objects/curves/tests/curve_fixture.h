// Curves for tests, and the frame's work buffer they flatten themselves in (1 MiB here).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "plintor/base/work_buffer.h"
#include "plintor/objects/curves/curve.h"

namespace plintor::test {

struct Node {
  int x;
  int y;
  BYTE type = NODE_STRAIGHT;
};

// A curve with the given nodes, nothing computed.
template <class Curve = CCurve>
void Fill(Curve& curve, std::initializer_list<Node> nodes) {
  for (const Node& n : nodes) curve.m_points.AddTail(CCurvePoint(n.x, n.y, n.type, 0));
}

inline std::vector<CPoint> PointsOf(const CCurve& curve) {
  std::vector<CPoint> points;
  for (const CCurvePoint& p : curve.m_points) points.emplace_back(p.x, p.y);
  return points;
}

inline std::vector<BYTE> TypesOf(const CCurve& curve) {
  std::vector<BYTE> types;
  for (const CCurvePoint& p : curve.m_points) types.push_back(p.byType);
  return types;
}

// Indexes of the selected points, in list order.
inline std::vector<int> SelectedIndexes(const CCurve& curve) {
  std::vector<int> out;
  int i = 0;
  for (const CCurvePoint& p : curve.m_points) {
    if (p.bySelected) out.push_back(i);
    ++i;
  }
  return out;
}

class WorkBufferTest : public ::testing::Test {
 protected:
  WorkBufferTest() : m_memory(1 << 20) {
    m_buffer.m_pBase = m_memory.data();
    m_buffer.m_nSize = static_cast<UINT>(m_memory.size());
    m_buffer.m_bAllocated = TRUE;
  }

  // A curve of the nodes that flattens itself in the test buffer, its shape computed.
  template <class Curve = CCurve>
  void Make(Curve& curve, std::initializer_list<Node> nodes, bool closed = false) {
    Fill(curve, nodes);
    curve.m_pWorkOwner = &m_buffer;
    if (closed) curve.CloseCurve(nullptr);
    curve.RecalcShape(1);
  }

  std::vector<BYTE> m_memory;
  CWorkBuffer m_buffer;
};

}  // namespace plintor::test
