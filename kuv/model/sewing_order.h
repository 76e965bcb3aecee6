// The sewing order of a design over its object chain: the design's stitches are numbered 1, 2, ... in the order
// they are sewn (see sewing_walk.h). The content's own walks are members of CDesignContent; these are the free ones.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

// The stitch numbered n; false past the design's end.
bool GetStitchAtGlobalIndex(CDesignContent& canvas, INT n, tagSTITCH_PT& stitch);
// From `start` backwards, the object whose stitches are sewn last: the first node with stitches, or its parent
// when its branch list comes right before it. False when there is none.
bool FindLastStitchNode(CDrawObjectNew* start, CDrawObject** object, INT* number);
// The stitch sewn just before (after) the given stitch of the part object; false when there is none.
bool FindPreviousStitchInOrder(CDrawObjectNew* head, CDrawObject& partObject, POSITION stitchNode,
                               tagSTITCH_PT& stitch);
bool FindNextStitchInOrder(CDrawObjectNew* head, CDrawObject& partObject, POSITION stitchNode, tagSTITCH_PT& stitch);
// From `start` on, the number of stitches before the first marker (kind 11 with its mark byte set).
bool FindMarkerStitch(CDrawObjectNew* start, INT& count);
// The object's chain node (its cached one when valid, else searched and cached again); null when absent.
CDrawObjectNew* FindNodeOfObject(CDrawObjectNew* first, CDrawObject* object);

// The box of every stitched object of the chain and its centre; empty without one.
void GetDesignExtentBox(tagsu_dBOX& box, tagDocEditState& state);

}  // namespace kuv
