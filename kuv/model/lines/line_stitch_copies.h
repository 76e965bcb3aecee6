// The copy of a line object's stitch list taken before an edit: the undo store and the change test compare with
// it, and it can be exchanged back.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagLineObjData;

// Replaces the saved copy (m_pSavedStitches) by a fresh copy of the stitch list.
void SaveStitchListCopy(tagLineObjData& data);
// The same; the object store and the view call it under this name.
void CopyStitchListToSpare(tagLineObjData& data);
// Hands out the saved copy (the member becomes null) or, without one, a fresh copy; the caller owns the list.
StitchPointList* TakeSpareStitchList(tagLineObjData& data);
// 1 when the stitches differ from the saved copy in count, position or codes (marks and angles do not count); 0
// without a saved copy.
INT IsLineStitchListChanged(const tagLineObjData& data);
// Exchanges the stitch list with `list` (nothing for null); the stored-stitches flag becomes `stored`. Calling it
// twice with the same list restores both.
void RestoreStitchList(tagLineObjData& data, BYTE stored, StitchPointList* list);

}  // namespace kuv
