#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testkit/fake_clock.h"
#include "plintor/geometry/regionfill/tests/ceed_fill_setup.h"

namespace plintor {
namespace {

// Keeps the walked path that the row filler receives.
class PathCeed : public CEED {
 public:
  int FillRegion(tagCEED_POINT* path, int count) override {
    walked.assign(path, path + count);
    for (int i = 0; i < m_nRows; ++i) rows.push_back(m_pRows[i].y);
    return CEED::FillRegion(path, count);
  }
  std::vector<tagCEED_POINT> walked;
  std::vector<int> rows;
};

double Length(const tagCEED_POINT& a, const tagCEED_POINT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::string Text(const std::vector<tagCEED_POINT>& points) {
  std::ostringstream text;
  for (const tagCEED_POINT& p : points)
    text << p.x << ' ' << p.y << ' ' << int{p.byKind} << ' ' << int{p.byFlag} << ' ' << int{p.byFlag3} << ' '
         << int{p.byType} << '\n';
  return text.str();
}

class CeedFillRun : public CeedFillSetup {
 protected:
  CeedFillRun() {
    AddBox(0, 0, 2000, 800);
    params_ = Params(40, 3, 121);
    params_.nBorderType = 3;
  }
};

TEST_F(CeedFillRun, RectangleRowsRunBetweenItsSidesOnTableRows) {
  PathCeed e;
  Init(e);
  const std::vector<tagCEED_POINT> out = RunFill(e);
  ASSERT_GT(out.size(), 100u);

  std::vector<std::pair<tagCEED_POINT, tagCEED_POINT>> rows;
  for (size_t i = 0; i + 1 < e.walked.size(); ++i)
    if (e.walked[i].byFlag == 0 && e.walked[i + 1].byFlag == 0) {
      rows.emplace_back(e.walked[i], e.walked[i + 1]);
      ++i;
    }
  ASSERT_EQ(rows.size(), e.rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto& [from, to] = rows[k];
    EXPECT_EQ(from.y, to.y) << k;
    EXPECT_NE(std::find(e.rows.begin(), e.rows.end(), from.y), e.rows.end()) << k;
    EXPECT_TRUE((from.x == 0 && to.x == 2000) || (from.x == 2000 && to.x == 0)) << k;
    if (k > 0) {
      EXPECT_NE(from.x, rows[k - 1].first.x) << k;  // back the other way
    }
  }
  for (size_t i = 1; i < out.size(); ++i) EXPECT_LE(Length(out[i - 1], out[i]), 121.0) << i;
  EXPECT_EQ(out.back().x, 0);
  EXPECT_EQ(out.back().y, 0);

  // The whole output, pinned.
  const std::string golden = std::string(REGIONFILL_TEST_DATA) + "/rectangle_fill.txt";
  if (std::getenv("REGIONFILL_UPDATE_GOLDEN")) std::ofstream(golden) << Text(out);
  std::ifstream file(golden);
  ASSERT_TRUE(file) << golden;
  std::stringstream expected;
  expected << file.rdbuf();
  EXPECT_EQ(Text(out), expected.str());
}

TEST_F(CeedFillRun, FillAngleTurnsTheRows) {
  params_.ptDirection[1] = POINT{0, -1};  // a quarter turn
  CEED e;
  Init(e);
  const std::vector<tagCEED_POINT> out = RunFill(e);
  ASSERT_GT(out.size(), 100u);
  // Long stitches are row stitches, upright but for the one slanted move onto the first row.
  int longStitches = 0, upright = 0;
  for (size_t i = 1; i < out.size(); ++i) {
    const tagCEED_POINT &a = out[i - 1], &b = out[i];
    EXPECT_LE(Length(a, b), 121.5) << i;
    if (Length(a, b) < 60) continue;
    ++longStitches;
    if (std::abs(a.x - b.x) <= 1) ++upright;
  }
  EXPECT_GT(longStitches, 400);
  EXPECT_GE(upright, longStitches - 8);
  for (const tagCEED_POINT& p : out) {
    EXPECT_GE(p.x, -1);
    EXPECT_LE(p.x, 2001);
    EXPECT_GE(p.y, -1);
    EXPECT_LE(p.y, 801);
  }
}

}  // namespace
}  // namespace plintor
