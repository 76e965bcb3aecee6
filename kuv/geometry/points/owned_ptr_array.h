// A class-library array of pointers that owns what it points to (null entries are allowed): DeleteAll and the
// destructor free the entries.
#pragma once

#include "platform/base/array.h"

namespace kuv {

template <class T>
class OwnedPtrArray : public CArray<T*, T*> {
 public:
  OwnedPtrArray() = default;
  OwnedPtrArray(const OwnedPtrArray&) = delete;
  OwnedPtrArray& operator=(const OwnedPtrArray&) = delete;
  ~OwnedPtrArray() { DeleteAll(); }

  // Frees every entry, then the storage; the size becomes 0.
  void DeleteAll() {
    for (INT_PTR i = 0; i < this->GetSize(); ++i) delete this->GetAt(i);
    this->RemoveAll();
    this->FreeExtra();
  }
};

}  // namespace kuv
