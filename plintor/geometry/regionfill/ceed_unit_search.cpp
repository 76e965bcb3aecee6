// Graph answers over the linked units: the link matrix of a part, link distances, shortest chains, reachability
// and the order in which a part's units are visited. Scratch comes from the top of the block and goes back there.
#include <algorithm>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kIntBytes = static_cast<int>(sizeof(int));

// The propagation of the distance search: every position entered once, a distance improved after its position
// was taken off the stack not passed on. Calls lowered(p, j) for every lowering of j through p.
template <class Lowered>
void Propagate(CEED& e, const signed char* matrix, int n, int from, int* dist, Lowered&& lowered) {
  BYTE* const mark = e.m_block.GetTop();
  int* stack = e.AllocTopOf<int>(n);
  int* entered = e.AllocTopOf<int>(n);
  std::fill(dist, dist + n, CEED_UNREACHABLE);
  std::fill(entered, entered + n, 0);
  dist[from] = 0;
  entered[from] = 1;
  int height = 0;
  stack[height++] = from;
  while (height > 0) {
    const int p = stack[--height];
    for (int j = 0; j < n; ++j) {
      const int w = matrix[CEED::TriIndex(p, j)];
      if (w <= 0 || dist[p] + w >= dist[j]) continue;
      dist[j] = dist[p] + w;
      lowered(p, j);
      if (!entered[j]) {
        entered[j] = 1;
        stack[height++] = j;
      }
    }
  }
  e.SetTop(mark);
}

bool Contains(const int* values, int count, int value) {
  return std::find(values, values + count, value) != values + count;
}

}  // namespace

int CEED::ListPosition(const int* list, int count, int unit) {
  if (!list) return unit;
  for (int i = 0; i < count; ++i)
    if (list[i] == unit) return i;
  return -1;
}

int CEED::FindLast(int value, const int* values, int count) {
  for (int i = count - 1; i >= 0; --i)
    if (values[i] == value) return i;
  return -1;
}

signed char* CEED::BuildUnitAdjacency(int n, const int* list, int keepVisited) {
  const long long cells = static_cast<long long>(n) * (n + 1) / 2;
  if (cells > GetFreeSize()) ExitTopFull();
  auto* matrix = reinterpret_cast<signed char*>(AllocTop(static_cast<int>(cells), 1));
  for (int j = 0; j < n; ++j) {
    const tagCEED_UNIT& uj = m_pUnits[ListUnit(list, j)];
    for (int i = 0; i <= j; ++i) {
      signed char& cell = matrix[TriIndex(i, j)];
      if (i == j) {
        cell = 0;
        continue;
      }
      const tagCEED_UNIT& ui = m_pUnits[ListUnit(list, i)];
      if (!keepVisited && (ui.nState != 0 || uj.nState != 0)) {
        cell = -1;
        continue;
      }
      cell = Contains(ui.pLinks, ui.nLinks, ListUnit(list, j)) ? 1 : -1;
    }
  }
  return matrix;
}

void CEED::UnitDistances(const signed char* matrix, int n, int from, int* dist) {
  Propagate(*this, matrix, n, from, dist, [](int, int) {});
}

int CEED::PrevOnShortestPath(const signed char* matrix, int n, int from, int to) {
  if (matrix[TriIndex(from, to)] == 1) return -1;
  BYTE* const mark = m_block.GetTop();
  int* dist = AllocTopOf<int>(n);
  int prev = -2;
  Propagate(*this, matrix, n, from, dist, [&](int p, int j) {
    if (j == to) prev = p;
  });
  SetTop(mark);
  return prev;
}

int CEED::ShortestUnitPath(const signed char* matrix, int n, int from, int to, int* path) {
  path[0] = to;
  int k = 1;
  int p = to;
  for (;;) {
    p = PrevOnShortestPath(matrix, n, from, p);
    if (p < 0) break;
    // A chain never holds more than n positions; more means the chain went round in a circle.
    if (k >= n) return -1;
    path[k++] = p;
  }
  if (p == -2) return -1;
  path[k] = from;
  std::reverse(path, path + k + 1);
  return k + 1;
}

