// Stored layouts of raw records. The records were laid out by a 32-bit build: pointers and POSITIONs took 4 bytes
// and padding held stale memory. Each record that reaches a file gets a wire codec instead of a raw memory copy:
// little-endian fields at declared offsets, padding written as zeros and skipped on reading, pointer slots 4 bytes.
//
// A record declares its layout field by field; the offsets are checked at compile time:
//
//   template <> struct plat::WireTraits<Sample>
//       : plat::wire::Layout<Sample, 32,
//                            plat::wire::Field<&Sample::kind, 0>,
//                            plat::wire::Pad<4, 4>,
//                            plat::wire::Field<&Sample::x, 8>, ...> {};
//
// Where a slot carries an ordinal (list positions stored as numbers) write Write/Read by hand with Writer::Slot
// and Reader::Slot, and give `size`.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

#include "platform/base/exceptions.h"
#include "platform/base/types.h"

class CArchive;

namespace plat {

// Specialise with `static constexpr std::size_t size` and static Write(wire::Writer&, const T&) /
// Read(wire::Reader&, T&), usually by deriving from wire::Layout.
template <class T>
struct WireTraits;

template <class T>
concept HasWireLayout = requires { WireTraits<T>::size; };

namespace wire {

static_assert(std::endian::native == std::endian::little, "the wire codecs copy little-endian values as they lie");

// Scalars that have one stored width whatever the build. `long` (4 bytes in the records, 8 here) and wchar_t
// (2 bytes there, 4 here) are refused: use LONG/int32_t and char16_t.
template <class V>
constexpr bool IsScalar =
    (std::is_arithmetic_v<V> || std::is_enum_v<V>)&&!std::is_same_v<std::remove_cv_t<V>, long> &&
    !std::is_same_v<std::remove_cv_t<V>, unsigned long> && !std::is_same_v<std::remove_cv_t<V>, wchar_t> &&
    !std::is_same_v<std::remove_cv_t<V>, long double>;

// Writes into a fixed span; running past its end is a codec bug and throws CArchiveException(bufferFull).
class Writer {
 public:
  explicit Writer(std::span<BYTE> out) : m_out(out) {}

  // The value's bytes, little-endian; bool as one byte 1/0.
  template <class V>
  void Put(V value) {
    static_assert(IsScalar<V>, "not a fixed-width scalar (long and wchar_t have no stored width)");
    if constexpr (std::is_same_v<V, bool>) {
      *Claim(1) = value ? 1 : 0;
    } else {
      std::memcpy(Claim(sizeof(V)), &value, sizeof(V));
    }
  }
  // Padding and unused bytes.
  void Zeros(std::size_t count) { std::memset(Claim(count), 0, count); }
  // A 4-byte pointer or POSITION slot: 0, or the ordinal a format keeps there.
  void Slot(DWORD ordinal = 0) { Put<DWORD>(ordinal); }
  void Bytes(const void* data, std::size_t count) {
    if (count) std::memcpy(Claim(count), data, count);
  }
  // `count` UTF-16 units (a fixed array: the terminator and whatever follows it included).
  void Chars(const char16_t* text, std::size_t count) { Bytes(text, count * 2); }
  std::size_t Offset() const { return m_at; }

 private:
  BYTE* Claim(std::size_t count) {
    if (count > m_out.size() - m_at) throw CArchiveException(CArchiveException::bufferFull);
    BYTE* at = m_out.data() + m_at;
    m_at += count;
    return at;
  }

  std::span<BYTE> m_out;
  std::size_t m_at = 0;
};

// Reads from a fixed span; running past its end throws CArchiveException(endOfFile).
class Reader {
 public:
  explicit Reader(std::span<const BYTE> in) : m_in(in) {}

  template <class V>
  V Get() {
    static_assert(IsScalar<V>, "not a fixed-width scalar (long and wchar_t have no stored width)");
    if constexpr (std::is_same_v<V, bool>) {
      return *Take(1) != 0;
    } else {
      V value;
      std::memcpy(&value, Take(sizeof(V)), sizeof(V));
      return value;
    }
  }
  template <class V>
  void Get(V& value) {
    value = Get<V>();
  }
  void Skip(std::size_t count) { Take(count); }
  // The ordinal stored in a 4-byte pointer or POSITION slot.
  DWORD Slot() { return Get<DWORD>(); }
  void Bytes(void* data, std::size_t count) {
    if (count) std::memcpy(data, Take(count), count);
  }
  void Chars(char16_t* text, std::size_t count) { Bytes(text, count * 2); }
  std::size_t Offset() const { return m_at; }
  std::size_t Remaining() const { return m_in.size() - m_at; }

 private:
  const BYTE* Take(std::size_t count) {
    if (count > m_in.size() - m_at) throw CArchiveException(CArchiveException::endOfFile);
    const BYTE* at = m_in.data() + m_at;
    m_at += count;
    return at;
  }

