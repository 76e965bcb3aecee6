// Applying undo steps: the dispatcher that applies one atom while building its inverse, the second pass of the
// object-list atoms, and the record-level routines the structural atoms share. Direction 1 undoes, 0 redoes.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/undo.h"
#include "platform/base/types.h"

namespace kuv {

inline constexpr BYTE kApplyUndo = 1;
inline constexpr BYTE kApplyRedo = 0;

// Edit kinds the replay reads.
inline constexpr INT kEditKindCopiedBeforeEdit = 10;
inline constexpr INT kEditKindPendingCopies = 26;
inline constexpr INT kEditKindStitchSwap = 35;
inline constexpr INT kEditKindStitchPositions = 50;
inline constexpr INT kEditKindTravelsWithLinked = 55;
inline constexpr INT kEditKindLinked = 90;
inline constexpr INT kEditKindTracked = 94;

// One step applied: the inverse step (id 0, the same kind, the step's extra block) is returned.
tagUNREDO_ITEM* ApplyItemUndo(CEditBackUp& store, tagDocEditState& state, tagUNREDO_ITEM& step);
tagUNREDO_ITEM* ApplyItemRedo(CEditBackUp& store, tagDocEditState& state, tagUNREDO_ITEM& step);

// First pass: applies one atom by its operation code and appends its inverse to `inverse`. Codes without a routine
// apply nothing.
void ApplyUndoAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, CEditBackUp& store, tagDocEditState& state,
                   BYTE direction, INT kind);
// Second pass of the object-list atoms (codes 0 to 8).
void FinishUndoAtom(tagDocEditState& state, INT kind, tagUNREDO_ATOM& atom);

// The box of every object the step's atoms list, with their links; empty when none.
tagsu_dBOX ComputeItemObjectsExtent(tagDocEditState& state, tagUNREDO_ITEM& step);

// --- Object list atoms (codes 0 to 8) ---
void ApplyStitchOrderSnapshot(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
void ApplyObjectsReinsert(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
void ApplyObjectsRemove(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
void ApplyObjectCopies(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
void ApplyStitchCopies(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
void ApplyGroupSnapshot(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
void FinishStitchOrderSnapshot(tagDocEditState& state, tagUNREDO_ATOM& atom);
// `rule` is the step's kind for code 1 and -1 for code 8.
void FinishObjectsReinsert(tagDocEditState& state, tagUNREDO_ATOM& atom, INT rule);
void FinishObjectsRemove(tagDocEditState& state, tagUNREDO_ATOM& atom);
void FinishObjectCopies(tagDocEditState& state, tagUNREDO_ATOM& atom, INT kind);
void FinishStitchCopies(tagUNREDO_ATOM& atom, tagDocEditState& state);

// --- Structural atoms ---
// Takes the record's run out of the chain (undo) or splices it in again (redo). Mode 100 keeps the marks on redo.
void ApplyInsertRecord(tagDocEditState& state, tagChainInsertRecord& record, BYTE direction, INT kind, INT mode);
// Puts the list's nodes back (undo, last record first) or takes them out again (redo, first record first).
void ApplyDeleteInfoList(tagDocEditState& state, BYTE direction, INT kind, DeleteInfoList& list);
void ApplyNodeMoveRecord(tagDocEditState& state, tagNodeMoveRecord& record, BYTE direction);
// Routines of the structural operation codes; false when the code is not one of them.
bool ApplyStructuralAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                         INT kind);

// --- Object and stitch atoms ---
void ApplyObjectVersionList(tagDocEditState& state, ObjectInsertList& list, BYTE direction, INT kind);
// Exchanges every entry's stitch list and stitch-list flag with the object's.
void ApplyStitchListSwap(tagStitchListSwap& record);
// Routines of the object and stitch operation codes; false when the code is not one of them.
bool ApplyObjectAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                     INT kind);

// --- Content atoms: lock stitches, stitch lists, offsets, copies, column sub-types and layers ---
// Routines of the content operation codes; false when the code is not one of them.
bool ApplyContentAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                      INT kind);

// The compound fill's outline list rebuilt from its saved copy, the object marked clean; true when it had one.
bool RestoreSavedOutline(CDrawObject& compoundFill);

// --- Order, replacement and piece atoms (codes 12, 14, 15, 18, 20, 21, 22, 26, 27, 31) ---
// First pass of those codes; false when the code is not one of them.
bool ApplyOrderAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                    INT kind);
// Second pass of codes 12 and 14; false for other codes.
bool FinishOrderAtom(tagDocEditState& state, INT kind, tagUNREDO_ATOM& atom);
// Releases the payload of those codes; false for other codes (the payload is then left alone).
bool FreeOrderAtomPayload(tagUNREDO_ATOM& atom, bool ownsObjects);

// Appends a new atom of the code to the inverse step and moves the payload over to it.
tagUNREDO_ATOM* MovePayloadToInverse(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse);

}  // namespace kuv
