#include "kuv/stitch/regionfill/towel_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "kuv/geometry/fills/region_line_fill.h"
#include "kuv/model/globals.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::FillInputs;
using test::NeedleAt;
using test::OwnedRuns;

constexpr INT kStretchStart = 22;
constexpr INT kStretchEnd = 23;

struct Written {
  double y = 0;
  INT code = -1;
};

// One row from B = (0, 0) to C = (0, length) written with the stitch and towel lengths (in mm).
std::vector<Written> WriteRow(double length, double stitch, double towel) {
  OwnedRuns laid;
  laid.Add(kRunRow, 1, 0, {{0, 0}, {0, length}});
  tagStitchParamBlock parm;
  parm.m_Towel.m_dStitchLength = stitch;
  parm.m_Towel.m_dTowelLength = towel;
  StitchPointList output;
  OutputTowelRuns(parm, output, laid.runs);
  std::vector<Written> written;
  for (const tagSTITCH_PT& s : output) written.push_back({s.y, GetStitchFuncCode(&s)});
  return written;
}

void ExpectRow(const std::vector<Written>& written, const std::vector<double>& ys, size_t startAt) {
  ASSERT_EQ(written.size(), ys.size());
  for (size_t i = 0; i < ys.size(); ++i) {
    EXPECT_NEAR(written[i].y, ys[i], 1e-9) << i;
    const INT code = i == startAt ? kStretchStart : i + 1 == ys.size() ? kStretchEnd : -1;
    EXPECT_EQ(written[i].code, code) << i;
  }
}

TEST(OutputTowelRuns, ChainForwardLoopsBackBetweenTheStretchCodes) {
  // 100 at 30: four chain stitches; loops every 20 back from C.
  ExpectRow(WriteRow(100, 3, 2), {0, 25, 50, 75, 100, 100, 80, 60, 40, 20, 0, 0}, 5);
  // A towel length equal to the row: no loop point between C and B.
  ExpectRow(WriteRow(100, 10, 10), {0, 100, 100, 0, 0}, 2);
  // A loop point 1 from B is laid, one closer is not.
  ExpectRow(WriteRow(100, 10, 9.9), {0, 100, 100, 1, 0, 0}, 2);
  ExpectRow(WriteRow(100, 10, 9.95), {0, 100, 100, 0, 0}, 2);
  // Machine data being read: no codes.
  g_bMachineImport = 1;
  const std::vector<Written> imported = WriteRow(100, 10, 10);
  g_bMachineImport = 0;
  for (const Written& w : imported) EXPECT_EQ(w.code, -1);
}

// The fill of a region, with a needle point already in the output.
struct TowelFill {
  FillInputs inputs;
  void Fill() {
    FillRegionTowel(inputs.outline.points, inputs.outline.groups, inputs.effects, inputs.block, inputs.output);
  }
};

TEST(FillRegionTowel, LengthsThatAreNotPositiveLayNothing) {
  struct Case {
    double spacing, stitch, towel;
  };
  for (const Case& c :
       {Case{0.4, 0, 0.4}, Case{0.4, 3.6, 0}, Case{0.4, std::nan(""), 0.4}, Case{0.4, 3.6, -1}, Case{0, 3.6, 0.4}}) {
    TowelFill fill;
    fill.inputs.block.m_Towel.m_dSpacing = c.spacing;
    fill.inputs.block.m_Towel.m_dStitchLength = c.stitch;
    fill.inputs.block.m_Towel.m_dTowelLength = c.towel;
    fill.inputs.output.AddTail(NeedleAt(1, 1));
    fill.Fill();
    EXPECT_EQ(fill.inputs.output.GetCount(), 1) << c.spacing << " " << c.stitch << " " << c.towel;
  }
  // A region of no width: no lines, no points.
  test::RegionOutline flat;
  flat.AddGroup(kGroupOuterContour, {{50, 0}, {50, 100}, {50, 50}});
  tagEffectParamBlock effects;
  tagStitchParamBlock block;
  StitchPointList output;
  FillRegionTowel(flat.points, flat.groups, effects, block, output);
  EXPECT_TRUE(output.IsEmpty());
}

