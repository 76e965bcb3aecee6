// Precise waits measured on a high-resolution counter (serial links, disk functions, start-up) and the key polling
// of the step-by-step stitch display: Esc stops it, the numeric keypad's minus and plus slow it down and speed it
// up.
#pragma once

#include <cstdint>

namespace plintor {

struct tagDRAW_CONTEXT;

// The counter the waits read. The library reads the system's steady clock unless a test installs another.
class CPerformanceCounter {
 public:
  virtual ~CPerformanceCounter() = default;
  // The current count; false when the counter cannot be read.
  virtual bool Read(int64_t& count) = 0;
  // Counts per second.
  virtual int64_t Frequency() = 0;
};

// The counter is not owned; null restores the steady clock.
void InstallPerformanceCounter(CPerformanceCounter* counter);

// Busy-waits until the counter has advanced by the time given and answers the counts that passed; 0 at once, the
// counter unread, for a value below 1 (or when it cannot be read).
int64_t WaitMilliseconds(int milliseconds);
int64_t WaitMicroseconds(int microseconds);
// Busy-waits `ticks` counts (nothing below 1). Where the counter cannot be read it sleeps ticks / 1000 ms instead,
// at least 1.
void WaitCounterTicks(int ticks);

// One step of the stitch display on the view's drawing parameters (nothing without them or once the pass was
// stopped): Esc held stops the pass without waiting; keypad minus lengthens and plus shortens the delay by a step
// that grows with it (1 ms up to 4 ms ... 20 ms from 150 ms), within 1..200 ms; then it waits the delay.
void PollStepDelayKeys(tagDRAW_CONTEXT& context);

}  // namespace plintor
