// Direction lines drawn across a column, turned into pairs of break indices on the two rasterised rails. The
// rails are later divided section by section between consecutive breaks, so the stitches turn as the lines show.
#include <algorithm>
#include <climits>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr int kMaxContacts = 5;

// The part of a rail a line is searched on.
struct RailWindow {
  int offset;
  int count;
};

// Between the rail points of the line's two input nodes (one point wider on each side), or the single point of
// one node; the whole rail when the nodes are unknown or have no rail point.
RailWindow WindowOf(int node0, int node1, int nodeCount, const int* map, int railCount) {
  const RailWindow whole{0, railCount};
  if (!map || node0 < 0 || node1 < 0 || node0 >= nodeCount || node1 >= nodeCount) return whole;
  if (map[node0] < 0 || map[node1] < 0) return whole;
  if (node0 == node1) return RailWindow{map[node0], 1};
  int lo = map[std::min(node0, node1)];
  int hi = map[std::max(node0, node1)];
  if (lo > 0) --lo;
  if (hi < railCount - 1) ++hi;
  if (hi < lo || hi >= railCount) return whole;
  return RailWindow{lo, hi - lo + 1};
}

int Saturated(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The point as far beyond `from` as `to` lies before it.
tagPOINT Mirrored(tagPOINT from, tagPOINT to) {
  return tagPOINT{Saturated(2LL * from.x - to.x), Saturated(2LL * from.y - to.y)};
}

// First contact of the walk from `from` through `to`, else of the walk from `from` away from `to`.
int ContactIndex(tagPOINT from, tagPOINT to, const tagPOINT* rail, RailWindow w) {
  const tagPOINT* part = rail + w.offset;
  int index = CRegionKernel::LineChainNearIndex(from, to, part, w.count);
  if (index < 0) index = CRegionKernel::LineChainNearIndex(from, Mirrored(from, to), part, w.count);
  return index < 0 ? -1 : index + w.offset;
}

// Up to five successive contacts of the walk p0 -> p1, as rail indices; answers their number (hits owns a
// new[] array or is null).
int Contacts(tagPOINT p0, tagPOINT p1, const tagPOINT* rail, RailWindow w, int*& hits) {
  hits = CRegionKernel::ChainHitsAlongLine(p0, p1, rail + w.offset, w.count, kMaxContacts, 0);
  if (!hits) return 0;
  int n = 0;
  while (n < kMaxContacts && hits[n] >= 0) hits[n++] += w.offset;
  return n;
}

}  // namespace

void CRegionKernel::InsertSorted(int* values, int used, int value) {
  int at = 0;
  while (at < used && values[at] <= value) ++at;
  for (int i = used; i > at; --i) values[i] = values[i - 1];
  values[at] = value;
}

int CRegionKernel::ChooseContactPair(tagPOINT p0, tagPOINT /*p1*/, const tagPOINT* railA, const tagPOINT* railB,
                                     const int* hitsA, int countA, const int* hitsB, int countB, int& indexA,
                                     int& indexB) {
  if (countA <= 0 || countB <= 0) return 0;
  if (countA == 1 && countB == 1) {
    indexA = hitsA[0];
    indexB = hitsB[0];
    return 1;
  }
  struct Contact {
    int index;
    int rail;  // 0 A, 1 B
    long long dist2;
  };
  Contact list[2 * kMaxContacts];
  const int total = std::min(countA, kMaxContacts) + std::min(countB, kMaxContacts);
  int n = 0;
  auto add = [&](const int* hits, int count, const tagPOINT* rail, int side) {
    for (int i = 0; i < count && i < kMaxContacts; ++i) {
      const long long dx = static_cast<long long>(rail[hits[i]].x) - p0.x;
      const long long dy = static_cast<long long>(rail[hits[i]].y) - p0.y;
      list[n++] = Contact{hits[i], side, dx * dx + dy * dy};
    }
  };
  add(hitsA, countA, railA, 0);
  add(hitsB, countB, railB, 1);
  // Nearest first; equal distances keep their order.
  for (int i = 0; i + 1 < total; ++i) {
    int least = i;
    for (int j = i + 1; j < total; ++j)
      if (list[j].dist2 < list[least].dist2) least = j;
    std::rotate(list + i, list + least, list + least + 1);
  }
  for (int i = 0; i + 1 < total; i += 2) {
    if (list[i].rail == list[i + 1].rail) continue;
    const Contact& a = list[i].rail == 0 ? list[i] : list[i + 1];
    const Contact& b = list[i].rail == 0 ? list[i + 1] : list[i];
    indexA = a.index;
    indexB = b.index;
    return 1;
  }
  return 0;
}

