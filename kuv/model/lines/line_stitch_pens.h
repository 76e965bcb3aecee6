// The pens of a line object's stitch drawing: one per run of segments of equal colour number, dotted state, sewn
// state and selection.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

class CPen;

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// The thread colour of a colour number: from the editing state's cache, else from the design's colour list (colour
// number 0 when the number is not there), then cached.
COLORREF GetThreadColor(tagDocEditState& ctx, INT colour);

// The pen rule. Inverted (for the XOR previews): the inverted object colour for an owner with handle kind 10, else
// the selected-object colour when selected under the selection tool, else the thread colour. Otherwise sewn 1:
// selected-object or thread colour; sewn 0: selected-object or object colour; other: thread colour. With `pen`
// it is made cosmetic, width 1, dotted or solid. Answers the colour.
COLORREF MakeStitchPen(INT colour, const tagLineObjData& data, tagDocEditState& ctx, CPen* pen, BYTE dotted,
                       BYTE inverted, INT sewn, BYTE selected);
// The pen of a colour number alone (black for a negative one).
COLORREF MakeIndexColourPen(INT colour, tagDocEditState& ctx, CPen* pen, BYTE dotted);

// The attributes of the segment from `stitch` to `next`: a colour change switches the colour number and dots the
// segment; a trim, kind 6 or a jump at either end dots it; a mark at either end selects it.
void GetSegmentStyle(const tagSTITCH_PT& stitch, BYTE& dotted, const tagSTITCH_PT& next, INT& colour,
                     BYTE& selected);
// The same for the inverted redraw of marked stitches.
void GetInvertedSegmentStyle(const tagLineObjData& data, const tagDocEditState& ctx, const tagSTITCH_PT& stitch,
                             BYTE& dotted, const tagSTITCH_PT& next, INT& colour, BYTE& selected);

// The needle point mark style of a zoom: for the cross form (1) 1 to 3; for the square form (0) 7 to 9 at the
// relative zooms 2, 4.5 and 9, else 4 to 6; 0 for other forms.
INT NeedlePointStyle(double zoom, double baseZoom, INT form);

// A jump stitch without function code and stitch kind.
inline bool IsPlainJump(const tagSTITCH_PT& s) { return s.subCode == 1 && s.funcCode == 0 && s.kind == 0; }

}  // namespace kuv
