#include "plintor/base/timing.h"

#include <algorithm>
#include <chrono>

#include "platform/base/timex.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/key_state.h"

namespace plintor {
namespace {

class CSteadyCounter : public CPerformanceCounter {
 public:
  bool Read(int64_t& count) override {
    count = std::chrono::steady_clock::now().time_since_epoch().count();
    return true;
  }
  int64_t Frequency() override {
    using Period = std::chrono::steady_clock::period;
    return Period::den / Period::num;
  }
};

CSteadyCounter g_steadyCounter;
CPerformanceCounter* g_counter = &g_steadyCounter;

// Busy-waits `amount` units of which `perSecond` make a second.
int64_t WaitFor(int amount, int64_t perSecond) {
  if (amount < 1) return 0;
  int64_t start = 0;
  if (!g_counter->Read(start)) return 0;
  const int64_t target = int64_t(amount) * g_counter->Frequency() / perSecond;
  int64_t elapsed = 0;
  for (int64_t now = start; elapsed < target; elapsed = now - start) {
    if (!g_counter->Read(now)) break;
  }
  return elapsed;
}

// Virtual keys: Esc and the numeric keypad's plus and minus.
constexpr int kVkEscape = 0x1B;
constexpr int kVkAdd = 0x6B;
constexpr int kVkSubtract = 0x6D;

constexpr int kMaxStepDelay = 200;

// The delay change for a delay in milliseconds.
int StepOfDelay(int delay) {
  if (delay <= 4) return 1;
  if (delay <= 9) return 2;
  if (delay <= 19) return 3;
  if (delay <= 39) return 4;
  if (delay <= 69) return 8;
  if (delay <= 149) return 15;
  return 20;
}

}  // namespace

void InstallPerformanceCounter(CPerformanceCounter* counter) { g_counter = counter ? counter : &g_steadyCounter; }

int64_t WaitMilliseconds(int milliseconds) { return WaitFor(milliseconds, 1000); }

int64_t WaitMicroseconds(int microseconds) { return WaitFor(microseconds, 1000000); }

void WaitCounterTicks(int ticks) {
  if (ticks < 1) return;
  const auto sleepInstead = [ticks] { Sleep(DWORD(std::max(ticks / 1000, 1))); };
  int64_t start = 0;
  if (!g_counter->Read(start)) return sleepInstead();
  for (;;) {
    int64_t now = 0;
    if (!g_counter->Read(now)) return sleepInstead();
    if (int32_t(uint32_t(now - start)) >= ticks) return;
  }
}

void PollStepDelayKeys(tagDRAW_CONTEXT& context) {
  tagDRAW_PARA* para = context.m_pDrawPara;
  if (!para) return;
  // The first pass state is the stop flag of the pass; the view clears it before each pass.
  int32_t& stopped = para->m_nPassStates[0];
  if (stopped) return;
  if (IsKeyHeld(kVkEscape)) {
    stopped = 1;
    return;
  }
  int32_t& delay = para->m_nSlowSpeed;
  if (IsKeyHeld(kVkSubtract)) {
    delay = std::min(delay + StepOfDelay(delay), kMaxStepDelay);
  } else if (IsKeyHeld(kVkAdd)) {
    delay = std::max(delay - StepOfDelay(delay), 1);
  }
  WaitMilliseconds(delay);
}

}  // namespace plintor
