#include "kuv/stitch/regionfill/estitch_rhinestones.h"

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/rhinestone_cycle.h"

namespace kuv::regionfill {

namespace {

constexpr BYTE kToothPointType = 6;
constexpr int kMarkedSubKind = 1;

// A stone: its distance from P along PQ and the entry it stands for.
struct Stone {
  double along = 0;
  size_t entry = 0;
};

// How many stones follow the first in the rest of the tooth: with h the step from the current entry to the next,
// another fits while the rest is at least h plus the next entry's trail and, less h, still more than the current
// entry's size. None when the rest is not more than the first entry's size.
size_t CountFurther(const RhinestoneCycle& stones, double rest) {
  size_t count = 0;
  if (!(rest > stones.Size(0))) return 0;
  for (;;) {
    const double step = stones.Step(count);
    if (!(step > 0) || !std::isfinite(step)) return count;
    if (!(rest >= step + stones.Trail(count + 1) && rest - step > stones.Size(count))) return count;
    rest -= step;
    CheckAddedCount(double(++count));
  }
}

// `between` stones evenly between the first stone and the last (entry `last`, its trail before Q).
void Spread(const RhinestoneCycle& stones, double span, size_t last, size_t between, std::vector<Stone>& placed) {
  const double first = placed.front().along;
  const double end = span - stones.TrailOfCode(last);
  for (size_t k = 1; k <= between; ++k) placed.push_back({first + (end - first) * double(k) / double(between + 1), k});
  placed.push_back({end, last});
}

// The stones of a tooth in order from P: `length` is the tooth's length as walked, `span` the distance PQ.
std::vector<Stone> ToothStones(const RhinestoneCycle& stones, double length, double span, BYTE mode) {
  std::vector<Stone> placed{{stones.Lead(0), 0}};
  const double rest = length - stones.Lead(0);
  const size_t further = CountFurther(stones, rest);
  if (mode == kRhinestonesPacked) {
    double along = placed.front().along;
    for (size_t i = 0; i < further; ++i) {
      along += stones.Step(i);
      placed.push_back({along, i + 1});
    }
  } else if (mode == kRhinestonesSpread) {
    if (further == 0)
      placed.front().along = span / 2;
    else
      Spread(stones, span, further, further - 1, placed);
  } else {
    Spread(stones, span, further + 1, further, placed);
  }
  return placed;
}

// Inserts the tooth's stones before the returning P, each farther one before the one nearer to P.
void PlaceToothStones(const RhinestoneCycle& stones, BYTE mode, StitchPointList& output, const tagSTITCH_PT& p,
                      const tagSTITCH_PT& q, double length, POSITION returning) {
  const double dx = q.x - p.x;
  const double dy = q.y - p.y;
  const double span = std::hypot(dx, dy);
  POSITION before = returning;
  for (const Stone& stone : ToothStones(stones, length, span, mode)) {
    if (!std::isfinite(stone.along)) continue;
    const double share = span > 0 ? stone.along / span : 0;
    before = output.InsertBefore(before, RhinestonePoint(p.x + dx * share, p.y + dy * share, stones.Code(stone.entry)));
  }
}

}  // namespace

void PlaceRegionRhinestones(const tagGroupParamBlock& region, const tagEffectParamBlock& effects,
                            StitchPointList& output) {
  const tagRhinestoneSchemeSet& rhinestones = effects.m_RhinestoneSchemes;
  const RhinestoneCycle stones(region, rhinestones.m_Entries);
  if (stones.Empty()) return;
  int state = 0;
  double length = 0;
  tagSTITCH_PT start;
  tagSTITCH_PT end;
  for (POSITION next = output.GetHeadPosition(); next;) {
    const POSITION at = next;
    tagSTITCH_PT& stitch = output.GetNext(next);
    if (state == 1 && next) {
      const tagSTITCH_PT& following = output.GetAt(next);
      length += std::hypot(following.x - stitch.x, following.y - stitch.y);
    }
    if (stitch.role == kToothPointType) {
      if (state == 0) {
        start = stitch;
        length = 0;
        state = 1;
      } else if (state == 1) {
        end = stitch;
        state = 2;
      } else {
        PlaceToothStones(stones, rhinestones.m_byFitMode, output, start, end, length, at);
        state = 0;
      }
    }
    SetStitchSubCode(&stitch, kMarkedSubKind);
  }
}

}  // namespace kuv::regionfill
