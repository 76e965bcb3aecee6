// What every running walk keeps to: it steps only by lengths it can step by, places no more points than a line
// can sensibly hold, and a walk refused on the way leaves its output as it found it.
#pragma once

#include <algorithm>
#include <cmath>

#include "kuv/geometry/paths/path_stepping_runs.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "platform/base/list.h"

namespace kuv::columnengine {

// A stitch length, minimum, tolerance or spacing a walk can step by: positive and finite. Anything else (from a
// damaged design file) makes nothing, never a division by zero or an endless walk.
inline bool IsUsableLength(double value) { return value > 0 && std::isfinite(value); }

// Every length of the start and end lists that are switched on is usable (no record has none).
inline bool AreUsableLengths(const StitchLengthLists* lists) {
  if (lists == nullptr) return true;
  const auto usable = [](const std::vector<float>& lengths) {
    return std::all_of(lengths.begin(), lengths.end(), [](float length) { return IsUsableLength(length); });
  };
  return (!lists->startOn || usable(lists->start)) && (!lists->endOn || usable(lists->end));
}

// The points a walk may still place: a walk whose steps are absurdly small against its path (more than
// kMaxRunStitches points) is refused as a whole.
class RunBudget {
 public:
  // The points of `length` divided at `step` (a usable length).
  bool TakeSteps(double length, double step) { return TakePoints(length / step + 2); }
  bool TakePoints(double count) {
    if (!(count <= m_left)) return false;
    m_left -= count;
    return true;
  }

 private:
  double m_left = kMaxRunStitches;
};

// An output list as a walk found it. Pieces that start where the output ends drop its last point first; a refused
// walk puts everything back.
template <class List>
class WalkOutput {
 public:
  explicit WalkOutput(List& out) : m_out(out), m_count(out.GetCount()) {
    if (m_count > 0) m_last = out.GetTail();
  }

  void DropLast() {
    if (m_out.IsEmpty()) return;
    if (m_out.GetCount() == m_count && !m_lastDropped) m_lastDropped = true;
    m_out.RemoveTail();
  }

  void Restore() {
    const INT_PTR keep = m_count - (m_lastDropped ? 1 : 0);
    while (m_out.GetCount() > keep) m_out.RemoveTail();
    if (m_lastDropped) m_out.AddTail(m_last);
    m_lastDropped = false;
  }

 private:
  List& m_out;
  INT_PTR m_count;
  typename List::value_type m_last{};
  bool m_lastDropped = false;
};

}  // namespace kuv::columnengine
