// Releasing the payloads of the in-place content and layer atoms.
#include "kuv/model/drawobject.h"
#include "kuv/model/layer_order.h"
#include "kuv/model/lock_stitches.h"
#include "kuv/model/saved_stitch_lists.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_content_records.h"

namespace kuv {

tagStitchListFlagsRecord::~tagStitchListFlagsRecord() {
  for (INT_PTR i = 0; i < Lists.GetSize(); ++i) delete Lists.GetAt(i);
}

bool FreeContentAtomPayload(tagUNREDO_ATOM& atom) {
  void* payload = atom.pPayload;
  switch (atom.nOperation) {
    case kUndoLockStitches:
      delete static_cast<tagLockStitchRecord*>(payload);
      break;
    case kUndoSavedStitchLists:
      FreeSavedStitchLists(static_cast<SavedStitchListArray*>(payload));
      break;
    case kUndoObjectOffset:
      delete static_cast<tagObjectOffsetRecord*>(payload);
      break;
    case kUndoCopyPairs: {
      auto* pairs = static_cast<CopyPairArray*>(payload);
      for (INT_PTR i = 0; i < pairs->GetSize(); ++i) delete pairs->GetAt(i);
      delete pairs;
      break;
    }
    case kUndoStitchRecords: {
      auto* records = static_cast<StitchMoveInfoArray*>(payload);
      for (INT_PTR i = 0; i < records->GetSize(); ++i) {
        if (tagStitchMoveInfo* record = records->GetAt(i)) {
          delete record->pStitches;
          delete record;
        }
      }
      delete records;
      break;
    }
    case kUndoStitchListMap: {
      auto* lists = static_cast<StitchListMap*>(payload);
      for (POSITION at = lists->GetStartPosition(); at != nullptr;) {
        long number = 0;
        StitchPointList* list = nullptr;
        lists->GetNextAssoc(at, number, list);
        delete list;
      }
      delete lists;
      break;
    }
    case kUndoPictureFile:
      delete static_cast<tagPictureFileRecord*>(payload);
      break;
    case kUndoColumnSubtype:
      delete static_cast<tagColumnSubtypeRecord*>(payload);
      break;
    case kUndoStitchListFlags:
    case kUndoStitchListFlagsByNumber:
      delete static_cast<tagStitchListFlagsRecord*>(payload);
      break;
    case kUndoLayerObjects: {
      auto* record = static_cast<tagLayerObjectsRecord*>(payload);
      // Objects out of the design belong to the atom.
      if (record->bObjectsOut) {
        for (CDrawObject* object : atom.Objects) delete object;
        atom.Objects.RemoveAll();
      }
      delete record;
      break;
    }
    case kUndoLayerSwap:
      delete static_cast<tagLayerSwapRecord*>(payload);
      break;
    case kUndoLayerMerge:
      delete static_cast<tagLayerMergeRecord*>(payload);
      break;
    case kUndoLayerMove:
      delete static_cast<tagLayerMoveRecord*>(payload);
      break;
    case kUndoLayerName:
      delete static_cast<tagLayerNameRecord*>(payload);
      break;
    default:
      return false;
  }
  atom.pPayload = nullptr;
  return true;
}

}  // namespace kuv
