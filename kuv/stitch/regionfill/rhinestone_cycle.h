// The rhinestones of a region fill's rhinestone pass: the effect block's entries taken cyclically, each with its
// size (x 10) and its extent along the path, and the needle point that stands for a stone.
#pragma once

#include <cmath>
#include <vector>

#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/stitch/regionfill/rhinestone_extents.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

enum RhinestonePlacement : BYTE {
  kRhinestonesPacked = 0,
  kRhinestonesSpread = 1,  // any other value spreads with an end stone
};

class RhinestoneCycle {
 public:
  RhinestoneCycle(const tagGroupParamBlock& region, const RhinestoneSchemeList& entries) {
    for (const tagRHINESTONE_SCHEME* entry : entries) {
      su_Rhinestone extent;
      MakeRhinestoneExtent(region, *entry, extent);
      m_extents.push_back(extent);
      m_sizes.push_back(entry->dSpacing * 10);
    }
  }
  bool Empty() const { return m_extents.empty(); }
  double Size(size_t i) const { return m_sizes[i % m_sizes.size()]; }
  // H(i): the step from stone i to stone i + 1.
  double Step(size_t i) const { return (Size(i) + Size(i + 1)) / 2; }
  double Lead(size_t i) const { return m_extents[i % m_extents.size()].before; }
  double Trail(size_t i) const { return m_extents[i % m_extents.size()].after; }
  INT Code(size_t i) const { return m_extents[i % m_extents.size()].code; }
  // The trail of the first extent with the code (entry i's own when none matches).
  double TrailOfCode(size_t i) const {
    for (const su_Rhinestone& extent : m_extents) {
      if (extent.code == Code(i)) return extent.after;
    }
    return Trail(i);
  }

  // Whether stone i + 1 fits in the rest after stone i; a step that is not positive and finite ends the count.
  bool NextFits(size_t i, double rest) const {
    const double step = Step(i);
    if (!(step > 0) || !std::isfinite(step)) return false;
    return Size(i) < rest && rest >= step + Trail(i + 1);
  }
  // How many stones follow the first in a rest of the given length.
  size_t CountFurther(double rest) const {
    size_t count = 0;
    while (NextFits(count, rest)) {
      rest -= Step(count);
      CheckAddedCount(double(++count));
    }
    return count;
  }

 private:
  std::vector<su_Rhinestone> m_extents;
  std::vector<double> m_sizes;
};

// A stone's needle point: kind rhinestone (not while machine data is being read), the code as its value (1 when
// outside 1 ... 8191).
tagSTITCH_PT RhinestonePoint(double x, double y, INT code);

}  // namespace kuv::regionfill
