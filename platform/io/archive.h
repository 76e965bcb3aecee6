// CArchive: the class library's binary archive on any CFile. Little-endian, no padding between fields; strings,
// counts and object tags byte for byte in the class library's forms.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/exceptions.h"
#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/types.h"
#include "platform/io/file.h"
#include "platform/io/wire.h"

class CDocument;

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // `buffer` (optional, at least bufferSize bytes) stays the caller's.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;
  // An archive still open is closed here (a storing one flushes) unless bNoFlushOnDelete was given; errors are
  // swallowed, so call Close() to see them.
  ~CArchive();

  BOOL IsLoading() const { return m_loading; }
  BOOL IsStoring() const { return !m_loading; }
  CFile* GetFile() const { return m_file; }

  // Storing: writes the buffer to the file. Loading: gives back the bytes read ahead (the file's position becomes
  // the archive's), so the file can be used directly.
  void Flush();
  // Flushes and lets go of the file (the file stays open).
  void Close();
  // Lets go of the file without flushing or throwing.
  void Abort();

  // ---- raw bytes ----
  // Answers the bytes read, fewer at the end of the file.
  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Reads exactly `count` bytes or throws CArchiveException(endOfFile).
  void EnsureRead(void* buffer, UINT count);

  // ---- counts: WORD below 0xFFFF, else WORD 0xFFFF + DWORD ----
  void WriteCount(DWORD_PTR count);
  DWORD_PTR ReadCount();

  // ---- scalars; typed reads throw CArchiveException(endOfFile) when the bytes run out ----
  CArchive& operator<<(BYTE v) { return Put(v); }
  CArchive& operator<<(char v) { return Put(v); }
  CArchive& operator<<(signed char v) { return Put(v); }
  CArchive& operator<<(WORD v) { return Put(v); }
  CArchive& operator<<(SHORT v) { return Put(v); }
  CArchive& operator<<(INT v) { return Put(v); }  // also LONG and BOOL
  CArchive& operator<<(UINT v) { return Put(v); }  // also DWORD and COLORREF
  CArchive& operator<<(long long v) { return Put(v); }
  CArchive& operator<<(unsigned long long v) { return Put(v); }
  CArchive& operator<<(float v) { return Put(v); }
  CArchive& operator<<(double v) { return Put(v); }
  CArchive& operator<<(bool v) { return Put(BYTE(v ? 1 : 0)); }
  CArchive& operator<<(char16_t v) { return Put(v); }

  CArchive& operator>>(BYTE& v) { return Get(v); }
  CArchive& operator>>(char& v) { return Get(v); }
  CArchive& operator>>(signed char& v) { return Get(v); }
  CArchive& operator>>(WORD& v) { return Get(v); }
  CArchive& operator>>(SHORT& v) { return Get(v); }
  CArchive& operator>>(INT& v) { return Get(v); }
  CArchive& operator>>(UINT& v) { return Get(v); }
  CArchive& operator>>(long long& v) { return Get(v); }
  CArchive& operator>>(unsigned long long& v) { return Get(v); }
  CArchive& operator>>(float& v) { return Get(v); }
  CArchive& operator>>(double& v) { return Get(v); }
  CArchive& operator>>(bool& v) {
    BYTE b;
    Get(b);
    v = b != 0;
    return *this;
  }
  CArchive& operator>>(char16_t& v) { return Get(v); }

  // `long` is 4 bytes in the files and 8 here, wchar_t 2 there and 4 here: say LONG/int32_t, long long, char16_t.
  // (std::int64_t and std::size_t are `long`/`unsigned long` on this platform: cast to long long.)
  CArchive& operator<<(long) = delete;
  CArchive& operator<<(unsigned long) = delete;
  CArchive& operator<<(wchar_t) = delete;
  CArchive& operator<<(long double) = delete;
  CArchive& operator>>(long&) = delete;
  CArchive& operator>>(unsigned long&) = delete;
  CArchive& operator>>(wchar_t&) = delete;
  CArchive& operator>>(long double&) = delete;
  // Pointers have no stored form; objects go through WriteObject/ReadObject.
  template <class T>
    requires(!std::is_convertible_v<T*, const CObject*>)
  CArchive& operator<<(T*) = delete;
  template <class T>
    requires(!std::is_convertible_v<T*, const CObject*>)
  CArchive& operator>>(T*&) = delete;

  // ---- objects ----
  // Null tag, a reference to an object already stored, or the class tag followed by the object's Serialize.
  void WriteObject(const CObject* object);
  // The object read (new ones are the caller's), null for a null tag. Throws badClass when the class is unknown
  // or not `expected` (or derived from it), badSchema when a fixed-schema class was stored with another schema,
  // badIndex for a reference to nothing stored before.
  CObject* ReadObject(const CRuntimeClass* expected);
  // For an owner that frees what it reads: as ReadObject, but a reference to an object read before (possibly
  // the owner itself, still being read) throws badIndex, since that object has an owner already.
  CObject* ReadOwnedObject(const CRuntimeClass* expected);
  // A class tag alone (new-class record the first time, a class reference afterwards).
  void WriteClass(const CRuntimeClass* runtimeClass);
  CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr);
  // A full new-class record (0xFFFF, schema, name length, name) written outside the index numbering, for formats
  // that put one before every element; ReadNewClassRecord reads one back the same way.
  void WriteNewClassRecord(const CRuntimeClass* runtimeClass);
  CRuntimeClass* ReadNewClassRecord(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr);
  // While an object's Serialize runs during loading: the schema stored for its class. UINT(-1) otherwise.
  UINT GetObjectSchema() const { return m_objectSchema; }

  // The document being stored or loaded, for the objects that need it.
  CDocument* m_pDocument = nullptr;

 private:
  struct LoadEntry {
    CRuntimeClass* runtimeClass;  // null for an object
    CObject* object;
    UINT schema;
  };

  // Fast paths on the buffer; the slow paths (Write/EnsureRead) check the mode and the file.
  template <class V>
  CArchive& Put(V v) {
    if (m_putEnd - m_putCur >= std::ptrdiff_t(sizeof(V))) {
      std::memcpy(m_putCur, &v, sizeof(V));
      m_putCur += sizeof(V);
    } else {
      Write(&v, sizeof(V));
    }
    return *this;
  }
  template <class V>
  CArchive& Get(V& v) {
    if (m_getEnd - m_getCur >= std::ptrdiff_t(sizeof(V))) {
      std::memcpy(&v, m_getCur, sizeof(V));
      m_getCur += sizeof(V);
    } else {
      EnsureRead(&v, sizeof(V));
    }
    return *this;
  }

  void CheckStoring() const;
  void CheckLoading() const;
  void FlushStoreBuffer();
  // Loading, with nothing unread: fills the buffer from the file; answers false when the file had nothing more.
  bool FillBuffer();
  void ResetBuffer();
  // The tag of an index: WORD (with 0x8000 for classes) or 0x7FFF + DWORD (bit 31 for classes).
  void WriteIndexTag(DWORD index, bool isClass);
  DWORD NextIndex();
  // Schema word, name length, name; the class must be registered, serializable and fit the schema read.
  CRuntimeClass* LoadClassBody(const CRuntimeClass* expected, UINT* schema);
  // One tag: answers the class (new or known) or null with `objectIndex` set (0 for the null object).
  CRuntimeClass* ReadTag(const CRuntimeClass* expected, UINT* schema, DWORD* objectIndex);
  // A new object of `runtimeClass`, known by its index before its body is read.
  CObject* ReadObjectBody(CRuntimeClass* runtimeClass, UINT schema);

  CFile* m_file;
  bool m_loading;
  bool m_noFlushOnDelete;
  std::unique_ptr<BYTE[]> m_ownBuffer;
  BYTE* m_buffer;
  std::size_t m_bufferSize;
  // Storing: [m_buffer, m_putCur) waits for the file, m_putEnd is the buffer's end. Loading: [m_getCur, m_getEnd)
  // is read ahead and not yet taken. The pointers of the other direction stay null, so its fast paths never run.
  BYTE* m_putCur = nullptr;
  BYTE* m_putEnd = nullptr;
  const BYTE* m_getCur = nullptr;
  const BYTE* m_getEnd = nullptr;

  std::unordered_map<const void*, DWORD> m_storeIndex;  // objects and classes stored so far
  std::vector<LoadEntry> m_loaded;                      // by index; [0] stands for the null object
  DWORD m_nextIndex = 1;
  UINT m_objectSchema = UINT(-1);
};

