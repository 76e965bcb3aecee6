// The order in which a pattern texture stitches the column's rungs: with half spacing every second rung runs back
// from B to A; otherwise the rungs are joined A0-B0, B0-A1, A1-B1, ... with every shared end written once.
#pragma once

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

// stroke(p, q) appends a stitch from p to q (p and q included) at the arena bottom and answers its point count.
// Answers the total.
template <class Stroke>
int StitchRungs(CRegionKernel& k, Stroke stroke) {
  const tagPOINT* a = k.m_pStitchA;
  const tagPOINT* b = k.m_pStitchB;
  const int n = k.m_nStitchPairs;
  int total = 0;
  if (k.m_bHalfSpacing) {
    for (int i = 0; i < n; i += 2) {
      total += stroke(a[i], b[i]);
      if (i + 1 < n) total += stroke(b[i + 1], a[i + 1]);
    }
    return total;
  }
  const auto takeBack = [&] {
    k.FreeBottom(static_cast<int>(sizeof(tagCEED_POINT)));
    --total;
  };
  for (int j = 0; j < n; ++j) {
    total += stroke(a[j], b[j]);
    if (j + 1 >= n) break;
    takeBack();
    total += stroke(b[j], a[j + 1]);
    takeBack();
  }
  return total;
}

}  // namespace plintor
