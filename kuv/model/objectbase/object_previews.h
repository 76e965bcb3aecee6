// Previews of a mirror about the editing state's mirror line and of the view rotation. They draw in inverting
// mode, so drawing the same preview twice erases it.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// A mirrored copy of the outline (points keep their bytes), drawn with its start and end marks; `closed` lets the
// last piece run to the head.
void DrawMirrorPreview(tagDocEditState& ctx, const DesignPointList& points, BYTE closed);
// The same for a stitch list, whose stitches count as plain points.
void DrawMirrorPreviewOfList(tagDocEditState& ctx, const StitchPointList& list);
// Mirrors the list itself, then draws it.
void MirrorAndDrawPointList(tagDocEditState& ctx, DesignPointList& list, BYTE closed);

void DrawRotatePreview(tagDocEditState& ctx, const DesignPointList& points, BYTE closed);
void DrawRotatePreviewOfList(tagDocEditState& ctx, const StitchPointList& list);
void RotateAndDrawPointList(tagDocEditState& ctx, DesignPointList& list, BYTE closed);

}  // namespace kuv
