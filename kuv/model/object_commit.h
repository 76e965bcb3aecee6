// Committing new objects into the design and deleting the selected ones. A commit numbers the object, splices it
// into the chain at the current stitch, files one undo step and brings the links, the colour bar and the object
// colour list up to date; deleting takes every selected object out as one undo step.
#pragma once

#include "platform/base/array.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
struct tagDocEditState;

// The object joins the design at the current stitch (at the end with `append`); `linkScope` is handed to the link
// recalculation. The node owns the object from then on.
void CommitNewObject(CDesignContent& canvas, tagDocEditState& state, CDrawObject& object, INT linkScope,
                     BYTE append, bool refreshColorList);

// The form of the adjust-line and manual-stitch input tools: the object is kept from regenerating while it is
// spliced in, the existing link marks stay, and the links are recalculated in full.
void CommitNewLineObject(CDesignContent& canvas, tagDocEditState& state, CDrawObject& object);

// Several new objects as one insertion at the current stitch, one undo step when `withUndo` is set.
void CommitNewObjects(CDesignContent& canvas, tagDocEditState& state, CArray<CDrawObject*, CDrawObject*>* objects,
                      INT linkScope, bool withUndo);

// Every selected object leaves the design as one undo step; with nothing selected nothing happens.
void DeleteSelectedObjects(CDesignContent& canvas, tagDocEditState& state);

}  // namespace kuv
