#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/run.h"
#include "plintor/stitch/objects/satin.h"
#include "plintor/stitch/recognizer/tests/build_fixture.h"

namespace plintor::buildtest {
namespace {

CStitchPos Needle(int x, int y) { return CStitchPos(POS_NEEDLE, POINT{x, y}); }
CStitchPos Jump(int x, int y) { return CStitchPos(POS_JUMP, POINT{x, y}); }
CStitchPos Function() { return CStitchPos(POS_FUNCTION, POINT{0, 0}); }

// Every position an object list holds, in list order.
std::vector<CStitchPos> AllPositions(CObList& list) {
  std::vector<CStitchPos> out;
  for (CObject* object : list) {
    auto* stitch = static_cast<CStitch*>(GetObjectParamChannel(object, PARAM_CHANNEL_STITCH));
    if (!stitch) continue;
    for (CNeedleStitch* run : stitch->m_listNeedle)
      for (const CStitchPos& pos : run->m_listPos) out.push_back(pos);
  }
  return out;
}

bool SamePositions(const std::vector<CStitchPos>& a, const CList<CStitchPos, CStitchPos>& b) {
  if (a.size() != static_cast<std::size_t>(b.GetCount())) return false;
  std::size_t i = 0;
  for (const CStitchPos& pos : b) {
    if (pos.byKind != a[i].byKind || pos.x != a[i].x || pos.y != a[i].y) return false;
    ++i;
  }
  return true;
}

CTape* TapeOf(std::initializer_list<CStitchPos> positions, int needle = 4) {
  auto* run = new CNeedleStitch(needle);
  for (const CStitchPos& pos : positions) run->m_listPos.AddTail(pos);
  auto* tape = new CTape;
  tape->m_stitch.m_listNeedle.AddTail(run);
  return tape;
}

// The hand-back walk over objects made by the makers on a loaded run.
class HandBack : public BuildRig {
 protected:
  void Load(std::initializer_list<CStitchPos> positions) {
    for (const CStitchPos& pos : positions) source_.m_listPos.AddTail(pos);
    r_.LoadNeedlePoints(&source_);
    r_.m_nCursor = 0;
  }
  void Run(int first, int last) {
    const tagCEED_POINT outline[2] = {r_.m_pLoaded[first], r_.m_pLoaded[last]};
    tagRECOG_RUN_PARA para{1, 10.0, 2.0, 0, 1};
    int made = 0;
    r_.MakeRunObject(r_.m_pLoaded, first, last, 0, outline, 2, para, &made);
  }
  void Plain(int first, int last) {
    int made = 0;
    r_.MakePlainObject(r_.m_pLoaded, first, last, &made);
  }
  // The kinds of the list in order and the number of positions each holds.
  std::vector<std::pair<int, int>> Shape() {
    std::vector<std::pair<int, int>> out;
    for (CObject* object : r_.m_objects) {
      auto* stitch = static_cast<CStitch*>(GetObjectParamChannel(object, PARAM_CHANNEL_STITCH));
      int n = 0;
      for (CNeedleStitch* run : stitch->m_listNeedle) n += static_cast<int>(run->m_listPos.GetCount());
      out.emplace_back(GetObjectKind(object), n);
    }
    return out;
  }
};

TEST_F(HandBack, RepeatsGoWithTheirPointAndGapsToNewTapes) {
  // Loaded: (0,0) (10,0) (20,0) (30,0) (40,0).
  Load({Needle(0, 0), Needle(0, 0), Needle(10, 0), Needle(10, 0), Jump(10, 0), Needle(20, 0), Needle(30, 0),
        Function(), Needle(40, 0)});
  ASSERT_EQ(r_.m_nLoaded, 5);
  Run(0, 1);
  Run(2, 3);
  r_.HandBackPositions(&r_.m_objects);
  const std::vector<std::pair<int, int>> expected = {{201, 4}, {600, 1}, {201, 2}, {600, 2}};
  EXPECT_EQ(Shape(), expected);
  EXPECT_TRUE(SamePositions(AllPositions(r_.m_objects), source_.m_listPos));  // each position once, in order
}

TEST_F(HandBack, AGapGoesToTheTapeBeforeAndTheTailToTheLastTape) {
  Load({Needle(0, 0), Needle(10, 0), Jump(15, 0), Needle(20, 0), Needle(30, 0), Function(), Needle(40, 0),
        Jump(50, 0)});
  Plain(0, 1);
  Run(2, 3);
  Plain(4, 4);
  r_.HandBackPositions(&r_.m_objects);
  const std::vector<std::pair<int, int>> expected = {{600, 3}, {201, 2}, {600, 3}};
  EXPECT_EQ(Shape(), expected);
  EXPECT_TRUE(SamePositions(AllPositions(r_.m_objects), source_.m_listPos));
}

TEST_F(HandBack, PositionsAfterALastRunGoToANewTapeAtTheEnd) {
  Load({Needle(0, 0), Needle(10, 0), Needle(20, 0), Jump(30, 0), Function()});
  Run(0, 2);
  r_.HandBackPositions(&r_.m_objects);
  const std::vector<std::pair<int, int>> expected = {{201, 3}, {600, 2}};
  EXPECT_EQ(Shape(), expected);
}

TEST_F(HandBack, LoadedPointsAreScaledTowardZero) {
  Load({Needle(-15, 27), Needle(25, -39)});
  r_.SetScale(1, 10.0);
  EXPECT_EQ(r_.ConvertNeedleStitch(), nullptr);  // too few points for a segment
  EXPECT_EQ(r_.m_pLoaded[0].x, -1);
  EXPECT_EQ(r_.m_pLoaded[0].y, 2);
  EXPECT_EQ(r_.m_pLoaded[1].x, 2);
  EXPECT_EQ(r_.m_pLoaded[1].y, -3);
}

TEST(ConvertTape, RunsWithoutUsablePointsStayWholeTapes) {
  CStitchRecognizer r(nullptr, 10);
  CObList out;
  CTape empty;
  EXPECT_FALSE(r.ConvertTape(&empty, out));
  const struct {
    std::vector<CStitchPos> positions;
  } cases[] = {
      {{Jump(0, 0), Function(), Jump(5, 5)}},  // only special positions
      {{}},                                    // empty
      {std::vector<CStitchPos>(11, Needle(1, 1))},  // longer than the capacity (10)
  };
  for (const auto& c : cases) {
    auto* run = new CNeedleStitch(6);
    for (const CStitchPos& pos : c.positions) run->m_listPos.AddTail(pos);
    CTape tape;
    tape.m_stitch.m_listNeedle.AddTail(run);
    EXPECT_TRUE(r.ConvertTape(&tape, out));
    EXPECT_TRUE(tape.m_stitch.m_listNeedle.IsEmpty());
    ASSERT_EQ(out.GetCount(), 1);
    auto* kept = dynamic_cast<CTape*>(out.GetHead());
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->m_stitch.m_listNeedle.GetCount(), 1);
    EXPECT_EQ(kept->m_stitch.m_listNeedle.GetHead(), run);  // the same run, unchanged
    EXPECT_TRUE(SamePositions(c.positions, run->m_listPos));
    delete out.RemoveHead();
  }
}

std::vector<CStitchPos> ZigzagPositions(int count) {
  std::vector<CStitchPos> out;
  for (const tagCEED_POINT& p : recogtest::Zigzag(count)) out.push_back(Needle(p.x, p.y));
  return out;
}

TEST(ConvertTape, AZigzagBecomesASatinHoldingEveryPosition) {
  std::vector<CStitchPos> positions = ZigzagPositions(40);
  positions.insert(positions.begin() + 20, Function());
  CStitchRecognizer r(nullptr, 41);
  auto* run = new CNeedleStitch(6);
  for (const CStitchPos& pos : positions) run->m_listPos.AddTail(pos);
  CTape tape;
  tape.m_stitch.m_listNeedle.AddTail(run);
  CObList out;
  ASSERT_TRUE(r.ConvertTape(&tape, out));
  bool satin = false;
  for (CObject* object : out) satin = satin || dynamic_cast<CSatin*>(object);
  EXPECT_TRUE(satin);
  EXPECT_TRUE(SamePositions(AllPositions(out), [&] {
    CList<CStitchPos, CStitchPos> list;
    for (const CStitchPos& pos : positions) list.AddTail(pos);
    return list;
  }()));
  while (!out.IsEmpty()) delete out.RemoveHead();
}

// The classification of a run needs more room than its building, so the building stage's exit is driven here
// with a block too small for the second column of a run.
TEST_F(HandBack, AnExhaustionWhileBuildingEndsTheStageAndTheNextLoadDropsWhatWasMade) {
  std::vector<tagCEED_POINT> points = recogtest::Zigzag(60);
  const int code = RunToExit(r_.m_buildExit, [&] {
    Attach(1200);
    int made = 0;
    r_.BuildColumn(points.data(), 0, 9, &made);
    r_.BuildColumn(points.data(), 10, 59, &made);
  });
  EXPECT_TRUE(code == RECOG_EXIT_LOW || code == RECOG_EXIT_HIGH);
  EXPECT_EQ(r_.m_nExitCode, code);
  EXPECT_EQ(r_.m_objects.GetCount(), 1);
  Load({Needle(0, 0)});
  EXPECT_TRUE(r_.m_objects.IsEmpty());
}

}  // namespace
}  // namespace plintor::buildtest
