#include "kuv/stitch/columnengine/rail_compensation.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "platform/base/crand.h"

namespace kuv::columnengine {

namespace {

enum CompensationSide : BYTE { kBothSides = 0, kFirstSide = 1, kSecondSide = 2 };

// Stitches of 2.1 mm and more lose a fixed length instead of their share.
constexpr double kShortStitchCap = 21.0;
constexpr int kPatternEntries = 15;

void ShortenRail(DesignPointList& rail, const DesignPointList& facing, const tagShortStitchParm& settings,
                 double reach) {
  POSITION pos = rail.GetHeadPosition();
  POSITION facingPos = facing.GetHeadPosition();
  if (pos == nullptr || facingPos == nullptr) return;
  tagsu_dPOINT anchor = rail.GetNext(pos);
  facing.GetNext(facingPos);
  int shortened = 0;
  while (pos != nullptr && facingPos != nullptr) {
    tagsu_dPOINT& point = rail.GetAt(pos);
    const tagsu_dPOINT& opposite = facing.GetNext(facingPos);
    const bool last = pos == rail.GetTailPosition();
    rail.GetNext(pos);
    if (last) return;
    if (!(PointDistance(point, anchor) <= reach)) {
      anchor = point;
      continue;
    }
    const double removal = 1.0 - settings.m_dRatios[ShortStitchPatternEntry(settings, shortened++)];
    const double width = PointDistance(point, opposite);
    if (width < kPlanarEpsilon) continue;
    const double cut = width < kShortStitchCap ? width * removal : kShortStitchCap * removal;
    point = PlainPoint(point.x + (opposite.x - point.x) * cut / width, point.y + (opposite.y - point.y) * cut / width);
  }
}

}  // namespace

int ShortStitchPatternEntry(const tagShortStitchParm& settings, int shortened) {
  if (settings.m_byType != 0) return plat::crt_rand() % kPatternEntries;
  switch (settings.m_byMaxCount) {
    case 2: return 1 + shortened % 2;
    case 3: return 3 + shortened % 3;
    case 4: return 6 + shortened % 4;
    case 5: return 10 + shortened % 5;
    default: return 0;
  }
}

void CompensateRails(DesignPointList& firstRail, DesignPointList& secondRail, const tagEffectParamBlock& effects) {
  const tagCompensateParm& settings = effects.m_Compensate;
  const double amount = settings.m_dValue * 10;
  if (!std::isfinite(amount)) return;
  const BYTE side = settings.m_byType;
  if (side != kBothSides && side != kFirstSide && side != kSecondSide) return;
  POSITION firstPos = firstRail.GetHeadPosition();
  POSITION secondPos = secondRail.GetHeadPosition();
  while (firstPos != nullptr && secondPos != nullptr) {
    tagsu_dPOINT& p = firstRail.GetNext(firstPos);
    tagsu_dPOINT& q = secondRail.GetNext(secondPos);
    const bool movesP = side != kSecondSide;
    const bool movesQ = side != kFirstSide;
    if (PointDistance(p, q) + 2 * amount < 0) {
      const double mx = (p.x + q.x) / 2;
      const double my = (p.y + q.y) / 2;
      if (movesP) p = PlainPoint(mx, my);
      if (movesQ) q = PlainPoint(mx, my);
      continue;
    }
    const double t = GetVectorAngleAcos(q.x, q.y, p.x, p.y);
    const double dx = amount * std::cos(t);
    const double dy = amount * std::sin(t);
    if (movesP) p = PlainPoint(p.x + dx, p.y + dy);
    if (movesQ) q = PlainPoint(q.x - dx, q.y - dy);
  }
}

void ShortenCrowdedRungs(DesignPointList& railA, DesignPointList& railB, const tagEffectParamBlock& effects,
                         double spacing) {
  const tagShortStitchParm& settings = effects.m_ShortStitch;
  const double reach = settings.m_dCriticalRatio * spacing;
  ShortenRail(railB, railA, settings, reach);
  ShortenRail(railA, railB, settings, reach);
}

}  // namespace kuv::columnengine
