// The simple towel and the flat fill over a square with two square holes: where the needles go, how long the
// stitches along a row get, and whether the whole area is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/flocking_fill.h"
#include "kuv/stitch/regionfill/simple_towel_fill.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

struct Square {
  double x, y, side;
  // Inside the square grown by `margin` (shrunk for a negative one).
  bool Holds(double px, double py, double margin) const {
    return px >= x - margin && px <= x + side + margin && py >= y - margin && py <= y + side + margin;
  }
};

const Square kOuter{0, 0, 100};
const Square kHoles[] = {{15, 20, 20}, {60, 55, 20}};

bool InRegion(double x, double y, double margin) {
  if (!kOuter.Holds(x, y, margin)) return false;
  return std::none_of(std::begin(kHoles), std::end(kHoles), [&](const Square& h) { return h.Holds(x, y, -margin); });
}

struct SquareWithHoles : test::RegionOutline {
  SquareWithHoles() {
    AddSquare(0, kOuter.x, kOuter.y, kOuter.side);
    for (const Square& h : kHoles) AddSquare(1, h.x, h.y, h.side);
  }
};

struct Needle {
  double x, y;
  bool endsRun;  // the towel stretch end code: the next needle starts another run
};

std::vector<Needle> NeedlesOf(const StitchPointList& out) {
  std::vector<Needle> needles;
  for (const tagSTITCH_PT& p : out) needles.push_back({p.x, p.y, p.funcCode == 14});
  return needles;
}

void ExpectNeedlesInRegion(const std::vector<Needle>& needles) {
  for (const Needle& n : needles) EXPECT_TRUE(InRegion(n.x, n.y, 1.0)) << n.x << ", " << n.y;
}

// Consecutive needles of a run on one row (the same `across` value) are never further apart than `longest`, unless
// the stitch jumps over a hole.
// Answers the number of stitches measured.
template <class Across>
size_t ExpectShortStitchesAlongRows(const std::vector<Needle>& needles, Across across, double longest) {
  size_t measured = 0;
  for (size_t i = 1; i < needles.size(); ++i) {
    const Needle &a = needles[i - 1], &b = needles[i];
    if (a.endsRun || std::fabs(across(a) - across(b)) > 1e-6) continue;
    if (!InRegion((a.x + b.x) / 2, (a.y + b.y) / 2, 0.0)) continue;
    EXPECT_LE(std::hypot(b.x - a.x, b.y - a.y), longest + 1e-9) << a.x << ", " << a.y << " to " << b.x << ", " << b.y;
    ++measured;
  }
  return measured;
}

void ExpectAreaReached(const std::vector<Needle>& needles, double reach) {
  for (double x = 0; x <= 100; x += 5)
    for (double y = 0; y <= 100; y += 5) {
      if (!InRegion(x, y, 0.0)) continue;
      double nearest = 1e100;
      for (const Needle& n : needles) nearest = std::min(nearest, std::hypot(n.x - x, n.y - y));
      EXPECT_LE(nearest, reach) << x << ", " << y;
    }
}

TEST(IntegerFillsEndToEnd, SimpleTowelLoopsStayInsideAndCoverTheArea) {
  const SquareWithHoles region;
  tagStitchParamBlock parm;
  parm.m_SimpleTowel.m_dSpacing = 1;      // rows 10 apart
  parm.m_SimpleTowel.m_dTowelLength = 0.5;  // plain pass every 5
  parm.m_SimpleTowel.m_dOffset = 0.5;       // marked pass every 5
  parm.m_SimpleTowel.m_bSequin = 0;
  tagEffectParamBlock context;
  StitchPointList out;
  FillRegionSimpleTowel(region.points, region.groups, context, parm, out);
  const std::vector<Needle> needles = NeedlesOf(out);
  ASSERT_GT(needles.size(), 200u);
  ExpectNeedlesInRegion(needles);
  EXPECT_GT(ExpectShortStitchesAlongRows(needles, [](const Needle& n) { return n.x; }, 1.5 * 5), 200u);
  ExpectAreaReached(needles, 10);
}

TEST(IntegerFillsEndToEnd, FlatFillStaysInsideAndCoversTheAreaAtEveryAngle) {
  const SquareWithHoles region;
  for (const double angle : {0.0, 30.0}) {
    tagStitchParamBlock parm;
    parm.m_ChongKong.m_byFillMode = 2;
    parm.m_ChongKong.m_dColumnSpacing = 1;  // rows 10 apart
    parm.m_ChongKong.m_dRowSpacing = 0.5;   // needles every 5 or so
    parm.m_ChongKong.m_dAngle = angle;
    StitchPointList out;
    FillRegionChongKong(region.points, region.groups, parm, 0, 0.0, out);
    const std::vector<Needle> needles = NeedlesOf(out);
    ASSERT_GT(needles.size(), 200u) << angle;
    ExpectNeedlesInRegion(needles);
    // The rows are level in the frame turned by the angle.
    const double c = std::cos(angle * kPi / 180), s = std::sin(angle * kPi / 180);
    const auto rowOf = [&](const Needle& n) { return std::round((n.y * c + n.x * s) * 1e6); };
    EXPECT_GT(ExpectShortStitchesAlongRows(needles, rowOf, 2 * 5), 100u) << angle;
    ExpectAreaReached(needles, 10 + 1);  // the region's outline is rounded to whole units
  }
}

}  // namespace
}  // namespace kuv::regionfill
