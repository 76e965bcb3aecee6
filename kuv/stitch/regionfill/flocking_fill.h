// The flocking and flat fills (stitch type 18, boring modes 1 and 2): the region turned to the fill angle is cut
// by the platform's region engine into bands of rectangles, the rectangles are grouped into column trees, and
// rows of needle points are laid through the columns and turned back. Flocking may add a running border.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Appends the rows of the fill area: the first usable contour less every later one. With the border flag set, and
// unless the boring mode is flat (2), the running points of the first contour at `borderStep` mm follow, from the
// one nearest the last point written. Settings that are not finite numbers make no fill; a border step that is
// not finite makes no border. Points already in the list stay as they are. Answers 0.
int FillRegionChongKong(const DesignPointList& outline, const tagGroupParamBlock& groups,
                        const tagStitchParamBlock& parm, int borderFlag, double borderStep, StitchPointList& out);

// Appends the border's points once round: all in order to an empty list, otherwise from the one nearest the
// list's last point (the first of equally near ones) to the end and on from the first.
void AppendBorderFromNearest(const CalPointList& border, StitchPointList& out);

}  // namespace kuv::regionfill
