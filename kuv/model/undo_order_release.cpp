// Releasing the payloads of the order, replacement and piece atoms. Objects that the payload holds out of the
// design die with it; the ones it names while they are in the design stay.
#include "kuv/model/drawobject.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/model/undo_order_records.h"

namespace kuv {
namespace {

void DeleteObjects(UndoObjectCopies& objects, INT_PTR from = 0) {
  for (INT_PTR i = from; i < objects.GetSize(); ++i) delete objects.GetAt(i);
  objects.RemoveAll();
}

void FreeExchange(tagObjectExchangeRecord* record) {
  // The flag says which objects the next application lets enter: those are out of the design.
  for (CDrawObject* object : record->bFlag ? record->Entering : record->Leaving) delete object;
  for (CStitch* node : record->EnteringNodes) FreeStitchTree(node);
  delete record;
}

// Pieces wait out of the design while the flag is set; the first element of a group always does.
void FreePieces(tagObjectPiecesRecord* record) {
  for (INT_PTR g = 0; g < record->Groups.GetSize(); ++g) {
    UndoObjectCopies* group = record->Groups.GetAt(g);
    if (group == nullptr) continue;
    if (record->bFlag) {
      DeleteObjects(*group);
    } else if (group->GetSize() > 0) {
      delete group->GetAt(0);
    }
    delete group;
  }
  delete record;
}

}  // namespace

bool FreeOrderAtomPayload(tagUNREDO_ATOM& atom, bool ownsObjects) {
  (void)ownsObjects;
  void* payload = atom.pPayload;
  switch (atom.nOperation) {
    case kUndoObjectOrder:
      delete static_cast<tagObjectOrderRecord*>(payload);
      break;
    case kUndoObjectExchange:
      if (payload != nullptr) FreeExchange(static_cast<tagObjectExchangeRecord*>(payload));
      break;
    case kUndoListOrder:
    case kUndoReplaceByNumber:
    case kUndoReplaceByNumberRenumber:
      if (auto* objects = static_cast<UndoObjectCopies*>(payload)) {
        DeleteObjects(*objects);
        delete objects;
      }
      break;
    case kUndoObjectPieces:
      if (payload != nullptr) FreePieces(static_cast<tagObjectPiecesRecord*>(payload));
      break;
    case kUndoRangeOrderAndPoints:
      delete static_cast<tagRangeOrderRecord*>(payload);
      break;
    case kUndoObjectSetReplace:
      if (auto* record = static_cast<tagObjectSetReplaceRecord*>(payload)) {
        DeleteObjects(record->PutInPlace);
        DeleteObjects(record->InsertCopies);
        delete record;
      }
      for (CDrawObject* object : atom.Objects) delete object;
      atom.Objects.RemoveAll();
      break;
    default:
      return false;
  }
  atom.pPayload = nullptr;
  return true;
}

}  // namespace kuv
