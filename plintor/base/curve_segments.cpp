#include "plintor/base/curve_segments.h"

#include <cmath>

#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"

namespace plintor {

namespace {

bool IsCornerOrType(BYTE type, BYTE other) { return type == NODE_STRAIGHT || type == other; }

bool SamePosition(const CCurvePoint& a, const CCurvePoint& b) { return a.x == b.x && a.y == b.y; }

void MapToDevice(POINT& p, const tagVIEW_XFORM* xform, int mode) {
  if (!xform) return;
  if (mode)
    MapPointToDeviceInPlace(p, *xform);
  else
    ScalePointToDeviceInPlace(p, *xform);
}

// A run of spline (1) or quadratic (3) nodes from node k: every run node must be followed by a corner node or
// one of its own kind. Answers the kind when the run ends at a node that closes it, else -1; `end` is where the
// run stopped.
signed char ClassifyRun(const CCurvePoint* nodes, int count, int k, BYTE run, int& end) {
  if (k >= count - 1 || !IsCornerOrType(nodes[k + 1].byType, run)) {
    end = k;
    return CURVE_SEGMENT_NONE;
  }
  int i = k + 1;
  for (; i < count - 1; ++i) {
    const BYTE type = nodes[i].byType;
    if (type == NODE_STRAIGHT) break;
    if (type != run || !IsCornerOrType(nodes[i + 1].byType, run)) {
      end = i;
      return CURVE_SEGMENT_NONE;
    }
  }
  end = i;
  // A spline run must reach a corner node. A quadratic run reaches one too, or the array's last node, which
  // normalising makes a corner: both are the run's end node, as in the list form.
  const BYTE last = nodes[i].byType;
  if (run == NODE_SPLINE) return last == NODE_STRAIGHT ? NODE_SPLINE : CURVE_SEGMENT_NONE;
  return IsCornerOrType(last, NODE_QUADRATIC) ? NODE_QUADRATIC : CURVE_SEGMENT_NONE;
}

// Walks the line and arc segments of the array from node 0: measure(kind, i, end) for each, until it answers
// true or an invalid segment ends the walk.
template <class Measure>
void WalkLinesAndArcs(const CCurvePoint* nodes, int count, Measure&& measure) {
  if (!nodes) return;
  for (int i = 0; i < count - 1;) {
    int end = i;
    const signed char kind = ClassifyCurveSegment(nodes, count, i, end);
    if (kind == CURVE_SEGMENT_NONE) return;
    if ((kind == NODE_STRAIGHT || kind == NODE_ARC) && measure(kind, i, end)) return;
    i = end;
  }
}

// Nearest and farthest distances from P to the line (kind 0) or arc segment from nodes[i] to nodes[end].
void MeasureSegment(const CCurvePoint* nodes, signed char kind, int i, int end, int px, int py, double& lo,
                    double& hi, POINT& nearest, POINT& farthest) {
  const CCurvePoint& a = nodes[i];
  const CCurvePoint& b = nodes[end];
  if (kind == NODE_STRAIGHT)
    PointToSegmentDistances(px, py, a.x, a.y, b.x, b.y, lo, hi, nearest, farthest);
  else
    PointToArcDistances(px, py, a.x, a.y, nodes[i + 1].x, nodes[i + 1].y, b.x, b.y, lo, hi, nearest, farthest);
}

template <class Record, class Store>
Record* CopyCurveRange(const CCurvePointList& list, POSITION start, POSITION end, CWorkMemPool& pool, int keepLow,
                       int& count, Store&& store) {
  constexpr int kSize = static_cast<int>(sizeof(Record));
  Record* const first = reinterpret_cast<Record*>(pool.GetLowPtr());
  count = 0;
  for (POSITION pos = start; pos;) {
    const POSITION at = pos;
    const CCurvePoint& node = list.GetNext(pos);
    store(*reinterpret_cast<Record*>(pool.AllocLow(1, kSize)), node);
    ++count;
    if (at == end) break;
  }
  if (!keepLow && count > 0)
    return reinterpret_cast<Record*>(pool.MoveLowToHigh(reinterpret_cast<BYTE*>(first), count * kSize));
  return first;
}

}  // namespace

signed char ClassifyCurveSegment(const CCurvePoint* nodes, int count, int start, int& end) {
  if (start >= count - 1) {
    end = count - 1;
    return CURVE_SEGMENT_NONE;
  }
  const int k = start + 1;
  switch (nodes[k].byType) {
    case NODE_STRAIGHT:
      end = k;
      return NODE_STRAIGHT;
    case NODE_SPLINE:
      return ClassifyRun(nodes, count, k, NODE_SPLINE, end);
    case NODE_ARC:
      if (k < count - 1 && nodes[k + 1].byType == NODE_STRAIGHT) {
        end = k + 1;
        return NODE_ARC;
      }
      end = k;
      return CURVE_SEGMENT_NONE;
    case NODE_QUADRATIC:
      return ClassifyRun(nodes, count, k, NODE_QUADRATIC, end);
    case NODE_CUBIC:
      if (k < count - 2 && (nodes[k + 1].byType == NODE_CUBIC || nodes[k + 2].byType == NODE_STRAIGHT)) {
        end = start + 3;
        return NODE_CUBIC;
      }
      end = k;
      return CURVE_SEGMENT_NONE;
    default:
      end = k;
      return CURVE_SEGMENT_NONE;
  }
}

signed char ClassifyCurveListSegment(const CCurvePointList& list, POSITION start, POSITION& end, int& count) {
  count = 0;
  if (list.IsEmpty() || !start || start == list.GetTailPosition()) return CURVE_SEGMENT_NONE;
  POSITION pos = start;
  list.GetNext(pos);
  count = 2;
  end = pos;
  const CCurvePoint* last = &list.GetNext(pos);
  if (!pos) return static_cast<signed char>(last->byType);
  signed char kind = NODE_STRAIGHT;
  while (pos && last->byType != NODE_STRAIGHT) {
    ++count;
    kind = static_cast<signed char>(last->byType);
    end = pos;
    if (kind == NODE_ARC) break;
    last = &list.GetNext(pos);
  }
  return kind;
}

void NormalizeCurveNodeArray(CCurvePoint** nodes, int* count) {
  if (!nodes || !*nodes || !count || *count < 2) return;
  CCurvePoint*& a = *nodes;
  int& n = *count;
  while (n > 1 && SamePosition(a[n - 1], a[n - 2])) --n;
  while (n > 1 && SamePosition(a[0], a[1])) {
    ++a;
    --n;
  }
  a[0].byType = NODE_STRAIGHT;
  if (n == 1) return;
  a[n - 1].byType = NODE_STRAIGHT;
  for (int i = 0; i < n - 1;) {
    int end = i;
    if (ClassifyCurveSegment(a, n, i, end) == CURVE_SEGMENT_NONE) {
      for (int j = i; j <= end; ++j) a[j].byType = NODE_STRAIGHT;
    }
    i = end;
  }
}

POINT* CopyCurveRangeToPoints(const CCurvePointList& list, POSITION start, POSITION end, CWorkMemPool& pool,
                              int keepLow, const tagVIEW_XFORM* xform, int mode, int& count) {
  return CopyCurveRange<POINT>(list, start, end, pool, keepLow, count, [&](POINT& out, const CCurvePoint& node) {
    out = POINT{node.x, node.y};
    MapToDevice(out, xform, mode);
  });
}

CCurvePoint* CopyCurveRangeToNodes(const CCurvePointList& list, POSITION start, POSITION end, CWorkMemPool& pool,
                                   int keepLow, const tagVIEW_XFORM* xform, int mode, int& count) {
  return CopyCurveRange<CCurvePoint>(list, start, end, pool, keepLow, count,
                                     [&](CCurvePoint& out, const CCurvePoint& node) {
                                       POINT p{node.x, node.y};
                                       MapToDevice(p, xform, mode);
                                       out.x = p.x;
                                       out.y = p.y;
                                       out.byType = node.byType;
                                     });
}

int GetCurveCentroid(const CCurvePointList& list, const tagVIEW_XFORM* xform, int mode, POINT& out) {
  double sumX = 0, sumY = 0, sumW = 0;
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    const CCurvePoint& P = list.GetNext(pos);
    if (!pos) break;
    POSITION next = pos;
    const CCurvePoint& R = list.GetNext(next);
    if (!next) break;
    const CCurvePoint& S = list.GetAt(next);
    const double a = IntPointDistanceXY(P.x, P.y, R.x, R.y);
    const double b = IntPointDistanceXY(R.x, R.y, S.x, S.y);
    const double c = IntPointDistanceXY(S.x, S.y, P.x, P.y);
    const double s = (a + b + c) / 2;
    // Collinear nodes can leave Heron's product a hair below zero: no area.
    const double product = s * (s - a) * (s - b) * (s - c);
    const double w = product > 0 ? std::sqrt(product) : 0.0;
    const long long cx = (static_cast<long long>(P.x) + R.x + S.x) / 3;
    const long long cy = (static_cast<long long>(P.y) + R.y + S.y) / 3;
    sumX += w * static_cast<double>(cx);
    sumY += w * static_cast<double>(cy);
    sumW += w;
  }
  if (sumW == 0) return 0;
  out = POINT{RoundToInt(sumX / sumW), RoundToInt(sumY / sumW)};
  MapToDevice(out, xform, mode);
  return 1;
}

