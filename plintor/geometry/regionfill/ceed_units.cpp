// The region split into units: a sweep over the turning rows closes a band whenever a span of a turning row
// continues it without a turn on either side, and the units are then linked across the rows they share.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kIntBytes = static_cast<int>(sizeof(int));
constexpr int kMinPendingBands = 500;

// Gap marks of a crossing list.
constexpr int kMarkOpens = 1;   // the spans on both sides part at a turn: the band below splits
constexpr int kMarkCloses = 2;  // they join at a turn: the bands below merge

bool OpensGap(BYTE turn) { return turn == 2 || turn == 7; }
bool ClosesGap(BYTE turn) { return turn == 1 || turn == 8; }

// Bands of the sweep as pairs of border indexes, with room checked on every append.
struct BandList {
  int* items;
  int count;
  int capacity;  // ints
};

}  // namespace

int CEED::BuildUnits() {
  m_nUnitCap = 0;
  m_pUnits = AllocBottomOf<tagCEED_UNIT>(0);
  // Never fewer bands pending at once than half the border's points; room for one band per point is plenty.
  const int capacity = 2 * std::max(kMinPendingBands, m_nBorder);
  int* pending = reinterpret_cast<int*>(AllocTop(capacity, kIntBytes));
  int pendingCount = 0;

  // One turning row: its spans close and open bands; the number of turning pairs it holds.
  const auto sweepRow = [&](int pair) {
    int* crossings = nullptr;
    int* marks = nullptr;
    const int n = TurnRowCrossings(pair, crossings, marks);
    const int pairs = CountTurnCrossings(n, crossings);
    pendingCount = AdvanceBands(pending, crossings, marks, n, pendingCount, capacity);
    FreeTop(2 * n * kIntBytes);
    return pairs;
  };
  if (m_nTurnPairs > 0) {
    for (int pair = sweepRow(0); pair < m_nTurnPairs;) pair += std::max(1, sweepRow(pair));
  }

  FreeTop(capacity * kIntBytes);
  m_nUnitCap = RemoveDuplicateUnits(m_nUnitCap);
  return m_nUnitCap;
}

int CEED::TurnRowCrossings(int pair, int*& crossings, int*& marks) {
  const int y = m_pBorder[m_pTurnPairs[pair].x].y;
  int count = 0;
  int* list = BorderPointsOnRow(y, count);
  // Keep the spans with a turn-marked end; an unpaired last crossing stays.
  int kept = 0;
  for (int k = 0; k < count; k += 2) {
    if (k + 1 < count && m_pBorder[list[k]].byType == 0 && m_pBorder[list[k + 1]].byType == 0) continue;
    list[kept++] = list[k];
    if (k + 1 < count) list[kept++] = list[k + 1];
  }
  if (kept < count) {
    const int dropped = count - kept;
    std::memmove(list + dropped, list, static_cast<std::size_t>(kept) * sizeof(int));
    FreeTop(dropped * kIntBytes);
    list += dropped;
  }
  crossings = list;
  marks = reinterpret_cast<int*>(AllocTop(kept, kIntBytes));
  std::fill(marks, marks + kept, 0);
  for (int i = 1; i + 2 < kept; i += 2) {
    const BYTE turn = m_pBorder[list[i]].byType;
    if (OpensGap(turn))
      marks[i] = marks[i + 1] = kMarkOpens;
    else if (ClosesGap(turn))
      marks[i] = marks[i + 1] = kMarkCloses;
  }
  return kept;
}

int CEED::CountTurnCrossings(int n, const int* crossings) const {
  int marked = 0;
  for (int i = 0; i < n; ++i) marked += m_pBorder[crossings[i]].byType != 0 ? 1 : 0;
  return marked / 2;
}

