// Arrays and lists of CString, archived string by string with the archive's own string form.
#pragma once

#include <utility>

#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

// Loading sets the size to the stored count, as for every array.
class CStringArray : public CArray<CString, const CString&> {
 public:
  template <class Ar>
  void Serialize(Ar& ar) {
    if (ar.IsStoring()) {
      ar.WriteCount(GetSize());
      for (const CString& text : *this) ar << text;
    } else {
      SetSize(INT_PTR(ar.ReadCount()));
      for (CString& text : *this) ar >> text;
    }
  }
};

// Loading appends what it reads at the tail.
class CStringList : public CList<CString, const CString&> {
 public:
  explicit CStringList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}

  template <class Ar>
  void Serialize(Ar& ar) {
    if (ar.IsStoring()) {
      ar.WriteCount(GetCount());
      for (const CString& text : *this) ar << text;
    } else {
      for (INT_PTR left = INT_PTR(ar.ReadCount()); left > 0; --left) {
        CString text;
        ar >> text;
        AddTail(std::move(text));
      }
    }
  }
};
