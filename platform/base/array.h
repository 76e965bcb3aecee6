// CArray: the class library's growable array of values, with its grow rule: an explicit grow-by, or by default
// one eighth of the current size clamped to 4..1024. New elements are value-initialised (plain records zeroed).
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/types.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
  // Rvalue overloads exist only where ARG_TYPE would force a copy.
  static constexpr bool kTakesConstRef = std::is_same_v<ARG_TYPE, const TYPE&>;

 public:
  using value_type = TYPE;
  using iterator = TYPE*;
  using const_iterator = const TYPE*;

  CArray() = default;
  CArray(const CArray& src) : m_nGrowBy(src.m_nGrowBy) { Copy(src); }
  CArray(CArray&& src) noexcept { Swap(src); }
  CArray& operator=(const CArray& src) {
    Copy(src);
    return *this;
  }
  CArray& operator=(CArray&& src) noexcept {
    if (this != &src) {
      Release();
      Swap(src);
    }
    return *this;
  }
  ~CArray() { Release(); }

  INT_PTR GetSize() const { return m_nSize; }
  INT_PTR GetCount() const { return m_nSize; }
  BOOL IsEmpty() const { return m_nSize == 0; }
  INT_PTR GetUpperBound() const { return m_nSize - 1; }

  // nGrowBy -1 keeps the current grow-by; 0 means automatic growth. Size 0 frees the storage.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    if (nNewSize < 0) throw CInvalidArgException();
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    if (nNewSize == 0) {
      Release();
    } else if (!m_pData) {
      const INT_PTR capacity = std::max(nNewSize, m_nGrowBy);
      TYPE* data = Allocate(capacity);
      ConstructDefault(data, 0, nNewSize, capacity);
      m_pData = data;
      m_nSize = nNewSize;
      m_nMaxSize = capacity;
    } else if (nNewSize <= m_nMaxSize) {
      if (nNewSize > m_nSize) {
        std::uninitialized_value_construct(m_pData + m_nSize, m_pData + nNewSize);
      } else {
        std::destroy(m_pData + nNewSize, m_pData + m_nSize);
      }
      m_nSize = nNewSize;
    } else {
      INT_PTR growBy = m_nGrowBy;
      if (growBy == 0) growBy = std::clamp(m_nSize / 8, INT_PTR(4), INT_PTR(1024));
      const INT_PTR capacity = std::max(nNewSize, m_nMaxSize + growBy);
      TYPE* data = Allocate(capacity);
      // The new tail first, so a throwing constructor leaves this array as it was.
      ConstructDefault(data, m_nSize, nNewSize, capacity);
      try {
        std::uninitialized_move(m_pData, m_pData + m_nSize, data);
      } catch (...) {
        std::destroy(data + m_nSize, data + nNewSize);
        Deallocate(data, capacity);
        throw;
      }
      std::destroy(m_pData, m_pData + m_nSize);
      Deallocate(m_pData, m_nMaxSize);
      m_pData = data;
      m_nSize = nNewSize;
      m_nMaxSize = capacity;
    }
  }

  TYPE& GetAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
  const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE& ElementAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
  const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE& operator[](INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
  const TYPE& operator[](INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex)] = std::forward<ARG_TYPE>(newElement); }

  TYPE* GetData() { return m_pData; }
  const TYPE* GetData() const { return m_pData; }

  // Grows the array to take nIndex when needed.
  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) { StoreGrowing(nIndex, std::forward<ARG_TYPE>(newElement)); }
  INT_PTR Add(ARG_TYPE newElement) {
    const INT_PTR index = m_nSize;
    StoreGrowing(index, std::forward<ARG_TYPE>(newElement));
    return index;
  }
  INT_PTR Add(TYPE&& newElement)
    requires kTakesConstRef
  {
    const INT_PTR index = m_nSize;
    StoreGrowing(index, std::move(newElement));
    return index;
  }

  // Appends copies of src's elements (src may be this array); answers the old size.
  INT_PTR Append(const CArray& src) {
    const INT_PTR oldSize = m_nSize;
    const INT_PTR count = src.m_nSize;
    SetSize(Sum(oldSize, count));
    std::copy(src.m_pData, src.m_pData + count, m_pData + oldSize);
    return oldSize;
  }
  void Copy(const CArray& src) {
    if (this == &src) return;
    SetSize(src.m_nSize);
    std::copy(src.m_pData, src.m_pData + src.m_nSize, m_pData);
  }

  // nCount copies of newElement at nIndex; an index past the end grows the array to it first.
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
    if (nIndex < 0 || nCount <= 0) throw CInvalidArgException();
    if (PointsInside(newElement)) {
      const TYPE copy(newElement);  // the gap may move the element it refers to
      OpenGap(nIndex, nCount);
      std::fill_n(m_pData + nIndex, nCount, copy);
    } else {
      OpenGap(nIndex, nCount);
      std::fill_n(m_pData + nIndex, nCount, newElement);
    }
  }
  // Copies of every element of pNewArray (which may be this array) at nStartIndex.
  void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
    if (!pNewArray || nStartIndex < 0) throw CInvalidArgException();
    if (pNewArray == this) {
      const CArray copy(*this);
      InsertAt(nStartIndex, &copy);
      return;
    }
    const INT_PTR count = pNewArray->m_nSize;
    if (count == 0) return;
    OpenGap(nStartIndex, count);
    std::copy(pNewArray->m_pData, pNewArray->m_pData + count, m_pData + nStartIndex);
  }

  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
    if (nIndex < 0 || nCount < 0 || nIndex > m_nSize || nCount > m_nSize - nIndex) throw CInvalidArgException();
    std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
    std::destroy(m_pData + m_nSize - nCount, m_pData + m_nSize);
    m_nSize -= nCount;
  }
  void RemoveAll() { SetSize(0); }

  // Gives back the room beyond the current size.
  void FreeExtra() {
    if (m_nSize == m_nMaxSize) return;
    if (m_nSize == 0) {
      Release();
      return;
    }
    TYPE* data = Allocate(m_nSize);
    try {
      std::uninitialized_move(m_pData, m_pData + m_nSize, data);
    } catch (...) {
      Deallocate(data, m_nSize);
      throw;
    }
    std::destroy(m_pData, m_pData + m_nSize);
    Deallocate(m_pData, m_nMaxSize);
    m_pData = data;
    m_nMaxSize = m_nSize;
  }

  iterator begin() { return m_pData; }
  iterator end() { return m_pData + m_nSize; }
  const_iterator begin() const { return m_pData; }
  const_iterator end() const { return m_pData + m_nSize; }

  // Storing writes the count and then all elements; loading sets the size to the stored count. SerializeElements
  // is found at instantiation (the archive module defines it).
  template <class Ar>
  void Serialize(Ar& ar) {
    if (ar.IsStoring()) {
      ar.WriteCount(m_nSize);
      SerializeElements(ar, m_pData, m_nSize);
    } else {
      SetSize(INT_PTR(ar.ReadCount()));
      SerializeElements(ar, m_pData, m_nSize);
    }
  }

 private:
  INT_PTR Checked(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nSize) throw CInvalidArgException();
    return nIndex;
  }
  static INT_PTR Sum(INT_PTR a, INT_PTR b) {
    if (b > PTRDIFF_MAX - a) throw CMemoryException();
    return a + b;
  }

  static TYPE* Allocate(INT_PTR count) {
    if (std::size_t(count) > std::allocator_traits<std::allocator<TYPE>>::max_size(std::allocator<TYPE>())) {
      throw CMemoryException();
    }
    try {
      return std::allocator<TYPE>().allocate(std::size_t(count));
    } catch (const std::bad_alloc&) {
      throw CMemoryException();
    }
  }
  static void Deallocate(TYPE* data, INT_PTR count) {
    if (data) std::allocator<TYPE>().deallocate(data, std::size_t(count));
  }
  // Value-initialises data[from, to) of a fresh block; frees the block when a constructor throws.
  static void ConstructDefault(TYPE* data, INT_PTR from, INT_PTR to, INT_PTR capacity) {
    try {
      std::uninitialized_value_construct(data + from, data + to);
    } catch (...) {
      Deallocate(data, capacity);
      throw;
    }
  }

  // Whether a by-reference argument names one of this array's own elements.
  bool PointsInside(const ARG_TYPE& value) const {
    if constexpr (std::is_reference_v<ARG_TYPE> && std::is_same_v<std::remove_cvref_t<ARG_TYPE>, TYPE>) {
      const TYPE* p = std::addressof(value);
      return m_pData && !std::less<const TYPE*>()(p, m_pData) && std::less<const TYPE*>()(p, m_pData + m_nSize);
    } else {
      return false;
    }
  }

  template <class V>
  void StoreGrowing(INT_PTR nIndex, V&& value) {
    if (nIndex < 0) throw CInvalidArgException();
    if (nIndex >= m_nSize) {
      if (nIndex >= m_nMaxSize && PointsInside(value)) {
        TYPE copy(std::forward<V>(value));  // growing moves the element the argument refers to
        SetSize(Sum(nIndex, 1));
        m_pData[nIndex] = std::move(copy);
        return;
      }
      SetSize(Sum(nIndex, 1));
    }
    m_pData[nIndex] = std::forward<V>(value);
  }

  // Makes room for nCount elements at nIndex, growing to nIndex when it lies past the end. The gap holds
  // value-initialised or moved-from elements for the caller to overwrite.
  void OpenGap(INT_PTR nIndex, INT_PTR nCount) {
    const INT_PTR oldSize = m_nSize;
    if (nIndex >= oldSize) {
      SetSize(Sum(nIndex, nCount));
    } else {
      SetSize(Sum(oldSize, nCount));
      std::move_backward(m_pData + nIndex, m_pData + oldSize, m_pData + oldSize + nCount);
    }
  }

  void Release() {
    std::destroy(m_pData, m_pData + m_nSize);
    Deallocate(m_pData, m_nMaxSize);
    m_pData = nullptr;
    m_nSize = m_nMaxSize = 0;
  }
  void Swap(CArray& other) noexcept {
    std::swap(m_pData, other.m_pData);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nMaxSize, other.m_nMaxSize);
    std::swap(m_nGrowBy, other.m_nGrowBy);
  }

  TYPE* m_pData = nullptr;
  INT_PTR m_nSize = 0;
  INT_PTR m_nMaxSize = 0;
  INT_PTR m_nGrowBy = 0;
};
