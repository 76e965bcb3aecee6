#include "kuv/stitch/regionfill/curve_groups.h"

#include <cmath>

#include "kuv/stitch/regionfill/bezier_chain.h"

namespace kuv::regionfill {

namespace {

constexpr double kFlatWithin = 1.0;
constexpr double kShortChord = 60;
constexpr double kLongChord = 200;
constexpr double kMostBend = 4;

bool StartsCurveGroup(const su_CalcPoint& point) { return point.pointKind == 1 || point.pointKind == 2; }

bool NeedsHalving(const su_CalcPoint& p0, const su_CalcPoint& p1, const su_CalcPoint& p2, const su_CalcPoint& p3) {
  const double chord = std::hypot(p3.x - p0.x, p3.y - p0.y);
  return chord > kShortChord && (chord > kLongChord || BezierFlatness(p0, p1, p2, p3) > kMostBend);
}

}  // namespace

void RefineCurveGroups(su_CalcList& chain) {
  HalveChainPieces(chain, chain.head, NeedsHalving);
  // Then only the anchors stay.
  for (su_CalcNode* p0 = chain.head; p0;) {
    su_CalcNode* p1 = p0->next;
    su_CalcNode* p2 = p1 ? p1->next : nullptr;
    su_CalcNode* p3 = p2 ? p2->next : nullptr;
    if (!p3) break;
    DeletePointAt(p1, chain);
    DeletePointAt(p2, chain);
    p0 = p3;
  }
}

void FlattenCurveGroups(const su_CalcList& source, su_CalcList& destination) {
  CalcListDeleteAll(destination);
  for (const su_CalcNode* node = source.head; node;) {
    const su_CalcNode* c1 = node->next;
    const su_CalcNode* c2 = c1 ? c1->next : nullptr;
    if (!StartsCurveGroup(*PointOf(node)) || !c2) {
      AppendPointCopy(destination, *PointOf(node));
      node = node->next;
      continue;
    }
    const su_CalcNode* end = c2->next ? c2->next : source.head;
    su_CalcList chain;
    for (const su_CalcNode* at : {node, c1, c2, end}) AppendPointCopy(chain, *PointOf(at));
    SubdivideBezierChain(chain, chain.head, kFlatWithin);
    RefineCurveGroups(chain);
    DeletePointAt(chain.tail, chain);  // the end point: the walk goes on from it
    CalcListAppendNodes(destination, chain);
    node = c2->next;  // null when the group ended on the first point
  }
}

}  // namespace kuv::regionfill
