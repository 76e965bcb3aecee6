// Path placement: the outline reduced to lines and arcs is walked from its first point, laying slots whose ends lie
// one copy length (straight) from their starts and whose starts lie one pitch apart; then the pitch is searched
// (at most 20 trials a loop) for the lay-out that leaves the least of the path unfilled.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "plintor/base/distances.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"

namespace plintor {

namespace {

constexpr int kSlotBytes = static_cast<int>(sizeof(POINT));
constexpr int kPathBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kMaxTrials = 20;
constexpr double kGolden = 0.618;

// Lay-out end states.
constexpr int kWalkEnded = 0;   // the walk reached the path's end
constexpr int kNoNextStart = 1;  // no further start after the last copy
constexpr int kStartNoCopy = 2;  // a further start was found, but no copy fits there
constexpr int kNoStartNoCopy = 3;

POINT At(const tagCEED_POINT& p) { return POINT{p.x, p.y}; }

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

signed char Kind(const tagCEED_POINT& p) { return static_cast<signed char>(p.byKind); }

void SetVertex(tagCEED_POINT& p, POINT at, BYTE kind) {
  p.x = at.x;
  p.y = at.y;
  p.byKind = kind;
}

// Keeps a trial pitch p + d inside the bounds (C, B), shrinking or growing the step by the damping factor.
void ClampStep(double p, double& d, double& e, double upper, double lower) {
  if (p + d >= upper) {
    if (upper < p && d < 0) {
      do {
        e /= kGolden;
        d *= e;
      } while (p + d >= upper);
    } else if (upper > p && d > 0) {
      do {
        e *= kGolden;
        d *= e;
      } while (p + d >= upper);
    } else {
      d = (upper + lower) / 2 - p;
      e = 1;
    }
  }
  if (p + d <= lower) {
    if (lower > p && d > 0) {
      do {
        e /= kGolden;
        d *= e;
      } while (p + d <= lower);
    } else if (lower < p && d < 0) {
      do {
        e *= kGolden;
        d *= e;
      } while (p + d <= lower);
    } else {
      d = (upper + lower) / 2 - p;
      e = 1;
    }
  }
}

// The stall rule of both fitting loops: true when the search should stop.
bool Stalled(double change, int& stalls) {
  if (std::fabs(change) >= 0.1) {
    stalls = 0;
    return false;
  }
  return std::fabs(change) < 1e-6 || ++stalls > 3;
}

}  // namespace

POINT* CDupFillKernel::LaySlots(const tagCEED_POINT* path, int count, double copyLen, double pitch, int& slotCount,
                                double& remainder, double& tail, POINT& lastStart, int& endState) {
  // The walk turns each start into a vertex of its own copy of the path.
  auto* walk = reinterpret_cast<tagCEED_POINT*>(AllocHigh(count, kPathBytes));
  std::memcpy(walk, path, static_cast<std::size_t>(count) * kPathBytes);
  auto* slots = reinterpret_cast<POINT*>(GetLow());
  const POINT last = At(path[count - 1]);
  const int lastIndex = count - 1;
  POINT p = At(path[0]);
  int s = 0;
  remainder = tail = 0;
  lastStart = p;
  endState = kWalkEnded;
  slotCount = 0;

  while (s < lastIndex) {
    POINT f{}, g{};
    int before = 0, after = 0;
    if (FindChordPoint(walk, s, lastIndex, p, f, before, after, copyLen) < 0) {
      if (slotCount == 0) break;
      remainder = Distance(slots[slotCount - 1], last);
      lastStart = p;
      if (FindChordPoint(walk, s, lastIndex, p, g, before, after, pitch) > 0) {
        p = lastStart = g;
        endState = kStartNoCopy;
      } else {
        endState = kNoStartNoCopy;
      }
      tail = Distance(p, last);
      break;
    }
    auto* slot = reinterpret_cast<POINT*>(AllocLow(2, kSlotBytes));
    slot[0] = p;
    slot[1] = f;
    slotCount += 2;

    // A start that does not move on (a pitch below a unit) would repeat forever: it ends the lay-out instead.
    if (FindChordPoint(walk, s, lastIndex, p, g, before, after, pitch) < 0 || Same(g, p)) {
      remainder = Distance(f, last);
      tail = Distance(p, last);
      lastStart = p;
      endState = kNoNextStart;
      break;
    }
    // Make G a vertex; the part of an arc behind it is no longer walked.
    const bool splitsArc = before >= 1 && before < lastIndex &&
                           (before == after ? Kind(walk[before]) == CURVE_KIND_SPLINE ||
                                                  Kind(walk[before]) == CURVE_KIND_ARC
                                            : Kind(walk[before]) == CURVE_KIND_ARC);
    if (splitsArc) {
      const POINT mid = ArcHalfMid(At(walk[before - 1]), At(walk[before]), At(walk[before + 1]), 1);
      SetVertex(walk[before - 1], g, CURVE_KIND_LINE);
      SetVertex(walk[before], mid, CURVE_KIND_ARC);
      s = before - 1;
    } else {
      if (before != after) SetVertex(walk[before], g, CURVE_KIND_LINE);
      s = before;
    }
    p = g;
  }

  if (slotCount == 0) {
    auto* slot = reinterpret_cast<POINT*>(AllocLow(2, kSlotBytes));
    slot[0] = At(path[0]);
    slot[1] = last;
    slotCount = 2;
  }
  FreeHigh(count * kPathBytes);
  return slots;
}

int CDupFillKernel::PlaceEndCopy(tagCEED_POINT* path, int count, double& pitch, double& remainder, double& best) {
  std::reverse(path, path + count);
  POINT g{};
  int before = 0, after = 0;
  const int found = FindChordPoint(path, 0, count - 1, At(path[0]), g, before, after, pitch);
  std::reverse(path, path + count);
  if (found <= 0) return found;
  auto* slots = reinterpret_cast<POINT*>(AllocLow(4, kSlotBytes));
  slots[0] = m_pSlots[0];
  slots[1] = m_pSlots[1];
  slots[2] = g;
  slots[3] = At(path[count - 1]);
  remainder = best = 0;
  FreeHigh(m_nSlots * kSlotBytes);
  m_pSlots = reinterpret_cast<POINT*>(MoveLowToHigh(reinterpret_cast<BYTE*>(slots), 4 * kSlotBytes));
  m_nSlots = 4;
  return found;
}

void CDupFillKernel::PlaceAlongPath(const tagCEED_POINT* points, int count, int closed, double& copyLen,
                                    double& pitch) {
  m_pSlots = nullptr;
  m_nSlots = 0;
  // No path, or a pitch that would lay endless copies on one spot: no slots, so the entry fails.
  if (!points || count <= 0 || !(pitch > 0)) return;

  // The reduced path is made in the kernel's free space and kept at its low end.
  CCurveKernel curves;
  curves.InitInput(points, count, closed, GetLow(), GetFreeSize());
  int n = 0;
  const tagCEED_POINT* reduced = curves.ReduceInBlock(n);
  auto* path = reinterpret_cast<tagCEED_POINT*>(KeepCurveResult(curves, reduced, n, kPathBytes));
  if (!path) return;
  const POINT last = At(path[n - 1]);
  BYTE* const highMark = m_pHigh;

  int slotCount = 0, endState = 0;
  double remainder = 0, tail = 0;
  POINT lastStart{};
  POINT* slots = LaySlots(path, n, copyLen, pitch, slotCount, remainder, tail, lastStart, endState);
  if (m_nFitMode == DUPFILL_FIT_KEEP) {
    KeepSlotsAtStart(slots, slotCount);
    return;
  }

  // The best lay-out so far waits at the high end in m_pSlots.
  m_pSlots = reinterpret_cast<POINT*>(MoveLowToHigh(reinterpret_cast<BYTE*>(slots), slotCount * kSlotBytes));
  m_nSlots = slotCount;
  double best = remainder;
  const int firstCount = slotCount;
  const double firstPitch = pitch, firstRemainder = remainder;
  const auto replaceBest = [&] {
    FreeHigh(m_nSlots * kSlotBytes);
    m_pSlots = reinterpret_cast<POINT*>(MoveLowToHigh(reinterpret_cast<BYTE*>(slots), slotCount * kSlotBytes));
    m_nSlots = slotCount;
    best = remainder;
  };
  const auto layOut = [&] {
    slots = LaySlots(path, n, copyLen, pitch, slotCount, remainder, tail, lastStart, endState);
  };
  // Upper bound B and lower bound C of the pitch; the copies of a lay-out are half its point count.
  double upper = 0, lower = 0;
  const auto boundsFromCount = [&](double small) {
    const int copies = slotCount / 2;
    upper = slotCount < 5 ? small : ((copies - 1) * pitch + remainder) / (copies - 2);
  };

  // Step d, damping e, last change of the remainder, accepted rounds i and trials j of a loop.
  int i = 0, j = 0, stalls = 0;
  double d = 0, e = 1, change = 0;
  struct Trial {
    int count;
    double pitch;
    double remainder;
    double step;
  };
  const auto remember = [&] { return Trial{slotCount, pitch, remainder, d}; };
  const auto restore = [&](const Trial& t) {
    slotCount = t.count;
    pitch = t.pitch;
    remainder = t.remainder;
    d = t.step;
  };
  // Counts an accepted trial; true when the search has stalled.
  const auto settle = [&](const Trial& t) {
    change = remainder - t.remainder;
    ++i;
    if (e < 0.33) {
      d *= e;
      e = 1;
    }
    return Stalled(change, stalls);
  };

  if (remainder / pitch >= 0.5) {
    // Try to fit one copy more.
    upper = pitch;
    lower = ((slotCount / 2 - 1) * pitch + remainder) / (slotCount / 2 + 1);
    double trialPitch = pitch;
    while (slotCount != m_nSlots + 2 && i < kMaxTrials) {
      const Trial before = remember();
      if (i >= 1) {
        d = d * e * (copyLen - tail) / change;
      } else if (slotCount >= 4) {
        d = -(copyLen - tail) / (slotCount / 2 - 1) * e;
      } else if (PlaceEndCopy(path, n, pitch, remainder, best) > 0) {
        break;
      }
      ClampStep(pitch, d, e, upper, lower);
      if (++j >= kMaxTrials) break;
      trialPitch = before.pitch;
      pitch += d;
      layOut();
      if (slotCount > m_nSlots + 2) {
        lower = std::max(lower, pitch);
        restore(before);
        e *= kGolden;
        continue;
      }
      if (slotCount < m_nSlots) {
        upper = std::min(upper, pitch);
        restore(before);
        e /= kGolden;
        continue;
      }
      if (settle(before)) break;
      if (!(change >= 2)) e /= kGolden;
    }
    if (slotCount == m_nSlots + 2) {
      replaceBest();
      upper = trialPitch;
    } else {
      slotCount = firstCount;
      pitch = firstPitch;
      remainder = firstRemainder;
      lower = pitch;
      boundsFromCount(0.5 * pitch);
    }
  } else {
    lower = pitch;
    boundsFromCount(2 * pitch);
  }
  if (upper < lower) std::swap(upper, lower);

  // Stretch the pitch until the leftover is small.
  i = j = stalls = 0;
  d = 0;
  e = 1;
  while (remainder > 2.0 && i < kMaxTrials) {
    const Trial before = remember();
    if (i == 0) {
      if (slotCount < 4) break;
      d = remainder / (slotCount / 2 - 1) * e;
    } else {
      d = d * e * (-remainder / change);
    }
    ClampStep(pitch, d, e, upper, lower);
    pitch += d;
    if (++j >= kMaxTrials) break;
    layOut();
    if (slotCount < m_nSlots) upper = std::min(upper, pitch);
    if (slotCount > m_nSlots) lower = std::max(lower, pitch);
    if (slotCount != m_nSlots || remainder > before.remainder) {
      restore(before);
      e *= kGolden;
      continue;
    }
    if (remainder < best) replaceBest();
    if (settle(before)) break;
    if (change > -2) e /= kGolden;
  }

  // Finishing: copies ending just short of the path's end stretch the last one onto it; otherwise the first
  // pitch may take one copy more towards the end.
  if (copyLen > 1 && best / copyLen < 0.05) {
    m_pSlots[m_nSlots - 1] = last;
  } else {
    slots = LaySlots(path, n, copyLen, firstPitch, slotCount, remainder, tail, lastStart, endState);
    if (endState == kStartNoCopy || std::fabs(firstPitch - copyLen) / firstPitch < 0.05) {
      const POINT start = endState == kStartNoCopy ? lastStart : slots[slotCount - 1];
      if (!Same(start, last)) {
        auto* slot = reinterpret_cast<POINT*>(AllocLow(2, kSlotBytes));
        slot[0] = start;
        PointAtDistance(slot[1], start.x, start.y, last.x, last.y, copyLen);
        slotCount += 2;
      }
      m_pSlots = slots;
      m_nSlots = slotCount;
    }
  }
  const POINT* kept = m_pSlots;
  const int keptCount = m_nSlots;
  m_pHigh = highMark;
  KeepSlotsAtStart(kept, keptCount);
}

BYTE* CDupFillKernel::KeepCurveResult(const CCurveKernel& curves, const void* result, int count, int size) {
  if (curves.m_nExitCode != 0) LeaveRun(curves.m_nExitCode);
  if (!result || count <= 0) return nullptr;
  BYTE* kept = AllocLow(count, size);
  if (kept != result) std::memmove(kept, result, static_cast<std::size_t>(count) * size);
  return kept;
}

void CDupFillKernel::KeepSlotsAtStart(const POINT* slots, int count) {
  std::memmove(m_pBlock, slots, static_cast<std::size_t>(count) * kSlotBytes);
  m_pSlots = reinterpret_cast<POINT*>(m_pBlock);
  m_nSlots = count;
  SetLow(m_pBlock + static_cast<std::ptrdiff_t>(count) * kSlotBytes);
}

}  // namespace plintor
