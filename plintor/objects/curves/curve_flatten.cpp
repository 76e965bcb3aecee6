// Handing a range of a curve's nodes to the curve kernel inside a scratch pool, and the services built on it:
// flattened points, line hits, closest points, line meetings and the nearest point.
#include "plintor/base/polyline_services.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

namespace {

// The common frame: the range copied (mapped when asked) to the high end of a pool over the buffer, then `run`
// (kernel, records, count, low end, free size) gives the result at the low end. Null with count 0 for an empty
// range or when the buffer runs out.
template <class Result, class Run>
Result* RunOnRange(const CCurvePointList& list, POSITION first, POSITION last, double tolerance, int& count,
                   BYTE* buffer, int size, const tagVIEW_XFORM* xform, int mode, Run run) {
  count = 0;
  if (list.IsEmpty() || !first) return nullptr;
  Result* result = nullptr;
  tagENGINE_EXIT exit;
  CWorkMemPool pool;
  const int code = RunToExit(exit, [&] {
    pool.Attach(buffer, size, &exit);
    int n = 0;
    const CCurvePoint* nodes = CopyCurveRangeToNodes(list, first, last, pool, 0, xform, mode, n);
    CCurveKernel kernel;
    kernel.SetTolerance(tolerance);
    result = run(kernel, AsEnginePoints(nodes), n, pool.GetLowPtr(), static_cast<int>(pool.GetFreeSize()));
  });
  if (code != 0) {
    count = 0;
    return nullptr;
  }
  return result;
}

}  // namespace

POINT* CCurve::FlattenRangeToPoints(POSITION first, POSITION last, double tolerance, BYTE closed, int& count,
                                    BYTE* buffer, int size, const tagVIEW_XFORM* xform, int mode) {
  return RunOnRange<POINT>(m_points, first, last, tolerance, count, buffer, size, xform, mode,
                           [&](CCurveKernel& k, const tagCEED_POINT* nodes, int n, BYTE* low, int free) {
                             return k.FlattenPath(nodes, n, low, free, closed, count);
                           });
}

// The kernel flattens for display as it flattens for lengths; the display option has no further effect.
POINT* CCurve::FlattenRangeForDisplay(POSITION first, POSITION last, double tolerance, BYTE closed, int& count,
                                      BYTE* buffer, int size, const tagVIEW_XFORM* xform, int mode, int) {
  return FlattenRangeToPoints(first, last, tolerance, closed, count, buffer, size, xform, mode);
}

CCurvePoint* CCurve::FlattenRange(POSITION first, POSITION last, double tolerance, BYTE closed, int& count,
                                  BYTE* buffer, int size, const tagVIEW_XFORM* xform, int mode) {
  const tagCEED_POINT* typed =
      RunOnRange<const tagCEED_POINT>(m_points, first, last, tolerance, count, buffer, size, xform, mode,
                                      [&](CCurveKernel& k, const tagCEED_POINT* nodes, int n, BYTE* low, int free) {
                                        return k.ReduceToLinesAndArcs(nodes, n, low, free, closed, count);
                                      });
  return const_cast<CCurvePoint*>(AsCurvePoints(typed));
}

POINT* CCurve::GetFlattenedPoints(int& count, double tolerance) {
  count = 0;
  if (!m_pWorkOwner || !m_pWorkOwner->m_bAllocated || m_points.IsEmpty()) return nullptr;
  return FlattenRangeToPoints(m_points.GetHeadPosition(), m_points.GetTailPosition(), tolerance, m_byClosed, count,
                              m_pWorkOwner->m_pBase, static_cast<int>(m_pWorkOwner->m_nSize));
}

int CCurve::HitTestFlatLine(int x, int y, tagSHAPE_HIT* hit, CWorkBuffer* owner) {
  if (!owner) owner = m_pWorkOwner;
  if (!owner || m_points.IsEmpty() || !owner->m_bAllocated) return 0;
  int result = 0;
  tagENGINE_EXIT exit;
  CWorkMemPool pool;
  RunToExit(exit, [&] {
    pool.Attach(owner->m_pBase, static_cast<int>(owner->m_nSize), &exit);
    int n = 0;
    const CCurvePoint* nodes = CopyCurveRangeToNodes(m_points, m_points.GetHeadPosition(),
                                                     m_points.GetTailPosition(), pool, 0, nullptr, 0, n);
    CCurveKernel kernel;
    kernel.InitInput(AsEnginePoints(nodes), n, 0, pool.GetLowPtr(), static_cast<int>(pool.GetFreeSize()));
    result = kernel.HitTestInBlock(x, y, hit);
  });
  return result;
}

int CCurve::FindClosestPoints(CCurve* other, POINT* onThis, POINT* onOther) {
  if (m_points.IsEmpty() || !other || other->m_points.IsEmpty()) return 0;
  if (!m_pWorkOwner || !m_pWorkOwner->m_bAllocated) return 0;
  BYTE* const base = m_pWorkOwner->m_pBase;
  const int size = static_cast<int>(m_pWorkOwner->m_nSize);
  // Each result lies at the low end of the space it was given, so the second is flattened behind the first.
  int countA = 0;
  const POINT* a = FlattenRangeToPoints(m_points.GetHeadPosition(), m_points.GetTailPosition(), m_CurveTol,
                                        m_byClosed, countA, base, size);
  if (!a || countA < 1) return 0;
  const int used = countA * static_cast<int>(sizeof(POINT));
  int countB = 0;
  const POINT* b =
      other->FlattenRangeToPoints(other->m_points.GetHeadPosition(), other->m_points.GetTailPosition(), m_CurveTol,
                                  other->m_byClosed, countB, base + used, size - used);
  if (!b || countB < 1) return 0;
  return FindClosestPolylinePoints(a, countA, b, countB, *onThis, *onOther);
}

int CCurve::IntersectLine(POINT a, POINT b, POINT* out, int maximum) {
  if (maximum < 1) return 0;
  int count = 0;
  const POINT* flat = GetFlattenedPoints(count, m_CurveTol);
  if (!flat) return 0;
  return IntersectLineWithPolyline(a, b, flat, count, out, maximum);
}

int CCurve::NearestPointOnLine(int x, int y, double tolerance, double* outX, double* outY) {
  if (!m_pWorkOwner || !m_pWorkOwner->m_bAllocated) return 0;
  int count = 0;
  const CCurvePoint* typed = FlattenRange(m_points.GetHeadPosition(), m_points.GetTailPosition(), tolerance,
                                          m_byClosed, count, m_pWorkOwner->m_pBase,
                                          static_cast<int>(m_pWorkOwner->m_nSize));
  if (!typed || count < 1) return 0;
  return NearestPointOnTypedPoints(typed, count, x, y, *outX, *outY);
}

}  // namespace plintor
