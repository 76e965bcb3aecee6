// A class-library list of pointers that owns what it points to: DeleteAll and the destructor free the entries.
// RemoveAll (of the base) only unlinks them, for the blocks that borrow entries owned elsewhere.
#pragma once

#include <memory>
#include <new>

#include "platform/base/exceptions.h"
#include "platform/base/list.h"

namespace kuv {

template <class T>
class OwnedPtrList : public CList<T*, T*> {
 public:
  explicit OwnedPtrList(INT_PTR nBlockSize = 10) : CList<T*, T*>(nBlockSize) {}
  OwnedPtrList(const OwnedPtrList&) = delete;
  OwnedPtrList& operator=(const OwnedPtrList&) = delete;
  ~OwnedPtrList() { DeleteAll(); }

  void DeleteAll() {
    for (T* entry : *this) delete entry;
    this->RemoveAll();
  }

  // A new entry with its constructor values, appended at the tail.
  T& AppendNew() {
    std::unique_ptr<T> entry;
    try {
      entry = std::make_unique<T>();
    } catch (const std::bad_alloc&) {
      throw CMemoryException();
    }
    this->AddTail(entry.get());
    return *entry.release();
  }
};

}  // namespace kuv
