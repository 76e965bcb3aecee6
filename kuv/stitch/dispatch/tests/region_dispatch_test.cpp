#include "kuv/stitch/dispatch/region_dispatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/stitch/dispatch/region_marks.h"
#include "kuv/stitch/dispatch/stitch_dispatch.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv {
namespace {

using namespace test;

tagSTITCH_PT Marker(double x, double y, BYTE funcCode) {
  tagSTITCH_PT s = Stitch(x, y);
  s.funcCode = funcCode;
  return s;
}

constexpr BYTE kSectionStartMarker = 13;  // stored codes of the towel markers
constexpr BYTE kSectionEndMarker = 14;

TEST(RegionDispatch, ARunningRegionIsSewnContourByContourJoinedByAConnection) {
  Region region(BYTE(GeometryKind::Region));
  region.Contour({{0, 0}, {100, 0}, {100, 100}, {0, 100}}).Contour({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
  tagStitchParamBlock parm;
  parm.m_byStitchType = BYTE(StitchType::Running);
  parm.m_OuterLine.m_byStyle = 1;
  parm.m_OuterLine.m_byTrimMode = 0;
  tagEffectParamBlock settings;
  StitchPointList out;
  GenerateRegionStitches(parm, region.input, nullptr, region.geometry, settings, out);

  // The outline round (4 x 4 stitches of 25), one connecting point at (20, 20), the hole round (4 stitches of 20).
  ASSERT_EQ(out.GetCount(), 17 + 1 + 5);
  const std::vector<XY> points = PointsOf(out);
  ExpectPoints({points[0], points[16], points[17], points[18], points[22]},
               {{0, 0}, {0, 0}, {20, 20}, {40, 40}, {40, 40}});
  EXPECT_EQ(out.GetAt(out.FindIndex(17)).role, 3);
  EXPECT_EQ(out.GetAt(out.FindIndex(18)).role, 0);
}

TEST(RegionDispatch, StitchTypeEightGivesTheRegionNoStitches) {
  Region region(BYTE(GeometryKind::Region));
  region.Contour({{0, 0}, {100, 0}, {100, 100}});
  tagStitchParamBlock parm;
  parm.m_byStitchType = BYTE(StitchType::Type8);
  tagEffectParamBlock settings;
  StitchPointList out;
  GenerateRegionStitches(parm, region.input, nullptr, region.geometry, settings, out);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(RegionDispatch, SkeletonTatamiMethodsGetNoSubRegionsAndAddNothing) {
  for (INT method : {1, 2}) {
    Region region(BYTE(GeometryKind::Region));
    region.Contour({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    region.geometry.m_nMidlineTail = method;
    tagStitchParamBlock parm;
    parm.m_byStitchType = BYTE(StitchType::Tatami);
    tagEffectParamBlock settings;
    StitchPointList out;
    GenerateRegionStitches(parm, region.input, nullptr, region.geometry, settings, out);
    EXPECT_TRUE(out.IsEmpty()) << method;
  }
}

TEST(RegionDispatch, ASimpleTowelSkipsTheSubdivisionOnlyForItsOwnGeneration) {
  tagDocEditState state;
  tagEffectParamBlock settings;
  StitchPointList out;
  Region towel(BYTE(GeometryKind::Region));
  towel.Contour({{0, 0}, {300, 0}, {300, 300}, {0, 300}});
  tagStitchParamBlock towelParm;
  towelParm.m_byStitchType = BYTE(StitchType::SimpleTowel);
  GenerateObjectStitches(settings, towelParm, &state, out, &towel.input, towel.geometry, 0, nullptr, nullptr, 0,
                         nullptr);
  EXPECT_FALSE(out.IsEmpty());
  EXPECT_EQ(state.m_bRegionPostPass, 0);

  // A later running region with stitches of 150 is still subdivided, each into four parts.
  Region later(BYTE(GeometryKind::Region));
  later.Contour({{0, 0}, {300, 0}, {300, 300}, {0, 300}});
  tagStitchParamBlock running;
  running.m_byStitchType = BYTE(StitchType::Running);
  running.m_Run.m_dLength = 20.0;
  out.RemoveAll();
  GenerateObjectStitches(settings, running, &state, out, &later.input, later.geometry, 0, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(out.GetCount(), 9 + 8 * 3);
  EXPECT_EQ(out.GetAt(out.FindIndex(1)).subCode, 1);
}

TEST(RegionMarks, RhinestoneCodesGoInTurnToAllButTurningAndTravelStitches) {
  tagEffectParamBlock settings;
  LentSchemes schemes;
  schemes.Rhinestones(settings, {5, 0, 9000});
  StitchPointList out =
      Stitches({Stitch(0, 0), Stitch(1, 0, 6), Stitch(2, 0), Stitch(3, 0, 3), Stitch(4, 0), Stitch(5, 0)});
  MarkTatamiRhinestones(settings, out);
  std::vector<int> codes, kinds;
  for (const tagSTITCH_PT& s : out) {
    codes.push_back(s.formMask);
    kinds.push_back(s.kind);
  }
  EXPECT_EQ(codes, (std::vector<int>{5, 0, 1, 0, 1, 5}));
  EXPECT_EQ(kinds, (std::vector<int>{2, 0, 2, 0, 2, 2}));
  EXPECT_EQ(JumpsOf(out), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

TEST(RegionMarks, SectionsBetweenTheTowelMarkersGetTheirValue) {
  StitchPointList out = Stitches({Marker(0, 0, kSectionEndMarker), Marker(1, 0, kSectionStartMarker), Stitch(2, 0),
                                  Stitch(3, 0), Marker(4, 0, kSectionEndMarker), Stitch(5, 0)});
  MarkTowelSections(out);
  std::vector<int> sections;
  for (const tagSTITCH_PT& s : out) sections.push_back(s.section);
  EXPECT_EQ(sections, (std::vector<int>{0, 0, 150, 150, 0, 0}));
}

TEST(RegionMarks, AGapRunReplacesTheStitchesBetweenAnEndAndTheNextStartMarker) {
  StitchPointList out = Stitches({Marker(0, 0, kSectionEndMarker), Stitch(5, 5, 0, 1), Stitch(7, 7),
                                  Marker(100, 0, kSectionStartMarker), Stitch(120, 0)});
  LayTowelGapRuns(out, 20);
  ExpectPoints(PointsOf(out), {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}, {120, 0}});
  EXPECT_EQ(JumpsOf(out), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));

  StitchPointList kept = Stitches({Marker(0, 0, kSectionEndMarker), Stitch(5, 5), Marker(100, 0, kSectionStartMarker)});
  LayTowelGapRuns(kept, 0);  // a gap step from a damaged file leaves the gaps as they are
  EXPECT_EQ(kept.GetCount(), 3);
}

}  // namespace
}  // namespace kuv
