// Design objects on the system clipboard under the private format (kPrivateClipFormatName). A block holds, with
// the program's current design file version: the layer table, the records of the copied objects (their placement
// and branches by object number, then the object's own data and its start point), the copy box, the reference
// stitch and the selected groups. Nothing in it refers to memory, so another running instance reads it too.
#pragma once

#include "kuv/model/store.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// Set once a copy has opened the clipboard; never cleared while the program runs. Paste is offered once it is set.
inline BYTE g_bClipboardWritten = 0;

// The paste command is offered once a copy wrote the clipboard in this run, or while an object is selected.
bool CanPaste(tagDocEditState& state);

// The selected objects, in chain order, become the canvas's clipboard records (deselected back-up clones with
// their placement), with the half sizes of their stitch bounds, copies of the selected groups, the copy box of the
// selection frame and, when something was copied, the reference stitch at the box's first corner. A nonzero
// `toClipboard` then writes the clipboard. Nothing happens on an empty chain.
void CopySelection(CDesignContent& canvas, tagDocEditState& state, const BYTE* toClipboard);

// Writes the clipboard records, the copy box, the reference stitch and the selected groups as one block under the
// private format (blocks of other formats stay), then empties the records. The clipboard is closed again whatever
// ends the writing.
void CopyToClipboard(CDesignContent& canvas, tagDocEditState& state);

// Replaces the clipboard records, copy box, reference stitch and clipboard groups by the block on the clipboard;
// nothing changes when the clipboard cannot be opened or holds no block. A short or damaged block raises the
// archive's end-of-file exception after the clipboard is closed; what was read completely stays. A type code
// without class ends the reading there: box, stitch and groups then stay as they were.
void ReadClipboard(CDesignContent& canvas, tagDocEditState& state);

// The layer table, the record count and the records, in the archive's direction. Loading keeps the state's layer
// table when it has one (the block's table is only taken by a design without one), checks every count against a
// limit and the bytes left before it reads element by element, and appends to `list`. 0 when a record's type code
// has no class (reading stops there), else 1.
INT SerializeBackUpList(CArchive& ar, tagDocEditState& state, BackUpList* list);

}  // namespace kuv