int CEED::AdvanceBands(int* pending, const int* crossings, const int* marks, int n, int pendingCount, int capacity) {
  BYTE* const mark = m_block.GetTop();
  const int bands = pendingCount / 2;
  int* used = reinterpret_cast<int*>(AllocTop(bands, kIntBytes));
  std::fill(used, used + bands, 0);
  BandList fresh{reinterpret_cast<int*>(AllocTop(n + 2, kIntBytes)), 0, n + 2};

  const auto addFresh = [&](int p, int q) {
    if (fresh.count + 2 > fresh.capacity) ExitTopFull();
    fresh.items[fresh.count++] = crossings[p];
    fresh.items[fresh.count++] = crossings[q];
  };
  // The first unused pending band the span continues is closed by it.
  const auto close = [&](int p, int q) {
    const int c = crossings[p], d = crossings[q];
    for (int b = 0; b < bands; ++b) {
      if (used[b] || !ContinuesBand(pending[2 * b], pending[2 * b + 1], c, d)) continue;
      AddUnit(pending[2 * b], pending[2 * b + 1], c, d);
      used[b] = 1;
      return;
    }
  };
  const auto turn = [&](int p) { return m_pBorder[crossings[p]].byType; };

  int j = 0;
  while (j < n) {
    if (j + 1 >= n) break;
    if (marks[j] == 0 && marks[j + 1] == 0) {
      close(j, j + 1);
      const bool ends = (turn(j) == 5 && turn(j + 1) == 5) || (turn(j) == 4 && turn(j + 1) == 4);
      if (!ends) addFresh(j, j + 1);
      j += 2;
    } else if (marks[j + 1] == kMarkOpens) {
      int k = j + 2;
      while (k < n && marks[k] == kMarkOpens) ++k;
      k = std::min(k, n - 1);
      const int before = m_nUnitCap;
      close(j, k);
      if (m_nUnitCap > before) {
        for (int t = j; t <= k && t + 1 < n; t += 2) {
          if (marks[t + 1] == kMarkCloses) {
            k = t - 1;
            break;
          }
          addFresh(t, t + 1);
        }
      }
      j = k + 1;
    } else if (marks[j + 1] == kMarkCloses) {
      int k = j + 2;
      while (k < n && marks[k] == kMarkCloses) ++k;
      k = std::min(k, n - 1);
      for (int t = j; t <= k && t + 1 < n; t += 2) close(t, t + 1);
      addFresh(j, k);
      if (marks[k] == kMarkOpens) k -= 2;
      j = k + 1;
    } else {
      ++j;
    }
  }

  int kept = 0;
  for (int b = 0; b < bands; ++b) {
    if (used[b]) continue;
    pending[kept++] = pending[2 * b];
    pending[kept++] = pending[2 * b + 1];
  }
  if (kept + fresh.count > capacity) ExitTopFull();
  std::memcpy(pending + kept, fresh.items, static_cast<std::size_t>(fresh.count) * sizeof(int));
  SetTop(mark);
  return kept + fresh.count;
}

bool CEED::ContinuesBand(int a, int b, int c, int d) const {
  if (a == c && b == d) return false;
  return ContourOf(m_pBorder[a]) == ContourOf(m_pBorder[c]) && ContourOf(m_pBorder[b]) == ContourOf(m_pBorder[d]) &&
         std::abs(a - c) == std::abs(b - d) && CountTurnsBetween(a, c) == 0 && CountTurnsBetween(b, d) == 0;
}

int CEED::CountTurnsBetween(int i, int j) const {
  const int lo = std::min(i, j), hi = std::max(i, j);
  int n = 0;
  for (int k = lo + 1; k < hi; ++k) n += m_pBorder[k].byType != 0 ? 1 : 0;
  return n;
}

void CEED::AddUnit(int a, int b, int c, int d) {
  auto* unit = reinterpret_cast<tagCEED_UNIT*>(AllocBottom(1, static_cast<int>(sizeof(tagCEED_UNIT))));
  *unit = tagCEED_UNIT{0, a, b, c, d, 0, nullptr, nullptr};
  ++m_nUnitCap;
}

int CEED::RemoveDuplicateUnits(int count) {
  const auto same = [](const tagCEED_UNIT& p, const tagCEED_UNIT& q) {
    return p.iLeftA == q.iLeftA && p.iRightA == q.iRightA && p.iLeftB == q.iLeftB && p.iRightB == q.iRightB;
  };
  for (int i = 0; i < count; ++i) {
    for (int k = i + 1; k < count;) {
      if (!same(m_pUnits[i], m_pUnits[k])) {
        ++k;
        continue;
      }
      std::memmove(m_pUnits + k, m_pUnits + k + 1, static_cast<std::size_t>(count - k - 1) * sizeof(tagCEED_UNIT));
      FreeBottom(static_cast<int>(sizeof(tagCEED_UNIT)));
      --count;
    }
  }
  return count;
}

int CEED::UnitRelation(int i, int k) const {
  const tagCEED_UNIT& ui = m_pUnits[i];
  const tagCEED_UNIT& uk = m_pUnits[k];
  const bool iLower = m_pBorder[ui.iLeftA].y <= m_pBorder[uk.iLeftA].y;
  const tagCEED_UNIT& lower = iLower ? ui : uk;
  const tagCEED_UNIT& upper = iLower ? uk : ui;
  const tagCEED_POINT* b = m_pBorder;
  if (b[lower.iLeftB].y != b[upper.iLeftA].y) return 0;
  if (b[upper.iRightA].x < b[lower.iLeftB].x || b[lower.iRightB].x < b[upper.iLeftA].x) return 0;
  return iLower ? 1 : 2;
}

void CEED::LinkUnits() {
  BYTE* const mark = m_block.GetTop();
  int* links = reinterpret_cast<int*>(AllocTop(m_nUnits, kIntBytes));
  BYTE* sides = AllocTop(m_nUnits, 1);
  for (int i = 0; i < m_nUnits; ++i) {
    int n = 0;
    for (int k = 0; k < m_nUnits; ++k) {
      if (k == i) continue;
      const int relation = UnitRelation(i, k);
      if (relation == 0) continue;
      links[n] = k;
      sides[n] = relation == 1 ? 1 : 0;
      ++n;
    }
    tagCEED_UNIT& unit = m_pUnits[i];
    unit.nLinks = n;
    unit.pLinks = AllocBottomOf<int32_t>(n);
    std::copy(links, links + n, unit.pLinks);
    unit.pSides = AllocBottom(n, 1);
    std::copy(sides, sides + n, unit.pSides);
  }
  SetTop(mark);
}

}  // namespace plintor
