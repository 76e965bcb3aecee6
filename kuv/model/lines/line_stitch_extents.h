// Geometric answers about a line object's stitches: the box around them and the decoration forms drawn at them,
// the box of the marked stitches, running bounds over several objects, the cursor hit test, the first and last
// stitch, and moving every stitch.
//
// Decorated stitches: a stitch-kind byte of 3 (sequin) draws forms of the document's 15 sequin forms, one of 2
// (form stitch) forms of its 8 further forms, chosen by the stitch's form mask. A decoration's box is the form's box
// moved so that the form's reference point (the centre of its anchor path) lies on the stitch.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// Recomputes m_StitchExtent (with the decorations) and m_bHasDecoratedStitches, then lets the owner refresh its
// boxes. An empty list gives the all-zero box and leaves the flag and the owner alone.
void ComputeLineStitchExtent(tagLineObjData& data);

// The cached box; with decorated stitches widened by 12 pixels at the owner's zoom. All zero without stitches.
void GetLineStitchExtent(tagsu_dBOX& result, const tagLineObjData& data);

// The box of the marked stitches (the first stitch counts with them) and the sequin forms at the marked sequin
// stitches; all zero when no stitch is marked.
void GetLineStitchExtentEx(const tagLineObjData& data, tagsu_dBOX& result);

// Running bounds over several objects: while `first` is set the first stitch sets the four values and clears it.
void GetLineStitchBounds(const tagLineObjData& data, BYTE& first, double& minX, double& minY, double& maxX,
                         double& maxY);

// Whether the editing state's cursor lies closer than 4 pixels to a segment between two consecutive stitches, while
// stitch lines are shown.
bool HitTestLineStitches(const tagDocEditState& ctx, const tagLineObjData& data);

// Moves the stitches by (dx, dy); an owner naming a base stitch list gets the base positions moved instead. Only
// when the owner has stitches; the display follows.
void TransformLineStitches(tagLineObjData& data, double dx, double dy);

// The first stitch's position into the editing state, when there is one.
void StoreFirstStitchPosition(const tagLineObjData& data, tagDocEditState& ctx);

// The whole first (last) stitch; without stitches only x and y of the owner's first (last) outline point, and
// nothing without either.
void GetStartStitch(const tagLineObjData& data, tagSTITCH_PT& result);
void GetEndStitch(const tagLineObjData& data, tagSTITCH_PT& result);

}  // namespace kuv
