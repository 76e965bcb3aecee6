// Small walks over the design's object store and its objects: extents, neighbours with stitches, the topmost
// object under the cursor, swapping two objects in the drawing order, and the drag preview of marked stitches.
#pragma once

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

// Two entries of the store whose places are to be exchanged.
struct tagStoreEntryPair {
  CDrawObjectNew* first = nullptr;
  CDrawObjectNew* second = nullptr;
};

// The object's cached extents, computed first when they are missing or have zero width and height; null when the
// object has none even then.
const tagsu_dBOX* GetObjectExtents(CDrawObject& object);

// Widens the four values to include the object's extents; with `first` set they are set to the extents instead
// and the flag is cleared. An object without extents changes nothing.
void ExtendBoxByObjectExtents(BYTE& first, CDrawObject& object, double& minX, double& minY, double& maxX,
                              double& maxY);

// The nearest entry before / after the entry (itself excluded) whose object exists, has its stored has-stitches
// byte set and has a stitch list; null when none.
CDrawObjectNew* PrevObjectWithStitches(CDrawObjectNew* entry);
CDrawObjectNew* NextObjectWithStitches(CDrawObjectNew* entry);

// The neighbours the stitch computation links an object to, found in the editing state's content (false without
// one). True when `object` is the first object of the store that has stitches and a non-empty stitch list
// (compared by ObjectNumber).
bool IsFirstStitchedObject(CDrawObject& object, tagDocEditState& ctx);
// Walking from the tail towards the head, the first object past `object` that is modified, not locked and has
// stitches; `found` is written only when there is one.
bool FindStitchedPredecessor(tagDocEditState& ctx, CDrawObject& object, CDrawObject*& found);
// Walking from the head towards the tail, the first such object past `object`.
bool FindStitchedSuccessor(tagDocEditState& ctx, CDrawObject& object, CDrawObject*& found);

// The object before / after `object` in the design's sequence, found through its cached chain entry or, when the
// cache does not hold it, by a search of the chain; null when there is none.
CDrawObject* GetPrevObject(CDrawObject& object, const CDesignContent& content);
CDrawObject* GetNextObject(CDrawObject& object, const CDesignContent& content);

// The colour number (GetColorNumber) of the nearest stitched object (HasStitches with a non-empty stitch list)
// sewn after / before the host; -1 when there is none or no content.
INT NextObjectColor(const CDesignContent* content, tagDocEditState& ctx, CDrawObject& host);
INT PrevObjectColor(const CDesignContent* content, tagDocEditState& ctx, CDrawObject& host);

// The host's place among the stitched objects of the design.
enum class SequencePosition : INT {
  Only = 0,     // the only stitched object (or there is none)
  First = 1,    // the first of several
  Last = 2,     // the last of several
  Inside = 3,   // in between, passing the store's sequence test
  Between = 4,  // in between otherwise
};
SequencePosition GetObjectSequencePosition(const CDesignContent* content, tagDocEditState& ctx, CDrawObject& host);
// The object store's further test on an object sewn between others, which tells position 3 from 4.
bool PassesSequenceTest(tagDocEditState& ctx, CDrawObject& host);

// Walking towards the head from the entry itself (the store's tail for a pick): the first object that is neither
// locked nor hidden, that the editing state lets be picked (basic shapes and pictures only when allowed, no raw
// stitch object in selection sub-mode 3), and whose stitches lie under the cursor. Null when none.
CDrawObjectNew* FindTopmostPickableObject(CDrawObjectNew* entry, tagDocEditState& state);

// Exchanges the places of the pair's two entries in the chain (neighbours in either order or apart), keeps head
// and tail right, and exchanges the pair's two members. Nothing happens unless both exist, differ and hold
// objects.
void SwapObjectsInStore(tagStoreEntryPair& pair, CDrawObjectNew*& head, CDrawObjectNew*& tail);

// In selection sub-mode 3 (reshape) with no current point, gives the first selected object of the store the handle
// kind 3 (node editing); used after undo and redo.
void SelectFirstForPointEdit(tagDocEditState& state, CDrawObjectNew* head);

// From the entry towards the tail, draws the marked stitches of every visible object with stitches of its own
// whose stitch editing is active, moved by the editing state's drag offset.
void DrawStitchDragOfObjects(CDrawObjectNew* entry, tagDocEditState& state);

template <XYRecord A, XYRecord B>
double CalcPointDistance(const A& a, const B& b) {
  return PointDistance(a, b);
}

}  // namespace kuv