TEST(FillRegionTowel, TheNewTowelIsTheRegionLineFillAlone) {
  TowelFill fill;
  fill.inputs.block.m_Towel.m_nNewTowel = 1;
  fill.inputs.block.m_Towel.m_dStitchLength = 0;  // read by nothing on this road
  fill.inputs.output.AddTail(NeedleAt(-1, -1));
  fill.Fill();
  LineFillValues values;
  LineFillValuesOf(fill.inputs.block, kLineFillTowel, values);
  StitchPointList expected;
  LineFillContext context;
  FillRegionWithLineValues(expected, context, fill.inputs.outline.points, fill.inputs.outline.groups.m_GroupInfo,
                           values, kLineFillTowel);
  ASSERT_GT(expected.GetCount(), 10);
  ASSERT_EQ(fill.inputs.output.GetCount(), expected.GetCount() + 1);
  EXPECT_EQ(fill.inputs.output.GetHead().x, -1);
  POSITION at = fill.inputs.output.GetHeadPosition();
  fill.inputs.output.GetNext(at);
  for (const tagSTITCH_PT& s : expected) {
    const tagSTITCH_PT& t = fill.inputs.output.GetNext(at);
    EXPECT_EQ(t.x, s.x);
    EXPECT_EQ(t.y, s.y);
  }
}

TEST(FillRegionTowel, RowsOneSpacingApartWithChainAndLoopsWithinTheirLengths) {
  TowelFill fill;
  fill.Fill();
  EXPECT_TRUE(fill.inputs.AllInside());
  const tagTowelParm& towel = fill.inputs.block.m_Towel;
  const double chainLength = towel.m_dStitchLength * 10;
  const double loopLength = towel.m_dTowelLength * 10;
  const std::vector<tagSTITCH_PT> s(fill.inputs.output.begin(), fill.inputs.output.end());
  const auto gap = [&](size_t i) { return std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y); };
  std::map<long, std::vector<std::pair<double, double>>> rows;  // x x 1000 -> the rows' y ranges
  for (size_t i = 0; i < s.size(); ++i) {
    if (GetStitchFuncCode(&s[i]) != kStretchStart) continue;
    size_t end = i + 1;
    while (end < s.size() && GetStitchFuncCode(&s[end]) != kStretchEnd) ++end;
    ASSERT_LT(end, s.size());
    for (size_t k = i + 1; k < end; ++k) EXPECT_LE(gap(k), loopLength + 1 + 1e-9) << k;
    // The chain from the row's first B up to the plain C.
    size_t start = i - 1;
    while (start > 0 && !(s[start].x == s[end].x && s[start].y == s[end].y)) --start;
    for (size_t k = start + 1; k < i; ++k) EXPECT_LE(gap(k), chainLength + 1e-9) << k;
    EXPECT_EQ(s[start].x, s[i].x);  // vertical rows
    rows[std::lround(s[i].x * 1000)].emplace_back(std::min(s[start].y, s[i].y), std::max(s[start].y, s[i].y));
  }
  // Lines 4 apart from the left edge; those along a contour's edge are left out.
  const double spacing = towel.m_dSpacing * 10;
  for (double x = spacing; x < 100; x += spacing) {
    if (x == 60 || x == 80) continue;
    std::vector<std::pair<double, double>> expected{{0, 100}};
    if (x > 15 && x < 35) expected = {{0, 20}, {40, 100}};
    if (x > 60 && x < 80) expected = {{0, 55}, {75, 100}};
    std::vector<std::pair<double, double>> found = rows[std::lround(x * 1000)];
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found.size(), expected.size()) << x;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i].first, expected[i].first, 1e-6) << x;
      EXPECT_NEAR(found[i].second, expected[i].second, 1e-6) << x;
    }
  }
  for (const auto& [x, ranges] : rows) EXPECT_NEAR(std::fmod(x / 1000.0, spacing), 0, 1e-6) << x;
}

}  // namespace
}  // namespace kuv::regionfill
