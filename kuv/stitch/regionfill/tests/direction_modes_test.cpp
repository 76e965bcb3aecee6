#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/direction_bending.h"
#include "kuv/stitch/regionfill/direction_crossings.h"
#include "kuv/stitch/regionfill/needle_values.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/tatami_region.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::RegionOutline;
using XY = std::pair<double, double>;

DesignPointList Path(std::initializer_list<XY> xy) {
  DesignPointList path;
  for (const auto& [x, y] : xy) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    path.AddTail(p);
  }
  return path;
}

// Needle points along x; `markers` lists the positions of the type-6 ones.
StitchPointList Stitches(const std::vector<double>& xs, const std::vector<size_t>& markers) {
  StitchPointList stitches;
  for (size_t i = 0; i < xs.size(); ++i) {
    tagSTITCH_PT s;
    s.x = xs[i];
    s.role = std::find(markers.begin(), markers.end(), i) != markers.end() ? kCrossingStitchType : 0;
    stitches.AddTail(s);
  }
  return stitches;
}

std::vector<XY> XYsOf(const StitchPointList& stitches) {
  std::vector<XY> xy;
  for (const tagSTITCH_PT& s : stitches) xy.emplace_back(s.x, s.y);
  return xy;
}

void ExpectNear(const std::vector<XY>& got, const std::vector<XY>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << "at " << i;
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-9) << "at " << i;
  }
}

TEST(PointAtPathLength, InterpolatesAlongThePathAndKeepsTheOutputBeyondIt) {
  const DesignPointList path = Path({{0, 0}, {10, 0}, {10, 10}});
  tagsu_dPOINT out;
  PointAtPathLength(path, 15, out);
  EXPECT_EQ(XY(out.x, out.y), XY(10, 5));
  PointAtPathLength(path, 0, out);
  EXPECT_EQ(XY(out.x, out.y), XY(0, 0));
  PointAtPathLength(path, 20, out);
  EXPECT_EQ(XY(out.x, out.y), XY(10, 10));
  out.x = out.y = -1;
  PointAtPathLength(path, 20.5, out);
  EXPECT_EQ(XY(out.x, out.y), XY(-1, -1));
}

TEST(FlattenDirectionLine, CurvePiecesAreFlattenedAndPlainPointsKept) {
  RegionOutline outline;
  outline.AddGroup(kGroupDirectionLine, {{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 0}});
  POSITION at = outline.points.GetHeadPosition();
  outline.points.GetNext(at);
  outline.points.GetAt(at).kind = kPointBezier;  // (10, 0) starts a piece ending at (30, 0)
  DesignPointList path;
  FlattenDirectionLine(outline.points, outline.groups.m_GroupInfo.GetHead(), path);
  ASSERT_GT(path.GetCount(), 4);
  EXPECT_EQ(XY(path.GetHead().x, path.GetHead().y), XY(0, 0));
  EXPECT_EQ(XY(path.GetTail().x, path.GetTail().y), XY(30, 0));
  // The curve's middle lies at (20, 15), and each point appears once.
  bool nearMiddle = false;
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& p : path) {
    if (std::hypot(p.x - 20, p.y - 15) < 0.2) nearMiddle = true;
    if (previous) EXPECT_FALSE(previous->x == p.x && previous->y == p.y);
    previous = &p;
  }
  EXPECT_TRUE(nearMiddle);
}

TEST(BendStitchesAlongPath, StretchesBetweenMarkerPairsTakeThePathsShape) {
  // A roof over a chord of 10; the first pair runs with the chord, the second against it and twice as long.
  const DesignPointList path = Path({{0, 0}, {5, 5}, {10, 0}});
  StitchPointList stitches = Stitches({0, 5, 10, 30, 20, 10}, {0, 2, 3, 5});
  BendStitchesAlongPath(path, stitches);
  ExpectNear(XYsOf(stitches), {{0, 0}, {5, 5}, {10, 0}, {30, 0}, {20, 10}, {10, 0}});
}

TEST(BendStitchesAlongPath, UnpairedOrUnmarkedStitchesStay) {
  const DesignPointList path = Path({{0, 0}, {5, 5}, {10, 0}});
  // No marker at all.
  StitchPointList plain = Stitches({0, 5, 10}, {});
  BendStitchesAlongPath(path, plain);
  ExpectNear(XYsOf(plain), {{0, 0}, {5, 0}, {10, 0}});
  // The third marker has no partner: what follows it stays.
  StitchPointList unpaired = Stitches({0, 5, 10, 20, 25, 30}, {0, 2, 3});
  BendStitchesAlongPath(path, unpaired);
  ExpectNear(XYsOf(unpaired), {{0, 0}, {5, 5}, {10, 0}, {20, 0}, {25, 0}, {30, 0}});
  // Coincident markers, and a path whose ends meet, move nothing.
  StitchPointList coincident = Stitches({3, 5, 3}, {0, 2});
  BendStitchesAlongPath(path, coincident);
  ExpectNear(XYsOf(coincident), {{3, 0}, {5, 0}, {3, 0}});
  StitchPointList loop = Stitches({0, 5, 10}, {0, 2});
  BendStitchesAlongPath(Path({{0, 0}, {5, 5}, {0, 0}}), loop);
  ExpectNear(XYsOf(loop), {{0, 0}, {5, 0}, {10, 0}});
  // A pair that does not run along the chord (one row's end to the next row's start) is not a row.
  StitchPointList across = Stitches({10, 8, 0}, {0, 2});
  across.GetTail().y = 2;
  BendStitchesAlongPath(path, across);
  ExpectNear(XYsOf(across), {{10, 0}, {8, 0}, {0, 2}});
}

