#include "kuv/stitch/paths/manual_line_entries.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv {
namespace {

using namespace test;

constexpr BYTE kEnteredAsJump = 7;

class ManualLine : public ::testing::Test {
 protected:
  StitchPointList Generate(const DesignPointList& input, const CList<INT, INT>* refPoints = nullptr) {
    StitchPointList out;
    GenerateStitchesKind2(input, settings, parm, out, refPoints);
    return out;
  }

  tagEffectParamBlock settings;  // 12.1 mm and 7.0 mm
  tagStitchParamBlock parm;
};

TEST_F(ManualLine, AStitchBeyondTheMaximumIsDividedByJumps) {
  StitchPointList out = Generate(Polyline({{0, 0}, {130, 0}, {251, 0}}));
  ExpectPoints(PointsOf(out), {{0, 0}, {65, 0}, {130, 0}, {251, 0}});  // 121 stays whole
  EXPECT_EQ(JumpsOf(out), (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(out.GetHead().role, 0);

  settings.m_AutoJump.m_bFixed = 1;  // the exact step
  ExpectPoints(PointsOf(Generate(Polyline({{0, 0}, {130, 0}}))), {{0, 0}, {70, 0}, {130, 0}});
}

TEST_F(ManualLine, APointEnteredAsAJumpStaysOneAtTheEndOfADividedStitch) {
  DesignPointList input;
  input.AddTail(Pt(0, 0));
  input.AddTail(Pt(130, 0, kEnteredAsJump));
  EXPECT_EQ(JumpsOf(Generate(input)), (std::vector<int>{0, 1, 1}));
}

TEST_F(ManualLine, RepeatCountsSewEachStitchInPlaceOrTheLineBackAndForth) {
  const DesignPointList abc = Polyline({{0, 0}, {10, 0}, {20, 0}});
  parm.m_nManualValue = 3;
  EXPECT_EQ(PointsOf(Generate(abc)).size(), 7u);
  ExpectPoints(PointsOf(Generate(abc)), {{0, 0}, {10, 0}, {0, 0}, {10, 0}, {20, 0}, {10, 0}, {20, 0}});
  parm.m_nManualValue = 2;
  ExpectPoints(PointsOf(Generate(abc)), {{0, 0}, {10, 0}, {20, 0}, {10, 0}, {0, 0}});
}

TEST_F(ManualLine, APerPointCountDividesItsStitchEvenlyWithinTheMaximum) {
  CList<INT, INT> counts;
  for (const INT c : {0, 3, 3}) counts.AddTail(c);
  // 100 in two parts of 50; 300 in two parts of 150 would exceed the maximum: evened out at about 7 mm instead.
  const StitchPointList out = Generate(Polyline({{0, 0}, {100, 0}, {400, 0}}), &counts);
  ExpectPoints(PointsOf(out), {{0, 0}, {50, 0}, {100, 0}, {175, 0}, {250, 0}, {325, 0}, {400, 0}});
  EXPECT_EQ(JumpsOf(out), (std::vector<int>{0, 1, 0, 1, 1, 1, 0}));
}

TEST_F(ManualLine, SequinsAlternateOverTheNeedlePointsAndRhinestonesAreJumps) {
  DesignPointList input = Polyline({{0, 0}, {10, 0}});
  input.AddTail(Pt(20, 0, kEnteredAsJump));
  input.AddTail(Pt(30, 0));
  input.AddTail(Pt(40, 0));
  LentSchemes schemes;
  schemes.Sequins(settings, {5, 9});
  // The tack pass adds the stitches that hold each sequin; the drops keep their codes in turn and the jump
  // point stays plain (the thread may pass it again on its way to the next sequin).
  std::vector<int> codes;
  int plainAtJump = 0;
  for (const tagSTITCH_PT& s : Generate(input)) {
    if (s.kind == 3) codes.push_back(s.formMask);
    if (s.x == 20 && s.y == 0 && s.kind == 0 && s.formMask == 0) ++plainAtJump;
  }
  EXPECT_EQ(codes, (std::vector<int>{5, 9, 5, 9}));
  EXPECT_GE(plainAtJump, 1);

  tagEffectParamBlock stones;
  LentSchemes rhinestones;
  rhinestones.Rhinestones(stones, {4});
  StitchPointList out;
  GenerateStitchesKind2(Polyline({{0, 0}, {10, 0}}), stones, parm, out, nullptr);
  for (const tagSTITCH_PT& s : out) {
    EXPECT_EQ(s.kind | s.subCode << 8, 0x0102);
    EXPECT_EQ(s.formMask, 4);
  }
}

TEST_F(ManualLine, TheAuxiliaryRecordsPathLosesRepeatedPoints) {
  StitchPointList out;
  GenerateStitchesKind2WithStart(Polyline({{0, 0}, {0, 0}, {50, 0}}), settings, out, nullptr);
  ExpectPoints(PointsOf(out), {{0, 0}, {50, 0}});
}

}  // namespace
}  // namespace kuv
