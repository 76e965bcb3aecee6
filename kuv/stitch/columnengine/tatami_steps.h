// The steps between the needle points of a tatami row: the stitch length, or with a random share a step drawn
// between a base and the stitch length, so that the needle holes of neighbouring rows do not line up.
#pragma once

namespace kuv::columnengine {

class TatamiStepSource {
 public:
  // With a positive share the table of 100 random values is drawn from the process-wide generator (not seeded
  // here); the spread is length x share, raised to the minimum, and the base the length less the spread.
  TatamiStepSource(double length, double minimum, double share);

  // The next step. A minimum above the stitch length would give steps of zero or less, so that a row never
  // ends: a step never falls below a hundredth of the stitch length.
  double Next();

 private:
  static constexpr int kTableSize = 100;
  double m_length;
  bool m_random = false;
  double m_table[kTableSize] = {};
  double m_span = 0;
  double m_base = 0;
};

// f brought into (0, length] by whole lengths, as "add the length while not positive" leaves it when f starts at
// or below zero; a phase above the length is kept as it is.
double RaiseIntoStitch(double f, double length);

}  // namespace kuv::columnengine
