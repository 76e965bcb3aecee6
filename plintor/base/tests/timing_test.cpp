#include "plintor/base/timing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <utility>
#include <vector>

#include "platform/testkit/fake_clock.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/key_state.h"
#include "plintor/base/tones.h"

namespace plintor {
namespace {

// A counter that moves `step` counts at every read.
class SteppingCounter : public CPerformanceCounter {
 public:
  bool Read(int64_t& count) override {
    ++reads;
    if (broken) return false;
    count = now;
    now += step;
    return true;
  }
  int64_t Frequency() override { return frequency; }

  int64_t now = 0;
  int64_t step = 100;
  int64_t frequency = 1000000;
  int reads = 0;
  bool broken = false;
};

class Waits : public ::testing::Test {
 protected:
  Waits() { InstallPerformanceCounter(&counter_); }
  ~Waits() override { InstallPerformanceCounter(nullptr); }

  SteppingCounter counter_;
};

TEST_F(Waits, NothingToWaitReadsNoCounter) {
  EXPECT_EQ(WaitMilliseconds(0), 0);
  EXPECT_EQ(WaitMilliseconds(-5), 0);
  EXPECT_EQ(WaitMicroseconds(0), 0);
  WaitCounterTicks(0);
  EXPECT_EQ(counter_.reads, 0);
}

TEST_F(Waits, WaitsUntilTheCounterHasAdvancedTheTimeGiven) {
  EXPECT_EQ(WaitMilliseconds(3), 3000);  // 3 ms at 1 MHz
  EXPECT_EQ(counter_.reads, 31);
  EXPECT_EQ(WaitMicroseconds(250), 300);  // the first read at or past 250 counts

  counter_.broken = true;
  EXPECT_EQ(WaitMilliseconds(3), 0);
}

TEST_F(Waits, CounterTicksCompareTheLowThirtyTwoBits) {
  counter_.now = 0xFFFFFF00LL;  // the low 32 bits wrap during the wait
  WaitCounterTicks(1000);
  EXPECT_EQ(counter_.now - 0xFFFFFF00LL, 1100);  // start read, then ten steps
}

TEST_F(Waits, CounterTicksSleepWhenTheCounterCannotBeRead) {
  plat::test::FakeClock clock;
  counter_.broken = true;
  WaitCounterTicks(5000);
  EXPECT_EQ(GetTickCount(), 5u);
  WaitCounterTicks(300);  // at least 1 ms
  EXPECT_EQ(GetTickCount(), 6u);
}

TEST(SteadyWait, TwentyMillisecondsTakeAtLeastTwentyMilliseconds) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_GT(WaitMilliseconds(20), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

// ---- step-delay keys ------------------------------------------------------------------------------------------

constexpr int kEsc = 0x1B;
constexpr int kPlus = 0x6B;
constexpr int kMinus = 0x6D;

class HeldKeys : public CKeyStateSource {
 public:
  SHORT GetKeyState(int vk) override { return held.count(vk) ? SHORT(0x8000) : SHORT(0); }
  std::set<int> held;
};

class StepDelay : public Waits {
 protected:
  StepDelay() {
    InstallKeyStateSource(&keys_);
    counter_.frequency = 1000;  // one count a millisecond
    counter_.step = 1;
    context_.m_pDrawPara = &para_;
  }
  ~StepDelay() override { InstallKeyStateSource(nullptr); }

  HeldKeys keys_;
  tagDRAW_PARA para_{};
  tagDRAW_CONTEXT context_;
};

TEST_F(StepDelay, KeysChangeTheDelayByAStepThatGrowsWithIt) {
  struct Case {
    int delay;
    std::set<int> held;
    int expected;
  } cases[] = {
      {198, {kMinus}, 200}, {3, {kPlus}, 2},     {1, {kPlus}, 1},           {4, {kMinus}, 5},
      {5, {kMinus}, 7},     {19, {kPlus}, 16},   {39, {kMinus}, 43},        {69, {kPlus}, 61},
      {70, {kMinus}, 85},   {150, {kPlus}, 130}, {10, {kPlus, kMinus}, 13}, {50, {}, 50},
  };
  for (const Case& c : cases) {
    para_.m_nSlowSpeed = c.delay;
    keys_.held = c.held;
    const int64_t before = counter_.now;
    PollStepDelayKeys(context_);
    EXPECT_EQ(para_.m_nSlowSpeed, c.expected) << c.delay;
    EXPECT_GE(counter_.now - before, c.expected) << c.delay;  // then waited the new delay
  }
}

TEST_F(StepDelay, EscStopsThePassWithoutWaiting) {
  para_.m_nSlowSpeed = 50;
  keys_.held = {kEsc, kMinus};
  PollStepDelayKeys(context_);
  EXPECT_EQ(para_.m_nPassStates[0], 1);
  EXPECT_EQ(para_.m_nSlowSpeed, 50);
  EXPECT_EQ(counter_.reads, 0);

  keys_.held = {kMinus};  // the stopped pass ignores the keys
  PollStepDelayKeys(context_);
  EXPECT_EQ(para_.m_nSlowSpeed, 50);
  EXPECT_EQ(counter_.reads, 0);

  tagDRAW_CONTEXT noView;  // the main frame's context has no drawing parameters
  PollStepDelayKeys(noView);
  EXPECT_EQ(counter_.reads, 0);
}

// ---- notes ----------------------------------------------------------------------------------------------------

class RecordedTones : public CToneOutput {
 public:
  RecordedTones() { InstallToneOutput(this); }
  ~RecordedTones() override { InstallToneOutput(nullptr); }
  void Tone(DWORD frequencyHz, DWORD durationMs) override { tones.emplace_back(frequencyHz, durationMs); }

  std::vector<std::pair<DWORD, DWORD>> tones;
};

TEST(Notes, SoundAnOctaveAboveTheRowForTwelveAndAHalfMillisecondsAUnit) {
  static_assert(kPlatformId == kPlatformNT, "notes take the system tone; the speaker ports are never reached");
  RecordedTones out;
  EXPECT_EQ(PlayNote('h', '1', 4), 1);
  EXPECT_EQ(PlayNote('M', '0', 40), 1);
  EXPECT_EQ(PlayNote('H', '0', 1), 1);
  EXPECT_EQ(PlayNote('l', '7', 3), 1);
  using Tone = std::pair<DWORD, DWORD>;
  EXPECT_EQ(out.tones, (std::vector<Tone>{{1046, 50}, {494, 500}, {988, 12}, {494, 37}}));
}

TEST(Notes, RestsAndUnknownNotesSoundNothing) {
  RecordedTones out;
  EXPECT_EQ(PlayNote('L', '0', 4), 0);
  EXPECT_EQ(PlayNote('X', '1', 4), 0);
  EXPECT_EQ(PlayNote('M', '8', 4), 0);
  EXPECT_EQ(PlayNote('S', '1', 4), 0);
  EXPECT_EQ(PlayNote('H', '/', 4), 0);
  SpeakerOn(1193180 / 1046);
  SpeakerOff();
  EXPECT_TRUE(out.tones.empty());
}

}  // namespace
}  // namespace plintor
