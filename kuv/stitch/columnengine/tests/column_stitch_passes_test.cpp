#include "kuv/stitch/columnengine/column_stitch_passes.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/tatami_exit_split.h"

namespace kuv::columnengine {
namespace {

StitchPointList Stitches(std::initializer_list<std::pair<double, BYTE>> xRoles) {
  StitchPointList list;
  for (const auto& [x, role] : xRoles) {
    tagSTITCH_PT s = StitchPointAt(x, 0);
    s.role = role;
    list.AddTail(s);
  }
  return list;
}

std::vector<std::pair<double, BYTE>> Seen(const StitchPointList& list) {
  std::vector<std::pair<double, BYTE>> seen;
  for (const tagSTITCH_PT& s : list) seen.emplace_back(s.x, s.role);
  return seen;
}

using Seq = std::vector<std::pair<double, BYTE>>;

TEST(RemoveShortStitches, KeepsThePointOfHighestRankInEachCloseRun) {
  struct Case {
    const char* what;
    StitchPointList in;
    double min;
    Seq kept;
  };
  Case cases[] = {
      {"plain run collapses on the first", Stitches({{0, 0}, {0.3, 0}, {0.6, 0}, {0.9, 0}}), 1.0, {{0, 0}}},
      {"exactly min - 0.01 apart stays", Stitches({{0, 0}, {0.99, 0}}), 1.0, {{0, 0}, {0.99, 0}}},
      {"a little closer goes", Stitches({{0, 0}, {0.989, 0}}), 1.0, {{0, 0}}},
      {"row end keeps against a later plain point", Stitches({{0, 6}, {0.5, 0}, {2, 0}}), 1.0, {{0, 6}, {2, 0}}},
      {"plain point before a row end goes", Stitches({{0, 0}, {0.5, 6}}), 1.0, {{0.5, 6}}},
      {"two row ends are never merged", Stitches({{0, 6}, {0.5, 6}}), 1.0, {{0, 6}, {0.5, 6}}},
      {"role 4 wins over 5", Stitches({{0, 5}, {0.5, 4}}), 1.0, {{0.5, 4}}},
      {"role 5 wins over 0", Stitches({{0, 5}, {0.5, 0}}), 1.0, {{0, 5}}},
      {"role 5 wins over 3", Stitches({{0, 3}, {0.5, 5}}), 1.0, {{0.5, 5}}},
  };
  for (Case& c : cases) {
    RemoveShortStitches(c.in, c.min);
    EXPECT_EQ(Seen(c.in), c.kept) << c.what;
  }
  StitchPointList empty;
  RemoveShortStitches(empty, 1.0);
  EXPECT_TRUE(empty.IsEmpty());
}

// The effect block only borrows its schemes; these lists own them for the whole test program.
tagSequinSchemeSet g_sequinOwner;
tagRhinestoneSchemeSet g_rhinestoneOwner;

void AddSequinScheme(tagEffectParamBlock& effect, INT code) {
  tagSEQUIN_SCHEME& scheme = g_sequinOwner.m_Schemes.AppendNew();
  scheme.iType = code;
  effect.m_SequinSchemes.m_Schemes.AddTail(&scheme);
}

void AddRhinestoneScheme(tagEffectParamBlock& effect, INT code) {
  tagRHINESTONE_SCHEME& scheme = g_rhinestoneOwner.m_Entries.AppendNew();
  scheme.iType = code;
  effect.m_RhinestoneSchemes.m_Entries.AddTail(&scheme);
}

TEST(ApplySequinSchemeCycle, PlainPointsTakeTheSchemesInTurn) {
  tagEffectParamBlock effect;
  AddSequinScheme(effect, 7);
  AddSequinScheme(effect, 0);
  StitchPointList list = Stitches({{0, 0}, {1, 6}, {2, 0}, {3, 0}, {4, 6}, {5, 0}, {6, 0}});
  ApplySequinSchemeCycle(effect, list);
  // The drops in order (code 0 is stored as 1); the turning points stay plain. The tack pass then adds the
  // stitches that hold each sequin.
  std::vector<WORD> codes;
  int turns = 0;
  for (const tagSTITCH_PT& s : list) {
    if (s.kind == 3) codes.push_back(s.formMask);
    if (s.role != 6) continue;
    ++turns;
    EXPECT_EQ(s.kind, 0);
  }
  EXPECT_EQ(codes, (std::vector<WORD>{7, 1, 7, 1, 7}));
  EXPECT_GE(turns, 2);
}

TEST(ApplySequinSchemeCycle, WithoutSchemesNothingChanges) {
  tagEffectParamBlock effect;
  StitchPointList list = Stitches({{0, 0}, {1, 0}});
  ApplySequinSchemeCycle(effect, list);
  for (const tagSTITCH_PT& s : list) EXPECT_EQ(s.kind, 0);
}

TEST(ApplyRhinestoneSchemeCycle, EveryPointGetsSubCodeOneAndRowEndsKeepTheirCode) {
  tagEffectParamBlock effect;
  AddRhinestoneScheme(effect, 9000);
  StitchPointList list = Stitches({{0, 0}, {1, 6}, {2, 0}});
  list.GetAt(list.FindIndex(1)).formMask = 44;
  ApplyRhinestoneSchemeCycle(effect, list);
  std::vector<std::pair<WORD, BYTE>> seen;
  for (const tagSTITCH_PT& s : list) {
    EXPECT_EQ(s.subCode, 1);
    seen.emplace_back(s.formMask, s.kind);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<WORD, BYTE>>{{1, 2}, {44, 0}, {1, 2}}));
}

TEST(ApplyRhinestoneSchemeCycle, WhileImportingTheCodesStay) {
  tagEffectParamBlock effect;
  AddRhinestoneScheme(effect, 5);
  StitchPointList list = Stitches({{0, 0}, {1, 0}});
  g_bMachineImport = 1;
  ApplyRhinestoneSchemeCycle(effect, list);
  g_bMachineImport = 0;
  for (const tagSTITCH_PT& s : list) {
    EXPECT_EQ(s.subCode, 0);
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.formMask, 5);
  }
}

