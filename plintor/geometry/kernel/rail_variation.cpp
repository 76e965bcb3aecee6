// Stitch ends moved along their stitch: on the shorter rail of a curved column all but one of every few are
// pulled in (short stitches), and on either rail they can move by random or tabled fractions (rough or patterned
// edges). The random fractions come from the 16-bit sequence seeded from the rail lengths, so a column always
// gets the same edge.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

// Group sizes beyond any column: the ratio rule never asks for more.
constexpr double kNoGroupLimit = 1e9;

double FractionalPart(double x) {
  double whole = 0;
  return std::modf(x, &whole);
}

// A random range as the settings may give it, made usable and put in order.
void LimitRange(const double* given, double& lo, double& hi) {
  lo = given[0];
  hi = given[1];
  if (lo < -10)
    lo = -10;
  else if (lo >= 1)
    lo = 0.2;
  if (hi < -10)
    hi = 0.5;
  else if (hi >= 1)
    hi = 0.9;
  if (lo > hi) std::swap(lo, hi);
}

// The stricter range of the sectioned rule: nothing outwards and nothing past 0.9.
void LimitSectionRange(const double* given, double& lo, double& hi) {
  lo = given[0];
  hi = given[1];
  if (lo < 0 || lo > 0.9) lo = 0.25;
  if (hi < 0)
    hi = 0.5;
  else if (hi > 0.9)
    hi = 0.9;
  if (lo > hi) std::swap(lo, hi);
}

double LimitVariation(double v) {
  if (v < 0) return 0.1;
  return v > 0.3 ? 0.3 : v;
}

double LimitTableFraction(double f) {
  if (f < -10) return 0.333;
  return f > 0.95 ? 0.9 : f;
}

// floor(1 / ratio + 0.50001): how many stitch ends the longer rail has for each one of the shorter.
double RatioSteps(double ratio) { return ratio > 0 ? std::floor(1.0 / ratio + 0.50001) : kNoGroupLimit; }

// The new points of one rail: first and last kept, every other point moved towards the other rail's point of
// its pair by the fraction `pick` gives, or kept when it gives none.
template <class Pick>
tagPOINT* MoveRail(CRegionKernel& k, const tagPOINT* a, const tagPOINT* b, int n, int side, int chain, Pick pick) {
  if (n < 1 || !a || !b) return nullptr;
  const tagPOINT* own = side == 0 ? a : b;
  const tagPOINT* other = side == 0 ? b : a;
  tagPOINT* out = reinterpret_cast<tagPOINT*>(k.AllocBottom(n, sizeof(tagPOINT)));
  out[0] = own[0];
  out[n - 1] = own[n - 1];
  for (int i = 1; i <= n - 2; ++i) {
    double t = 0;
    if (pick(t))
      out[i] = CRegionKernel::Lerp(chain ? out[i - 1] : own[i], other[i], t);
    else
      out[i] = own[i];
  }
  return out;
}

// Successive random fractions of one rail, each after the first kept apart from the one before.
class RandomFractions {
 public:
  RandomFractions(double& state, double lo, double hi, double variation)
      : m_state(state), m_lo(lo), m_hi(hi), m_variation(variation) {}
  double Next() {
    if (m_first) {
      m_state = CRegionKernel::NextRandomLength(m_state, &m_last, m_lo, m_hi);
      m_first = false;
    } else {
      m_state = CRegionKernel::NextRandomLengthApart(m_state, &m_last, m_lo, m_hi, m_variation);
    }
    return m_last;
  }

 private:
  double& m_state;
  double m_lo, m_hi, m_variation;
  double m_last = 0;
  bool m_first = true;
};

// g moved points, then one left in place, over and over.
class Grouping {
 public:
  explicit Grouping(int group) : m_group(group) {}
  // The position of the next point in its group, or -1 when it stays in place.
  int Next() {
    if (m_at < m_group) return m_at++;
    m_at = 0;
    return -1;
  }

 private:
  int m_group;
  int m_at = 0;
};

void CopyPoints(tagPOINT* to, const tagPOINT* from, int n) {
  if (n > 0) std::memcpy(to, from, sizeof(tagPOINT) * static_cast<std::size_t>(n));
}

}  // namespace

tagPOINT* CRegionKernel::VaryRailRandom(const tagPOINT* a, const tagPOINT* b, int pairs, int side,
                                        const double range[4], double variation, int chain) {
  RandomFractions fractions(m_dRandomState, range[2 * side], range[2 * side + 1], variation);
  return MoveRail(*this, a, b, pairs, side, chain, [&](double& t) {
    t = fractions.Next();
    return true;
  });
}