// Both matchers share the set-up, the acceptance of a pair and the closing entries; they differ in how a line
// finds its pair (pairOf answers 0 to drop the line).
template <class PairOf>
static int MatchLines(CRegionKernel& k, int countA, int countB, const tagDIRLINE_SET& lines, PairOf pairOf) {
  const int n = lines.pLines && lines.nCount > 0 ? lines.nCount : 0;
  k.m_pBreaksA = reinterpret_cast<int*>(k.AllocTop(static_cast<UINT>(n + 2), sizeof(int)));
  k.m_pBreaksB = reinterpret_cast<int*>(k.AllocTop(static_cast<UINT>(n + 2), sizeof(int)));
  int used = 1;
  k.m_pBreaksA[0] = 0;
  k.m_pBreaksB[0] = 0;
  for (int i = 0; i < n; ++i) {
    const tagKERNEL_DIRLINE& line = lines.pLines[i];
    const RailWindow wa = WindowOf(line.nA0, line.nA1, k.m_nRailAInput, k.m_pRailAMap, countA);
    const RailWindow wb = WindowOf(line.nB0, line.nB1, k.m_nRailBInput, k.m_pRailBMap, countB);
    int ia = -1, ib = -1;
    if (!pairOf(line, wa, wb, ia, ib)) continue;
    if (ia < 0 || ib < 0) continue;
    if (ia == k.m_pBreaksA[used - 1] && ib == k.m_pBreaksB[used - 1]) continue;
    CRegionKernel::InsertSorted(k.m_pBreaksA, used, ia);
    CRegionKernel::InsertSorted(k.m_pBreaksB, used, ib);
    ++used;
  }
  k.m_pBreaksA[used] = countA - 1;
  k.m_pBreaksB[used] = countB - 1;
  return used + 1;
}

int CRegionKernel::MatchDirectionLines(const tagPOINT* railA, int countA, const tagPOINT* railB, int countB,
                                       const tagDIRLINE_SET& lines) {
  return MatchLines(*this, countA, countB, lines,
                    [&](const tagKERNEL_DIRLINE& line, RailWindow wa, RailWindow wb, int& ia, int& ib) {
                      const tagPOINT p0{line.x0, line.y0}, p1{line.x1, line.y1};
                      ia = ContactIndex(p0, p1, railA, wa);
                      if (ia < 0) return 0;
                      ib = ContactIndex(p1, p0, railB, wb);
                      return ib < 0 ? 0 : 1;
                    });
}

int CRegionKernel::MatchDirectionLinesMulti(const tagPOINT* railA, int countA, const tagPOINT* railB, int countB,
                                            const tagDIRLINE_SET& lines) {
  return MatchLines(*this, countA, countB, lines,
                    [&](const tagKERNEL_DIRLINE& line, RailWindow wa, RailWindow wb, int& ia, int& ib) {
                      const tagPOINT p0{line.x0, line.y0}, p1{line.x1, line.y1};
                      int* hitsA = nullptr;
                      int* hitsB = nullptr;
                      const int na = Contacts(p0, p1, railA, wa, hitsA);
                      const int nb = Contacts(p0, p1, railB, wb, hitsB);
                      const int chosen =
                          na > 0 && nb > 0 ? ChooseContactPair(p0, p1, railA, railB, hitsA, na, hitsB, nb, ia, ib) : 0;
                      delete[] hitsA;
                      delete[] hitsB;
                      return chosen;
                    });
}

}  // namespace plintor
