#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/testkit/fake_clock.h"
#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

using XY = std::vector<std::pair<int, int>>;

class CeedLengthLimits : public CeedWithBlock {
protected:
  static tagCEED_POINT P(int x, int y, int kind = 0) {
    return tagCEED_POINT{x, y, static_cast<BYTE>(kind), 0, 0, 0};
  }

  // The points laid at the bottom of the block, limited; the result's points.
  std::vector<tagCEED_POINT> Limit(const std::vector<tagCEED_POINT> &in,
                                   double len1, double len2, double split,
                                   int mode, double variation = 0) {
    std::vector<tagCEED_POINT> out;
    Run([&] {
      auto *at = reinterpret_cast<tagCEED_POINT *>(
          e_.AllocBottom(static_cast<int>(in.size()), 12));
      std::copy(in.begin(), in.end(), at);
      const int n = e_.ApplyLengthLimits(at, static_cast<int>(in.size()), len1,
                                         len2, split, mode, variation);
      EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE *>(at + n));
      out.assign(at, at + n);
      e_.SetBottom(reinterpret_cast<BYTE *>(at));
    });
    return out;
  }
  static XY Coords(const std::vector<tagCEED_POINT> &points) {
    XY r;
    for (const tagCEED_POINT &p : points)
      r.emplace_back(p.x, p.y);
    return r;
  }

  plat::test::FakeClock clock_;
};

TEST_F(CeedLengthLimits, ShortStitchesAreDropped) {
  const std::vector<tagCEED_POINT> row{P(0, 0), P(3, 0), P(6, 0), P(9, 0),
                                       P(12, 0)};
  EXPECT_EQ(Coords(Limit(row, 4, 100, 100, 0)), (XY{{0, 0}, {6, 0}, {12, 0}}));
  // The lengths in either order.
  EXPECT_EQ(Coords(Limit(row, 100, 4, 100, 0)), (XY{{0, 0}, {6, 0}, {12, 0}}));
  // Everything within the minimum of the final point: only the first point
  // stays.
  EXPECT_EQ(Coords(Limit({P(0, 0), P(1, 0), P(2, 0), P(3, 0)}, 4, 100, 100, 0)),
            (XY{{0, 0}}));
  EXPECT_EQ(Coords(Limit({P(7, 7)}, 4, 100, 100, 0)), (XY{{7, 7}}));
}

TEST_F(CeedLengthLimits, ShortStitchIntoARowEndKeepsTheRowEnd) {
  // A needle point 2 before a row end; the point before it decides.
  EXPECT_EQ(Coords(Limit({P(0, 0), P(10, 0), P(18, 0), P(20, 0, 1), P(40, 0)},
                         4, 100, 100, 0)),
            (XY{{0, 0},
                {10, 0},
                {16, 0},
                {20, 0},
                {40, 0}})); // 10 from the row end: moved to 4 from it
  EXPECT_EQ(Coords(Limit({P(0, 0), P(14, 0), P(18, 0), P(20, 0, 1), P(40, 0)},
                         4, 100, 100, 0)),
            (XY{{0, 0},
                {14, 0},
                {20, 0},
                {40, 0}})); // 6 from it: replaced by the row end
  EXPECT_EQ(Coords(Limit({P(0, 0), P(21, -3), P(18, 0), P(20, 0, 1), P(40, 0)},
                         4, 100, 100, 0)),
            (XY{{0, 0},
                {21, -3},
                {18, 0},
                {40, 0}})); // about 3.2 from it: the row end goes
  // Travel points count as needle points; within 1 the row end takes the needle
  // point's place.
  EXPECT_EQ(Coords(Limit({P(0, 0), P(20, 0, 255), P(20, 0, 2), P(40, 0)}, 4,
                         100, 100, 0)),
            (XY{{0, 0}, {20, 0}, {40, 0}}));
  // A row end after a row end is dropped like any short stitch.
  EXPECT_EQ(Coords(Limit({P(0, 0), P(18, 0, 1), P(20, 0, 2), P(40, 0)}, 4, 100,
                         100, 0)),
            (XY{{0, 0}, {18, 0}, {40, 0}}));
}

TEST_F(CeedLengthLimits, EvenSplitTruncatesAndCarriesTheEndsFlags) {
  const tagCEED_POINT end{15, 20, 2, 0, 6, 7};
  const std::vector<tagCEED_POINT> out = Limit({P(0, 0), end}, 1, 10, 10, 0);
  EXPECT_EQ(Coords(out), (XY{{0, 0}, {5, 6}, {10, 13}, {15, 20}}));
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(out[i].byKind, 2);
    EXPECT_EQ(out[i].byFlag3, 6);
    EXPECT_EQ(out[i].byType, 7);
  }
  // Mode 2 and modes beyond it keep every length.
  for (const int mode : {2, 7, -1})
    EXPECT_EQ(Coords(Limit({P(0, 0), end}, 1, 10, 10, mode)),
              (XY{{0, 0}, {15, 20}}));
}

TEST_F(CeedLengthLimits, RandomSplitRepeatsForOneClockAndStaysInRange) {
  const std::vector<tagCEED_POINT> in{P(0, 0), P(1000, 0), P(1000, 700, 1)};
  const std::vector<tagCEED_POINT> first = Limit(in, 10, 100, 100, 1, 0.3);
  EXPECT_EQ(Coords(Limit(in, 10, 100, 100, 1, 0.3)), Coords(first));
  // p20 = 28, p80 = 82: every piece but the last of each stitch within them
  // (rounding aside).
  ASSERT_GT(first.size(), 3u);
  int ends = 0;
  for (size_t i = 1; i < first.size(); ++i) {
    const bool stitchEnd =
        (first[i].x == 1000 && (first[i].y == 0 || first[i].y == 700));
    if (stitchEnd) {
      ++ends;
      continue;
    }
    const double piece =
        std::hypot(first[i].x - first[i - 1].x, first[i].y - first[i - 1].y);
    EXPECT_GE(piece, 28 - 1);
    EXPECT_LE(piece, 82 + 1);
  }
  EXPECT_EQ(ends, 2);
  // A variation above 0.4 acts as 0.4.
  EXPECT_EQ(Coords(Limit(in, 10, 100, 100, 1, 0.9)),
            Coords(Limit(in, 10, 100, 100, 1, 0.4)));
  // Another second, another division.
  clock_.Advance(1000);
  EXPECT_NE(Coords(Limit(in, 10, 100, 100, 1, 0.3)), Coords(first));
}

} // namespace
} // namespace plintor
