// The stitch order tree of the design content: object nodes in sewing order, each with its insertion points, the
// places inside its stitches where other objects are sewn. Its operations on the content are members of
// CDesignContent; these are the free ones.
#pragma once

#include "kuv/model/stitch_tree.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
struct tagDocEditState;
struct tagUNREDO_ATOM;

// The destination is freed, then takes a deep copy of the source (numbers, insertion indexes and points; the
// cached objects are not copied).
void CopyStitchOrder(const StitchNodeList& source, StitchNodeList& destination);
// A deep copy of one object node, its own sequence included; `*destination` is made when null.
void CopyStitchNode(const CStitch& source, CStitch** destination);
// Deletes every node of the list and of its sub-lists, then empties it.
void FreeStitchOrder(StitchNodeList& list);

// 1 with the object of the content's object list that has the number, else 0.
BYTE FindObjectByNumber(INT number, CDesignContent& canvas, CDrawObject*& out);
// The node's object: its cached one while the numbers agree, else looked up (and cached) by number; null when no
// object has the number.
CDrawObject* ResolveStitchNode(CStitch& node, CDesignContent& canvas);

// Whether the current stitch lies in the object (or in a link it owns), with its index in that part.
BYTE IsCurrentStitchInObject(CDrawObject& object, const CDesignContent& canvas, INT& index);

// Numbers the object, puts it into the stitch order tree at the current stitch and into the object list, records
// the insertion for undo (filing the step with `fileNow`), refreshes links, frame and colour bar.
void AddToDesign(CDrawObject& object, CDesignContent& canvas, tagDocEditState** ppState, tagUNREDO_ATOM** ppAtom,
                 BYTE fileNow);

}  // namespace kuv
