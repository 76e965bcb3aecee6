// The design's stitches as flat lists in sewing order, as runs of one object or of one colour, and the stitch
// edits that address a stitch by its global index (1-based) or by its codes. The collectors' members are declared
// with CDesignContent (content.h); the editing-state operations are here.
#pragma once

#include <memory>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/map.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObjectNew;
struct tagDocEditState;

// One run of an object's own stitches, with the object's colour index.
struct tagStitchRun {
  StitchPointList Stitches{10};
  INT nColor = 0;
};
// Runs in sewing order; the records belong to the caller (FreeStitchRuns).
using StitchRunArray = CArray<tagStitchRun*, tagStitchRun*>;
void FreeStitchRuns(StitchRunArray& runs);

// A stretch of the design sewn in one colour.
struct tagColorRun {
  INT nColor = 0;          // colour index
  INT nStart = 0;          // global index before the run's first stitch
  INT nEnd = 0;            // global index of its last stitch
  double dFraction = 0.0;  // its share of the design's stitches
  COLORREF crColor = 0;
};
using ColorRunList = CList<tagColorRun, tagColorRun>;

// The objects a stitch edit touched, by node.
using TouchedNodeMap = CMap<CDrawObjectNew*, CDrawObjectNew*, INT, INT>;

// As CDesignContent::ReplaceStitchAtIndex, then the object is marked as edited by hand and entered in `touched`
// with value 0; null when no stitch has that index.
CDrawObjectNew* ReplaceStitchAtIndexNoUndo(CDesignContent& canvas, INT index, const tagSTITCH_PT& stitch,
                                           TouchedNodeMap& touched);

// Overwrites the stitch numbered `index` with undo (one step of edit kind 63) and the stitch-edit refresh; an index
// outside the design changes nothing. True when a stitch was replaced.
bool SetStitchAtIndex(tagDocEditState& state, INT index, const tagSTITCH_PT& stitch);

// Offers the click to the lead-in link, the object and the lead-out link of every stitched object in the order;
// refreshes and answers true when any took it.
bool PickStitchInDesign(tagDocEditState& state, const tagsu_dPOINT& point);

// True when some object from `start` on is selected, has stitches and is not kept out of the stitch order.
bool HasSelectedStitchedObject(CDrawObjectNew* start);

// What follows an edit of stitches by hand when some object needs its stitches regenerated: regeneration, links,
// totals, the frame, the current object and the current stitch.
void RefreshAfterStitchEdit(tagDocEditState& state);

}  // namespace kuv