// ---- free operators ----

CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);
CArchive& operator>>(CArchive& ar, const CObject*& object);

// Always the wide form: FF, FFFE, the length in units (BYTE below 255, else FF + WORD below 0xFFFE, else
// FF + FFFF + DWORD), the UTF-16LE units. Reading also takes the narrow form (no FFFE marker; bytes in the ANSI
// code page).
CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator>>(CArchive& ar, CString& text);

// POINT/SIZE as two int32, RECT as four (left, top, right, bottom); CPoint, CSize and CRect bind to these.
CArchive& operator<<(CArchive& ar, const POINT& p);
CArchive& operator<<(CArchive& ar, const SIZE& s);
CArchive& operator<<(CArchive& ar, const RECT& r);
CArchive& operator>>(CArchive& ar, POINT& p);
CArchive& operator>>(CArchive& ar, SIZE& s);
CArchive& operator>>(CArchive& ar, RECT& r);

// Stored layouts of the geometry records, for arrays and lists of them and records that hold them.
template <>
struct plat::WireTraits<POINT>
    : plat::wire::Layout<POINT, 8, plat::wire::Field<&POINT::x, 0>, plat::wire::Field<&POINT::y, 4>> {};
template <>
struct plat::WireTraits<SIZE>
    : plat::wire::Layout<SIZE, 8, plat::wire::Field<&SIZE::cx, 0>, plat::wire::Field<&SIZE::cy, 4>> {};
