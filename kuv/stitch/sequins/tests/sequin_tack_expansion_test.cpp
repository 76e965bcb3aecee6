#include "kuv/stitch/sequins/sequin_tack_expansion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/sequins/sequin_edge_tables.h"
#include "kuv/stitch/sequins/tests/sequin_test_util.h"

namespace kuv {
namespace {

using namespace kuv::testing;

void ExpectAt(const tagSTITCH_PT& s, double x, double y, BYTE kind = 0) {
  EXPECT_NEAR(s.x, x, 1e-6);
  EXPECT_NEAR(s.y, y, 1e-6);
  EXPECT_EQ(s.kind, kind);
}

class SequinTackExpansion : public ::testing::Test {
 protected:
  ~SequinTackExpansion() override { set.m_Schemes.DeleteAll(); }  // the effect block only borrows them
  SquareSequinShape shape;
  tagEffectParamBlock settings;
  tagSequinSchemeSet& set = settings.m_SequinSchemes;
};

TEST_F(SequinTackExpansion, WithoutSchemesTheListStaysUnnumbered) {
  StitchPointList list = ListOf({Plain(0, 0), Drop(100, 0), Plain(200, 0)});
  PostProcessStitchList(list, settings);
  ASSERT_EQ(list.GetCount(), 3);
  for (const tagSTITCH_PT& s : list) EXPECT_EQ(s.sequinNumber, 0);
}

TEST_F(SequinTackExpansion, DropsAreNumberedInListOrder) {
  AddScheme(set, 1, 1, {});
  set.m_dMax = 1000;
  StitchPointList list = ListOf({Plain(0, 0), Drop(100, 0), Drop(300, 0), Plain(350, 0), Drop(500, 0)});
  PostProcessStitchList(list, settings);
  std::vector<int> numbers;
  for (const tagSTITCH_PT& s : list)
    if (s.kind == kSequinDropKind) numbers.push_back(s.sequinNumber);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

TEST_F(SequinTackExpansion, ALeadingDropGainsAPointOnTheFirstSchemesTable) {
  // The drop selects the second scheme, whose shape is empty; the lead point still uses the square.
  AddScheme(set, 1, 1, {});
  AddScheme(set, 2, 1, {360});
  const struct {
    BYTE direction;
    double nextX, nextY;
    double leadX, leadY;
  } cases[] = {
      {0, 200, 100, 83, 100},   // 180 degrees
      {1, 100, 200, 100, 83},   // 180 + 90
      {2, 100, 200, 100, 83},   // (360 - 180) + 90
  };
  for (const auto& c : cases) {
    set.m_Schemes.GetHead()->byThreadDir = c.direction;
    StitchPointList list = ListOf({Drop(100, 100, 2), Plain(c.nextX, c.nextY)});
    PostProcessStitchList(list, settings);
    const tagSTITCH_PT& lead = list.GetHead();
    EXPECT_EQ(lead.kind, 0);
    EXPECT_EQ(lead.sequinNumber, 1);
    SCOPED_TRACE(int(c.direction));
    EXPECT_NEAR(lead.x, c.leadX, 1e-6);
    EXPECT_NEAR(lead.y, c.leadY, 1e-6);
  }
}

TEST_F(SequinTackExpansion, PatternModesLayTheirTacks) {
  // A drop at (100, 0) reached from the left: the thread comes in at 180 degrees, outside the fly sector.
  // Angle 360 gives the edge point E1 at (117, 0), angle 180 gives E2 at (83, 0).
  {
    AddScheme(set, 1, 1, {360, 180});
    StitchPointList list = ListOf({Plain(0, 0), Drop(100, 0), Plain(200, 0)});
    PostProcessStitchList(list, settings);
    const auto v = ToVector(list);
    ASSERT_EQ(v.size(), 7u);  // D, E1, B, E2, B
    ExpectAt(v[1], 100, 0, kSequinDropKind);
    ExpectAt(v[2], 117, 0);
    ExpectAt(v[3], 100, 0);
    ExpectAt(v[4], 83, 0);
    ExpectAt(v[5], 100, 0);
    for (size_t i = 2; i <= 5; ++i) EXPECT_EQ(v[i].sequinNumber, 1);
  }
  {
    // Mode 2: the centre and the first edge point always go before the drop.
    set.m_Schemes.GetHead()->thread.iValue = 2;
    StitchPointList list = ListOf({Plain(0, 0), Drop(100, 0), Plain(200, 0)});
    PostProcessStitchList(list, settings);
    const auto v = ToVector(list);
    ExpectAt(v[1], 100, 0);
    ExpectAt(v[2], 117, 0);
  }
}

TEST_F(SequinTackExpansion, ModeZeroLeadsInOnceAndRunsToTheNextDropsEntry) {
  AddScheme(set, 1, 0, {360, 180});
  StitchPointList list = ListOf({Plain(0, 0), Drop(100, 0), Drop(300, 0), Plain(400, 0)});
  PostProcessStitchList(list, settings);
  const auto v = ToVector(list);
  // First drop: E1, D, (B, which coincides with the drop and goes), E2.
  ExpectAt(v[1], 117, 0);
  ExpectAt(v[2], 100, 0, kSequinDropKind);
  ExpectAt(v[3], 83, 0);
  // Then a run in about 3 mm steps to the second drop's entry point (its first angle), the drop, and only E2.
  ASSERT_GE(v.size(), 8u);
  const size_t second = v.size() - 3;
  ExpectAt(v[second - 1], 317, 0);
  ExpectAt(v[second], 300, 0, kSequinDropKind);
  ExpectAt(v[second + 1], 283, 0);
  ExpectAt(v[second + 2], 400, 0);
  EXPECT_EQ(second - 1 - 3, 8u);  // floor(234 / 30 + 0.5) = 8 equal parts
  for (size_t i = 4; i < second; ++i) EXPECT_EQ(v[i].sequinNumber, 1);
}

TEST_F(SequinTackExpansion, ARepeatedTackGoesOutAndBackOnceMore) {
  AddScheme(set, 1, 1, {360}, 0, 1);
  StitchPointList list = ListOf({Plain(0, 0), Drop(100, 0), Plain(200, 0)});
  PostProcessStitchList(list, settings);
  const auto v = ToVector(list);
  ASSERT_EQ(v.size(), 7u);  // D, E, B, E, B
  ExpectAt(v[2], 117, 0);
  ExpectAt(v[4], 117, 0);
}

TEST_F(SequinTackExpansion, EdgePointsWrapTheirDirectionIndex) {
  AddScheme(set, 1, 1, {});
  SequinEdgeTables tables;
  BuildSequinEdgeTables(set, tables);
  const tagxypoint p{50, 50};
  const auto at = [&](double g) { return SequinEdgePoint(tables, 0, g, p, 0.2); };
  EXPECT_NEAR(at(359.9).x, at(0).x, 1e-9);  // index 720 is entry 0
  EXPECT_NEAR(at(359.9).y, at(0).y, 1e-9);
  EXPECT_NEAR(at(-90).x, at(270).x, 1e-9);  // a negative index gains a full turn
  EXPECT_NEAR(at(-90).y, at(270).y, 1e-9);
  EXPECT_NEAR(at(0).x, 67, 1e-6);

  // An edge point on the sequin's position is pushed out by the factor 1.2, not by the extension.
  tables.tables[0].edge[0] = {1e-7, 0};
  tables.centres[0] = {0, 0};
  EXPECT_NEAR(at(0).x - p.x, 1.2e-7, 1e-12);
  // Wild angles from a file stay inside the table.
  EXPECT_TRUE(std::isfinite(at(1e300).x));
  EXPECT_TRUE(std::isfinite(at(std::nan("")).x));
}

TEST(AppendStepRun, DividesIntoRoundedEqualParts) {
  const struct {
    double length, step;
    size_t points;
  } cases[] = {{100, 30, 4}, {44, 30, 2}, {45, 30, 3}, {100, 0, 2}, {100, -5, 2}, {100, 1e-300, 2}};
  for (const auto& c : cases) {
    StitchPointList run;
    AppendStepRun(Plain(0, 0), Plain(c.length, 0), c.step, run);
    EXPECT_EQ(size_t(run.GetCount()), c.points) << c.length << " / " << c.step;
  }
  StitchPointList run;
  AppendStepRun(Plain(0, 0), Plain(45, 0), 30, run);
  EXPECT_NEAR(ToVector(run)[1].x, 22.5, 1e-9);
}

TEST_F(SequinTackExpansion, PointsOnADropRightBeforeOrAfterItGo) {
  AddScheme(set, 1, 1, {});
  set.m_dMax = 1000;
  StitchPointList list =
      ListOf({Plain(0, 0), Plain(99.9995, 0), Drop(100, 0), Plain(100.0005, 0.0005), Plain(200, 0)});
  PostProcessStitchList(list, settings);
  const auto v = ToVector(list);
  ASSERT_EQ(v.size(), 3u);
  ExpectAt(v[1], 100, 0, kSequinDropKind);
}

TEST_F(SequinTackExpansion, SharedShapesAreMovedOntoOneCentre) {
  // Shape 1 is the square moved right by 10; used together with shape 0 it is moved back.
  for (const tagsu_dPOINT& p : g_SequinForms[0].m_Points) {
    tagsu_dPOINT q = p;
    q.x += 10;
    g_SequinForms[1].m_Points.AddTail(q);
  }
  for (const tagGROUP_INDEX& g : g_SequinForms[0].m_Groups) g_SequinForms[1].m_Groups.AddTail(g);
  AddScheme(set, 3, 1, {});
  SequinEdgeTables tables;
  BuildSequinEdgeTables(set, tables);
  EXPECT_DOUBLE_EQ(g_SequinForms[1].m_Points.GetHead().x, -15);
  EXPECT_NEAR(tables.tables[0].edge[0].x, 15, 1e-9);
}

}  // namespace
}  // namespace kuv
