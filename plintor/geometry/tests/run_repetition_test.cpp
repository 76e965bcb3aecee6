#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// The run p0, p1, ... as the last thing at the arena bottom, as the drivers leave their result.
class RunRepetition : public KernelTest {
 protected:
  tagPOINT* Path(int count) {
    tagPOINT* p = reinterpret_cast<tagPOINT*>(k_.AllocBottom(count, sizeof(tagPOINT)));
    for (int i = 0; i < count; ++i) p[i] = tagPOINT{10 * i, i};
    return p;
  }
  // Point indices of the path, for reading the expectations.
  static Pts Of(std::initializer_list<int> indices) {
    Pts out;
    for (int i : indices) out.emplace_back(10 * i, i);
    return out;
  }
  void SatinOwned() { k_.m_pSourceObject = reinterpret_cast<CObject*>(&ownerStandIn_); }

  int ownerStandIn_ = 0;
};

TEST_F(RunRepetition, PassesFollowTheOwnerAndTheParity) {
  struct Case {
    bool satin;
    int count, passes;
    Pts expected;
  } cases[] = {
      {false, 3, 3, Of({0, 1, 0, 1, 2, 1, 2})},
      {false, 3, 2, Of({0, 1, 2, 1, 0})},
      {false, 3, 4, Of({0, 1, 2, 1, 0, 1, 2, 1, 0})},
      {true, 3, 3, Of({0, 1, 0, 1, 2})},
      {true, 3, 2, Of({0, 1, 2})},
      {true, 4, 3, Of({0, 1, 0, 1, 2, 3, 2, 3})},
      {true, 3, 5, Of({0, 1, 0, 1, 0, 1, 2})},
      {false, 3, 1, Of({0, 1, 2})},
      {false, 1, 3, Of({0})},
  };
  for (const Case& c : cases) {
    k_.InitArena(Start(), kBlockSize);
    k_.m_pSourceObject = nullptr;
    if (c.satin) SatinOwned();
    tagPOINT* path = Path(c.count);
    BYTE* top = k_.m_pHigh;
    const int n = k_.RepeatPath(path, c.count, c.passes);
    EXPECT_EQ(ToPts(path, n), c.expected) << c.satin << " " << c.count << " " << c.passes;
    EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(path + n));
    EXPECT_EQ(k_.m_pHigh, top) << "the parked copy is given back";
  }
}

TEST_F(RunRepetition, PointsAfterThePathAreNotPartOfIt) {
  tagPOINT* path = Path(3);
  k_.AllocBottom(5, sizeof(tagPOINT));  // left over behind the path
  EXPECT_EQ(k_.RepeatPath(path, 3, 2), 5);
  EXPECT_EQ(ToPts(path, 5), Of({0, 1, 2, 1, 0}));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(path + 5));
}

TEST_F(RunRepetition, RepetitionTooLargeForTheBlockEndsTheRun) {
  for (const bool satin : {false, true}) {
    k_.InitArena(Start(), kBlockSize);
    k_.m_pSourceObject = nullptr;
    if (satin) SatinOwned();
    tagPOINT* path = Path(100);
    EXPECT_EQ(k_.GuardRun([&] { k_.RepeatPath(path, 100, 2000001); }), KERNEL_EXIT_BOTTOM) << satin;
  }
}

}  // namespace
}  // namespace plintor
