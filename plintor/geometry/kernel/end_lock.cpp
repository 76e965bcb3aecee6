// The end lock of the guide-rail sweep: the stitches that secure the thread where the zigzag ends. Kind 1 is one
// angled point, kind 2 runs back and forth along the last row, kind 3 goes into the corner with the row before.
// The list waits at the top as the lead-out until the assembly puts it behind the path.
#include <algorithm>
#include <cstring>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr int kPointSize = static_cast<int>(sizeof(tagPOINT));
// How far the second point of the single corner lock reaches.
constexpr double kCornerRay = 1000;

tagPOINT At(const tagCEED_POINT& p) { return tagPOINT{p.x, p.y}; }

void Put(CRegionKernel& k, tagPOINT p) { *reinterpret_cast<tagPOINT*>(k.AllocBottom(1, kPointSize)) = p; }

// The direction at e turned from one of p, cs towards the other by the fraction of the sweep between them that
// stays below half a turn.
double LockDirection(tagPOINT p, tagPOINT cs, tagPOINT e, double fraction) {
  return CRegionKernel::SweptAngle(p, cs, e.x, e.y, 1) >= g_Pi ? CRegionKernel::AngleMix(cs, p, e, fraction)
                                                               : CRegionKernel::AngleMix(p, cs, e, fraction);
}

}  // namespace

void CRegionKernel::BuildEndLock(const tagCEED_POINT* path, int count) {
  const int kind = m_capPara.nEndKind;
  if (!path || count < 4 || kind < 1 || kind > 3) return;
  const tagPOINT e = At(path[count - 1]);
  const double length = m_capPara.dLength;
  const int lastStart = PrevBoundary(path, count, count - 1);
  if (lastStart < 0) return;
  tagPOINT* const start = reinterpret_cast<tagPOINT*>(GetBottom());
  int made = 0;

  if (kind == 2) {
    // The last row from its end back to its start, stitched at the lock length.
    const int n = count - lastStart;
    BYTE* const top = m_pHigh;
    tagCEED_POINT* back = AllocTopOf<tagCEED_POINT>(static_cast<UINT>(n));
    for (int i = 0; i < n; ++i) back[i] = tagCEED_POINT{path[count - 1 - i].x, path[count - 1 - i].y, 0, 0, 0, 0};
    tagPATH_STITCH_PARA para{};
    para.nDivideMode = 1;
    para.dStep = length;
    para.dMinLen = m_dMinLen;
    para.dMaxLen = m_dMaxLen;
    para.bPerSection = 1;
    para.nPointCount = 0;
    para.nRepeat = 1;
    m_pathStitcher.SetPathAndBuffer(back, n, 0, para, GetBottom(), GetFreeSize());
    int got = 0;
    const POINT* q = m_pathStitcher.GetStitchPoints(got);
    SetTop(top);
    if (!q || got < 2) {
      Put(*this, e);
      made = 1;
    } else {
      // q0 .. qo, back to q1, then the end itself.
      const int o = std::min(got - 1, m_capPara.nCount);
      tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(2 * o + 1, kPointSize));
      if (out != q) std::memmove(out, q, sizeof(tagPOINT) * static_cast<std::size_t>(o + 1));
      for (int j = o - 1; j >= 1; --j) out[2 * o - j] = out[j];
      out[2 * o] = e;
      made = 2 * o + 1;
    }
  } else {
    // The previous row's start lies next to the end: three row ends back.
    const int previousEnd = PrevBoundary(path, count, lastStart);
    const int previousStart = previousEnd >= 0 ? PrevBoundary(path, count, previousEnd) : -1;
    if (previousStart < 0) return;
    const tagPOINT cs = At(path[previousStart]);
    if (kind == 1) {
      Put(*this, PolarPoint(e, LockDirection(At(path[count - 2]), cs, e, 0.7), length));
      Put(*this, e);
      made = 2;
    } else {
      const double reach = m_capPara.nCount * length;
      int p = count - 1;
      for (int i = count - 2; i >= lastStart; --i) {
        p = i;
        if (PointDistance(At(path[i]), e) >= reach) break;
      }
      int q = previousStart;
      for (int i = previousStart + 1; i < previousEnd; ++i) {
        q = i;
        if (PointDistance(At(path[i]), cs) >= reach) break;
      }
      const tagPOINT pp = At(path[p]), qq = At(path[q]);
      if (m_capPara.nCount == 1) {
        const tagPOINT f = PolarPoint(e, LockDirection(pp, cs, e, 0.3), length);
        const double mean = (PointAngle(cs.x, cs.y, qq.x, qq.y) + PointAngle(e.x, e.y, pp.x, pp.y)) / 2;
        const tagPOINT g = PolarPoint(f, mean, kCornerRay);
        double u = 0, w = 0;
        int ok = 1;
        const tagPOINT o =
            LinesMeet(f, g, e, cs, u, w, ok) == 1 && ok ? tagPOINT{RoundCoord(u), RoundCoord(w)} : Midpoint(pp, cs);
        Put(*this, f);
        Put(*this, o);
        made = 2;
      } else {
        made = EndCapFan(e, cs, pp, qq, length, m_capPara.nCount);
      }
    }
  }

  if (made <= 0) {
    SetBottom(reinterpret_cast<BYTE*>(start));
    return;
  }
  m_pLeadOut = reinterpret_cast<tagPOINT*>(MoveBottomToTop(reinterpret_cast<BYTE*>(start), made * kPointSize));
  m_nLeadOut = made;
}

}  // namespace plintor
