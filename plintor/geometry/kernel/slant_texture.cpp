// Slant texture overlay: every stroke of a column is split at needle points spaced one period apart, and the
// phase of those points moves by fixed shifts every few strokes so that they line up into slanted lines.
#include <cmath>
#include <cstring>
#include <utility>

#include "plintor/base/distances.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr BYTE kTextureMark = 48;

// v brought into [0, period).
double ReducePhase(double v, int period) {
  if (v >= period) {
    v -= period * std::trunc(v / period);
    if (v >= period) v -= period;
  } else if (v < 0) {
    v -= period * std::trunc(v / period);
    if (v < 0) v += period;
  }
  return v;
}

tagCEED_POINT Marked(tagPOINT p, BYTE mark) { return tagCEED_POINT{p.x, p.y, mark, 0, 0, 0}; }

double Dist(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

// The settings of a texture with its limits applied.
struct TextureSteps {
  explicit TextureSteps(const tagCEED_SLANT& p)
      : shift1(p.dLength * p.dPhase),
        shift2(p.dLength * p.dSpan),
        period(p.nPeriod < 1 ? 1 : p.nPeriod),
        rows(p.nOption1 < 1 ? 1 : p.nOption1),
        offset(ReducePhase(p.nOption2, period)) {}

  // The zigzag's phase after j steps (strokes and travels both count).
  double PhaseAfter(int j) const {
    if (j < rows) return offset;
    const int g = j / rows;
    const int h = g / 2;
    double phase = offset + h * (shift1 + shift2);
    if (g % 2 == 1) phase += shift1;
    return ReducePhase(phase, period);
  }

  double shift1;
  double shift2;
  int period;
  int rows;
  double offset;
};

// The texture is measured from rail B when that rail is longer and the overlay is not pinned to rail A.
bool ReferenceOnB(const CRegionKernel& k) { return k.m_dLenB > k.m_dLenA && !k.GetOverlayOnRailA(); }

}  // namespace

int CRegionKernel::PlaceTexturePoints(tagPOINT p, tagPOINT q, double phase, int reverse, int period,
                                      tagDPOINT* first, int* firstFlag) {
  if (period < 1) period = 1;
  const double d = PointDistance(p, q);
  phase = ReducePhase(phase, period);
  if (d < 1) {
    auto* out = reinterpret_cast<tagCEED_POINT*>(AllocBottom(2, sizeof(tagCEED_POINT)));
    out[0] = Marked(reverse ? q : p, NEEDLE_MARK_STROKE_END);
    out[1] = Marked(reverse ? p : q, NEEDLE_MARK_STROKE_END);
    return 2;
  }
  // Points at phase, phase + period, ... below d from the start of the placement.
  const int inner = phase < d ? static_cast<int>(std::ceil((d - phase) / period)) : 0;
  auto* out = reinterpret_cast<tagCEED_POINT*>(AllocBottom(inner + 2, sizeof(tagCEED_POINT)));
  out[0] = Marked(p, NEEDLE_MARK_STROKE_END);
  out[inner + 1] = Marked(q, NEEDLE_MARK_STROKE_END);
  // Reverse placement measures from Q, yet the list still runs from P to Q.
  const tagPOINT from = reverse ? q : p;
  const tagPOINT to = reverse ? p : q;
  for (int m = 0; m < inner; ++m) {
    const double t = (phase + static_cast<double>(m) * period) / d;
    const int slot = reverse ? inner - m : m + 1;
    out[slot] = Marked(Lerp(from, to, t), kTextureMark);
    if (m == 0 && first) {
      *first = LerpD(from, to, t);
      if (firstFlag) *firstFlag = 1;
    }
  }
  return inner + 2;
}

