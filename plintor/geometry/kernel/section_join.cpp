#include "plintor/geometry/kernel/section_join.h"

#include <cstring>

namespace plintor {

namespace {

int KeptOf(int pairs, int section, int sections, int drop) {
  return section < sections - 1 && pairs >= 2 ? pairs - drop : pairs;
}

}  // namespace

int JoinSectionPairs(CRegionKernel& k, tagPOINT* first, int sections, int drop, BYTE* keptTop, BYTE* releaseTo) {
  int* pairs = k.m_pSectionPairs;
  int total = 0;
  for (int s = 0; s < sections; ++s) total += KeptOf(pairs[s], s, sections, drop);

  tagPOINT* stitchB = reinterpret_cast<tagPOINT*>(k.AllocBottom(total, sizeof(tagPOINT)));
  const tagPOINT* block = first;
  int out = 0;
  for (int s = 0; s < sections; ++s) {
    const int n = pairs[s];
    const int keep = KeptOf(n, s, sections, drop);
    std::memcpy(stitchB + out, block + n, sizeof(tagPOINT) * static_cast<std::size_t>(keep));
    // Lands at or below its old place and above everything still to be read.
    std::memmove(first + out, block, sizeof(tagPOINT) * static_cast<std::size_t>(keep));
    block += 2 * n;
    out += keep;
  }
  k.m_pStitchA = first;
  k.m_pStitchB = stitchB;

  if (keptTop) {
    int* joined = reinterpret_cast<int*>(k.AllocBottom(2 * total, sizeof(int)));
    const int* listA = reinterpret_cast<const int*>(keptTop);
    int at = 0;
    for (int s = 0; s < sections; ++s) {
      const int n = pairs[s];
      const int keep = KeptOf(n, s, sections, drop);
      listA -= n;
      const int* listB = listA - n;
      std::memcpy(joined + at, listA, sizeof(int) * static_cast<std::size_t>(keep));
      std::memcpy(joined + total + at, listB, sizeof(int) * static_cast<std::size_t>(keep));
      at += keep;
      listA = listB;
    }
    k.SetTop(releaseTo);
    int* parked = reinterpret_cast<int*>(
        k.MoveBottomToTop(reinterpret_cast<BYTE*>(joined), 2 * total * static_cast<int>(sizeof(int))));
    k.m_pRungIdxA = parked;
    k.m_pRungIdxB = parked + total;
    k.m_nRungPairs = total;
  }

  for (int s = 0; s < sections; ++s) pairs[s] = KeptOf(pairs[s], s, sections, drop);
  return total;
}

void AdvanceSectionStart(const CRegionKernel& k, int endA, int endB, int usedA, int usedB, int& startA, int& startB,
                         double& carryA, double& carryB) {
  if (k.m_bHalfShift) {
    startA = endA;
    startB = endB;
    carryA = carryB = 0;
    return;
  }
  startA += usedA;
  startB += usedB;
  carryA = CRegionKernel::ChainLength(k.m_pRailA + startA, endA - startA + 1);
  carryB = CRegionKernel::ChainLength(k.m_pRailB + startB, endB - startB + 1);
}

}  // namespace plintor