  std::span<const BYTE> m_in;
  std::size_t m_at = 0;
};

// ---- values inside records: scalars, nested records and fixed arrays of either --------------------------------

template <class V>
constexpr std::size_t StoredSize() {
  if constexpr (std::is_array_v<V>) {
    return std::extent_v<V> * StoredSize<std::remove_extent_t<V>>();
  } else if constexpr (HasWireLayout<V>) {
    return WireTraits<V>::size;
  } else {
    static_assert(IsScalar<V>,
                  "no stored form (long and wchar_t have none): use a fixed-width scalar, char16_t, a record "
                  "with WireTraits, an array of those, or wire::Slot for pointers");
    return std::is_same_v<V, bool> ? 1 : sizeof(V);
  }
}

template <class V>
void WriteValue(Writer& w, const V& value) {
  if constexpr (std::is_array_v<V>) {
    using E = std::remove_extent_t<V>;
    if constexpr (IsScalar<E> && !std::is_same_v<E, bool>) {
      w.Bytes(value, sizeof(V));  // same bytes as element by element on a little-endian host
    } else {
      for (const E& e : value) WriteValue(w, e);
    }
  } else if constexpr (HasWireLayout<V>) {
    WireTraits<V>::Write(w, value);
  } else {
    w.Put(value);
  }
}

template <class V>
void ReadValue(Reader& r, V& value) {
  if constexpr (std::is_array_v<V>) {
    using E = std::remove_extent_t<V>;
    if constexpr (IsScalar<E> && !std::is_same_v<E, bool>) {
      r.Bytes(value, sizeof(V));
    } else {
      for (E& e : value) ReadValue(r, e);
    }
  } else if constexpr (HasWireLayout<V>) {
    WireTraits<V>::Read(r, value);
  } else {
    r.Get(value);
  }
}

template <class M>
struct MemberPointer;
template <class C, class V>
struct MemberPointer<V C::*> {
  using Class = C;
  using Value = V;
};

// ---- layout entries ------------------------------------------------------------------------------------------

// A member stored at `Offset` in its stored form.
template <auto Member, std::size_t Offset>
struct Field {
  using Class = typename MemberPointer<decltype(Member)>::Class;
  using Value = typename MemberPointer<decltype(Member)>::Value;
  static constexpr std::size_t offset = Offset;
  static constexpr std::size_t size = StoredSize<Value>();
  static void Write(Writer& w, const Class& record) { WriteValue(w, record.*Member); }
  static void Read(Reader& r, Class& record) { ReadValue(r, record.*Member); }
};

// `Size` bytes of padding or unused space at `Offset`: zeros on writing, skipped on reading.
template <std::size_t Offset, std::size_t Size>
struct Pad {
  static constexpr std::size_t offset = Offset;
  static constexpr std::size_t size = Size;
  template <class C>
  static void Write(Writer& w, const C&) {
    w.Zeros(Size);
  }
  template <class C>
  static void Read(Reader& r, C&) {
    r.Skip(Size);
  }
};

// A pointer or POSITION member in a 4-byte slot: written 0, read back as null (the object it named is not in the
// file).
template <auto Member, std::size_t Offset>
struct Slot {
  using Class = typename MemberPointer<decltype(Member)>::Class;
  using Value = typename MemberPointer<decltype(Member)>::Value;
  static_assert(std::is_pointer_v<Value>, "wire::Slot is for pointer and POSITION members");
  static constexpr std::size_t offset = Offset;
  static constexpr std::size_t size = 4;
  static void Write(Writer& w, const Class&) { w.Slot(0); }
  static void Read(Reader& r, Class& record) {
    r.Slot();
    record.*Member = nullptr;
  }
};

// Each entry must start where the previous one ended and the last must end at the record size. A failure names
// the entry (F) and the offset it should have had (At) in the compiler's instantiation trace.
template <std::size_t At, std::size_t Total, class F, class... Rest>
constexpr bool EntriesFollow() {
  static_assert(F::offset == At, "wire layout: entry F does not start where the previous entry ends (declare gaps "
                                 "with wire::Pad)");
  if constexpr (sizeof...(Rest) == 0) {
    static_assert(F::offset + F::size == Total, "wire layout: the last entry does not end at the record size");
    return true;
  } else {
    return EntriesFollow<F::offset + F::size, Total, Rest...>();
  }
}

template <class T, std::size_t Size, class... Entries>
struct Layout {
  static_assert(sizeof...(Entries) > 0, "wire layout without entries");
  static_assert(EntriesFollow<0, Size, Entries...>());

  static constexpr std::size_t size = Size;
  static void Write(Writer& w, const T& record) { (Entries::Write(w, record), ...); }
  static void Read(Reader& r, T& record) { (Entries::Read(r, record), ...); }
};

// ---- records through an archive ------------------------------------------------------------------------------

// Raw bytes to and from an archive (defined with the archive); ReadBytes throws endOfFile on a short read.
void WriteBytes(CArchive& ar, const void* data, UINT count);
void ReadBytes(CArchive& ar, void* data, UINT count);

template <HasWireLayout T>
void Write(CArchive& ar, const T& record) {
  constexpr std::size_t size = WireTraits<T>::size;
  std::array<BYTE, size> bytes;
  Writer w(bytes);
  WireTraits<T>::Write(w, record);
  assert(w.Offset() == size && "the codec wrote fewer bytes than its size");
  WriteBytes(ar, bytes.data(), UINT(size));
}

template <HasWireLayout T>
void Read(CArchive& ar, T& record) {
  constexpr std::size_t size = WireTraits<T>::size;
  std::array<BYTE, size> bytes;
  ReadBytes(ar, bytes.data(), UINT(size));
  Reader r(bytes);
  WireTraits<T>::Read(r, record);
  assert(r.Offset() == size && "the codec read fewer bytes than its size");
}

}  // namespace wire
}  // namespace plat
