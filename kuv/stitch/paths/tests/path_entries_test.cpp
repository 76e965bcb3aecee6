#include "kuv/stitch/paths/path_entries.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/adjust_patch_record.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"
#include "kuv/stitch/paths/adjust_patch.h"

namespace kuv {
namespace {

using namespace test;

class PathEntries : public ::testing::Test {
 protected:
  PathEntries() { parm.m_byStitchType = BYTE(StitchType::Running); }  // 2.5 mm

  tagEffectParamBlock settings;
  tagStitchParamBlock parm;
  tagGroupParamBlock geometry;
  StitchPointList out;
};

TEST_F(PathEntries, AnOpenPathRunsFromTheEndNearerItsStitchStart) {
  DesignPointList path = Polyline({{0, 0}, {100, 0}});
  geometry.m_Points[kGeometryStartPointSlot] = Pt(100, 0);
  geometry.m_Points[kGeometryEndPointSlot] = Pt(0, 0);
  EXPECT_EQ(GenerateRunningStitchesCal(nullptr, path, nullptr, geometry, settings, parm, out, 1), 0);
  ExpectPoints(PointsOf(out), {{100, 0}, {75, 0}, {50, 0}, {25, 0}, {0, 0}});
}

TEST_F(PathEntries, AClosedPathReturnsToItsFirstPointUnlessEffectsFindTooFewPoints) {
  geometry.m_byFlags[kGeometryClosedFlag] = 1;
  DesignPointList path = Polyline({{0, 0}, {50, 0}, {50, 50}});
  GenerateRunningStitchesCal(nullptr, path, nullptr, geometry, settings, parm, out, 1);
  const double third = 50.0 / 3;
  ExpectPoints(PointsOf(out),
               {{0, 0}, {25, 0}, {50, 0}, {50, 25}, {50, 50}, {2 * third, 2 * third}, {third, third}, {0, 0}});

  LentSchemes schemes;
  schemes.Sequins(settings, {1});
  DesignPointList two = Polyline({{0, 0}, {50, 0}});
  GenerateRunningStitchesCal(nullptr, two, nullptr, geometry, settings, parm, out, 1);
  EXPECT_EQ(geometry.m_byFlags[kGeometryClosedFlag], 0);
}

TEST_F(PathEntries, EmbroiderTwiceAndThreeTimes) {
  const DesignPointList path = Polyline({{0, 0}, {25, 0}, {50, 0}});
  GenerateStitchesKind3Subtype45(nullptr, parm, path, out);
  ExpectPoints(PointsOf(out), {{0, 0}, {25, 0}, {50, 0}, {25, 0}, {0, 0}});
  out.RemoveAll();
  GenerateStitchesKind3Subtype46(nullptr, parm, path, out);
  ExpectPoints(PointsOf(out), {{0, 0}, {25, 0}, {0, 0}, {25, 0}, {50, 0}, {25, 0}, {50, 0}});
}

// A square patch with one rung pair crossing at its centre.
struct Patch {
  tagSpecialModeRecord record;
  tagDocEditState state;

  Patch() {
    const XY corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (int i = 0; i < 4; ++i) record.corners[i] = Pt(corners[i].x, corners[i].y);
    Rail(0, 1, {{50, 0}});    // U rail one on side 1
    Rail(1, 3, {{50, 100}});  // U rail two on side 3
    Rail(2, 4, {{0, 50}});    // V rails on sides 4 and 2
    Rail(3, 2, {{100, 50}});
    state.m_nSpecialMode = 1;
    state.m_pSpecialMode = &record;
  }
  void Rail(int index, WORD side, std::initializer_list<XY> points) {
    tagSpecialModeRail& rail = record.rails[index];
    for (const XY& p : points) {
      rail.points.AddTail(Pt(p.x, p.y));
      rail.codes.AddTail(side);
    }
  }
};

TEST_F(PathEntries, ASpecialModePatchIsSewnRoundAndAcrossItsRungs) {
  Patch patch;
  GenerateStitchesKind3Special(out, &patch.state);
  const std::vector<XY> outline = {{0, 0},     {50, 0},  {100, 0}, {100, 0}, {100, 50}, {100, 100},
                                   {100, 100}, {50, 100}, {0, 100}, {0, 100}, {0, 50},   {0, 0}};
  std::vector<XY> expected = outline;
  expected.insert(expected.end(), {{50, 0}, {50, 50}, {50, 100}});  // the U rung through its crossing
  ExpectPoints(PointsOf(out), expected);

  out.RemoveAll();
  patch.Rail(0, 1, {{70, 0}});  // U rails of unequal length: the outline only, U rail one now with two points
  GenerateStitchesKind3Special(out, &patch.state);
  EXPECT_EQ(out.GetCount(), int(outline.size()) + 1);
}

}  // namespace
}  // namespace kuv
