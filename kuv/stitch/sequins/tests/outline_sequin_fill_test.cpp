#include "kuv/stitch/sequins/outline_sequin_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "kuv/model/editstate.h"
#include "kuv/stitch/sequins/tests/sequin_test_util.h"

namespace kuv {
namespace {

using namespace kuv::testing;

DesignPointList Outline(std::initializer_list<std::pair<double, double>> points) {
  DesignPointList list;
  for (auto [x, y] : points) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    list.AddTail(p);
  }
  return list;
}

class OutlineSequinFill : public ::testing::Test {
 protected:
  SquareSequinShape shape;
  tagSequinSchemeSet schemes;  // the settings only borrow their schemes
  tagEffectParamBlock settings;
  tagGroupParamBlock kindRec;
  tagDocEditState state;
  tagSequinFillParm fill;
  StitchPointList out;

  // A 3 mm sequin whose tacks add nothing, so that the rows stay visible.
  void SetUp() override {
    settings.m_SequinSchemes.m_Schemes.AddTail(&AddScheme(schemes, 1, 1, {}));
    settings.m_SequinSchemes.m_dMax = 100000;
  }
  void Fill(const DesignPointList& outline, bool withSettings) {
    state.m_pSequinFillParm = withSettings ? &fill : nullptr;
    FillOutlineWithSequins(out, &state, outline, kindRec, settings);
  }
  // Drop positions by row (y), in the order laid.
  std::map<double, std::vector<double>> DropRows() const {
    std::map<double, std::vector<double>> rows;
    for (const tagSTITCH_PT& s : out)
      if (s.kind == kSequinDropKind) rows[s.y].push_back(s.x);
    return rows;
  }
};

std::set<double> Gaps(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::set<double> gaps;
  for (size_t i = 1; i < values.size(); ++i) gaps.insert(std::round((values[i] - values[i - 1]) * 1000) / 1000);
  return gaps;
}

TEST_F(OutlineSequinFill, PitchesComeFromTheSchemeAndTheSettings) {
  const DesignPointList box = Outline({{0, 0}, {300, 0}, {300, 200}, {0, 200}});
  Fill(box, false);
  auto rows = DropRows();
  ASSERT_GE(rows.size(), 3u);
  std::vector<double> ys;
  for (auto& [y, xs] : rows) ys.push_back(y);
  EXPECT_EQ(Gaps(ys), std::set<double>{50});                     // row pitch 500 (0.01 mm)
  EXPECT_EQ(Gaps(rows.begin()->second), std::set<double>{30});  // column pitch 300

  out.RemoveAll();
  fill.SequinFillRowSpacing = 0.5;     // raised to 1 mm
  fill.SequinFillColumnSpacing = 1.0;  // not above 1 mm: the scheme's size stays
  Fill(box, true);
  rows = DropRows();
  ys.clear();
  for (auto& [y, xs] : rows) ys.push_back(y);
  EXPECT_EQ(Gaps(ys), std::set<double>{10});
  EXPECT_EQ(Gaps(rows.begin()->second), std::set<double>{30});
}

TEST_F(OutlineSequinFill, CodesOutsideTheRangeAreWrittenAsOne) {
  for (INT code : {0, 9000}) {
    settings.m_SequinSchemes.m_Schemes.GetHead()->iType = code;
    out.RemoveAll();
    Fill(Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), false);
    ASSERT_FALSE(out.IsEmpty());
    for (const tagSTITCH_PT& s : out)
      if (s.kind == kSequinDropKind) EXPECT_EQ(s.formMask, 1);
  }
}

TEST_F(OutlineSequinFill, RowsGoForwardThenBackWithADropAtEveryPosition) {
  // A U: the upper rows cross both arms and fall into two runs.
  Fill(Outline({{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}}), false);
  std::map<double, std::vector<double>> plain;
  for (const tagSTITCH_PT& s : out)
    if (s.kind == 0) plain[s.y].push_back(s.x);
  bool sawTwoRuns = false;
  for (const auto& [y, drops] : DropRows()) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(std::is_sorted(drops.rbegin(), drops.rend()));
    // The forward twin of the first drop coincides with it and goes; every other drop has one.
    std::set<double> forward(plain[y].begin(), plain[y].end());
    forward.insert(drops.front());
    EXPECT_EQ(forward, std::set<double>(drops.begin(), drops.end()));
    if (y > 100 && drops.front() > 200 && drops.back() < 100) sawTwoRuns = true;
  }
  EXPECT_TRUE(sawTwoRuns);
}

TEST_F(OutlineSequinFill, NoSchemeLaysNothing) {
  settings.m_SequinSchemes.m_Schemes.RemoveAll();  // borrowed: only unlinked
  Fill(Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), false);
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace kuv
