#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class GapWalk : public RecognizerTest {
 protected:
  void SetUp() override { Load(Zigzag(60)); }  // 59 turns, of which 1 .. 58 are turns at points

  // A detector that claims every gap of at least three turns as a curve run, or finds nothing.
  int Walk(bool find, bool spikes = false) {
    gaps_.clear();
    return r_.WalkGaps(3, spikes, [&](int gs, int ge, int& pos, tagSTITCH_SEGMENT* list, int& count) {
      gaps_.emplace_back(0, gs, ge);
      if (find && ge - gs >= 2) {
        r_.AppendSegment(list, count, CStitchRecognizer::MakeSegment(SEG_CURVE, gs, ge));
        pos = ge + 1;
      }
    });
  }

  std::vector<Seg> gaps_;
};

TEST_F(GapWalk, NewSegmentsGoBetweenTheOnesThatBoundTheirGap) {
  SetSegments({{SEG_ZIGZAG, 10, 20}, {SEG_ZIGZAG, 30, 40}});
  Run([&] { return Walk(true); });
  EXPECT_EQ(gaps_, (std::vector<Seg>{{0, 1, 10}, {0, 21, 30}, {0, 41, 58}}));
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_CURVE, 1, 10},
                                          {SEG_ZIGZAG, 10, 20},
                                          {SEG_CURVE, 21, 30},
                                          {SEG_ZIGZAG, 30, 40},
                                          {SEG_CURVE, 41, 58}}));
}

TEST_F(GapWalk, EachGapIsWalkedOnceAndTheListKept) {
  SetSegments({{SEG_ZIGZAG, 10, 20}, {SEG_ZIGZAG, 30, 40}});
  BYTE* low = r_.GetLowPtr();
  Run([&] { return Walk(false); });
  EXPECT_EQ(gaps_.size(), 3u);
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 10, 20}, {SEG_ZIGZAG, 30, 40}}));
  EXPECT_EQ(r_.GetLowPtr(), low);
}

TEST_F(GapWalk, WithoutSegmentsTheWholeRunIsOneGap) {
  Run([&] { return Walk(false); });
  EXPECT_EQ(gaps_, (std::vector<Seg>{{0, 1, 58}}));
  Run([&] { return Walk(false, true); });
  EXPECT_EQ(gaps_, (std::vector<Seg>{{0, 1, 59}}));
}

TEST_F(GapWalk, StopsWhenTooFewTurnsAreLeft) {
  SetSegments({{SEG_ZIGZAG, 10, 20}, {SEG_ZIGZAG, 56, 58}});
  Run([&] { return Walk(true); });
  // After the second gap the scan stands at 57, and 57 + 3 is not below the 59 turns: the tail is not walked.
  EXPECT_EQ(gaps_, (std::vector<Seg>{{0, 1, 10}, {0, 21, 56}}));
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_CURVE, 1, 10},
                                          {SEG_ZIGZAG, 10, 20},
                                          {SEG_CURVE, 21, 56},
                                          {SEG_ZIGZAG, 56, 58}}));
}

}  // namespace
}  // namespace plintor::recogtest
