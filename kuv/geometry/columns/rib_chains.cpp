#include "kuv/geometry/columns/rib_chains.h"

#include <cmath>
#include <utility>

#include "kuv/geometry/columns/column_vectors.h"

namespace kuv {
namespace {

constexpr double kSideStill = 0.1;   // a side moving no further keeps its rib as it is
constexpr double kSideStep = 0.15;   // longest step of an interpolated side
constexpr double kZeroLength = 1e-6;

tagsu_dPOINT Lerp(const tagsu_dPOINT& from, const tagsu_dPOINT& to, double t) {
  tagsu_dPOINT p;  // kind and flag bytes stay 0 on points of our own
  p.x = (1 - t) * from.x + t * to.x;
  p.y = (1 - t) * from.y + t * to.y;
  return p;
}

// Puts the point on the ray from the centre through it, at the half width. A point on the centre has no ray and
// stays where it is.
void PullOntoHalfWidth(const tagsu_dPOINT& centre, double halfWidth, tagsu_dPOINT& point) {
  const double dx = point.x - centre.x;
  const double dy = point.y - centre.y;
  const double length = std::hypot(dx, dy);
  if (length < kZeroLength) return;
  const double scale = halfWidth / length;
  point.x = centre.x + scale * dx;
  point.y = centre.y + scale * dy;
}

}  // namespace

double RibTurnAngle(double a, double b) {
  if ((b >= 0 && a >= 0) || (b <= 0 && a <= 0)) return b - a;
  if (b > 0) return -b - a;  // a < 0
  return 360 + b - a;        // b < 0 < a
}

void ComputeRibTurns(RibChain& chain, double halfWidth) {
  if (chain.size() > 3) {
    chain[0].dTurn = 0;
    chain[1].dTurn = 0;
    double a = railgeom::GetDirectionAngle(chain[0].ptCentre, chain[1].ptCentre);
    for (std::size_t j = 2; j < chain.size(); ++j) {
      const double b = railgeom::GetDirectionAngle(chain[j - 1].ptCentre, chain[j].ptCentre);
      chain[j].dTurn = RibTurnAngle(a, b);
      a = b;
    }
  }
  DensifyRibChain(halfWidth, chain);
}

void DensifyRibChain(double halfWidth, RibChain& chain) {
  RibChain out;
  out.reserve(chain.size());
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const tagColumnRib& from = chain[i - 1];
    const tagColumnRib& to = chain[i];
    const double d1 = railgeom::DistanceBetweenPoints(from.ptSide1, to.ptSide1);
    const double d2 = railgeom::DistanceBetweenPoints(from.ptSide2, to.ptSide2);
    if (d1 <= kSideStill && d2 <= kSideStill) {
      out.push_back(to);
      continue;
    }
    const bool side1Longer = d1 > d2;
    const double longest = side1Longer ? d1 : d2;
    const int n = 1 + static_cast<int>(longest / kSideStep);
    for (int k = 1; k <= n; ++k) {
      const double t = static_cast<double>(k) / n;
      tagColumnRib rib;
      rib.ptCentre = Lerp(from.ptCentre, to.ptCentre, t);
      rib.ptSide1 = Lerp(from.ptSide1, to.ptSide1, t);
      rib.ptSide2 = Lerp(from.ptSide2, to.ptSide2, t);
      rib.dTurn = to.dTurn / n;
      PullOntoHalfWidth(rib.ptCentre, halfWidth, side1Longer ? rib.ptSide1 : rib.ptSide2);
      out.push_back(rib);
    }
  }
  chain = std::move(out);
}

}  // namespace kuv
