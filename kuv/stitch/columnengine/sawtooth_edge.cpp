#include "kuv/stitch/columnengine/sawtooth_edge.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "platform/base/crand.h"

namespace kuv::columnengine {

namespace {

enum SimpleStyle : BYTE { kOutward = 0, kInward = 1, kMixed = 2, kInterleaved = 3 };
enum SideStyle : BYTE { kSidePattern = 0, kSidePatternRandom = 1, kSideRandom = 2 };

constexpr int kMaxSideCount = 10;
// The small jag of the interleaved style against the large one before it.
constexpr double kInterleaveRatio = -0.34;
// A jag keeps at least this share of its base offset off the rung (so at most 0.4 of it remains).
constexpr double kLeastCut = 0.6;

// Walks the inner rungs: the second rung up to the one before the first rail's last point, stopping at the second
// rail's end. visit(P, Q, r) gets the rung's points and its count from 0.
template <class Visit>
void ForEachInnerRung(DesignPointList& firstRail, DesignPointList& secondRail, Visit&& visit) {
  if (firstRail.GetCount() < 2 || secondRail.GetCount() < 2) return;
  POSITION p = firstRail.GetHeadPosition();
  POSITION q = secondRail.GetHeadPosition();
  firstRail.GetNext(p);
  secondRail.GetNext(q);
  for (int r = 0; p != nullptr && q != nullptr && p != firstRail.GetTailPosition(); ++r) {
    visit(firstRail.GetNext(p), secondRail.GetNext(q), r);
  }
}

// One rail's state in the simple scheme.
struct SimpleSide {
  bool alternation = true;
  double previous = 1.0;

  double Offset(BYTE style, double h, int period, int draws) {
    double base = 0;
    bool small = false;
    switch (style) {
      case kOutward: base = -h; break;
      case kInward: base = h; break;
      case kInterleaved:
        base = alternation ? -h : h;
        alternation = !alternation;
        small = alternation;
        break;
      default: base = plat::crt_rand() % period < period / 2 ? -h : h; break;
    }
    const double f = std::max(double(plat::crt_rand() % draws) / draws, kLeastCut);
    if (small) return previous * kInterleaveRatio;
    previous = base * (1 - f);
    return previous;
  }
};

void ApplySimpleScheme(DesignPointList& firstRail, DesignPointList& secondRail, const tagSawtoothParm& settings) {
  const double h = -std::fabs(settings.m_dRange * 10) / 2;
  if (!std::isfinite(h)) return;
  const int count = settings.m_byLevel;
  const int period = (count + 2) % 2 == 0 ? count + 2 : count + 3;
  const int draws = 5 * (count + 2);
  const bool first = settings.m_byType == 0 || settings.m_byType == 1;
  const bool second = settings.m_byType == 0 || settings.m_byType == 2;
  SimpleSide firstSide, secondSide;
  ForEachInnerRung(firstRail, secondRail, [&](tagsu_dPOINT& p, tagsu_dPOINT& q, int) {
    const double theta = GetSegmentAngle(q.x, q.y, p.x, p.y);
    const double dx = std::cos(theta);
    const double dy = std::sin(theta);
    if (first) {
      const double offset = firstSide.Offset(settings.m_byMethod, h, period, draws);
      p = PlainPoint(p.x + offset * dx, p.y + offset * dy);
    }
    if (second) {
      const double offset = secondSide.Offset(settings.m_byMethod, h, period, draws);
      q = PlainPoint(q.x + offset * dx, q.y + offset * dy);
    }
  });
}

// One side of the per-side scheme: the pattern of width factors, the random range and the random step.
struct SideSettings {
  BYTE style;
  int count;
  bool skip;
  const double* ratios;  // kMaxSideCount entries
  double rangeStart;
  double rangeEnd;
  double randomStep;
};

// round(v x 100 + 1), half away from zero.
int RandomSteps(double step) {
  const double m = std::round(step * 100 + 1);
  return m >= 1 && m <= 1e9 ? int(m) : 0;
}

// The side's new distance from the opposite rail on rung r of width w; false to leave the point.
bool SideDistance(const SideSettings& side, int r, double w, double& h) {
  const int n = side.count;
  const auto randomFactor = [&]() {
    const int m = RandomSteps(side.randomStep);
    if (m <= 0) return false;
    const double x = side.rangeStart + double(plat::crt_rand() % m) / m * (side.rangeEnd - side.rangeStart);
    h = w + w * x;
    return true;
  };
  switch (side.style) {
    case kSidePattern: {
      if (n == 0) return false;
      int entry = r % n;
      if (side.skip) {
        const int j = (r + 1) % (n + 1);
        if (j == 0) return false;
        entry = (j - 1) % n;
      }
      h = w + w * side.ratios[entry];
      return true;
    }
    case kSidePatternRandom:
      if (n == 0 || (r + 1) % (n + 1) == 0) return false;
      return randomFactor();
    case kSideRandom: return randomFactor();
    default: return false;
  }
}

void ApplyPerSideScheme(DesignPointList& firstRail, DesignPointList& secondRail, const tagSawtoothParm& settings) {
  const BYTE selector = settings.m_bySide1State;
  if (selector < 1 || selector > 3) return;
  const SideSettings sideA{settings.m_bySide1Type,
                           std::min<int>(settings.m_bySide1Count, kMaxSideCount),
                           settings.m_nInterval1 != 0,
                           settings.m_dSide1Ratios,
                           settings.m_dSide1Max,
                           settings.m_dSide1Min,
                           settings.m_dSide1Random};
  const SideSettings sideB{settings.m_bySide2Type,
                           std::min<int>(settings.m_bySide2Count, kMaxSideCount),
                           settings.m_nInterval2 != 0,
                           settings.m_dSide2Ratios,
                           settings.m_dSide2Max,
                           settings.m_dSide2Min,
                           settings.m_dSide2Random};
  const bool moveA = selector == 1 || selector == 3;
  const bool moveB = selector == 2 || selector == 3;
  ForEachInnerRung(firstRail, secondRail, [&](tagsu_dPOINT& p, tagsu_dPOINT& q, int r) {
    const tagsu_dPOINT oldP = p;
    const tagsu_dPOINT oldQ = q;
    const double w = PointDistance(oldP, oldQ);
    double h = 0;
    if (moveA && SideDistance(sideA, r, w, h) && std::isfinite(h)) {
      p = PlainPoint(oldP.x, oldP.y);
      PointTowardsAtDistance(oldP, oldQ, p, h);
    }
    if (moveB && SideDistance(sideB, r, w, h) && std::isfinite(h)) {
      q = PlainPoint(oldQ.x, oldQ.y);
      PointTowardsAtDistance(oldQ, oldP, q, h);
    }
  });
}

}  // namespace

void ApplyRailSawtooth(DesignPointList& firstRail, DesignPointList& secondRail, const tagEffectParamBlock& effects) {
  const tagSawtoothParm& settings = effects.m_Sawtooth;
  if (settings.m_nNewSawtooth == 0) {
    ApplySimpleScheme(firstRail, secondRail, settings);
  } else {
    ApplyPerSideScheme(firstRail, secondRail, settings);
  }
}

}  // namespace kuv::columnengine