int CEED::RestStaysConnected(int position, const signed char* matrix, int n, const int* list) {
  if (position < 0 || position >= n || m_pUnits[ListUnit(list, position)].nState != 0) return 0;
  BYTE* const mark = m_block.GetTop();
  int* dist = AllocTopOf<int>(n);
  UnitDistances(matrix, n, position, dist);
  int connected = 1;
  for (int j = 0; j < n && connected; ++j)
    if (m_pUnits[ListUnit(list, j)].nState == 0 && dist[j] == CEED_UNREACHABLE) connected = 0;
  SetTop(mark);
  return connected;
}

int CEED::IsUnitReachable(int from, int to) {
  BYTE* const mark = m_block.GetTop();
  const signed char* matrix = BuildUnitAdjacency(m_nUnits, nullptr, 1);
  int* dist = AllocTopOf<int>(m_nUnits);
  UnitDistances(matrix, m_nUnits, from, dist);
  const int reachable = dist[to] != CEED_UNREACHABLE ? 1 : 0;
  SetTop(mark);
  return reachable;
}

int* CEED::ReachableUnits(int from, int& count) {
  int* result = AllocBottomOf<int>(0);
  BYTE* const mark = m_block.GetTop();
  const signed char* matrix = BuildUnitAdjacency(m_nUnits, nullptr, 1);
  int* dist = AllocTopOf<int>(m_nUnits);
  UnitDistances(matrix, m_nUnits, from, dist);
  count = 0;
  for (int j = 0; j < m_nUnits; ++j) {
    if (dist[j] == CEED_UNREACHABLE) continue;
    *reinterpret_cast<int*>(AllocBottom(1, kIntBytes)) = j;
    ++count;
  }
  SetTop(mark);
  return result;
}

int* CEED::OrderPartUnits(const int* list, int n, int from, int to, int& ok) {
  int* order = AllocBottomOf<int>(n);
  int* deadEnds = reinterpret_cast<int*>(AllocBottom(n, kIntBytes));
  ok = 0;
  const auto unitAt = [&](int position) -> tagCEED_UNIT& { return m_pUnits[ListUnit(list, position)]; };

  // The first linked position whose unit is still open and whose remaining units stay connected to it.
  const auto nextFrom = [&](int cur) {
    BYTE* const mark = m_block.GetTop();
    const signed char* matrix = BuildUnitAdjacency(n, list, 0);
    const tagCEED_UNIT& unit = unitAt(cur);
    int next = -1;
    for (int l = 0; l < unit.nLinks && next < 0; ++l) {
      const int v = ListPosition(list, n, unit.pLinks[l]);
      if (RestStaysConnected(v, matrix, n, list)) next = v;
    }
    SetTop(mark);
    return next;
  };
  // The first linked position of the unit that is open and no dead end.
  int d = 0;
  const auto openLink = [&](int position) {
    const tagCEED_UNIT& unit = unitAt(position);
    for (int l = 0; l < unit.nLinks; ++l) {
      const int v = ListPosition(list, n, unit.pLinks[l]);
      if (v >= 0 && unitAt(v).nState == 0 && !Contains(deadEnds, d, v)) return v;
    }
    return -1;
  };

  if (n == 1) {
    order[0] = 0;
    ok = 1;
  } else if (n > 1 && from >= 0 && from < n && to >= 0 && to < n) {
    int cur = from;
    int j = 0;
    for (;;) {
      unitAt(cur).nState = 1;
      const int next = nextFrom(cur);
      if (next >= 0 && cur != to) {
        order[j++] = cur;
        d = 0;
        cur = next;
        if (j == n - 1) {
          order[n - 1] = next;
          ok = 1;
          break;
        }
        continue;
      }
      // A dead end: step back through the dead ends until one has an open link.
      unitAt(cur).nState = 0;
      int index = FindLast(cur, deadEnds, d);
      if (index < 0) {
        index = d;
        deadEnds[d++] = cur;
        if (d + j >= n) break;
      }
      int candidate = openLink(deadEnds[index]);
      while (candidate < 0 && index > 0) candidate = openLink(deadEnds[--index]);
      if (candidate < 0) break;
      cur = candidate;
    }
  }

  FreeBottom(n * kIntBytes);
  if (!ok) ExitFill(CEED_EXIT_NO_ORDER, "\nCann't be mined!!\nExit_Code=%d\n", CEED_EXIT_NO_ORDER_SHOWN);
  return order;
}

}  // namespace plintor
