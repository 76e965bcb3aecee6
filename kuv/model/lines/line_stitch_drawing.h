// Drawing a line object's generated stitches into the view: the full drawing of a range of stitches (normal
// display, needle points alone, stitch playback, simulated thread), the inverted redraw of the marked stitches
// during stitch editing, the function-code marks, and a whole stitch list drawn into a picture.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// Draws the stitches at list positions *first to *last; *running is the design-wide number of the first of them
// (stitches numbered below the simulation position are drawn as sewn). `link` is set when the object is drawn as
// another object's link (the pen cache is then left alone). Nothing for a hidden object, one without stitches,
// one outside the visible part, or a connecting line while connecting lines are hidden.
void DrawLineStitchesFull(tagLineObjData& data, tagDocEditState& ctx, const INT* first, const INT* last,
                          const INT* running, BYTE link);

// Redraws the marked stitches and their segments with inverted pens, moved by `offset` when given; drawing the
// same twice removes it.
void DrawLineStitches(tagLineObjData& data, tagDocEditState& ctx, const tagsu_dPOINT* offset);

// The function-code and form marks of the stitches in m_MarkStitchList.
void DrawLineNeedlePoints(tagLineObjData& data, tagDocEditState& ctx);

// For a connecting line: its start and end points, and whether its host is the first (entry link) or the last
// (exit link) stitched object of the design. False without an owner.
bool GetLinkEnds(tagLineObjData& data, tagDocEditState& ctx, tagSTITCH_PT& start, tagSTITCH_PT& end, bool& isFirst,
                 bool& isLast);

}  // namespace kuv
