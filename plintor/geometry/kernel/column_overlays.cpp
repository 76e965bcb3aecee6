// Column overlays: the overlay kinds run in a fixed order, each weaving a needle sequence of its own into the
// column's, and the plain unsplit sequence stands when none of them made one.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "plintor/geometry/kernel/bottom_list.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

constexpr int kPointSize = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kVectorPatternKind = 700;

bool SamePlace(const tagCEED_POINT& a, const tagCEED_POINT& b) { return a.x == b.x && a.y == b.y; }

int L1(const tagCEED_POINT& p, const tagCEED_POINT& from) { return std::abs(p.x - from.x) + std::abs(p.y - from.y); }

}  // namespace

int CRegionKernel::ApplyOverlays(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int count, int a) {
  if (m_nSlantOverlays > 0) a = ApplySlantTextures(points, curves, count, a);
  if (m_nInnerRuns > 0) a = ApplyInnerRuns(points, curves, count, a);
  if (m_nVectorPatterns > 0) a = ApplyVectorPatternTextures(points, curves, count, a);
  if (m_nBitmapPatterns > 0) a = ApplyBitmapPatterns(points, curves, count, a, 0);
  if (a > 0) return a;
  // No overlay made a sequence: the plain one, unsplit.
  if (!m_pOutPoints) m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  SetBottom(reinterpret_cast<BYTE*>(m_pOutPoints));
  const int n = 2 * m_nStitchPairs;
  tagCEED_POINT* out = reinterpret_cast<tagCEED_POINT*>(AllocBottom(n, kPointSize));
  for (int i = 0; i < m_nStitchPairs; ++i) {
    // With half spacing every second stroke runs back from B to A.
    const bool back = m_bHalfSpacing && i % 2 == 1;
    const tagPOINT first = back ? m_pStitchB[i] : m_pStitchA[i];
    const tagPOINT second = back ? m_pStitchA[i] : m_pStitchB[i];
    out[2 * i] = tagCEED_POINT{first.x, first.y, NEEDLE_MARK_STROKE_END, 0, 0, 0};
    out[2 * i + 1] = tagCEED_POINT{second.x, second.y, NEEDLE_MARK_STROKE_END, 0, 0, 0};
  }
  return n;
}

int CRegionKernel::ApplySlantTextures(tagCEED_POINT*, tagKERNEL_CURVE* curves, int count, int a) {
  for (int c = 0; c < count; ++c) {
    if (curves[c].nKind != KCURVE_SLANT) continue;
    tagCEED_SLANT texture{};
    if (!SetupSlantTexture(curves[c].pOverlayRef, &texture)) continue;
    if (m_bHalfSpacing)
      BuildSlantTextureHalfSpaced(&texture);
    else
      BuildSlantTexture(&texture);
    // With nothing built yet the texture sequence starts at m_pOutPoints and becomes it in place.
    a = a == 0 ? m_nTextureSeq : MergeSequences(m_pOutPoints, a, m_pTextureSeq, m_nTextureSeq);
  }
  return a;
}

int CRegionKernel::ApplyBitmapPatterns(tagCEED_POINT*, tagKERNEL_CURVE* curves, int count, int a, int anyKind) {
  for (int c = 0; c < count; ++c) {
    if (curves[c].nKind != KCURVE_PATTERN) continue;
    CObject* pattern = GetBitmapPattern(curves[c].pOverlayRef);
    if (!pattern) continue;
    if (!anyKind && GetPatternKind(pattern) == kVectorPatternKind) continue;
    tagBITMAP_LATTICE lattice{};
    if (!FetchPatternOverlay(&lattice, curves[c].pOverlayRef)) continue;
    // The lattice's two tables are ours, also when the arena runs out while the strokes are threaded.
    const std::unique_ptr<int[]> rowStarts(lattice.pRowStart), cells(lattice.pCellCol);
    ThreadStrokesThroughPattern(&lattice);
    if (a == 0) {
      a = m_nPatternSeq;
    } else if (a == 2 * m_nStitchPairs) {
      // The plain sequence is wholly replaced.
      std::memmove(m_pOutPoints, m_pPatternSeq, sizeof(tagCEED_POINT) * static_cast<std::size_t>(m_nPatternSeq));
      SetBottom(reinterpret_cast<BYTE*>(m_pOutPoints + m_nPatternSeq));
      a = m_nPatternSeq;
    } else {
      a = MergeSequences(m_pOutPoints, a, m_pPatternSeq, m_nPatternSeq);
    }
  }
  return a;
}

int CRegionKernel::MergeSequences(tagCEED_POINT* s1, int k1, tagCEED_POINT* s2, int k2) {
  if (k2 <= 1) return k1;
  if (k1 < 1 || !SamePlace(s1[0], s2[0])) {
    FreeBottom(k2 * kPointSize);
    return k1;
  }
  BottomList merged(*this, s2 + k2);
  int b = 0, a = 0;
  bool ended = false;
  for (;;) {
    const int e1 = NextBoundary(s1, k1, b);
    const int e2 = NextBoundary(s2, k2, a);
    if (e1 < 0 || e2 < 0 || !SamePlace(s1[e1], s2[e2])) break;
    merged.Append(s1[b]);
    // Inner points of both strokes, nearest to the stroke's start first (the first sequence's on a tie).
    int i = b + 1, j = a + 1;
    while (i < e1 && j < e2) {
      if (L1(s1[i], s1[b]) <= L1(s2[j], s2[a]))
        merged.Append(s1[i++]);
      else
        merged.Append(s2[j++]);
    }
    merged.AppendRange(s1, i, e1 - 1);
    merged.AppendRange(s2, j, e2 - 1);
    b = e1;
    a = e2;
    if (e1 == k1 - 1 || e2 == k2 - 1) {
      merged.Append(s1[e1]);
      ended = true;
      break;
    }
  }
  // The rest of the first sequence from where the walk stopped.
  merged.AppendRange(s1, ended ? b + 1 : b, k1 - 1);
  return merged.CopyOver(s1);
}

}  // namespace plintor
