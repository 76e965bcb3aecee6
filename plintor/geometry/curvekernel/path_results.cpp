// The result appenders of the path operations. A result grows at the low end one element at a time, so each
// append claims its bytes as it writes them and the result stays one contiguous array.
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/path_walk.h"

namespace plintor {

void CCurveKernel::AppendChainPoint(POINT* result, int x, int y) {
  if (m_nResultCount > 0) {
    const POINT& last = result[m_nResultCount - 1];
    if (last.x == x && last.y == y) return;
  }
  AllocLow(1, sizeof(POINT));
  result[m_nResultCount++] = POINT{x, y};
}

void CCurveKernel::AppendPointRecord(tagCEED_POINT* result, int x, int y, int kind) {
  if (m_nResultCount > 0) {
    const tagCEED_POINT& last = result[m_nResultCount - 1];
    if (PointKind(last) >= 0 && last.x == x && last.y == y) return;
  }
  AllocLow(1, sizeof(tagCEED_POINT));
  result[m_nResultCount++] = tagCEED_POINT{x, y, static_cast<BYTE>(kind), 0, 0, 0};
}

namespace {

// Only plain points merge: an arc middle or a control point equal to its neighbour still means something.
bool MergesWithLast(const tagCEED_POINT* result, int count, int x, int y, int kind) {
  if (count <= 0) return false;
  const tagCEED_POINT& last = result[count - 1];
  return PointKind(last) == 0 && static_cast<signed char>(kind) == 0 && last.x == x && last.y == y;
}

}  // namespace

void CCurveKernel::AppendWholeRecord(tagCEED_POINT* result, const tagCEED_POINT& point) {
  if (MergesWithLast(result, m_nResultCount, point.x, point.y, point.byKind)) return;
  AllocLow(1, sizeof(tagCEED_POINT));
  result[m_nResultCount++] = point;
}

void CCurveKernel::AppendKindRecord(tagCEED_POINT* result, int x, int y, int kind) {
  if (MergesWithLast(result, m_nResultCount, x, y, kind)) return;
  AllocLow(1, sizeof(tagCEED_POINT));
  result[m_nResultCount++] = tagCEED_POINT{x, y, static_cast<BYTE>(kind), 0, 0, 0};
}

void CCurveKernel::AppendTerminator(tagCEED_POINT* result) {
  AllocLow(1, sizeof(tagCEED_POINT));
  result[m_nResultCount++] = tagCEED_POINT{0, 0, static_cast<BYTE>(CURVE_KIND_TERMINATOR), 0, 0, 0};
}

}  // namespace plintor
