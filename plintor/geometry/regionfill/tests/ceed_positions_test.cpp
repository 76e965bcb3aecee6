#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

class CeedPositions : public CeedWithBlock {
protected:
  CeedPositions() {
    // Rows 100, 110 ... 190 numbered -5 .. 4.
    LayRows({100, 110, 120, 130, 140, 150, 160, 170, 180, 190});
    e_.m_nFirstRowNo = -5;
    e_.SetDensity(20);
  }

  static tagCEED_SLANT Slant(int step, double shiftA, double shiftB, int half,
                             int offset) {
    tagCEED_SLANT s{};
    s.nPeriod = step;
    s.dLength = step;
    s.dPhase = shiftA;
    s.dSpan = shiftB;
    s.nOption1 = half;
    s.nOption2 = offset;
    return s;
  }

  // The positions a generator finds, and a check that the list is the run at
  // the top of the block.
  template <class Generate> std::vector<int> Positions(Generate &&generate) {
    std::vector<int> out;
    Run([&] {
      BYTE *const top = e_.m_block.GetTop();
      int n = -1;
      const int *list = generate(n);
      EXPECT_EQ(reinterpret_cast<const BYTE *>(list), e_.m_block.GetTop());
      EXPECT_EQ(reinterpret_cast<const BYTE *>(list + n), top);
      out.assign(list, list + n);
      e_.m_block.SetTop(top);
    });
    return out;
  }
  std::vector<int> SlantAt(int a, int b, int y, const tagCEED_SLANT &s) {
    return Positions([&](int &n) { return e_.SlantPositions(a, b, y, s, n); });
  }
  std::vector<int> TiledAt(int a, int b, int y, const tagCEED_PATTERN &p) {
    return Positions(
        [&](int &n) { return e_.TiledPatternPositions(a, b, y, p, n); });
  }
};

TEST_F(CeedPositions, SlantPositionsRunInTheDirectionOfTravel) {
  const tagCEED_SLANT s = Slant(10, 0, 0, 2, 3);
  EXPECT_EQ(SlantAt(0, 35, 150, s), (std::vector<int>{3, 13, 23, 33}));
  EXPECT_EQ(SlantAt(35, 0, 150, s), (std::vector<int>{33, 23, 13, 3}));
  // Ends that fall on positions are kept; an offset far below the segment is
  // brought up to it.
  EXPECT_EQ(SlantAt(13, 33, 150, s), (std::vector<int>{13, 23, 33}));
  EXPECT_EQ(SlantAt(1003, 1023, 150, s), (std::vector<int>{1003, 1013, 1023}));
  EXPECT_EQ(SlantAt(14, 22, 150, s), std::vector<int>{});
}

TEST_F(CeedPositions, SlantOffsetsFollowTheRowPeriods) {
  // Two rows per half period, shift A 4 and shift B 2: offsets 3, 3, 7, 7 for
  // rows 0 .. 3, each period 6 later.
  const tagCEED_SLANT s = Slant(10, 0.4, 0.2, 2, 3);
  const std::vector<int> offset3{3, 13, 23, 33}, offset7{7, 17, 27},
      offset1{1, 11, 21, 31};
  EXPECT_EQ(SlantAt(0, 35, 150, s), offset3); // row 0
  EXPECT_EQ(SlantAt(0, 35, 160, s), offset3); // row 1
  EXPECT_EQ(SlantAt(0, 35, 170, s), offset7); // row 2: shift A
  EXPECT_EQ(SlantAt(0, 35, 180, s), offset7); // row 2H - 1
  EXPECT_EQ(SlantAt(0, 35, 140, s),
            offset1); // row -1: offset 7 one period (6) earlier
  EXPECT_EQ(SlantAt(0, 35, 110, s), offset7); // row -2H: offset 3 - 6
  EXPECT_EQ(SlantAt(0, 35, 100, s),
            (std::vector<int>{5, 15, 25, 35})); // row -5: 3 - 2 * 6 + 4
}

TEST_F(CeedPositions, RecordsThatPlaceNothingKeepTheCollectedPositions) {
  Run([&] {
    BYTE *const top = e_.m_block.GetTop();
    int *earlier = reinterpret_cast<int *>(e_.AllocTop(2, sizeof(int)));
    earlier[0] = 5;
    earlier[1] = 9;
    int n = -1;
    // No rows per half period.
    EXPECT_EQ(e_.SlantPositions(0, 35, 150, Slant(10, 0, 0, 0, 3), n), earlier);
    EXPECT_EQ(n, 0);
    // A lattice without a step along A, and one whose lines along A do not move
    // along B.
    tagCEED_PATTERN p{};
    DefaultPatternRecord(p);
    tagCEED_PATTERN flat = p;
    flat.nStepX = 0;
    EXPECT_EQ(e_.TiledPatternPositions(0, 100, 5, flat, n), earlier);
    EXPECT_EQ(n, 0);
    tagCEED_PATTERN merged = p;
    merged.nStepX = 10;
    merged.nShiftY = 10; // k = 1
    merged.nShiftX = -5;
    merged.nStepY = 5; // k * B.dx + B.dy = 0
    EXPECT_EQ(e_.TiledPatternPositions(0, 100, 5, merged, n), earlier);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(earlier[0], 5);
    EXPECT_EQ(earlier[1], 9);
    FreePatternTables(p);
    e_.m_block.SetTop(top);
  });
}

