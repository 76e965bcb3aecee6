// Point constructions of the column code: points between two points, across the rungs, along a segment or a
// polyline, the relation of the column's two end edges, and conversions between plain and marked points.
#include <climits>
#include <cmath>
#include <cstring>

#include "plintor/base/intersections.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

tagPOINT CRegionKernel::Midpoint(tagPOINT p, tagPOINT q) {
  return tagPOINT{RoundCoord((static_cast<double>(p.x) + q.x) / 2), RoundCoord((static_cast<double>(p.y) + q.y) / 2)};
}

tagPOINT CRegionKernel::Lerp(tagPOINT p, tagPOINT q, double t) {
  const tagDPOINT d = LerpD(p, q, t);
  return tagPOINT{RoundCoord(d.x), RoundCoord(d.y)};
}

tagDPOINT CRegionKernel::LerpD(tagPOINT p, tagPOINT q, double t) {
  return tagDPOINT{p.x + t * (static_cast<double>(q.x) - p.x), p.y + t * (static_cast<double>(q.y) - p.y)};
}

tagCEED_POINT CRegionKernel::LerpCeed(const tagCEED_POINT& p, const tagCEED_POINT& q, double t) {
  const tagPOINT r = Lerp(tagPOINT{p.x, p.y}, tagPOINT{q.x, q.y}, t);
  return tagCEED_POINT{r.x, r.y, 0, 0, 0, 0};
}

tagPOINT CRegionKernel::StepToward(tagPOINT p, tagPOINT q, double d, int extend) {
  if (d <= 0) return p;
  const double length = PointDistance(p, q);
  if (d > length && (!extend || length < 1)) return q;
  return Lerp(p, q, d / length);
}

void CRegionKernel::SplitSegmentEvenly(tagPOINT p, tagPOINT q, int n, tagPOINT* out) {
  if (n <= 0) {
    out[0] = p;
    return;
  }
  out[0] = p;
  for (int i = 1; i < n; ++i) out[i] = Lerp(p, q, static_cast<double>(i) / n);
  out[n] = q;
}

void CRegionKernel::SplitSegmentByWeights(tagPOINT p, tagPOINT q, const double* weights, int n, tagPOINT* out) {
  out[0] = p;
  if (n <= 0) return;
  const double total = weights[n];
  double sum = 0;
  for (int i = 1; i < n; ++i) {
    sum += weights[i - 1];
    out[i] = Lerp(p, q, sum / total);
  }
  out[n] = q;
}

int CRegionKernel::SplitSegmentByStep(tagPOINT p, tagPOINT q, double step) {
  const double length = PointDistance(p, q);
  if (length < 1) {
    *reinterpret_cast<tagPOINT*>(AllocBottom(1, sizeof(tagPOINT))) = p;
    return 1;
  }
  if (step <= 0) {
    tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(2, sizeof(tagPOINT)));
    out[0] = p;
    out[1] = q;
    return 2;
  }
  // Pieces of one step each, the last one shorter.
  const double whole = std::trunc(length / step);
  // More points than an int counts cannot fit either: the request below fails as an overflow.
  if (whole >= 2147483646.0) AllocBottom(INT_MAX, sizeof(tagPOINT));
  int k = static_cast<int>(whole);
  if (k * step < length) ++k;
  tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(k + 1, sizeof(tagPOINT)));
  out[0] = p;
  for (int i = 1; i < k; ++i) out[i] = Lerp(p, q, i * step / length);
  out[k] = q;
  return k + 1;
}

int CRegionKernel::RunAlongPolyline(const tagPOINT* polyline, int n, double step, int flag) {
  if (n <= 0) return 0;
  if (n == 1) {
    *reinterpret_cast<tagPOINT*>(AllocBottom(1, sizeof(tagPOINT))) = polyline[0];
    return 1;
  }
  if (n == 2) return SplitSegmentByStep(polyline[0], polyline[1], step);

  tagCEED_POINT* path =
      reinterpret_cast<tagCEED_POINT*>(AllocTop(static_cast<UINT>(n), sizeof(tagCEED_POINT)));
  ToMarkedPoints(polyline, path, n, NODE_STRAIGHT, NODE_STRAIGHT);
  tagPATH_STITCH_PARA para{};
  para.nDivideMode = 1;
  para.dStep = step;
  para.dMinLen = m_dMinLen;
  para.dMaxLen = m_dMaxLen;
  para.bPerSection = flag;
  para.nPointCount = 0;
  para.nRepeat = 1;
  // The stitcher writes into the free space between the two ends.
  m_pathStitcher.SetPathAndBuffer(path, n, 0, para, m_pLow, GetFreeSize());
  int count = 0;
  const POINT* made = m_pathStitcher.GetStitchPoints(count);
  FreeTop(n * static_cast<int>(sizeof(tagCEED_POINT)));
  if (!made || count <= 0) return 0;
  tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(count, sizeof(tagPOINT)));
  if (out != made) std::memmove(out, made, sizeof(tagPOINT) * static_cast<std::size_t>(count));
  return count;
}

tagPOINT* CRegionKernel::RungPoints(int first, int last, double t, int reverse) {
  if (first < 0 || last < 0 || (reverse && first < last)) return nullptr;
  const int dir = !reverse && last >= first ? 1 : -1;
  const int count = (last - first) * dir + 1;
  tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(count, sizeof(tagPOINT)));
  for (int k = 0, i = first; k < count; ++k, i += dir) out[k] = Lerp(m_pStitchA[i], m_pStitchB[i], t);
  return out;
}

tagPOINT* CRegionKernel::RungStepPoints(int first, int last, double d, int reverse, int fromB, int extend) {
  if (first < 0 || last < 0 || (reverse && first < last)) return nullptr;
  const int dir = !reverse && last >= first ? 1 : -1;
  const int count = (last - first) * dir + 1;
  const tagPOINT* from = fromB ? m_pStitchB : m_pStitchA;
  const tagPOINT* to = fromB ? m_pStitchA : m_pStitchB;
  tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(count, sizeof(tagPOINT)));
  for (int k = 0, i = first; k < count; ++k, i += dir) out[k] = StepToward(from[i], to[i], d, extend);
  return out;
}

int CRegionKernel::LinesMeet(tagPOINT a, tagPOINT b, tagPOINT c, tagPOINT d, double& u, double& v, int& ok) {
  return MeetLines(a, b, c, d, u, v, ok);
}

void CRegionKernel::ToPoints(const tagCEED_POINT* in, tagPOINT* out, int count) {
  for (int i = 0; i < count; ++i) out[i] = tagPOINT{in[i].x, in[i].y};
}

void CRegionKernel::ToMarkedPoints(const tagPOINT* in, tagCEED_POINT* out, int count, BYTE endMark,
                                   BYTE innerMark) {
  for (int i = 0; i < count; ++i) {
    const BYTE mark = i == 0 || i == count - 1 ? endMark : innerMark;
    out[i] = tagCEED_POINT{in[i].x, in[i].y, mark, 0, 0, 0};
  }
}

}  // namespace plintor
