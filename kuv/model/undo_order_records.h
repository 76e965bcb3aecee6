// The payloads of the undo atoms that restore the order of the object list and of the stitch order tree, put
// replaced objects back, and add or remove the pieces objects were split into. Each is owned by its atom.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/content.h"
#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/map.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

// Operation codes of these atoms (15 and 27 are named in undo.h).
inline constexpr INT kUndoObjectOrder = 12;
inline constexpr INT kUndoObjectExchange = 14;
inline constexpr INT kUndoListOrder = 18;
inline constexpr INT kUndoReplaceByNumber = 20;
inline constexpr INT kUndoReplaceByNumberRenumber = 21;
inline constexpr INT kUndoObjectPieces = 22;
inline constexpr INT kUndoRangeOrderAndPoints = 26;
inline constexpr INT kUndoObjectSetReplace = 31;

// Code 18: the design's objects in the order to restore; codes 20 and 21: copies put in place by number.
using UndoObjectCopies = CArray<CDrawObject*, CDrawObject*>;

// Code 12: the object numbers in the order to restore, and the objects whose links are recomputed afterwards.
struct tagObjectOrderRecord {
  CList<long, long> Numbers{10};
  CMap<long, long, void*, void*> Relinked{10};
};

// Code 14: objects A leave the design and objects B enter it (flag set), or the other way round (flag clear).
// Anchors are object numbers; -1 puts an entering object first in the list, or its node at the tree's head.
struct tagObjectExchangeRecord {
  BYTE bFlag = 0;
  CList<CDrawObject*, CDrawObject*> Leaving{10};
  CList<long, long> LeavingTreeAnchors{10};
  CList<long, long> LeavingListAnchors{10};
  CList<CDrawObject*, CDrawObject*> Entering{10};
  CList<CStitch*, CStitch*> EnteringNodes{10};  // null for an object without a node
  CList<long, long> EnteringListAnchors{10};
  CList<long, long> EnteringTreeAnchors{10};
};

// Code 22: per group, the stored version of a design object followed by the pieces that go with it. The flag set
// puts the pieces in, clear takes them out.
struct tagObjectPiecesRecord {
  BYTE bFlag = 0;
  CArray<UndoObjectCopies*, UndoObjectCopies*> Groups;  // owned
};

// One direction of a code-26 record: entry i names an object and its stored start and end points.
struct tagRangeOrderPart {
  CArray<long, long> Numbers;
  CArray<tagsu_dPOINT, const tagsu_dPOINT&> StartPoints;
  CArray<tagsu_dPOINT, const tagsu_dPOINT&> EndPoints;
  CArray<long, long> NewOrder;
};

// Code 26: a range of the object list reordered, with the end points of the objects in it.
struct tagRangeOrderRecord {
  INT nFirst = 0;  // list positions of the range
  INT nLast = 0;
  BYTE bUndo = 1;  // which part the next application uses
  tagRangeOrderPart Undo;
  tagRangeOrderPart Redo;
};

// Code 31: a set of objects replaced by another.
struct tagObjectSetReplaceRecord {
  BYTE bFlag = 0;
  UndoObjectCopies PutInPlace;          // owned
  CArray<long, long> Positions;         // list positions exchanged with the entries above
  CArray<long, long> ListAnchors;       // object numbers; -1 before the first object
  CArray<long, long> RemovePositions;   // list positions
  UndoObjectCopies InsertCopies;        // owned
};

}  // namespace kuv
