#include "kuv/model/objectbase/segment_marks.h"

#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/point_marks.h"

namespace kuv {

void DrawExtendedSegmentMarks(tagDocEditState& state, const tagsu_dPOINT* segment) {
  if (segment == nullptr) return;
  tagsu_dPOINT a;
  tagsu_dPOINT b;
  ExtendSegmentEnds(segment, state, a, b);
  DrawPointMark(kMarkSquare, state, 1, 0, 0, 0, a.x, a.y, a.mark);
  DrawPointMark(kMarkSquare, state, 1, 0, 0, 0, b.x, b.y, b.mark);
}

}  // namespace kuv
