// Taking a whole set of objects into the design at once: paste, duplicate, the matrix copy and the imports fill the
// canvas's clip records with objects that still carry the numbers they had where they came from; these routines
// give them new numbers, carry their groups over, move them, splice them into the chain and file the undo step.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObjectNew;
struct tagDocEditState;
struct tagUNREDO_ATOM;

// Edit kinds of InsertPendingObjects: how the objects are marked and whether they end selected.
inline constexpr BYTE kInsertKeepStitches = 0;     // paste in place, duplicate, copies of selection operations
inline constexpr BYTE kInsertAfterNode = 2;        // after a given node; no groups travel
inline constexpr BYTE kInsertGraphicFile = 50;     // objects of a graphic file: regenerated, left unselected
inline constexpr BYTE kInsertForeignDesign = 51;   // imported design files: regenerated
inline constexpr BYTE kInsertWithOffset = 52;      // paste with an offset: moved only through TransformStitches

// Takes the objects of m_ClipRecords into the design, moved by (dx, dy), as one undo step; with `carryGroups` the
// selected design groups first become the clip groups. Null `after` inserts at the current stitch (or the end).
// 1 after an insertion, 0 when nothing waited or the renumbering failed; m_ClipRecords is empty afterwards.
INT InsertPendingObjects(CDesignContent& canvas, tagDocEditState& state, BYTE carryGroups, BYTE kind,
                         CDrawObjectNew* after, double dx, double dy);

// One copy position of a run: fresh copies of the clip records' objects, moved by (dx, dy). Every call of a run
// passes the same atom pointer (null at first); the call with `last` splices the whole run and files it as one
// step, then frees the clip records. `count` is the number of clip records.
void DuplicatePendingObjects(CDesignContent& canvas, tagDocEditState& state, tagUNREDO_ATOM** atom, INT count,
                             BYTE last, BYTE offsetStitchLists, BYTE kind, double dx, double dy);

// The same for copy positions that also map the copies through point pairs: mode 2 by (c, d), mode 3 by (a, b)
// then (c, d), any other by (a, b). The copies are linked after the chain's end at once and are not selected.
void AppendTransformedCopies(CDesignContent& canvas, tagDocEditState& state, tagUNREDO_ATOM** atom, INT count,
                             BYTE last, const tagsu_dPOINT* a, const tagsu_dPOINT* b, const tagsu_dPOINT* c,
                             const tagsu_dPOINT* d, BYTE mode, double dx, double dy);

}  // namespace kuv
