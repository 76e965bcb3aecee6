// Random access to the rungs of a two-rail column: point i of the first rail faces point i of the second.
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

class RungTable {
 public:
  RungTable(const DesignPointList& firstRail, const DesignPointList& secondRail) {
    m_first.reserve(std::size_t(firstRail.GetCount()));
    m_second.reserve(std::size_t(secondRail.GetCount()));
    for (const tagsu_dPOINT& p : firstRail) m_first.push_back(&p);
    for (const tagsu_dPOINT& p : secondRail) m_second.push_back(&p);
  }

  // Both rails hold the same number of points.
  bool Paired() const { return m_first.size() == m_second.size(); }
  int Count() const { return int(m_first.size()); }
  int Last() const { return Count() - 1; }

  const tagsu_dPOINT& On(bool firstRail, int rung) const {
    return firstRail ? *m_first[std::size_t(rung)] : *m_second[std::size_t(rung)];
  }
  // The middle of the rung, bytes 0.
  tagsu_dPOINT Middle(int rung) const {
    const tagsu_dPOINT& a = On(true, rung);
    const tagsu_dPOINT& b = On(false, rung);
    tagsu_dPOINT m;
    m.x = (a.x + b.x) / 2;
    m.y = (a.y + b.y) / 2;
    return m;
  }

 private:
  std::vector<const tagsu_dPOINT*> m_first;
  std::vector<const tagsu_dPOINT*> m_second;
};

}  // namespace kuv::columnengine
