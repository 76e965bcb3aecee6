#include "kuv/stitch/regionfill/inlay_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/stitch/regionfill/inlay_passes.h"
#include "kuv/stitch/regionfill/tests/inlay_test_util.h"

namespace kuv::regionfill {
namespace {

using test::InlayInputs;
using test::IsPlain;
using test::IsTravel;

constexpr int kColorChange = 3;
constexpr int kStop = 15;

tagsu_dPOINT At(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// The inlay with the running tack-down and a cover band of no width, so that every pass sews without the line
// generator.
struct RunningInlay : InlayInputs {
  RunningInlay() {
    Inlay().m_byTackStitch = kTackRunning;
    Inlay().m_dCoverWidth = 0;
    Region().m_nCounts[kGeometryColorSlot] = 4;
  }
  void Fill() { FillRegionInlay(outline.points, Region(), effects, block, output); }
  // Indexes of the points carrying a function code.
  std::vector<size_t> Coded() const {
    std::vector<size_t> coded;
    size_t i = 0;
    for (const tagSTITCH_PT& s : output) {
      if (s.funcCode) coded.push_back(i);
      ++i;
    }
    return coded;
  }
};

TEST(FillRegionInlay, NoFrameOutEitherTimeGivesNoFrameOutRunsAndNoCodes) {
  RunningInlay in;
  in.Inlay().m_byPlacementFrameOut = kFrameOutNone;
  in.Inlay().m_byTackFrameOut = kFrameOutNone;
  in.Fill();
  ASSERT_GT(in.output.GetCount(), 50);
  EXPECT_TRUE(in.Coded().empty());
  for (const tagSTITCH_PT& s : in.output) EXPECT_GE(s.y, -10) << s.x;
}

TEST(FillRegionInlay, AColourChangeAfterTheTackDownAloneStillPutsOneAtTheHead) {
  RunningInlay in;
  in.Inlay().m_byPlacementFrameOut = kFrameOutNone;
  in.Inlay().m_byTackFrameOut = kFrameOutColorChange;
  in.Fill();
  const std::vector<tagSTITCH_PT> all = test::StitchesOf(in.output);
  const std::vector<size_t> coded = in.Coded();
  ASSERT_EQ(coded.size(), 2u);
  EXPECT_EQ(coded[0], 0u);
  EXPECT_TRUE(test::SamePlace(all[0], all[1]));
  // The placement is followed by no frame-out: the needle stays on the square until the tack-down's run.
  const size_t copy = coded[1];
  for (size_t i = 0; i + 1 < copy && !IsTravel(all[i]); ++i) EXPECT_GE(all[i].y, 0);
  // After the tack-down: the run towards (50, -1000) at 1.5 mm, then the colour-change copy of its last point.
  EXPECT_TRUE(IsTravel(all[copy - 1]));
  EXPECT_TRUE(test::SamePlace(all[copy - 1], all[copy]));
  EXPECT_LE(std::hypot(all[copy].x - 50, all[copy].y + 1000), 20);
  // Numbered from the last: the object's colour for the one after the tack-down, the next for the head.
  for (size_t i : coded) EXPECT_EQ(GetStitchFuncCode(&all[i]), kColorChange);
  EXPECT_EQ(all[copy].role, 10);
  EXPECT_EQ(all[copy].color, 5);
  EXPECT_EQ(all[0].role, 10);
  EXPECT_EQ(all[0].color, 6);
}

TEST(FillRegionInlay, WhileMachineDataIsImportedTheCopiesCarryNoCodeAndNothingIsNumbered) {
  test::MachineImportScope importing;
  RunningInlay in;
  in.Fill();
  ASSERT_GT(in.output.GetCount(), 100);
  for (const tagSTITCH_PT& s : in.output) {
    EXPECT_EQ(s.funcCode, 0);
    EXPECT_EQ(s.subCode, 0);
    EXPECT_NE(s.role, 10);
  }
}

TEST(FillRegionInlay, AnEmptyOutlineGivesAnEmptyOutput) {
  RunningInlay in;
  in.outline.points.RemoveAll();
  in.output.AddTail(StitchPointAt(1, 1));
  in.Fill();
  EXPECT_TRUE(in.output.IsEmpty());
}

TEST(AddInlayFrameOut, RunsTowardsTheFrameOutPositionBelowTheBoxAndEndsWithTheCode) {
  InlayInputs in;
  in.Inlay().m_byPlacementFrameOut = kFrameOutStop;
  in.Inlay().m_byTackFrameOut = kFrameOutColorChange;
  in.output.AddTail(StitchPointAt(250, 0));
  AddInlayFrameOut(true, in.output, in.Region(), At(250, 0));  // the box (0, 0) ... (500, 300)
  const std::vector<tagSTITCH_PT> all = test::StitchesOf(in.output);
  // A colour change at the head (the tack-down asks for one), 39 travel points of 25 towards (250, -1000), the
  // stop copy of the last.
  ASSERT_EQ(all.size(), 1u + 1u + 39u + 1u);
  EXPECT_EQ(GetStitchFuncCode(&all[0]), kColorChange);
  EXPECT_TRUE(IsTravel(all[2]));
  EXPECT_NEAR(all[40].y, -975, 1e-9);
  EXPECT_EQ(all[40].x, 250);
  EXPECT_EQ(GetStitchFuncCode(&all[41]), kStop);
  EXPECT_TRUE(test::SamePlace(all[40], all[41]));
}

TEST(AddInlayFrameOut, APositionCloserThanFourThirdsOfAStepAddsNoTravel) {
  for (double below : {3.0, 3.7}) {
    InlayInputs in;
    in.Inlay().m_dTackRunLength = 2.5;
    in.Inlay().m_dFrameOutY = below;
    in.output.AddTail(StitchPointAt(0, 0));
    AddInlayFrameOut(false, in.output, in.Region(), At(0, 0));
    const std::vector<tagSTITCH_PT> all = test::StitchesOf(in.output);
    ASSERT_EQ(all.size(), below == 3.0 ? 2u : 3u) << below;  // 37 units away: one travel point
    EXPECT_EQ(GetStitchFuncCode(&all.back()), kStop);
    EXPECT_TRUE(test::SamePlace(all.back(), all[all.size() - 2]));
  }
}

// Which contour of the square with two holes the point lies on: 0 the outer one, 1 and 2 the holes, -1 none.
int ContourOf(const test::SquareRegion& square, const tagSTITCH_PT& s) {
  if (test::SquareRegion::ToEdges(square.outer, s.x, s.y) < 1e-6) return 0;
  for (size_t i = 0; i < square.holes.size(); ++i) {
    if (test::SquareRegion::ToEdges(square.holes[i], s.x, s.y) < 1e-6) return int(i) + 1;
  }
  return -1;
}

TEST(FillRegionInlay, RingsLieOnTheirContoursEachClosedOnItselfWithinFourThirdsOfTheStep) {
  RunningInlay in;
  in.Fill();
  const std::vector<tagSTITCH_PT> all = test::StitchesOf(in.output);
  const std::vector<size_t> coded = in.Coded();
  // Colour changes at the head and after the placement, the stop after the tack-down; the approach run of the cover
  // copies the placement's frame-out without its code.
  ASSERT_EQ(coded.size(), 3u);
  EXPECT_EQ(coded[0], 0u);
  // Steps: the placement and its frame-out 25, the tack-down and its frame-out 15; the cover travels at 30 and its
  // approach follows the placement.
  const double steps[] = {25, 15, 30};
  int section = 0;
  std::vector<tagSTITCH_PT> ring;
  int rings = 0;
  const auto closeRing = [&] {
    if (ring.empty()) return;
    EXPECT_TRUE(test::SamePlace(ring.front(), ring.back())) << ring.front().x << ", " << ring.front().y;
    ring.clear();
    ++rings;
  };
  for (size_t i = 1; i < all.size(); ++i) {
    if (i == coded[1] || i == coded[2]) ++section;
    // A travel run ends a step short of the point it aims at, and the ring then begins where it begins: that join
    // is neither a ring nor a travel stitch. The cover's approach follows whatever the placement copy holds.
    const bool join = IsTravel(all[i - 1]) && !IsTravel(all[i]);
    const bool measured = section < 2 ? !join : IsTravel(all[i - 1]) && IsTravel(all[i]);
    if (measured) EXPECT_LE(test::Distance(all[i - 1], all[i]), steps[section] * 4 / 3 + 1e-9) << i;
    if (section == 2) continue;
    if (!IsPlain(all[i])) {
      closeRing();
      continue;
    }
    const int contour = ContourOf(in.square, all[i]);
    EXPECT_GE(contour, 0) << all[i].x << ", " << all[i].y;
    if (!ring.empty() && ContourOf(in.square, ring.back()) != contour) closeRing();
    ring.push_back(all[i]);
  }
  EXPECT_EQ(rings, 6);
  // The approach run, moved 8 sideways, ends beside the placement point nearest the end point (0, 0).
  EXPECT_LE(std::hypot(all.back().x, all.back().y), 8 + 1e-9);
}

}  // namespace
}  // namespace kuv::regionfill
