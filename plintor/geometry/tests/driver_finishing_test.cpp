#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

constexpr BYTE b = NEEDLE_MARK_STROKE_END;
constexpr BYTE B = NEEDLE_MARK_CORNER;
constexpr BYTE U = NEEDLE_MARK_TRAVEL;

struct Needle {
  int x, y;
  BYTE mark;
};

class DriverFinishing : public KernelTest {
 protected:
  // The sequence as the last thing at the arena bottom, where the builders leave it.
  int Sequence(const std::vector<Needle>& needles) {
    const int n = static_cast<int>(needles.size());
    k_.m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(n, sizeof(tagCEED_POINT)));
    for (int i = 0; i < n; ++i) k_.m_pOutPoints[i] = tagCEED_POINT{needles[i].x, needles[i].y, needles[i].mark, 0, 0, 0};
    return n;
  }
  std::vector<Needle> Read(int n) const {
    std::vector<Needle> out;
    for (int i = 0; i < n; ++i) {
      const tagCEED_POINT& p = k_.m_pOutPoints[i];
      out.push_back(Needle{p.x, p.y, p.byKind});
    }
    return out;
  }
  // The bottom mark ends right behind the new sequence.
  void ExpectBottomBehind(int n) const {
    EXPECT_EQ(k_.GetBottom(), reinterpret_cast<const BYTE*>(k_.m_pOutPoints + n));
  }
};

bool operator==(const Needle& p, const Needle& q) { return p.x == q.x && p.y == q.y && p.mark == q.mark; }
std::ostream& operator<<(std::ostream& os, const Needle& p) {
  return os << "(" << p.x << ", " << p.y << ", " << int(p.mark) << ")";
}

TEST_F(DriverFinishing, SewnPointsAreMarkedZero) {
  const std::vector<Needle> needles = {{0, 0, b}, {0, 50, 0}, {0, 100, U}, {0, 150, B}, {0, 200, b}};
  const std::vector<Needle> marked = {{0, 0, 0}, {0, 50, 1}, {0, 100, 0}, {0, 150, 1}, {0, 200, 0}};
  int n = Sequence(needles);
  EXPECT_EQ(k_.FinishStereoPoints(n, 1, 1000), 5);
  EXPECT_EQ(Read(5), marked);

  k_.InitArena(Start(), kBlockSize);
  n = Sequence(needles);
  EXPECT_EQ(k_.FinishJumpPoints(n, 1, 1000, 1000), 5);
  EXPECT_EQ(Read(5), marked);
}