int IsPointNearNodeArray(const CCurvePoint* nodes, int count, int x, int y, double tol) {
  int near = 0;
  WalkLinesAndArcs(nodes, count, [&](signed char kind, int i, int end) {
    double lo = 0, hi = 0;
    POINT n{}, f{};
    MeasureSegment(nodes, kind, i, end, x, y, lo, hi, n, f);
    near = lo < tol ? 1 : 0;
    return near != 0;
  });
  return near;
}

int IsPointNearPolyline(const POINT* points, int count, int x, int y, double tol) {
  if (!points || count <= 0) return 0;
  if (count == 1) return IntPointDistanceXY(points[0].x, points[0].y, x, y) < tol ? 1 : 0;
  for (int i = 1; i < count; ++i) {
    double lo = 0, hi = 0;
    PointToSegmentDistances(x, y, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, lo, hi);
    if (lo < tol) return 1;
  }
  return 0;
}

int PointToPathDistances(const CCurvePoint* nodes, int count, int px, int py, double& minDist, double& maxDist,
                         POINT& nearest, POINT& farthest) {
  if (!nodes || count <= 0) return 0;
  nearest = farthest = POINT{nodes[0].x, nodes[0].y};
  minDist = maxDist = IntPointDistanceXY(nodes[0].x, nodes[0].y, px, py);
  WalkLinesAndArcs(nodes, count, [&](signed char kind, int i, int end) {
    double lo = 0, hi = 0;
    POINT n{}, f{};
    MeasureSegment(nodes, kind, i, end, px, py, lo, hi, n, f);
    if (lo < minDist) {
      minDist = lo;
      nearest = n;
    }
    if (hi > maxDist) {
      maxDist = hi;
      farthest = f;
    }
    return false;
  });
  return 1;
}

int PointToPathDistances(const CCurvePoint* nodes, int count, int px, int py, double& minDist, double& maxDist) {
  POINT nearest, farthest;
  return PointToPathDistances(nodes, count, px, py, minDist, maxDist, nearest, farthest);
}

}  // namespace plintor