template <>
struct plat::WireTraits<RECT>
    : plat::wire::Layout<RECT, 16, plat::wire::Field<&RECT::left, 0>, plat::wire::Field<&RECT::top, 4>,
                         plat::wire::Field<&RECT::right, 8>, plat::wire::Field<&RECT::bottom, 12>> {};
template <>
struct plat::WireTraits<CPoint> : plat::WireTraits<POINT> {};
template <>
struct plat::WireTraits<CSize> : plat::WireTraits<SIZE> {};
template <>
struct plat::WireTraits<CRect> : plat::WireTraits<RECT> {};

namespace plat::detail {
template <class>
constexpr bool kAlwaysFalse = false;
}

// Elements of the containers' Serialize (found by argument-dependent lookup): records with a wire layout through
// it, CString in its archive form, arithmetic values as their little-endian bytes.
template <class T>
void SerializeElements(CArchive& ar, T* elements, INT_PTR count) {
  if (count <= 0) return;
  if constexpr (plat::HasWireLayout<T>) {
    if (ar.IsStoring()) {
      for (INT_PTR i = 0; i < count; ++i) plat::wire::Write(ar, elements[i]);
    } else {
      for (INT_PTR i = 0; i < count; ++i) plat::wire::Read(ar, elements[i]);
    }
  } else if constexpr (std::is_same_v<T, CString>) {
    if (ar.IsStoring()) {
      for (INT_PTR i = 0; i < count; ++i) ar << elements[i];
    } else {
      for (INT_PTR i = 0; i < count; ++i) ar >> elements[i];
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (ar.IsStoring()) {
      for (INT_PTR i = 0; i < count; ++i) ar << elements[i];
    } else {
      for (INT_PTR i = 0; i < count; ++i) ar >> elements[i];
    }
  } else if constexpr (std::is_arithmetic_v<T>) {
    static_assert(plat::wire::IsScalar<T>, "SerializeElements: long and wchar_t have no stored width");
    // One little-endian run, in pieces the archive's UINT sizes can take.
    constexpr std::size_t kChunk = (std::size_t(1) << 30) / sizeof(T);
    auto* bytes = reinterpret_cast<BYTE*>(elements);
    for (std::size_t left = std::size_t(count); left > 0;) {
      const std::size_t n = left < kChunk ? left : kChunk;
      if (ar.IsStoring()) {
        ar.Write(bytes, UINT(n * sizeof(T)));
      } else {
        ar.EnsureRead(bytes, UINT(n * sizeof(T)));
      }
      bytes += n * sizeof(T);
      left -= n;
    }
  } else {
    static_assert(plat::detail::kAlwaysFalse<T>,
                  "SerializeElements: give the element type a stored layout (plat::WireTraits in "
                  "platform/io/wire.h) or serialize the container by hand");
  }
}