TEST(FillTatamiAlongPath, AStraightDirectionLineLeavesEveryStitchWhereItWas) {
  for (double degrees : {0.0, 30.0}) {
    SCOPED_TRACE(degrees);
    const double a = degrees * 3.141592653589793 / 180;
    RegionOutline outline;
    outline.AddSquare(kGroupOuterContour, 0, 0, 100);
    outline.AddSquare(kGroupHole, 15, 20, 20);
    outline.AddGroup(kGroupDirectionLine, {{10, 10}, {10 + 80 * std::cos(a), 10 + 80 * std::sin(a)}});
    tagEffectParamBlock effects;
    tagStitchParamBlock block;
    StitchPointList plain;
    FillTatamiRegion(outline.points, outline.groups, effects, block, plain, 0, 0);
    StitchPointList bent;
    FillTatamiAlongPath(outline.points, outline.groups, effects, block, bent);
    ASSERT_GT(plain.GetCount(), 100);
    ExpectNear(XYsOf(bent), XYsOf(plain));
  }
}

TEST(FillTatamiAlongPath, ABentDirectionLineBendsTheRows) {
  RegionOutline outline;
  outline.AddSquare(kGroupOuterContour, 0, 0, 100);
  outline.AddGroup(kGroupDirectionLine, {{0, 0}, {50, 10}, {100, 0}});
  tagEffectParamBlock effects;
  tagStitchParamBlock block;
  block.m_Tatami.m_byTipType = kTipSquare;  // every row keeps both its ends
  StitchPointList plain;
  FillTatamiRegion(outline.points, outline.groups, effects, block, plain, 0, 0);
  StitchPointList bent;
  FillTatamiAlongPath(outline.points, outline.groups, effects, block, bent);
  ASSERT_EQ(bent.GetCount(), plain.GetCount());
  // A full row's middle needles rise by up to a tenth of the row's length; its ends stay.
  int risen = 0;
  POSITION at = bent.GetHeadPosition();
  for (const tagSTITCH_PT& p : plain) {
    const tagSTITCH_PT& b = bent.GetNext(at);
    EXPECT_GE(b.y - p.y, -1e-9);
    EXPECT_LE(b.y - p.y, 10 + 1e-9);
    if (b.y - p.y > 5) ++risen;
    if (p.role == kCrossingStitchType && p.x == 0) EXPECT_NEAR(std::hypot(b.x - p.x, b.y - p.y), 0, 1e-9);
  }
  EXPECT_GT(risen, 20);
}

TEST(BuildDirectionCrossings, DirectionLinesCrossTheContoursInPairs) {
  RegionOutline outline;
  outline.AddSquare(kGroupOuterContour, 0, 0, 100);
  outline.AddSquare(kGroupHole, 40, 40, 20);
  outline.AddGroup(kGroupDirectionLine, {{-10, 50}, {110, 50}});
  outline.AddGroup(kGroupDirectionLine, {{-10, 10}, {50, 10}});  // one crossing: no stretch
  DirectionCrossings records;
  CollectDirectionCrossings(outline.points, outline.groups, records);

  ASSERT_EQ(records.contours.GetCount(), 2);
  EXPECT_EQ(records.contours.GetTail().value, 1);
  // In order from the line's start: into the region, into the hole, out of it, out of the region.
  std::vector<XY> stretches;
  for (const DirectLine& line : records.lines) {
    stretches.emplace_back(line.entry.x, line.entry.y);
    stretches.emplace_back(line.exit.x, line.exit.y);
  }
  EXPECT_EQ(stretches, (std::vector<XY>{{0, 50}, {40, 50}, {60, 50}, {100, 50}}));
  EXPECT_EQ(records.lines.GetHead().exit.contour, 1);
  // The crossings stand in their contours after the edges they lie on: 8 corners and 5 crossings.
  EXPECT_EQ(records.points.GetCount(), 13);
  int crossings = 0;
  for (const DirectPoint& p : records.points) crossings += p.crossing;
  EXPECT_EQ(crossings, 5);

  // Mode 3 itself keeps nothing and lays no stitch.
  BuildDirectionCrossings(outline.points, outline.groups);
}

}  // namespace
}  // namespace kuv::regionfill
