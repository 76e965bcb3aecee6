#include "kuv/stitch/dispatch/stitch_dispatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv {
namespace {

using namespace test;

class Dispatch : public ::testing::Test {
 protected:
  void Generate(DesignPointList* input, BYTE kind, tagDocEditState* editState = nullptr,
                CList<INT, INT>* refPoints = nullptr) {
    geometry.m_byGeomKind = kind;
    GenerateObjectStitches(settings, parm, editState, out, input, geometry, 0, nullptr, refPoints, 0, nullptr);
  }
  // Points as stitches (geometry kind 3, subtype 13) hand the input straight to the passes.
  void GenerateAsIs(DesignPointList& input) {
    state.m_bySubtype = BYTE(ToolSubtype::PointsAsStitches);
    Generate(&input, BYTE(GeometryKind::Path), &state);
  }

  tagEffectParamBlock settings;
  tagStitchParamBlock parm;
  tagGroupParamBlock geometry;
  tagDocEditState state;
  StitchPointList out;
};

TEST_F(Dispatch, AConnectionNeedsNoInputWhereOtherKindsWriteNothingWithout) {
  geometry.m_Markers[kGeometryStartRecordSlot] = Stitch(0, 0);
  geometry.m_Markers[kGeometryEndRecordSlot] = Stitch(100, 0);
  parm.m_OuterLine.m_byStyle = 1;
  parm.m_OuterLine.m_byTrimMode = 0;
  Generate(nullptr, BYTE(GeometryKind::OuterConnection));
  ExpectPoints(PointsOf(out), {{100.0 / 3, 0}, {200.0 / 3, 0}});
  EXPECT_EQ(out.GetHead().role, 3);

  out.RemoveAll();
  Generate(nullptr, BYTE(GeometryKind::Manual));
  EXPECT_TRUE(out.IsEmpty());
}

TEST_F(Dispatch, TheManualSequinToolReachesItsEntryWithOnePointOrNone) {
  LentSchemes schemes;
  schemes.Sequins(settings, {5});
  DesignPointList one = Polyline({{3, 4}});
  state.m_bySubtype = BYTE(ToolSubtype::ManualSequin);
  Generate(&one, BYTE(GeometryKind::Manual), &state);
  ASSERT_EQ(out.GetCount(), 1);
  EXPECT_EQ(out.GetHead().kind, 3);  // a sequin drop: the entry ran
  EXPECT_EQ(out.GetHead().formMask, 5);

  out.RemoveAll();
  DesignPointList none;
  Generate(&none, BYTE(GeometryKind::Manual), &state);
  EXPECT_TRUE(out.IsEmpty());

  state.m_bySubtype = 0;  // any other tool: the single point as it is
  Generate(&one, BYTE(GeometryKind::Manual), &state);
  ASSERT_EQ(out.GetCount(), 1);
  EXPECT_EQ(out.GetHead().kind, 0);
}

TEST_F(Dispatch, NothingGeneratedGivesTheFirstInputPointExceptBetweenObjects) {
  DesignPointList input = Polyline({{5, 6}, {50, 6}, {50, 60}});
  Generate(&input, 12);
  ExpectPoints(PointsOf(out), {{5, 6}});

  out.RemoveAll();
  parm.m_byStitchType = BYTE(StitchType::ManualSingle);  // a region stitch type without a fill
  Generate(&input, BYTE(GeometryKind::Region));
  ExpectPoints(PointsOf(out), {{5, 6}});

  out.RemoveAll();  // a running connection shorter than half a step, without trim, leaves nothing
  parm.m_OuterLine.m_byStyle = 1;
  parm.m_OuterLine.m_byTrimMode = 0;
  Generate(&input, BYTE(GeometryKind::OuterConnection));
  EXPECT_TRUE(out.IsEmpty());
}

TEST_F(Dispatch, TheBlockSplitsStitchesLongerThanItsSplitLengthByMoreThanAThird) {
  parm.m_nExtValue = 1;
  parm.m_Grid.m_dLength = 2.0;  // L = 20
  DesignPointList input = Polyline({{0, 0}, {27, 0}, {57, 0}, {97, 0}});
  GenerateAsIs(input);
  // 27 stays whole; 30 gets a point at 20; 40 gets points at 20 and 40, the second on the stitch's end.
  ExpectPoints(PointsOf(out), {{0, 0}, {27, 0}, {47, 0}, {57, 0}, {77, 0}, {97, 0}, {97, 0}});
}

TEST_F(Dispatch, StitchesBeyondTheMaximumAreSubdividedIntoJumps) {
  DesignPointList input = Polyline({{0, 0}, {121, 0}, {251, 0}});
  GenerateAsIs(input);
  ExpectPoints(PointsOf(out), {{0, 0}, {121, 0}, {121 + 130.0 / 3, 0}, {121 + 260.0 / 3, 0}, {251, 0}});
  EXPECT_EQ(JumpsOf(out), (std::vector<int>{0, 0, 1, 1, 0}));
}

TEST_F(Dispatch, AReferenceListAsLongAsThePathSplitsItsLongStitchesAllIntoJumps) {
  parm.m_byStitchType = BYTE(StitchType::Running);
  parm.m_Run.m_dLength = 30.0;
  DesignPointList input = Polyline({{0, 0}, {300, 0}});
  CList<INT, INT> counts;
  counts.AddTail(2);
  counts.AddTail(2);
  Generate(&input, BYTE(GeometryKind::Path), nullptr, &counts);
  ExpectPoints(PointsOf(out), {{0, 0}, {121, 0}, {242, 0}, {300, 0}});
  EXPECT_EQ(JumpsOf(out), (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(Dispatch, TheSubdivisionMarksByGeometryKindAndStitchType) {
  const StitchPointList line = Stitches({Stitch(0, 0), Stitch(130, 0)});
  struct Case {
    BYTE kind;
    StitchType type;
    int count;
    int jump;
  };
  for (const Case c : {Case{BYTE(GeometryKind::Path), StitchType::Tatami, 4, 1},
                       Case{BYTE(GeometryKind::Region), StitchType::Tatami, 4, 0},
                       Case{BYTE(GeometryKind::Region), StitchType::Grid, 4, 1},
                       Case{BYTE(GeometryKind::Region), StitchType::Satin, 4, 0},
                       Case{BYTE(GeometryKind::Region), StitchType::Towel, 2, 0},
                       Case{BYTE(GeometryKind::Region8), StitchType::Tatami, 4, 1}}) {
    StitchPointList list = line;
    parm.m_byStitchType = BYTE(c.type);
    SubdivideGeneratedStitches(c.kind, parm, settings, list);
    ASSERT_EQ(list.GetCount(), c.count) << int(c.kind) << " " << int(c.type);
    EXPECT_EQ(list.GetAt(list.FindIndex(1)).subCode, c.count == 4 ? c.jump : 0);
  }
}

}  // namespace
}  // namespace kuv
