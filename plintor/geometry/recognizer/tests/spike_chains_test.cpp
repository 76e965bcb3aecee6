#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

// A lead-in point, then one spike per entry of spacing: up 40 in two steps, back down in two steps 2 to the right,
// then the base step to the next spike, which starts spacing[k] right of spike k. Spike k covers the points
// 1 + 5k to 5 + 5k.
std::vector<tagCEED_POINT> Spikes(const std::vector<int>& spacing) {
  std::vector<tagCEED_POINT> points{Pt(-20, 0)};
  int x = 0;
  for (int s : spacing) {
    points.insert(points.end(), {Pt(x, 0), Pt(x, 20), Pt(x, 40), Pt(x + 1, 20), Pt(x + 2, 0)});
    x += s;
  }
  return points;
}

class SpikeChains : public RecognizerTest {};

TEST_F(SpikeChains, ConsecutiveSpikesMakeAChain) {
  const struct {
    int spikes;
    std::vector<Seg> found;
  } cases[] = {
      {6, {{SEG_SPIKES, 1, 30}}},  // the chain runs to the end of the gap
      {5, {}},
  };
  for (const auto& c : cases) {
    Load(Spikes(std::vector<int>(static_cast<std::size_t>(c.spikes), 10)));
    Run([&] { return r_.FindSpikeRuns(); });
    EXPECT_EQ(Segments(), c.found) << c.spikes;
  }
}

TEST_F(SpikeChains, ChainsInTheGapsKeepTheListInOrder) {
  std::vector<tagCEED_POINT> points = Spikes(std::vector<int>(7, 10));
  for (int i = 1; i <= 10; ++i) points.push_back(Pt(70 + 10 * i, (i % 2) * 30));
  Load(points);
  SetSegments({{SEG_ZIGZAG, 36, 45}});
  Run([&] { return r_.FindSpikeRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_SPIKES, 1, 35}, {SEG_ZIGZAG, 36, 45}}));
}

TEST_F(SpikeChains, LegsMustLieAlongOneLine) {
  const struct {
    int backX;  // where the back leg ends; the out leg goes straight up 40
    int found;
  } cases[] = {{4, 1}, {11, 0}};  // about 5.7 and 15.4 degrees apart, both tips turning over 160 degrees
  for (const auto& c : cases) {
    Load({Pt(-20, 0), Pt(0, 0), Pt(0, 20), Pt(0, 40), Pt(c.backX / 2, 20), Pt(c.backX, 0), Pt(c.backX + 20, 0)});
    int s = -1, e = -1;
    EXPECT_EQ(r_.FindSpike(0, 6, s, e), c.found) << c.backX;
    if (c.found) {
      EXPECT_EQ(std::make_pair(s, e), std::make_pair(1, 5));
    }
  }
}

TEST_F(SpikeChains, ChainsAreCutWhereTheSpacingJumps) {
  const struct {
    int narrow;
    int wide;
    std::vector<Seg> pieces;
  } cases[] = {
      {8, 8, {{SEG_SPIKES, 1, 45}, {SEG_SPIKES, 46, 80}}},  // cut at the base of spike 8
      {5, 11, {{SEG_SPIKES, 31, 80}}},  // 5 bases before the jump are too few for a piece
      {16, 0, {{SEG_SPIKES, 1, 80}}},
  };
  for (const auto& c : cases) {
    std::vector<int> spacing(static_cast<std::size_t>(c.narrow), 10);
    spacing.insert(spacing.end(), static_cast<std::size_t>(c.wide), 20);
    Load(Spikes(spacing));
    Run([&] { return r_.FindSpikeChains(); });
    EXPECT_EQ(Segments(), c.pieces) << c.narrow;
  }
}

}  // namespace
}  // namespace plintor::recogtest
