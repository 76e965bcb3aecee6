// A list of points growing at the arena bottom, point by point or by what a cap or a run has just appended: the
// lead-in, middle run and lead-out of a column are built this way.
#pragma once

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

class RouteList {
 public:
  explicit RouteList(CRegionKernel& k) : m_k(k), m_start(reinterpret_cast<tagPOINT*>(k.GetBottom())) {}

  void Append(tagPOINT p) {
    *reinterpret_cast<tagPOINT*>(m_k.AllocBottom(1, sizeof(tagPOINT))) = p;
    ++m_count;
  }
  // Counts points a cap or a run has just appended.
  void Took(int appended) { m_count += appended; }
  void DropLast() {
    if (m_count == 0) return;
    m_k.FreeBottom(static_cast<int>(sizeof(tagPOINT)));
    --m_count;
  }
  int Count() const { return m_count; }
  tagPOINT Last() const { return m_start[m_count - 1]; }
  // The list for the kernel's outputs: null while empty.
  tagPOINT* Points() const { return m_count > 0 ? m_start : nullptr; }
  // Has points and its last one lies closer than the kernel's minimum length to p.
  bool EndsNear(tagPOINT p) const { return m_count > 0 && CRegionKernel::PointDistance(Last(), p) < m_k.m_dMinLen; }

 private:
  CRegionKernel& m_k;
  tagPOINT* m_start;
  int m_count = 0;
};

}  // namespace plintor
