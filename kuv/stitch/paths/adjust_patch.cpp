#include "kuv/stitch/paths/adjust_patch.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/model/editstate.h"
#include "kuv/model/adjust_patch_record.h"

namespace kuv {

namespace {

enum Rail : int { kU1 = 0, kU2 = 1, kV1 = 2, kV2 = 3 };

struct XY {
  double x, y;
};

void Emit(StitchPointList& out, double x, double y) { out.AddTail(StitchPointAt(x, y)); }
void Emit(StitchPointList& out, const XY& p) { Emit(out, p.x, p.y); }
void Emit(StitchPointList& out, const tagsu_dPOINT& p) { Emit(out, p.x, p.y); }

std::vector<XY> PointsOf(const tagSpecialModeRail& rail) {
  std::vector<XY> points;
  points.reserve(size_t(rail.points.GetCount()));
  for (const tagsu_dPOINT& p : rail.points) points.push_back({p.x, p.y});
  return points;
}

// Side by side: C0 to C1 along side 1, C1 to C2 along side 2, C2 to C3 along side 3 and C3 to C0 along side 4,
// the rails in the order of their side codes (a bubble sort that moves a rail only past a smaller code).
void SewOutline(const tagSpecialModeRecord& record, StitchPointList& out) {
  std::array<const tagSpecialModeRail*, 4> order{};
  for (int i = 0; i < 4; ++i) order[i] = &record.rails[i];
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = 0; i + 1 < 4; ++i) {
      const auto& a = order[i]->codes;
      const auto& b = order[i + 1]->codes;
      if (!a.IsEmpty() && !b.IsEmpty() && a.GetHead() > b.GetHead()) std::swap(order[i], order[i + 1]);
    }
  }
  for (const tagSpecialModeRail* rail : order) {
    if (rail->codes.IsEmpty()) continue;
    const WORD side = rail->codes.GetHead();
    if (side < 1 || side > 4) continue;
    const std::vector<XY> all = PointsOf(*rail);
    const size_t count = std::min(all.size(), size_t(rail->codes.GetCount()));
    const bool forward = side <= 2;
    Emit(out, record.corners[side - 1]);
    for (size_t i = 0; i < count; ++i) Emit(out, all[forward ? i : count - 1 - i]);
    Emit(out, record.corners[side % 4]);
  }
}

// The crossings of the rung a to b with every rung of the other pair, nearer `from` first.
std::vector<XY> Crossings(const XY& a, const XY& b, const std::vector<XY>& one, const std::vector<XY>& two,
                          const XY& from) {
  std::vector<XY> found;
  for (size_t k = 0; k < one.size(); ++k) {
    tagxypoint crossing;
    if (GetSegmentIntersection(a.x, a.y, b.x, b.y, one[k].x, one[k].y, two[k].x, two[k].y, crossing) == 1) {
      found.push_back({crossing.x, crossing.y});
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [&](const XY& p, const XY& q) { return PointDistance(p, from) < PointDistance(q, from); });
  return found;
}

// A rung from `start` through its crossings (nearest `start` first) to `end`.
void SewRung(const XY& start, std::vector<XY> crossings, bool nearestFirst, const XY& end, StitchPointList& out) {
  if (!nearestFirst) std::reverse(crossings.begin(), crossings.end());
  Emit(out, start);
  for (const XY& c : crossings) Emit(out, c);
  Emit(out, end);
}

}  // namespace

void GenerateStitchesKind3Special(StitchPointList& out, tagDocEditState* editState) {
  if (editState == nullptr || editState->m_pSpecialMode == nullptr) return;
  const tagSpecialModeRecord& record = *editState->m_pSpecialMode;
  SewOutline(record, out);

  const std::vector<XY> u1 = PointsOf(record.rails[kU1]), u2 = PointsOf(record.rails[kU2]);
  const std::vector<XY> v1 = PointsOf(record.rails[kV1]), v2 = PointsOf(record.rails[kV2]);
  if (u1.size() != u2.size() || v1.size() != v2.size()) return;

  for (size_t i = 0; i < u1.size(); ++i) {
    const std::vector<XY> crossings = Crossings(u1[i], u2[i], v1, v2, u1[i]);
    if (i % 2 == 0) {
      SewRung(u1[i], crossings, true, u2[i], out);
    } else {
      SewRung(u2[i], crossings, false, u1[i], out);
    }
  }

  const CList<WORD, WORD>& v1Codes = record.rails[kV1].codes;
  if (v1Codes.IsEmpty() || v1Codes.GetHead() != 1) return;
  const bool downward = u1.size() % 2 == 1;
  Emit(out, record.corners[downward ? 2 : 3]);
  for (size_t n = 0; n < v1.size(); ++n) {
    const size_t k = downward ? v1.size() - 1 - n : n;
    const std::vector<XY> crossings = Crossings(v1[k], v2[k], u1, u2, v2[k]);
    if (n % 2 == 0) {
      SewRung(v2[k], crossings, true, v1[k], out);
    } else {
      SewRung(v1[k], crossings, false, v2[k], out);
    }
  }
}

}  // namespace kuv
