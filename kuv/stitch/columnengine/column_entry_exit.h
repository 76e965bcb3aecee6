// Where a two-rail column is entered and left: the rungs nearest to the object's entry and exit points.
#pragma once

namespace kuv::columnengine {

// Rung numbers on each rail; -1 where the reference point lies nearer the other rail (or is not set). The entry rung
// is the first-rail value when it is not negative, else the second-rail value; the exit rung likewise.
struct RailEntryExit {
  int firstEntry = -1;
  int firstExit = -1;
  int secondEntry = -1;
  int secondExit = -1;

  int EntryRung() const { return firstEntry >= 0 ? firstEntry : secondEntry; }
  int ExitRung() const { return firstExit >= 0 ? firstExit : secondExit; }
};

}  // namespace kuv::columnengine
