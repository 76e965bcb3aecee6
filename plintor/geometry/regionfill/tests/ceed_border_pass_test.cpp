#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

using XY = std::vector<std::pair<int, int>>;

class CeedBorderPass : public CeedWithBlock {
protected:
  CeedBorderPass() {
    LayRows({0, 10, 20, 30});
    e_.SetStepLimits(3, 100);
  }

  static tagCEED_POINT P(int x, int y, int kind) {
    return tagCEED_POINT{x, y, static_cast<BYTE>(kind), 0, 0, 0};
  }
  // A row on y from x0 to x1 with inner needle points at the given x.
  static void AddRow(std::vector<tagCEED_POINT> &in, int y, int x0, int x1,
                     std::vector<int> inner) {
    const bool right = x0 < x1;
    in.push_back(P(x0, y, right ? 1 : 2));
    for (const int x : inner)
      in.push_back(P(x, y, 0));
    in.push_back(P(x1, y, right ? 2 : 1));
  }

  // type 0 and 1: the alternate pass (undirected when asked), 2 the joined
  // pass.
  XY Pass(const std::vector<tagCEED_POINT> &in, int type,
          bool undirected = false) {
    XY out;
    Run([&] {
      auto *at = reinterpret_cast<tagCEED_POINT *>(
          e_.AllocBottom(static_cast<int>(in.size()), 12));
      std::copy(in.begin(), in.end(), at);
      auto *o = reinterpret_cast<tagCEED_POINT *>(e_.GetBottom());
      const int n =
          type == 2 ? e_.BorderPassJoined(at, o, static_cast<int>(in.size()))
          : undirected
              ? e_.BorderPassAlternateAbs(at, o, static_cast<int>(in.size()),
                                          type)
              : e_.BorderPassAlternate(at, o, static_cast<int>(in.size()),
                                       type);
      EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE *>(o + n));
      for (int i = 0; i < n; ++i)
        out.emplace_back(o[i].x, o[i].y);
      e_.SetBottom(reinterpret_cast<BYTE *>(at));
    });
    return out;
  }

  // Three rows zigzagging on rows 0, 10 and 20 (table indexes 0, 1, 2).
  static std::vector<tagCEED_POINT> Zigzag() {
    std::vector<tagCEED_POINT> in;
    AddRow(in, 0, 0, 30, {10, 20});
    AddRow(in, 10, 30, 0, {20, 10});
    AddRow(in, 20, 0, 30, {10, 20});
    return in;
  }
};

TEST_F(CeedBorderPass, TravelPointsOnlyAreCopiedWithoutShortSteps) {
  const std::vector<tagCEED_POINT> in{P(0, 0, 255), P(1, 1, 255), P(10, 0, 255),
                                      P(12, 0, 255), P(20, 0, 255)};
  for (const int type : {0, 1, 2})
    EXPECT_EQ(Pass(in, type), (XY{{0, 0}, {10, 0}, {20, 0}})) << type;
}

TEST_F(CeedBorderPass, AlternateRowsKeepTheirLength) {
  // Type 0: rows 0 and 2 full; row 1 runs between its neighbours' ends.
  EXPECT_EQ(Pass(Zigzag(), 0), (XY{{0, 0},
                                   {10, 0},
                                   {20, 0},
                                   {30, 0},
                                   {20, 10},
                                   {10, 10},
                                   {0, 20},
                                   {10, 20},
                                   {20, 20},
                                   {30, 20}}));
  // Type 1: row 1 full; rows 0 and 2 cut back inside it.
  EXPECT_EQ(Pass(Zigzag(), 1), (XY{{10, 0},
                                   {20, 0},
                                   {30, 10},
                                   {20, 10},
                                   {10, 10},
                                   {0, 10},
                                   {10, 20},
                                   {20, 20}}));
  // Rightwards and leftwards distances alike: the same rows.
  EXPECT_EQ(Pass(Zigzag(), 1, true), Pass(Zigzag(), 1));
}

TEST_F(CeedBorderPass, RowOutsideTheTableCountsAsOdd) {
  std::vector<tagCEED_POINT> in;
  AddRow(in, 5, 0, 30, {10, 20});
  EXPECT_EQ(Pass(in, 1), (XY{{0, 5}, {10, 5}, {20, 5}, {30, 5}}));
  EXPECT_EQ(Pass(in, 0), (XY{{10, 5}, {20, 5}, {30, 5}}));
}

TEST_F(CeedBorderPass, ShortRowsAndRowsAcrossTwoRows) {
  std::vector<tagCEED_POINT> in;
  AddRow(in, 10, 0, 2, {}); // odd: full with type 1, cut with type 0
  EXPECT_EQ(Pass(in, 1), (XY{{2, 10}}));
  EXPECT_EQ(Pass(in, 0), XY{});
  EXPECT_EQ(Pass(in, 2), (XY{{2, 10}}));
  // Start and end on different rows pass as they are.
  const std::vector<tagCEED_POINT> slanted{P(0, 0, 1), P(5, 10, 2)};
  for (const int type : {0, 1, 2})
    EXPECT_EQ(Pass(slanted, type), (XY{{0, 0}, {5, 10}})) << type;
}

TEST_F(CeedBorderPass, RowStartWithoutEndEndsThePass) {
  const std::vector<tagCEED_POINT> in{P(0, 0, 255), P(10, 0, 1)};
  for (const int type : {0, 1, 2})
    EXPECT_EQ(Pass(in, type), (XY{{0, 0}})) << type;
  std::vector<tagCEED_POINT> open{P(0, 0, 1), P(10, 0, 0)};
  EXPECT_EQ(Pass(open, 0), XY{});
}

TEST_F(CeedBorderPass, JoinedRowsMeetAtMidpoints) {
  std::vector<tagCEED_POINT> in;
  AddRow(in, 0, 0, 30, {10, 20});
  AddRow(in, 10, 31, 1, {21, 11});
  // Row 0 ends inside the midpoint (31, 5) of its end and row 1's start; row 1
  // starts from it.
  EXPECT_EQ(
      Pass(in, 2),
      (XY{{0, 0}, {10, 0}, {20, 0}, {31, 5}, {21, 10}, {11, 10}, {1, 10}}));

  // A last row with nothing beyond the midpoint ends at its end instead.
  std::vector<tagCEED_POINT> shortLast;
  AddRow(shortLast, 0, 0, 30, {10, 20});
  AddRow(shortLast, 10, 31, 26, {29});
  EXPECT_EQ(Pass(shortLast, 2), (XY{{0, 0}, {10, 0}, {20, 0}, {26, 10}}));
}

} // namespace
} // namespace plintor
