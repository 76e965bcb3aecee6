#include "plintor/geometry/column/contour_marks.h"

namespace plintor {

void MoveContourMarks(tagCEED_POINT* points, int count) {
  for (int i = 0; points && i < count; ++i) {
    tagCEED_POINT& p = points[i];
    p.byKind = p.byFlag;
    p.byFlag = 0;
    p.byFlag3 = 0;
    p.byType = 0;
  }
}

}  // namespace plintor