double CRegionKernel::TexturePhaseCorrection(int i, int fromB, const tagDPOINT* previous) const {
  if (!m_pKeptStitchA || !m_pKeptStitchB || !m_pStitchA || !m_pStitchB) return 0;
  const tagPOINT a = m_pStitchA[i], b = m_pStitchB[i];
  const tagPOINT a0 = m_pKeptStitchA[i], b0 = m_pKeptStitchB[i];
  double l, m, k;
  if (previous) {
    const tagDPOINT h = PointLineFootD(previous->x, previous->y, a0.x, a0.y, b0.x, b0.y);
    l = PointDistance(a, b);
    m = Dist(a.x, a.y, h.x, h.y);
    k = Dist(b.x, b.y, h.x, h.y);
  } else {
    l = PointDistance(a0, b0);
    m = fromB ? PointDistance(a0, b) : PointDistance(a0, a);
    k = fromB ? PointDistance(b0, b) : PointDistance(b0, a);
  }
  const bool lLargest = l >= m && l >= k;
  if (fromB) return (!lLargest && m >= k) ? -k : k;
  return (!lLargest && m < k) ? -m : m;
}

int CRegionKernel::BuildSlantTexture(const tagCEED_SLANT* p) {
  const TextureSteps steps(*p);
  const bool onB = ReferenceOnB(*this);
  const tagPOINT* x = onB ? m_pStitchB : m_pStitchA;
  const tagPOINT* y = onB ? m_pStitchA : m_pStitchB;
  const int reverse = onB ? 1 : 0;
  m_pTextureSeq = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  int count = 0;
  int j = 0;
  double phase = steps.offset;
  for (int i = 0; i < m_nStitchPairs; ++i) {
    if (i > 0) {
      // The travel back across ends on X(i): placed from X(i), its far end dropped, the rest reversed.
      tagCEED_POINT* travel = m_pTextureSeq + count;
      const int n = PlaceTexturePoints(x[i], y[i - 1], phase, reverse, steps.period, nullptr, nullptr) - 1;
      FreeBottom(static_cast<int>(sizeof(tagCEED_POINT)));
      for (int lo = 0, hi = n - 1; lo < hi; ++lo, --hi) std::swap(travel[lo], travel[hi]);
      count += n;
      phase = steps.PhaseAfter(++j);
    }
    tagCEED_POINT* stroke = m_pTextureSeq + count;
    int n = PlaceTexturePoints(x[i], y[i], phase, reverse, steps.period, nullptr, nullptr);
    if (count > 0) {
      // X(i) already ends the travel.
      std::memmove(stroke, stroke + 1, sizeof(tagCEED_POINT) * static_cast<std::size_t>(n - 1));
      FreeBottom(static_cast<int>(sizeof(tagCEED_POINT)));
      --n;
    }
    count += n;
    phase = steps.PhaseAfter(++j);
  }
  m_nTextureSeq = count;
  return count;
}

int CRegionKernel::BuildSlantTextureHalfSpaced(const tagCEED_SLANT* p) {
  const TextureSteps steps(*p);
  const bool onB = ReferenceOnB(*this);
  m_pTextureSeq = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  tagDPOINT previous{0, 0};
  int havePrevious = 0;
  int count = 0;
  for (int i = 0; i < m_nStitchPairs; ++i) {
    const bool fromA = i % 2 == 0;
    const tagPOINT start = fromA ? m_pStitchA[i] : m_pStitchB[i];
    const tagPOINT end = fromA ? m_pStitchB[i] : m_pStitchA[i];
    double phase = TexturePhaseCorrection(i, onB ? 1 : 0, havePrevious ? &previous : nullptr);
    if (i == 0) {
      phase += steps.offset;
    } else if (i % steps.rows == 0) {
      // Groups after the first move on by shift 1 and shift 2 in turn.
      phase += (i / steps.rows) % 2 == 1 ? steps.shift1 : steps.shift2;
    }
    // The phase runs from the reference rail whichever way the stroke goes.
    const int reverse = (fromA == onB) ? 1 : 0;
    tagDPOINT first{0, 0};
    int got = 0;
    count += PlaceTexturePoints(start, end, phase, reverse, steps.period, &first, &got);
    if (got) {
      previous = first;
      havePrevious = 1;
    }
  }
  m_nTextureSeq = count;
  return count;
}

}  // namespace plintor
