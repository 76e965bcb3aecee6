// A per-object undo record. A curve owns a list of them and deletes each with itself. Only the owned, deletable
// record is declared so far: what it records and how it is undone comes with the view's undo.
#pragma once

#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"

namespace plintor {

class CEditRec : public CObject {
 public:
  ~CEditRec() override = default;
};

using CEditRecList = CTypedPtrList<CObList, CEditRec*>;

}  // namespace plintor
