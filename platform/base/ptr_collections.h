// Lists and arrays of pointers, and their type-safe wrappers. They never own what they point to: deleting the
// objects is the caller's job, as it was in the class library.
#pragma once

#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

class CObject;

// Objects are archived with their class tags (WriteObject/ReadObject); loading appends.
class CObList : public CList<CObject*, CObject*> {
 public:
  explicit CObList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}

  template <class Ar>
  void Serialize(Ar& ar) {
    if (ar.IsStoring()) {
      ar.WriteCount(GetCount());
      for (CObject* object : *this) ar.WriteObject(object);
    } else {
      for (INT_PTR left = INT_PTR(ar.ReadCount()); left > 0; --left) AddTail(ar.ReadObject(nullptr));
    }
  }
};

// Objects are archived with their class tags; loading sets the size to the stored count, as for every array.
class CObArray : public CArray<CObject*, CObject*> {
 public:
  template <class Ar>
  void Serialize(Ar& ar) {
    if (ar.IsStoring()) {
      ar.WriteCount(GetSize());
      for (CObject* object : *this) ar.WriteObject(object);
    } else {
      SetSize(INT_PTR(ar.ReadCount()));
      for (CObject*& object : *this) object = ar.ReadObject(nullptr);
    }
  }
};

// Untyped pointers have no archive form.
class CPtrList : public CList<void*, void*> {
 public:
  explicit CPtrList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
  template <class Ar>
  void Serialize(Ar& ar) = delete;
};

class CPtrArray : public CArray<void*, void*> {
 public:
  template <class Ar>
  void Serialize(Ar& ar) = delete;
};

namespace plat {

// Range-for over a pointer collection that hands out the typed pointer.
template <class BaseIterator, class TYPE>
class TypedPtrIterator {
 public:
  explicit TypedPtrIterator(BaseIterator it) : m_it(it) {}
  TYPE operator*() const { return static_cast<TYPE>(*m_it); }
  TypedPtrIterator& operator++() {
    ++m_it;
    return *this;
  }
  friend bool operator==(const TypedPtrIterator&, const TypedPtrIterator&) = default;

 private:
  BaseIterator m_it;
};

}  // namespace plat

// A CObList or CPtrList that takes and gives TYPE (a pointer type). Elements are handed out by value: write
// through SetAt.
template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
  using Base = BASE_CLASS;
  using Stored = typename BASE_CLASS::value_type;
  static TYPE Out(Stored p) { return static_cast<TYPE>(p); }
  static Stored In(TYPE p) { return static_cast<Stored>(p); }

 public:
  using value_type = TYPE;
  using const_iterator = plat::TypedPtrIterator<typename Base::const_iterator, TYPE>;

  explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

  TYPE GetHead() const { return Out(Base::GetHead()); }
  TYPE GetTail() const { return Out(Base::GetTail()); }
  TYPE RemoveHead() { return Out(Base::RemoveHead()); }
  TYPE RemoveTail() { return Out(Base::RemoveTail()); }
  POSITION AddHead(TYPE newElement) { return Base::AddHead(In(newElement)); }
  POSITION AddTail(TYPE newElement) { return Base::AddTail(In(newElement)); }
  void AddHead(CTypedPtrList* pNewList) { Base::AddHead(static_cast<Base*>(pNewList)); }
  void AddTail(CTypedPtrList* pNewList) { Base::AddTail(static_cast<Base*>(pNewList)); }
  POSITION InsertBefore(POSITION position, TYPE newElement) { return Base::InsertBefore(position, In(newElement)); }
  POSITION InsertAfter(POSITION position, TYPE newElement) { return Base::InsertAfter(position, In(newElement)); }

  TYPE GetNext(POSITION& rPosition) const { return Out(Base::GetNext(rPosition)); }
  TYPE GetPrev(POSITION& rPosition) const { return Out(Base::GetPrev(rPosition)); }
  TYPE GetAt(POSITION position) const { return Out(Base::GetAt(position)); }
  void SetAt(POSITION position, TYPE newElement) { Base::SetAt(position, In(newElement)); }
  POSITION Find(TYPE searchValue, POSITION startAfter = nullptr) const {
    return Base::Find(In(searchValue), startAfter);
  }

  const_iterator begin() const { return const_iterator(Base::begin()); }
  const_iterator end() const { return const_iterator(Base::end()); }
};

// A CObArray or CPtrArray that takes and gives TYPE (a pointer type). Indexing a non-const array gives a
// reference-like handle, so `array[i] = p` and `array[i]->Member()` both work.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
  using Base = BASE_CLASS;
  using Stored = typename BASE_CLASS::value_type;
  static TYPE Out(Stored p) { return static_cast<TYPE>(p); }
  static Stored In(TYPE p) { return static_cast<Stored>(p); }

 public:
  using value_type = TYPE;
  using const_iterator = plat::TypedPtrIterator<typename Base::const_iterator, TYPE>;

  class ElementRef {
   public:
    explicit ElementRef(Stored& slot) : m_slot(slot) {}
    ElementRef& operator=(TYPE p) {
      m_slot = In(p);
      return *this;
    }
    ElementRef& operator=(const ElementRef& other) {
      m_slot = other.m_slot;
      return *this;
    }
    operator TYPE() const { return Out(m_slot); }
    TYPE operator->() const { return Out(m_slot); }

   private:
    Stored& m_slot;
  };

  TYPE GetAt(INT_PTR nIndex) const { return Out(Base::GetAt(nIndex)); }
  void SetAt(INT_PTR nIndex, TYPE newElement) { Base::SetAt(nIndex, In(newElement)); }
  ElementRef ElementAt(INT_PTR nIndex) { return ElementRef(Base::ElementAt(nIndex)); }
  TYPE operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
  ElementRef operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
  void SetAtGrow(INT_PTR nIndex, TYPE newElement) { Base::SetAtGrow(nIndex, In(newElement)); }
  INT_PTR Add(TYPE newElement) { return Base::Add(In(newElement)); }
  INT_PTR Append(const CTypedPtrArray& src) { return Base::Append(src); }
  void Copy(const CTypedPtrArray& src) { Base::Copy(src); }
  void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1) {
    Base::InsertAt(nIndex, In(newElement), nCount);
  }
  void InsertAt(INT_PTR nStartIndex, CTypedPtrArray* pNewArray) {
    Base::InsertAt(nStartIndex, static_cast<Base*>(pNewArray));
  }

  const_iterator begin() const { return const_iterator(Base::begin()); }
  const_iterator end() const { return const_iterator(Base::end()); }
};
