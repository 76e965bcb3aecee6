#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/effect_records.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/tests/stitch_line_test_util.h"

namespace kuv {
namespace {

using test::Fill;
using test::Points;
using test::PointsOf;

// A raw stitch object with the default long-stitch rule (12.1 mm, split 7.0 mm) and the given flag.
std::unique_ptr<CStitchLine> WithRule(tagDocEditState& state, BYTE flag, double split = 7.0) {
  auto line = std::make_unique<CStitchLine>(&state);
  auto rule = std::make_unique<tagAutoJumpParm>();
  rule->m_byDirection = flag;
  rule->m_dJumpLength = split;
  line->m_LineData.m_Parm.m_pAutoJump = std::move(rule);
  return line;
}

TEST(StitchLineTransforms, LongSegmentsGetJumpStitches) {
  struct Case {
    BYTE flag;
    double length;
    Points inserted;
  };
  const std::vector<Case> cases = {
      {1, 120, {}},
      {1, 140, {{70, 0}}},
      {1, 215, {{215.0 / 3, 0}, {2 * 215.0 / 3, 0}}},
      {1, 300, {{75, 0}, {150, 0}, {225, 0}}},
      {0, 90, {}},
      {0, 150, {{75, 0}}},
  };
  tagDocEditState state;
  for (const Case& c : cases) {
    auto line = WithRule(state, c.flag);
    Fill(*line, {{0, 0}, {c.length, 0}});
    line->SplitLongSegments();
    Points expected = {{0, 0}};
    expected.insert(expected.end(), c.inserted.begin(), c.inserted.end());
    expected.emplace_back(c.length, 0);
    const Points got = PointsOf(line->m_RefStitches);
    ASSERT_EQ(got.size(), expected.size()) << c.length;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << c.length;
    if (!c.inserted.empty()) EXPECT_EQ(line->m_RefStitches.GetAt(line->m_RefStitches.FindIndex(1)).subCode, 1);
  }
}

TEST(StitchLineTransforms, MachineImportInsertsPlainStitches) {
  tagDocEditState state;
  auto line = WithRule(state, 1);
  Fill(*line, {{0, 0}, {140, 0}});
  g_bMachineImport = 1;
  line->SplitLongSegments();
  g_bMachineImport = 0;
  ASSERT_EQ(line->m_RefStitches.GetCount(), 3);
  EXPECT_EQ(line->m_RefStitches.GetAt(line->m_RefStitches.FindIndex(1)).subCode, 0);
}

TEST(StitchLineTransforms, SplitLengthWithoutSizeSplitsNothing) {
  tagDocEditState state;
  for (double split : {0.0, -1.0, std::nan("")}) {
    auto line = WithRule(state, 1, split);
    Fill(*line, {{0, 0}, {500, 0}});
    line->SplitLongSegments();
    EXPECT_EQ(line->m_RefStitches.GetCount(), 2);
  }
}

TEST(StitchLineTransforms, RotateTurnsStitchAnglesButNotUnsetOnes) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, {{10, 0}, {20, 0}});
  line.m_RefStitches.GetHead().angle = 350;
  tagsu_dPOINT centre;
  line.RotateGeometry(centre, std::acos(0.0));
  EXPECT_NEAR(line.m_RefStitches.GetHead().angle, 80, 1e-9);
  EXPECT_EQ(line.m_RefStitches.GetTail().angle, kStitchAngleUnset);
  EXPECT_NEAR(std::hypot(line.m_RefStitches.GetTail().x, line.m_RefStitches.GetTail().y), 20, 1e-9);
  EXPECT_NEAR(std::fabs(line.m_LineData.m_StitchList.GetTail().y), 20, 1e-9);  // the live list follows
}

TEST(StitchLineTransforms, MirrorAboutHorizontalCentreLineMovesLiveStitches) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, {{0, 0}, {10, 4}});
  tagsu_dPOINT a, b;
  a.x = 5;
  a.y = 2;
  b.x = 10;
  b.y = 2;
  line.MirrorGeometryAtAngle(a, b);
  EXPECT_EQ(PointsOf(line.m_LineData.m_StitchList), (Points{{0, 4}, {10, 0}}));
}

TEST(StitchLineTransforms, NeutralMovesAndScalesChangeNothing) {
  tagDocEditState state;
  auto line = WithRule(state, 1);
  Fill(*line, {{0, 0}, {300, 0}});
  line->TransformStitches(0, 0);
  EXPECT_EQ(line->m_RefStitches.GetCount(), 2);  // not even a split

  tagsu_dBOX box = *line->GetOutlineBox();
  CStitchLine plain(&state);
  Fill(plain, {{0, 0}, {10, 10}});
  box = *plain.GetOutlineBox();
  EXPECT_EQ(plain.ScaleGeometry(&state, 1, 1, box), 0);
  EXPECT_EQ(plain.BackUpCopy, nullptr);
  EXPECT_EQ(plain.ScaleGeometry(&state, 2, 1, box), 1);
  EXPECT_EQ(PointsOf(plain.m_LineData.m_StitchList), (Points{{-5, 0}, {15, 10}}));

  line->TransformStitches(5, 1);
  EXPECT_EQ(line->m_LineData.m_StitchList.GetHead().x, 5);
  EXPECT_EQ(line->m_RefStitches.GetCount(), 5);  // the 300-unit segment is split on the way
}

TEST(StitchLineTransforms, ScaleOnZeroHeightLeavesY) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, {{0, 3}, {10, 3}});
  const tagsu_dBOX box = *line.GetOutlineBox();
  line.ScaleGeometry(nullptr, 2, 5, box);
  EXPECT_EQ(PointsOf(line.m_RefStitches), (Points{{-5, 3}, {15, 3}}));
}

}  // namespace
}  // namespace kuv
