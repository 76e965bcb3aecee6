// The stored forms that the design file's content block, the object store records and the clipboard block share
// beside the objects: the layer table, the stitch order tree and the object groups. Each routine works in the
// archive's direction. Reading checks every stored count against the bytes left before it takes an element, reads
// element by element and frees a half-read element, so a short or damaged block ends in the archive's end-of-file
// exception with what was read completely.
#pragma once

#include "kuv/model/content.h"
#include "kuv/model/layers.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"

namespace kuv {

struct tagDocEditState;

// Stores or loads the state's layer table m_aLayers. Without a table only the byte 0 is stored, and loading that
// byte removes the table. Loading leaves exactly one layer current (the first marked one, else the first layer)
// and tells the main frame its number. TRUE.
BOOL SerializeLayerTable(CArchive& ar, tagDocEditState& state);
// Reads a stored layer table and drops it: the state's table and the main frame stay as they are.
void SkipLayerTable(CArchive& ar);
// Deletes every record and the table; the pointer becomes null.
void FreeLayerTable(LayerArray*& layers);

// Stores or loads one list of the stitch order tree with its insertion points and their sequences, the points in
// the form of the file version. Loading appends to `list`; it keeps the first 2,000,001 object nodes of a list and
// reads the rest only to pass them.
void SerializeStitchOrder(CArchive& ar, StitchOrderList& list, double version);

// Stores the groups that have members, or loads groups (a group read without members is not kept) onto `groups`.
void SerializeGroupList(GroupList& groups, CArchive& ar);
// One group's record: its selected flag as one byte, the member count and the member numbers in list order.
void StoreGroupRecord(CArchive& ar, const CCombine& group);

}  // namespace kuv
