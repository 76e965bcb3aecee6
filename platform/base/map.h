// CMap: the class library's hash map. Buckets hold chains with the newest entry first, and iteration walks the
// buckets in order, so the order of a walk follows from the hash: integer and pointer keys use the Park–Miller
// minimal-standard step, string keys the shift-and-add string hash. Other key types supply a HashKey overload
// (found by argument-dependent lookup).
#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/cstring.h"
#include "platform/base/exceptions.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace plat {

// 16807 × (v mod 127773) − 2836 × (v div 127773), plus 2^31 − 1 when negative (Schrage's form of 16807·v mod
// 2^31 − 1, with C's truncating division as the 32-bit build had it).
constexpr UINT ParkMillerHash(LONG value) {
  const std::int64_t quotient = value / 127773;
  const std::int64_t remainder = value % 127773;
  std::int64_t hash = 16807 * remainder - 2836 * quotient;
  if (hash < 0) hash += 2147483647;
  return UINT(hash);
}

constexpr UINT StringHash(std::u16string_view text) {
  UINT hash = 0;
  for (char16_t unit : text) hash = (hash << 5) + hash + unit;
  return hash;
}

}  // namespace plat

// Integers hash as the 32-bit build's `long` of them: wider values keep their low 32 bits, unsigned ones wrap.
template <class K>
  requires(std::is_integral_v<K> || std::is_enum_v<K>)
constexpr UINT HashKey(K key) {
  return plat::ParkMillerHash(LONG(DWORD(ULONGLONG(key))));
}
// Pointers hash by address, folded to 32 bits; their order is address-dependent.
template <class T>
UINT HashKey(T* key) {
  const auto address = ULONGLONG(reinterpret_cast<std::uintptr_t>(key));
  return plat::ParkMillerHash(LONG(DWORD(address ^ (address >> 32))));
}
inline UINT HashKey(const CString& key) { return plat::StringHash(key.view()); }
inline UINT HashKey(const char16_t* key) { return plat::StringHash(key ? std::u16string_view(key) : u""); }

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
 public:
  // What PLookup answers: the stored key and its value.
  class CPair {
   public:
    const KEY key;
    VALUE value;

   protected:
    explicit CPair(ARG_KEY keyValue) : key(keyValue), value() {}
  };

 private:
  struct Assoc : CPair {
    Assoc(ARG_KEY keyValue, UINT hash) : CPair(keyValue), hashValue(hash) {}
    Assoc* pNext = nullptr;
    UINT hashValue;  // the full hash, so iteration can find the next bucket
  };

 public:
  explicit CMap(INT_PTR nBlockSize = 10) : m_blocks(nBlockSize) {}
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;
  ~CMap() { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return m_nHashTableSize; }

  // Only an empty map can change its table size; bAllocNow takes the table at once rather than on first insert.
  void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE) {
    if (m_nCount != 0 || nHashSize == 0) throw CInvalidArgException();
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
    m_nHashTableSize = nHashSize;
    if (bAllocNow) AllocateTable();
  }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    const Assoc* assoc = Find(key, HashKey(key));
    if (!assoc) return FALSE;
    rValue = assoc->value;
    return TRUE;
  }
  CPair* PLookup(ARG_KEY key) { return Find(key, HashKey(key)); }
  const CPair* PLookup(ARG_KEY key) const { return Find(key, HashKey(key)); }

  // The value stored under key, inserted value-initialised when the key is new.
  VALUE& operator[](ARG_KEY key) {
    const UINT hash = HashKey(key);
    if (Assoc* assoc = Find(key, hash)) return assoc->value;
    if (!m_pHashTable) AllocateTable();
    void* room = m_blocks.Take();
    Assoc* assoc;
    try {
      assoc = ::new (room) Assoc(key, hash);
    } catch (...) {
      m_blocks.Give(room);
      throw;
    }
    Assoc*& chain = m_pHashTable[hash % m_nHashTableSize];
    assoc->pNext = chain;
    chain = assoc;
    ++m_nCount;
    return assoc->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = std::forward<ARG_VALUE>(newValue); }

  BOOL RemoveKey(ARG_KEY key) {
    if (!m_pHashTable) return FALSE;
    const UINT hash = HashKey(key);
    for (Assoc** link = &m_pHashTable[hash % m_nHashTableSize]; *link; link = &(*link)->pNext) {
      Assoc* assoc = *link;
      if (assoc->hashValue == hash && assoc->key == key) {
        *link = assoc->pNext;
        assoc->~Assoc();
        m_blocks.Give(assoc);
        if (--m_nCount == 0) RemoveAll();  // an emptied map gives its memory back
        return TRUE;
      }
    }
    return FALSE;
  }
  // Keeps the hash table size.
  void RemoveAll() {
    if (m_pHashTable) {
      for (UINT bucket = 0; bucket < m_nHashTableSize; ++bucket) {
        for (Assoc* assoc = m_pHashTable[bucket]; assoc;) {
          Assoc* next = assoc->pNext;
          assoc->~Assoc();
          assoc = next;
        }
      }
      delete[] m_pHashTable;
      m_pHashTable = nullptr;
    }
    m_nCount = 0;
    m_blocks.FreeAll();
  }

  // Null when the map is empty.
  POSITION GetStartPosition() const { return ToPosition(FirstFrom(0)); }
  // The entry at rNextPosition; rNextPosition moves on (bucket by bucket, each chain newest first) and becomes
  // null after the last entry.
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
    if (!rNextPosition) throw CInvalidArgException();
    const Assoc* assoc = reinterpret_cast<const Assoc*>(rNextPosition);
    rKey = assoc->key;
    rValue = assoc->value;
    Assoc* next = assoc->pNext;
    if (!next) next = FirstFrom(assoc->hashValue % m_nHashTableSize + 1);
    rNextPosition = ToPosition(next);
  }

 private:
  static POSITION ToPosition(Assoc* assoc) { return reinterpret_cast<POSITION>(assoc); }

  void AllocateTable() {
    m_pHashTable = new (std::nothrow) Assoc* [m_nHashTableSize] {};
    if (!m_pHashTable) throw CMemoryException();
  }
  Assoc* Find(ARG_KEY key, UINT hash) const {
    if (!m_pHashTable) return nullptr;
    for (Assoc* assoc = m_pHashTable[hash % m_nHashTableSize]; assoc; assoc = assoc->pNext) {
      if (assoc->hashValue == hash && assoc->key == key) return assoc;
    }
    return nullptr;
  }
  // The head of the first non-empty bucket from `bucket` on.
  Assoc* FirstFrom(UINT bucket) const {
    if (!m_pHashTable) return nullptr;
    for (; bucket < m_nHashTableSize; ++bucket) {
      if (m_pHashTable[bucket]) return m_pHashTable[bucket];
    }
    return nullptr;
  }

  plat::NodeBlocks<Assoc> m_blocks;
  Assoc** m_pHashTable = nullptr;
  UINT m_nHashTableSize = 17;
  INT_PTR m_nCount = 0;
};
