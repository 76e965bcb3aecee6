// Stitch lists saved before and after an edit of several objects, written back by undo and redo.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/array.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

struct tagSavedStitchLists {
  tagSavedStitchLists() = default;
  tagSavedStitchLists(const tagSavedStitchLists&) = delete;
  tagSavedStitchLists& operator=(const tagSavedStitchLists&) = delete;
  ~tagSavedStitchLists() {
    delete pUndo;
    delete pRedo;
  }

  StitchPointList* pUndo = nullptr;  // the list undo puts back (owned)
  StitchPointList* pRedo = nullptr;  // the list redo puts back (owned)
  INT nPosition = 0;                 // the object's 0-based position in the design's object list
};
using SavedStitchListArray = CArray<tagSavedStitchLists*, tagSavedStitchLists*>;

// Each entry's object takes a copy of the entry's undo list (`undo` set) or redo list; the design's stitch total
// follows the change of counts. Entries whose position names no object, or without the list, are skipped. When any
// object was restored, the editing state's lock-stitch change code becomes 11.
void RestoreObjectStitchLists(tagDocEditState& state, SavedStitchListArray& entries, BYTE undo);

// Frees the entries with their lists, then the array.
void FreeSavedStitchLists(SavedStitchListArray* entries);

}  // namespace kuv