tagPOINT* CRegionKernel::VaryRailRandomGrouped(const tagPOINT* a, const tagPOINT* b, int pairs, int side,
                                               const double range[4], double variation, int chain,
                                               const int groups[2]) {
  RandomFractions fractions(m_dRandomState, range[2 * side], range[2 * side + 1], variation);
  Grouping grouping(groups[side]);
  return MoveRail(*this, a, b, pairs, side, chain, [&](double& t) {
    if (grouping.Next() < 0) return false;
    t = fractions.Next();
    return true;
  });
}

tagPOINT* CRegionKernel::VaryRailTable(const tagPOINT* a, const tagPOINT* b, int pairs, int side,
                                       const double* fracA, const double* fracB, int chain, const int groups[2]) {
  const double* table = side == 0 ? fracA : fracB;
  if (!table) return nullptr;
  Grouping grouping(groups[side]);
  return MoveRail(*this, a, b, pairs, side, chain, [&](double& t) {
    const int k = grouping.Next();
    if (k < 0) return false;
    t = table[k];
    return true;
  });
}

void CRegionKernel::VaryRails(tagPOINT* a, tagPOINT* b, int pairs, double lenA, double lenB) {
  m_bVaried = 0;
  const tagKERNEL_EXTRA_PARA& x = m_extraPara;
  const bool onA = x.nModeA == 1 || x.nModeA == 2;
  const bool onB = x.nModeB == 1 || x.nModeB == 2;
  if (!x.bByRatio && !onA && !onB) return;
  if (lenA < 1 || lenB < 1 || !a || !b || pairs < 1) return;
  m_dRandomState = FractionalPart(lenA + lenB);
  const double variation = LimitVariation(x.dVariation);
  BYTE* const bottom = GetBottom();
  BYTE* const top = m_pHigh;

  if (x.bByRatio) {
    const double ratio = std::min(lenA, lenB) / std::max(lenA, lenB);
    if (lenA == lenB || ratio >= x.dRatioLimit) return;
    int group = 0;
    if (x.nGroupA <= 0) {
      if (x.nModeA != 2) return;
    } else {
      const double g = RatioSteps(ratio) - 1;
      if (g <= 0) return;
      group = static_cast<int>(std::min(g, static_cast<double>(x.nGroupA)));
    }
    if (!x.pFracA) return;
    const int side = lenB > lenA ? 0 : 1;  // the shorter rail
    const int groups[2] = {group, group};
    tagPOINT* moved = nullptr;
    if (x.nModeA == 2) {
      double lo = 0, hi = 0;
      LimitRange(x.pFracA, lo, hi);
      const double range[4] = {lo, hi, lo, hi};
      moved = group == 0 ? VaryRailRandom(a, b, pairs, side, range, variation, x.bChain)
                         : VaryRailRandomGrouped(a, b, pairs, side, range, variation, x.bChain, groups);
    } else {
      double* table = AllocTopOf<double>(static_cast<UINT>(group));
      for (int k = 0; k < group; ++k) table[k] = LimitTableFraction(x.pFracA[k]);
      moved = VaryRailTable(a, b, pairs, side, table, table, x.bChain, groups);
    }
    CopyPoints(side == 0 ? a : b, moved, pairs);
    m_bVaried = 1;
    SetBottom(bottom);
    SetTop(top);
    return;
  }

  // Each rail by its own settings; both results are made from the unmoved pairs.
  const auto varySide = [&](int side, int mode, int group, const double* fractions) -> tagPOINT* {
    if (!fractions) return nullptr;
    const int groups[2] = {group, group};
    if (mode == 1) return VaryRailTable(a, b, pairs, side, fractions, fractions, x.bChain, groups);
    if (mode != 2) return nullptr;
    double lo = 0, hi = 0;
    LimitRange(fractions, lo, hi);
    const double range[4] = {lo, hi, lo, hi};
    if (group == 0) return VaryRailRandom(a, b, pairs, side, range, variation, x.bChain);
    const int grouped[2] = {std::max(group, 1), std::max(group, 1)};
    return VaryRailRandomGrouped(a, b, pairs, side, range, variation, x.bChain, grouped);
  };
  // Chained edges on both rails would pull the two rails' moves into each other: rail B stays.
  const int modeB = x.bChain && onA && onB ? 0 : x.nModeB;
  tagPOINT* movedA = varySide(0, x.nModeA, x.nGroupA, x.pFracA);
  tagPOINT* movedB = varySide(1, modeB, x.nGroupB, x.pFracB);
  if (movedA) CopyPoints(a, movedA, pairs);
  if (movedB) CopyPoints(b, movedB, pairs);
  m_bVaried = movedA || movedB ? 1 : 0;
  SetBottom(bottom);
}

