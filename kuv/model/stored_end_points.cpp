#include "kuv/model/stored_end_points.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"

namespace kuv {
namespace {

bool KeepsStoredEnds(const CDrawObject& object) {
  return object.Kind == INT(ObjectKind::OppositeEdge) || object.Kind == INT(ObjectKind::DoubleEdge);
}

// The stored point with the given coordinates and attribute bytes; its other bytes stay.
tagsu_dPOINT Merged(const tagsu_dPOINT* stored, const tagsu_dPOINT& point) {
  tagsu_dPOINT merged = stored != nullptr ? *stored : tagsu_dPOINT{};
  merged.x = point.x;
  merged.y = point.y;
  merged.mark = point.mark;
  merged.kind = point.kind;
  return merged;
}

template <class Accept>
void ScanPairs(DesignPointList& a, DesignPointList& b, double* bestDistance, INT* bestTag, tagsu_dPOINT** outA,
               tagsu_dPOINT** outB, INT tag, Accept accept) {
  for (tagsu_dPOINT& pa : a) {
    for (tagsu_dPOINT& pb : b) {
      if (!accept(pb)) continue;
      const double dx = pb.x - pa.x;
      const double dy = pb.y - pa.y;
      const double d = dx * dx + dy * dy;
      if (*bestTag == -1 || d < *bestDistance) {
        *outA = &pa;
        *outB = &pb;
        *bestTag = tag;
        *bestDistance = d;
      }
    }
  }
}

}  // namespace

CDrawObject* SetStoredStartPoint(CDrawObject* object, const tagsu_dPOINT* point) {
  if (object != nullptr && point != nullptr && KeepsStoredEnds(*object)) {
    object->SetStartPoint(Merged(object->GetStartPoint(), *point));
  }
  return object;
}

CDrawObject* SetStoredEndPoint(CDrawObject* object, const tagsu_dPOINT* point) {
  if (object != nullptr && point != nullptr && KeepsStoredEnds(*object)) {
    object->SetEndPoint(Merged(object->GetEndPoint(), *point));
  }
  return object;
}

void FindNearestPointPair(DesignPointList& a, double* bestDistance, INT* bestTag, DesignPointList& b,
                          tagsu_dPOINT** outA, tagsu_dPOINT** outB, INT tag) {
  ScanPairs(a, b, bestDistance, bestTag, outA, outB, tag, [](const tagsu_dPOINT&) { return true; });
}

void FindNearestPointPairOnStitches(DesignPointList& a, CDrawObject* object, tagDocEditState* state,
                                    DesignPointList& b, INT* bestTag, double* bestDistance, tagsu_dPOINT** outA,
                                    tagsu_dPOINT** outB, INT tag) {
  if (object == nullptr || state == nullptr) return;
  ScanPairs(a, b, bestDistance, bestTag, outA, outB, tag, [&](const tagsu_dPOINT& pb) {
    state->m_ptCursor.x = pb.x;
    state->m_ptCursor.y = pb.y;
    return object->HitTestStitches(*state);
  });
}

}  // namespace kuv
