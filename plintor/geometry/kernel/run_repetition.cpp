// A run sewn more than once for a heavier line. A satin's run sews every other segment several times in place;
// other runs sew the whole path back and forth (even passes) or every segment in place (odd passes).
#include <climits>
#include <cstring>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

// Room for `total` points from `points` on; a total the arena cannot hold ends the run as an overflow.
void Reserve(CRegionKernel& k, tagPOINT* points, int count, long long total) {
  if (total > INT_MAX) k.AllocBottom(INT_MAX, sizeof(tagPOINT));
  k.SetBottom(reinterpret_cast<BYTE*>(points + count));
  k.AllocBottom(static_cast<int>(total - count), sizeof(tagPOINT));
}

}  // namespace

int CRegionKernel::RepeatPath(tagPOINT* points, int count, int passes) {
  if (passes <= 1 || count <= 1) return count;
  SetBottom(reinterpret_cast<BYTE*>(points + count));
  const int segments = count - 1;
  const int half = (passes - 1) / 2 + 1;

  if (!m_pSourceObject && passes % 2 == 0) {
    // Back and forth over the whole path; the last pass runs backwards.
    const long long total = static_cast<long long>(count) + static_cast<long long>(passes - 1) * segments;
    Reserve(*this, points, count, total);
    tagPOINT* out = points + count;
    for (int pass = 1; pass < passes; ++pass) {
      if (pass % 2 == 1)
        for (int i = count - 2; i >= 0; --i) *out++ = points[i];
      else
        for (int i = 1; i < count; ++i) *out++ = points[i];
    }
    return static_cast<int>(total);
  }

  // The other forms rebuild from p0 out of a copy parked at the top.
  const int bytes = count * static_cast<int>(sizeof(tagPOINT));
  const tagPOINT* path = reinterpret_cast<const tagPOINT*>(MoveBottomToTop(reinterpret_cast<BYTE*>(points), bytes));
  long long total = 1;
  if (m_pSourceObject) {
    // Even segments sewn 2 half - 1 times, odd ones once.
    const long long even = (segments + 1) / 2, odd = segments / 2;
    total += even * (2LL * half - 1) + odd;
  } else {
    total += static_cast<long long>(passes) * segments;
  }
  Reserve(*this, points, 0, total);

  tagPOINT* out = points;
  *out++ = path[0];
  for (int i = 0; i < segments; ++i) {
    const int times = m_pSourceObject ? (i % 2 == 0 ? 2 * half - 1 : 1) : passes;
    // p(i) is already written; each further pass goes to the other end of the segment.
    for (int t = 0; t < times; ++t) *out++ = t % 2 == 0 ? path[i + 1] : path[i];
  }
  FreeTop(bytes);
  return static_cast<int>(total);
}

}  // namespace plintor
