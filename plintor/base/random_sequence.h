// The library's reproducible 16-bit random sequence, seed' = (seed * 2053 + 13849) mod 65536, and the random
// breaking of a long piece into steps that it drives. The same seed always gives the same values.
#pragma once

namespace plintor {

// Draws that NextRandomApart makes at most: one full period, after which no value can be new.
constexpr int kRandomApartDrawCap = 65536;
// Draws in a row that would leave less than the lower step before a piece's end, after which the rest is halved.
constexpr int kRandomStepRejectLimit = 101;

// The next seed; *value = lo + seed' / 65536 * (hi - lo).
double NextRandom(double seed, double* value, double lo, double hi);
// Draws until *value lies at least (hi - lo) * minFrac from the value it held before, or until the cap, which
// then accepts the last draw; answers the last seed.
double NextRandomApart(double seed, double* value, double lo, double hi, double minFrac);
// A seed for a run that seeds itself: the runtime generator is seeded from the clock and its next value taken.
double DrawClockSeed();

// What ends a run of kRandomStepRejectLimit rejected draws: the step becomes half the rest, or (the fill engine)
// the last draw is taken and the sequence goes on from half the rest as its seed.
enum class RandomRejectRule { kHalveRest, kReseedHalfRest };

// Breaks a piece of the given length into random steps drawn apart in [lo, hi], starting from a previous step
// of (minStep + maxStep) / 2, while at least maxStep is left. A step that would leave less than lo is drawn
// again; after kRandomStepRejectLimit such draws in a row the rule decides. onBreak(s) receives the distance of
// each break from the piece's start. Answers the seed after the last draw. lo must be positive, so that every
// step moves on.
template <class OnBreak>
double BreakPieceRandomly(double seed, double length, double minStep, double maxStep, double lo, double hi,
                          double minFrac, OnBreak&& onBreak, RandomRejectRule rule = RandomRejectRule::kHalveRest) {
  double step = (minStep + maxStep) * 0.5;
  double done = 0;
  while (done <= length - maxStep) {
    for (int rejected = 0;;) {
      seed = NextRandomApart(seed, &step, lo, hi, minFrac);
      if (done + step <= length - lo) break;
      if (++rejected >= kRandomStepRejectLimit) {
        if (rule == RandomRejectRule::kHalveRest)
          step = (length - done) * 0.5;
        else
          seed = (length - done) * 0.5;
        break;
      }
    }
    done += step;
    onBreak(done);
  }
  return seed;
}

}  // namespace plintor
