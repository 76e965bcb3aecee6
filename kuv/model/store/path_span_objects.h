// Objects made from pieces of traced or imported point paths, and the outline of a stored combined object.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/drawobject.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// A run of a point path, from its first to its last node, with the group record it came with.
struct PathPiece {
  const DesignPointList* path = nullptr;
  POSITION first = nullptr;
  POSITION last = nullptr;
  tagGROUP_INFO group;
  BYTE useAdjustLine = 0;   // make an adjust line rather than a shape
  BYTE closed = 0;          // the run is closed already
  BYTE keepParameters = 0;  // keep the new object's own parameters rather than its group's
};

// An adjust line (with `useAdjustLine`), or an ellipse for a piece starting at a circle point, or a polyline, holding
// the piece's points moved by `offset`; a circle piece of an adjust line becomes arc points without the last one
// and counts as closed. False, with nothing made, when the object cannot be made or the piece has no first node.
bool BuildObjectFromPathPiece(const PathPiece& piece, const tagsu_dPOINT& offset, CDrawObject*& out,
                              tagDocEditState& state);

// One object per piece with a first node, appended to `out`: an adjust line for input type 8, a manual line for
// 11, a polyline for 3, otherwise an ellipse for a piece starting at a circle point or a polyline. Answers the
// number of pieces given.
INT BuildObjectsFromPathPieces(DrawObjectPtrList& out, const CList<PathPiece, const PathPiece&>& pieces,
                               INT inputType, tagDocEditState& state);

// Reads a stored combined object into a temporary one and hands out its outline points and their groups in
// ordinal form. False, with the outputs untouched, when the data is not a combined object.
bool ReadCombinedObjectOutline(tagDocEditState& state, BYTE* data, INT length, DesignPointList& points,
                               GroupIndexList& groups);

}  // namespace kuv