StitchPointList Numbered(int count) {
  StitchPointList list;
  for (int i = 0; i < count; ++i) {
    tagSTITCH_PT s = StitchPointAt(i, 0);
    s.role = 6;
    list.AddTail(s);
  }
  return list;
}

std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : list) xs.push_back(s.x);
  return xs;
}

TEST(SplitTatamiAtExit, ExitAtTheEndGivesTheWholeColumnFirst) {
  const StitchPointList column = Numbered(4);
  StitchPointList first, last;
  EXPECT_EQ(SplitTatamiAtExit({0, 3}, column, first, last), 0);
  EXPECT_EQ(Xs(first), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_TRUE(last.IsEmpty());
}

TEST(SplitTatamiAtExit, ExitBeforeEntryReversesTheFirstPartWithoutOverlap) {
  const StitchPointList column = Numbered(5);
  StitchPointList first, last;
  EXPECT_EQ(SplitTatamiAtExit({4, 2}, column, first, last), 1);
  EXPECT_EQ(Xs(first), (std::vector<double>{4, 3, 2}));
  EXPECT_EQ(Xs(last), (std::vector<double>{0, 1, 2}));
}

TEST(SplitTatamiAtExit, AnExitOutsideTheColumnLeavesBothEmpty) {
  const StitchPointList column = Numbered(3);
  for (int exit : {-1, 3}) {
    StitchPointList first, last;
    SplitTatamiAtExit({0, exit}, column, first, last);
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(last.IsEmpty());
  }
}

TEST(CollectRowEndPairs, PairsRowEndsAcrossPlainPointsAndStopsAtTravel) {
  const StitchPointList column = Stitches({{0, 6}, {1, 0}, {2, 0}, {3, 6}, {4, 0}, {5, 6}, {6, 3}, {7, 3}, {8, 6},
                                           {9, 6}, {10, 0}, {11, 6}});
  DesignPointList starts, ends;
  CollectRowEndPairs(column, starts, ends);
  std::vector<std::pair<double, double>> pairs;
  for (POSITION a = starts.GetHeadPosition(), b = ends.GetHeadPosition(); a != nullptr;) {
    const tagsu_dPOINT& s = starts.GetNext(a);
    const tagsu_dPOINT& e = ends.GetNext(b);
    EXPECT_EQ(e.mark, 0);
    pairs.emplace_back(s.x, e.x);
  }
  EXPECT_EQ(pairs, (std::vector<std::pair<double, double>>{{0, 3}, {5, 6}, {8, 9}}));
}

}  // namespace
}  // namespace kuv::columnengine