// Every needle of the tiles of a lattice near the segment, found tile by tile.
std::vector<int> TilesByHand(const tagCEED_PATTERN &p, int lo, int hi, int y,
                             int reach = 60) {
  std::set<int> found;
  for (long long i = -reach; i <= reach; ++i) {
    for (long long j = -reach; j <= reach; ++j) {
      const long long tx = p.nOriginX + i * p.nStepX + j * p.nShiftX;
      const long long ty = p.nOriginY - i * p.nShiftY + j * p.nStepY;
      if (y < ty || y > ty + p.nTileH)
        continue;
      const int r = static_cast<int>(y - ty);
      for (int e = p.pRowStart[r]; e < p.pRowStart[r + 1]; ++e) {
        const long long x = tx + p.pCellCol[e];
        if (x >= lo && x <= hi)
          found.insert(static_cast<int>(x));
      }
    }
  }
  return std::vector<int>(found.begin(), found.end());
}

TEST_F(CeedPositions, TiledPatternGivesTheNeedlesOfTheTilesOnTheRow) {
  tagCEED_PATTERN p{};
  DefaultPatternRecord(p); // a 20 x 20 frame; A = (30, 10), B = (10, 30)
  for (const int y : {0, 5, 19, 20, 37, -13, 301}) {
    for (const auto &[a, b] :
         {std::pair{-40, 200}, {200, -40}, {3, 9}, {-500, -380}}) {
      SCOPED_TRACE(testing::Message()
                   << "row " << y << ", " << a << " -> " << b);
      const std::vector<int> got = TiledAt(a, b, y, p);
      const bool rightwards = a < b;
      EXPECT_TRUE(rightwards ? std::is_sorted(got.begin(), got.end())
                             : std::is_sorted(got.begin(), got.end(),
                                              std::greater<int>()));
      std::vector<int> ascending = got;
      std::sort(ascending.begin(), ascending.end());
      EXPECT_EQ(ascending, TilesByHand(p, std::min(a, b), std::max(a, b), y));
    }
  }
  FreePatternTables(p);
}

TEST_F(CeedPositions, TiledPatternFindsEveryNeedleOfAnyLattice) {
  // Random tiles and normalised lattices against the tile-by-tile search.
  unsigned seed = 12345;
  const auto next = [&](int lo, int hi) {
    seed = seed * 1103515245u + 12345u;
    return lo +
           static_cast<int>((seed >> 8) % static_cast<unsigned>(hi - lo + 1));
  };
  for (int trial = 0; trial < 400; ++trial) {
    const int w = next(0, 15), h = next(0, 15);
    std::vector<int> starts, cells;
    for (int r = 0; r <= h; ++r) {
      starts.push_back(static_cast<int>(cells.size()));
      for (int c = 0; c <= w; ++c)
        if (next(0, 2) == 0)
          cells.push_back(c);
    }
    starts.push_back(static_cast<int>(cells.size()));
    tagCEED_PATTERN p{w,
                      h,
                      next(2, 30),
                      next(-20, 20),
                      next(2, 30),
                      next(0, 20),
                      static_cast<int>(cells.size()),
                      starts.data(),
                      cells.data(),
                      next(-50, 50),
                      next(-50, 50)};
    CEED::NormalizeLattice(p);
    const int a = next(-100, 100), b = next(-100, 100), y = next(-60, 60);
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    std::vector<int> got = TiledAt(a, b, y, p);
    std::sort(got.begin(), got.end());
    got.erase(std::unique(got.begin(), got.end()), got.end());
    EXPECT_EQ(got, TilesByHand(p, std::min(a, b), std::max(a, b), y, 150));
  }
}

TEST_F(CeedPositions, TiledRowBetweenTheTilesGetsNothing) {
  // 5 x 5 tiles every 30 both ways: rows 5 .. 29 lie between two lines of
  // tiles.
  std::vector<int> starts{0, 2, 4, 6, 8, 10},
      cells{0, 4, 0, 4, 0, 4, 0, 4, 0, 4};
  tagCEED_PATTERN p{4, 4, 30, 0, 30, 0, 10, starts.data(), cells.data(), 0, 0};
  EXPECT_EQ(TiledAt(-100, 100, 15, p), std::vector<int>{});
  EXPECT_EQ(TiledAt(-100, 100, 34, p),
            (std::vector<int>{-90, -86, -60, -56, -30, -26, 0, 4, 30, 34, 60,
                              64, 90, 94}));
}

} // namespace
} // namespace plintor
