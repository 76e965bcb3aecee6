#include "kuv/geometry/points/view_box_tests.h"

#include <algorithm>

#include "kuv/cad/round.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"

namespace kuv {

BYTE IsScaledRectInView(const tagsu_dPOINT box[2], const tagDocEditState& state) {
  const double zoom = state.m_dZoom;
  const RECT scaled{RoundToInt(box[0].x * zoom), RoundToInt(box[0].y * zoom), RoundToInt(box[1].x * zoom),
                    RoundToInt(box[1].y * zoom)};
  const RECT view = GetVisibleRect(state);
  return scaled.right < view.left || scaled.left > view.right || scaled.bottom < view.top || scaled.top > view.bottom
             ? 0
             : 1;
}

BYTE DoesRectMeetBox(const tagsu_dPOINT box[2], const double& x1, const double& x2, const double& y1,
                     const double& y2) {
  return x1 <= box[1].x && box[0].x <= x2 && y1 <= box[1].y && box[0].y <= y2 ? 1 : 0;
}

BYTE DoesSegmentBoxMeetBox(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT box[2]) {
  const double x1 = std::min(p.x, q.x), x2 = std::max(p.x, q.x);
  const double y1 = std::min(p.y, q.y), y2 = std::max(p.y, q.y);
  return DoesRectMeetBox(box, x1, x2, y1, y2);
}

}  // namespace kuv
