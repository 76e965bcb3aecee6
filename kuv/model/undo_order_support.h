// What the order, replacement and piece atoms share: finding objects in the design's object list and nodes of
// the stitch order tree, exchanging two objects' content, and renumbering the design's stitches.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/content.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

namespace order_atoms {

CObList& DesignObjectList(tagDocEditState& state);
// The object at the 0-based list index; null outside the list.
CDrawObject* ObjectAtIndex(CObList& objects, long index);
// The list position of the object with the number; null for none.
POSITION FindObjectByNumber(CObList& objects, long number);
CDrawObject* ObjectWithNumber(CObList& objects, long number);
// The top-level node of the tree with the number, with its list position; null for none.
CStitch* FindTopNode(StitchOrderList& tree, long number, POSITION* where);
// Every node of the tree forgets its cached object.
void ForgetCachedObjects(StitchOrderList& tree);
// The node of the tree, at any depth, that names the number; it takes the object as its cached object.
void RecacheNodeObject(StitchOrderList& tree, CDrawObject& object);
// A and B exchange their content through a temporary copy.
void SwapObjectContent(tagDocEditState& state, CDrawObject& a, CDrawObject& b);
// A fresh object with the source's content.
CDrawObject* CopyOfObject(tagDocEditState& state, CDrawObject& source);
// Gives every object's stitches, with its links', consecutive numbers from 1 after the object list changed;
// the stitch total follows and the current stitch moves to the last stitch.
void RenumberDesignStitches(tagDocEditState& state);
// The design frame repaints the box widened by 6 pixels; nothing for an empty box.
void RepaintBoxWidened(tagDocEditState& state, const tagsu_dBOX& box);
// The three marks of an object whose neighbours or content changed.
void TouchObject(CDrawObject& object);

}  // namespace order_atoms
}  // namespace kuv
