#include "kuv/stitch/regionfill/region_fill_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kuv/model/tests/live_allocations.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"

namespace kuv::regionfill {
namespace {

using test::FillInputs;
using test::NeedleAt;

// A texture motif: the closed polyline through the points, one group of subtype 1.
void SetTextureMotif(tagStitchParamBlock& block, std::initializer_list<std::pair<double, double>> xy) {
  for (const auto& [x, y] : xy) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    block.m_Texture.m_Points.AddTail(p);
  }
  tagGROUP_INDEX group;
  group.first = OrdinalToSlot(0);
  group.last = OrdinalToSlot(INT(xy.size()) - 1);
  group.flags = 1;
  block.m_Texture.m_Groups.AddTail(group);
}

struct Entry {
  std::string name;
  std::function<int(FillInputs&)> fill;
};

Entry Tatami(BYTE sequence) {
  return {"tatami " + std::to_string(sequence), [sequence](FillInputs& in) {
            in.effects.m_SequinSchemes.m_bOn = sequence;
            return FillRegionTatami(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
          }};
}
Entry Satin(BYTE sequence) {
  return {"satin " + std::to_string(sequence), [sequence](FillInputs& in) {
            in.effects.m_SequinSchemes.m_bOn = sequence;
            return FillRegionSatin(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
          }};
}
Entry Texture() {
  return {"texture", [](FillInputs& in) {
            if (in.block.m_Texture.m_Points.IsEmpty()) SetTextureMotif(in.block, {{0, 0}, {2, 1}, {0, 2}, {-2, 1}});
            in.block.m_Texture.m_dSizeX = in.block.m_Texture.m_dSizeY = 2.5;
            return FillRegionTexture(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
          }};
}
Entry SatinByFlag() {
  return {"satin by flag", [](FillInputs& in) {
            return FillRegionSatinByFlag(nullptr, in.outline.points, in.outline.groups, in.effects, in.block,
                                         in.output);
          }};
}

TEST(FillRegionSatinRows, SubModeTwoLaysNoFillButStillSplitsTravel) {
  for (const BYTE split : {0, 1}) {
    FillInputs in;
    in.outline.groups.m_nMidlineTail = kSubModeOutside;
    in.block.m_Satin.m_bAutoSplit = split;
    in.block.m_Satin.m_dSplitLength = 2.0;
    in.output.AddTail(NeedleAt(0, 0, kCrossingStitchType));
    in.output.AddTail(NeedleAt(100, 0));
    EXPECT_EQ(FillRegionSatinRows(in.outline.points, in.outline.groups, in.effects, in.block, in.output), 1);
    // The travel stitch of 100 is cut into pieces of 20.
    EXPECT_EQ(in.output.GetCount(), split ? 6 : 2);
  }
}

TEST(FillRegionTexture, SubModesOneToThreeLeaveTheOutputEmpty) {
  for (const INT mode : {0, 1, 2, 3, 4}) {
    FillInputs in;
    in.outline.groups.m_nMidlineTail = mode;
    in.output.AddTail(NeedleAt(50, 10));
    EXPECT_EQ(Texture().fill(in), 0);
    EXPECT_EQ(in.output.IsEmpty(), mode >= 1 && mode <= 3) << mode;
  }
}

TEST(FillRegionTatami, SubModeTwoAddsNothingAndThreeOnlyPreparesTheDirection) {
  for (const INT mode : {0, 1, 2, 3}) {
    FillInputs in;
    in.outline.groups.m_nMidlineTail = mode;
    in.output.AddTail(NeedleAt(50, 10));
    EXPECT_EQ(Tatami(0).fill(in), 0);
    EXPECT_EQ(in.output.GetCount() == 1, mode == 2 || mode == 3) << mode;
    EXPECT_EQ(in.output.GetHead().x, 50);
  }
}

TEST(RegionFillEntries, TheRowEntriesAddToTheOutputAndTheOthersEmptyItFirst) {
  struct Case {
    Entry entry;
    bool keeps;
  };
  for (const Case& c : {Case{Tatami(0), true}, Case{Satin(0), true}, Case{SatinByFlag(), true}, Case{Tatami(1), false},
                        Case{Satin(1), false}, Case{Texture(), false}}) {
    FillInputs in;
    in.output.AddTail(NeedleAt(50, 150, 9));
    c.entry.fill(in);
    EXPECT_GT(in.output.GetCount(), 10) << c.entry.name;
    const tagSTITCH_PT& head = in.output.GetHead();
    EXPECT_EQ(head.x == 50 && head.y == 150 && head.role == 9, c.keeps) << c.entry.name;
  }
}

TEST(RegionFillEntries, TheirNeedlePointsStayInTheSquareWithTwoHoles) {
  for (const Entry& entry : {Tatami(0), Tatami(1), Satin(0), Satin(1), Texture(), SatinByFlag()}) {
    for (const double degrees : {0.0, 30.0}) {
      FillInputs in(test::SquareWithTwoHoles(), degrees);
      entry.fill(in);
      EXPECT_GT(in.output.GetCount(), 10) << entry.name;
      EXPECT_TRUE(in.AllInside()) << entry.name << " at " << degrees;
    }
  }
}

TEST(RegionFillEntries, TatamiAndSatinRowsCoverTheRegion) {
  // Rows 2 (tatami) and 20 (satin) apart. Along the contours the outermost row may lie up to a spacing inside and
  // the notch tip cuts back every other row end, so there it is two.
  for (const auto& [entry, spacing] : std::vector<std::pair<Entry, double>>{{Tatami(0), 2}, {Satin(0), 20}}) {
    FillInputs in;
    entry.fill(in);
    EXPECT_EQ(in.square.Uncovered(in.Points(), spacing), 0) << entry.name;
  }
}

TEST(RegionFillEntries, TatamiStitchesKeepTheirLengths) {
  FillInputs in;
  Tatami(0).fill(in);
  // A row stitch reaches L + 5 where the notch tip left out a needle near a row end, and L + Lmin where the final
  // pass dropped a point beside travel; travel stitches stay within T = 30 but for the last of a run.
  double longest = 0;
  const std::vector<tagxypoint> points = in.Points();
  for (size_t k = 1; k < points.size(); ++k)
    longest = std::max(longest, std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y));
  EXPECT_LE(longest, 40 + 5 + 4 + 1e-9);
}

TEST(RegionFillEntries, SplitTravelBoundsTheStitchesAtTravelPoints) {
  FillInputs in;
  in.block.m_Satin.m_bAutoSplit = 1;
  in.block.m_Satin.m_dSplitLength = 3.0;
  Satin(0).fill(in);
  const tagSTITCH_PT* previous = nullptr;
  int travelStitches = 0;
  for (const tagSTITCH_PT& s : in.output) {
    if (previous && (previous->role == kCrossingStitchType || s.role == kCrossingStitchType)) {
      ++travelStitches;
      EXPECT_LE(std::hypot(s.x - previous->x, s.y - previous->y), 30 + 1e-9);
    }
    previous = &s;
  }
  EXPECT_GT(travelStitches, 5);
}

TEST(RegionFillEntries, EveryEntryGivesBackEverythingItTook) {
  for (const Entry& entry : {Tatami(0), Tatami(1), Satin(0), Satin(1), Texture(), SatinByFlag()}) {
    FillInputs in;
    entry.fill(in);  // once, so that anything made once per program (or once per input) is made
    in.output.RemoveAll();
    const long long before = kuv::test::LiveAllocations();
    entry.fill(in);
    in.output.RemoveAll();
    EXPECT_EQ(kuv::test::LiveAllocations(), before) << entry.name;
  }
}

TEST(FillRegionTexture, AMotifWithoutWidthIsLeftUnscaledAndTheFillStillRuns) {
  for (const BYTE rowMode : {0, 1, 2}) {
    FillInputs in;
    in.block.m_Texture.m_byType = rowMode;
    SetTextureMotif(in.block, {{0, 0}, {0, 1}, {0, 3}});
    FillRegionTexture(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
    EXPECT_GT(in.output.GetCount(), 20) << int(rowMode);
    EXPECT_TRUE(in.AllInside()) << int(rowMode);
  }
}

}  // namespace
}  // namespace kuv::regionfill
