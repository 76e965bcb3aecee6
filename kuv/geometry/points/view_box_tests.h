// Whether axis-aligned boxes meet: an object's box against the visible part of the view (in pixels), and boxes
// against a box given by its minimum and maximum corner. Edges that touch count as meeting.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The box (minimum, maximum corner) times the zoom, each value rounded half away from zero, against the visible
// rectangle: 1 when they meet, else 0.
BYTE IsScaledRectInView(const tagsu_dPOINT box[2], const tagDocEditState& state);

// 1 when [x1, x2] x [y1, y2] meets the box.
BYTE DoesRectMeetBox(const tagsu_dPOINT box[2], const double& x1, const double& x2, const double& y1,
                     const double& y2);

// 1 when the bounding box of P and Q meets the box.
BYTE DoesSegmentBoxMeetBox(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT box[2]);

}  // namespace kuv
