#include "kuv/stitch/regionfill/satin_rhinestones.h"

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/rhinestone_cycle.h"

namespace kuv::regionfill {

namespace {

constexpr BYTE kTravelEndType = 6;  // a row end on a contour: travel starts or ends here
constexpr BYTE kBreakType = 3;      // a travel point of the satin output: no stones across it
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

class SegmentStones {
 public:
  SegmentStones(StitchPointList& output, POSITION end, const RhinestoneCycle& stones)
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
    return m_output.InsertBefore(before, RhinestonePoint(at.x, at.y, m_stones.Code(entry)));
  }
  void Move(POSITION stone, const Point& to) {
    m_output.GetAt(stone).x = to.x;
    m_output.GetAt(stone).y = to.y;
  }

  StitchPointList& m_output;
  POSITION m_end;
  const RhinestoneCycle& m_stones;
};

}  // namespace

void PlaceSatinTravelRhinestones(const tagGroupParamBlock& region, const tagEffectParamBlock& effects,
                                 StitchPointList& output) {
  const tagRhinestoneSchemeSet& rhinestones = effects.m_RhinestoneSchemes;
  const RhinestoneCycle stones(region, rhinestones.m_Entries);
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