void CRegionKernel::VaryRailsBySection(tagPOINT* a, tagPOINT* b, int pairs, const int* sectionPairs,
                                       int boundaries) {
  m_bVaried = 0;
  const tagKERNEL_EXTRA_PARA& x = m_extraPara;
  const bool random = x.nModeA == 2;
  if (x.nGroupA <= 0 && !random) return;
  if (!a || !b || pairs < 1 || !sectionPairs || boundaries < 2 || !x.pFracA) return;
  const int setting = x.nGroupA > 0 ? x.nGroupA : 0;
  BYTE* const bottom = GetBottom();
  BYTE* const top = m_pHigh;

  double range[4] = {0, 0, 0, 0};
  double variation = 0;
  double* table = nullptr;
  if (random) {
    m_dRandomState = FractionalPart(m_dLenA + m_dLenB);
    LimitSectionRange(x.pFracA, range[0], range[1]);
    range[2] = range[0];
    range[3] = range[1];
    variation = LimitVariation(x.dVariation);
  } else {
    table = AllocTopOf<double>(static_cast<UINT>(setting));
    for (int k = 0; k < setting; ++k) table[k] = LimitTableFraction(x.pFracA[k]);
  }

  tagPOINT* newA = reinterpret_cast<tagPOINT*>(AllocBottom(pairs, sizeof(tagPOINT)));
  tagPOINT* newB = reinterpret_cast<tagPOINT*>(AllocBottom(pairs, sizeof(tagPOINT)));
  CopyPoints(newA, a, pairs);
  CopyPoints(newB, b, pairs);
  BYTE* const scratch = GetBottom();

  const int sections = boundaries - 1;
  int start = 0;
  int carried = 0;  // where the group pattern of the section before stood
  bool continuing = false;
  for (int s = 0; s < sections && start < pairs; ++s) {
    const int c = std::max(sectionPairs[s], 0);
    // Every section but the last also takes the first pair of the next one.
    const int taken = std::min(s < sections - 1 ? c + 1 : c, pairs - start);
    const double la = ChainLength(a + start, taken), lb = ChainLength(b + start, taken);
    const double longer = std::max(la, lb);
    const double ratio = longer > 0 ? std::min(la, lb) / longer : 1.0;
    bool leave = taken < 1 || la == lb || ratio >= x.dRatioLimit;
    int group = 0;
    if (!leave && setting > 0) {
      const double steps = RatioSteps(ratio);
      if (steps < 2)
        leave = true;
      else
        group = static_cast<int>(std::min(steps - 1, static_cast<double>(setting)));
    }
    if (leave) {
      carried = 0;
      continuing = false;
      start += c;
      continue;
    }

    // Carried on from the section before, the run starts far enough back for its pattern to go on.
    int back = 0;
    if (continuing) back = group == 0 ? 1 : std::min(carried, group);
    back = std::min(back, start);
    const int from = start - back;
    const int side = lb > la ? 0 : 1;
    const int groups[2] = {group, group};
    tagPOINT* moved = nullptr;
    if (!random)
      moved = VaryRailTable(a + from, b + from, taken + back, side, table, table, x.bChain, groups);
    else if (group == 0)
      moved = VaryRailRandom(a + from, b + from, taken + back, side, range, variation, x.bChain);
    else
      moved = VaryRailRandomGrouped(a + from, b + from, taken + back, side, range, variation, x.bChain, groups);
    CopyPoints((side == 0 ? newA : newB) + start, moved + back, taken);
    CopyPoints((side == 0 ? newB : newA) + start, (side == 0 ? b : a) + start, taken);
    SetBottom(scratch);

    if (c < 3)
      carried = 0;
    else
      carried = continuing ? (c + back - 1) % (group + 1) : (c - 1) % (group + 1);
    continuing = true;
    m_bVaried = 1;
    start += c;
  }

  CopyPoints(a, newA, pairs);
  CopyPoints(b, newB, pairs);
  SetBottom(bottom);
  SetTop(top);
}

}  // namespace plintor