TEST_F(DriverFinishing, ThinningDropsPointsTooCloseToTheirNeighbours) {
  struct Case {
    const char* what;
    std::vector<Needle> in;
    std::vector<Needle> out;
  } cases[] = {
      {"two points stay", {{0, 0, b}, {1, 0, b}}, {{0, 0, b}, {1, 0, b}}},
      {"too close to the last kept point",
       {{0, 0, b}, {3, 0, 0}, {20, 0, b}, {40, 0, b}},
       {{0, 0, b}, {20, 0, b}, {40, 0, b}}},
      {"inner point too close to the stroke end ahead",
       {{0, 0, b}, {16, 0, 0}, {20, 0, b}, {40, 0, b}},
       {{0, 0, b}, {20, 0, b}, {40, 0, b}}},
      {"corner point too close to the stroke end ahead", {{0, 0, b}, {16, 0, B}, {20, 0, b}}, {{0, 0, b}, {20, 0, b}}},
      {"travel point need not clear the stroke end ahead",
       {{0, 0, b}, {16, 0, U}, {20, 0, b}},
       {{0, 0, b}, {16, 0, U}, {20, 0, b}}},
      {"stroke end need not clear the stroke end ahead",
       {{0, 0, b}, {16, 0, b}, {20, 0, b}},
       {{0, 0, b}, {16, 0, b}, {20, 0, b}}},
      {"the last point stays however close", {{0, 0, b}, {20, 0, b}, {22, 0, 0}}, {{0, 0, b}, {20, 0, b}, {22, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    k_.InitArena(Start(), kBlockSize);
    const int n = k_.ThinAndSplitStitches(Sequence(c.in), 5, 100, 100);
    EXPECT_EQ(Read(n), c.out);
    if (c.in.size() > 2) ExpectBottomBehind(n);
  }
}

TEST_F(DriverFinishing, LongStitchesSplitIntoEqualPieces) {
  // 13 long with pieces of at most 6: three pieces (rounded); 10 long: two.
  const int n = k_.ThinAndSplitStitches(Sequence({{0, 0, b}, {13, 0, U}, {13, 10, b}}), 1, 100, 6);
  EXPECT_EQ(Read(n), (std::vector<Needle>{{0, 0, b}, {4, 0, 0}, {9, 0, 0}, {13, 0, U}, {13, 5, 0}, {13, 10, b}}));
  ExpectBottomBehind(n);

  // A stitch no longer than min(maxStitch, maxLen) stays whole; so does every stitch without a positive maxStitch.
  for (const double maxStitch : {13.0, 0.0, -1.0}) {
    SCOPED_TRACE(maxStitch);
    k_.InitArena(Start(), kBlockSize);
    const int kept = k_.ThinAndSplitStitches(Sequence({{0, 0, b}, {13, 0, b}, {13, 10, b}}), 1, 100, maxStitch);
    EXPECT_EQ(kept, 3);
  }
  // maxLen below maxStitch lets through nothing longer, yet the pieces are sized by maxStitch.
  k_.InitArena(Start(), kBlockSize);
  const int m = k_.ThinAndSplitStitches(Sequence({{0, 0, b}, {13, 0, b}, {13, 10, b}}), 1, 8, 12);
  EXPECT_EQ(Read(m), (std::vector<Needle>{{0, 0, b}, {7, 0, 0}, {13, 0, b}, {13, 10, b}}));
}

TEST_F(DriverFinishing, ProngsRunOutToRailBAndBackAlongRailA) {
  // Zigzag A0 B0 A1 B1 A2 B2 with A at x 0 and B at x 10.
  const std::vector<Needle> zigzag = {{0, 0, b}, {10, 0, b}, {0, 1, b}, {10, 1, b}, {0, 2, b}, {10, 2, b}};
  const int n = k_.BuildEProngs(Sequence(zigzag), 1);
  EXPECT_EQ(Read(n), (std::vector<Needle>{{0, 0, b}, {10, 0, b}, {0, 0, b}, {0, 1, b}, {10, 1, b}, {0, 1, b},
                                          {0, 2, b}, {10, 2, b}, {0, 2, b}}));
  ExpectBottomBehind(n);
}

TEST_F(DriverFinishing, ProngsCarryTheSplitPointsOutAndBack) {
  // Strokes split at their middle, with a travel point between them.
  const std::vector<Needle> split = {{0, 0, b}, {5, 0, 0}, {10, 0, b}, {5, 1, 0}, {0, 1, b}, {5, 1, 0}, {10, 1, b}};
  const int n = k_.BuildEProngs(Sequence(split), 1);
  EXPECT_EQ(Read(n), (std::vector<Needle>{{0, 0, b}, {5, 0, 0}, {10, 0, b}, {5, 0, 0}, {0, 0, b}, {0, 1, b},
                                          {5, 1, 0}, {10, 1, b}, {5, 1, 0}, {0, 1, b}}));
}

TEST_F(DriverFinishing, WiderProngIntervalsSkipStrokesAndEndOnALastProng) {
  // Four pairs, a prong every second one: the spine passes A1 and A2, the last stroke end ends a final prong.
  const std::vector<Needle> zigzag = {{0, 0, b}, {10, 0, b}, {0, 1, b}, {10, 1, b},
                                      {0, 2, b}, {10, 2, b}, {0, 3, b}, {10, 3, b}};
  const int n = k_.BuildEProngs(Sequence(zigzag), 2);
  EXPECT_EQ(Read(n), (std::vector<Needle>{{0, 0, b}, {10, 0, b}, {0, 0, b}, {0, 1, b}, {0, 2, b}, {10, 2, b},
                                          {0, 2, b}, {0, 3, b}, {10, 3, b}, {0, 3, b}}));

  // An interval below 1 works as 1; two points stay as they are.
  k_.InitArena(Start(), kBlockSize);
  EXPECT_EQ(k_.BuildEProngs(Sequence({zigzag.begin(), zigzag.begin() + 4}), 0), 6);
  k_.InitArena(Start(), kBlockSize);
  EXPECT_EQ(k_.BuildEProngs(Sequence({zigzag.begin(), zigzag.begin() + 2}), 1), 2);
}

}  // namespace
}  // namespace plintor
