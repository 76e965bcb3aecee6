#include "kuv/stitch/regionfill/satin_rhinestones.h"

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/rhinestone_extents.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

constexpr BYTE kTravelEndType = 6;  // a row end on a contour: travel starts or ends here
constexpr BYTE kBreakType = 3;      // a travel point of the satin output: no stones across it
constexpr int kRhinestoneKind = 10;
constexpr int kMarkedSubKind = 1;

struct Point {
  double x = 0;
  double y = 0;
};

Point Towards(const Point& from, const Point& to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}
// The point at the distance from `from` on the line through `to`; `from` itself when the two coincide.
Point AtDistance(const Point& from, const Point& to, double distance) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  return length == 0 ? from : Towards(from, to, distance / length);
}

// The entries' sizes and extents, taken cyclically from a stretch's first stone.
class StoneCycle {
 public:
  StoneCycle(const tagGroupParamBlock& region, const RhinestoneSchemeList& entries) {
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

class SegmentStones {
 public:
  SegmentStones(StitchPointList& output, POSITION end, const StoneCycle& stones)
      : m_output(output), m_end(end), m_stones(stones) {}

  // Stones on the stretch from s to the needle point at `end`, of length n.
  void Place(const Point& s, double n, BYTE mode) {
    const tagSTITCH_PT& endPoint = m_output.GetAt(m_end);
    const Point p{endPoint.x, endPoint.y};
    const double lead = m_stones.Lead(0);
    if (!std::isfinite(lead)) return;
    // A stretch shorter than the lead still gets the stone, beyond its end.
    const Point first = AtDistance(s, p, lead);
    const POSITION firstAt = Insert(m_end, first, 0);
    n -= lead;
    if (mode == kRhinestonesPacked) {
      Point previous = first;
      for (size_t i = 0; m_stones.NextFits(i, n); ++i) {
        CheckAddedCount(double(i + 1));
        previous = Towards(previous, p, m_stones.Step(i) / n);
        Insert(m_end, previous, i + 1);
        n -= m_stones.Step(i);
      }
      return;
    }
    const size_t further = n <= m_stones.Size(0) ? 0 : m_stones.CountFurther(n);
    if (mode == kRhinestonesSpread) {
      if (further == 0) {
        Move(firstAt, Towards(first, p, 0.5));
        return;
      }
      // The last stone is the `further`-th; the ones between share the gaps evenly.
      Spread(s, p, first, further, further - 1);
      return;
    }
    Spread(s, p, first, further + 1, further);
  }

 private:
  // The stone `last` placed back from p by its trail, and `between` stones evenly between the first and it.
  void Spread(const Point& s, const Point& p, const Point& first, size_t last, size_t between) {
    const double trail = m_stones.Trail(last);
    if (!std::isfinite(trail)) return;
    const Point end = AtDistance(p, s, trail);
    const POSITION lastAt = Insert(m_end, end, last);
    for (size_t k = 1; k <= between; ++k) Insert(lastAt, Towards(first, end, double(k) / double(between + 1)), k);
  }

  POSITION Insert(POSITION before, const Point& at, size_t entry) {
    tagSTITCH_PT stone;
    stone.x = at.x;
    stone.y = at.y;
    SetStitchKindCode(&stone, kRhinestoneKind);
    const INT code = m_stones.Code(entry);
    stone.formMask = code >= 1 && code <= 8191 ? WORD(code) : 1;
    return m_output.InsertBefore(before, stone);
  }
  void Move(POSITION stone, const Point& to) {
    m_output.GetAt(stone).x = to.x;
    m_output.GetAt(stone).y = to.y;
  }

  StitchPointList& m_output;
  POSITION m_end;
  const StoneCycle& m_stones;
};

}  // namespace

void PlaceSatinTravelRhinestones(const tagGroupParamBlock& region, const tagEffectParamBlock& effects,
                                 StitchPointList& output) {
  const tagRhinestoneSchemeSet& rhinestones = effects.m_RhinestoneSchemes;
  const StoneCycle stones(region, rhinestones.m_Entries);
  if (stones.Empty()) return;
  bool open = false;
  Point start;
  double length = 0;  // along the needle points since the stretch's start
  for (POSITION next = output.GetHeadPosition(); next;) {
    const POSITION at = next;
    tagSTITCH_PT& p = output.GetNext(next);
    double d = 0;
    if (next) {
      const tagSTITCH_PT& q = output.GetAt(next);
      d = std::hypot(q.x - p.x, q.y - p.y);
    }
    if (p.role == kTravelEndType) {
      if (open) SegmentStones(output, at, stones).Place(start, length, rhinestones.m_byFitMode);
      // Every stretch is measured from its own start.
      open = true;
      start = {p.x, p.y};
      length = 0;
    } else if (p.role == kBreakType) {
      open = false;
      length = 0;
      d = 0;
    }
    SetStitchSubCode(&p, kMarkedSubKind);
    length += d;
  }
}

}  // namespace kuv::regionfill
