// One code path for storing and loading a record: its field list runs against an archive in either direction,
// with the version at hand (the newest when storing) deciding which fields it holds.
#pragma once

#include <cstdint>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/io/archive.h"
#include "plintor/base/record_version.h"

namespace plintor {

// Ints 4 bytes, doubles 8, points x then y, texts in the archive's string form, each on its own; sub-records
// through their own Serialize.
class CBlockFields {
 public:
  explicit CBlockFields(CArchive& ar) : m_ar(ar) {}

  template <class... V>
  CBlockFields& operator()(V&... values) {
    (Exchange(values), ...);
    return *this;
  }
  // A sub-record with its own version word.
  template <class R>
  CBlockFields& Sub(void (*serialize)(CArchive&, R&), R& record) {
    serialize(m_ar, record);
    return *this;
  }
  CArchive& Archive() { return m_ar; }

 private:
  void Exchange(int32_t& v) { m_ar.IsStoring() ? void(m_ar << INT(v)) : void(m_ar >> v); }
  void Exchange(double& v) { m_ar.IsStoring() ? void(m_ar << v) : void(m_ar >> v); }
  void Exchange(BYTE& v) { m_ar.IsStoring() ? void(m_ar << v) : void(m_ar >> v); }
  void Exchange(CString& v) { m_ar.IsStoring() ? void(m_ar << v) : void(m_ar >> v); }
  void Exchange(POINT& v) { m_ar.IsStoring() ? void(m_ar << v) : void(m_ar >> v); }

  CArchive& m_ar;
};

// Storing writes `newest` and the fields of that version. Loading reads a version from 0..newest (any other stops
// the load with the record unchanged) and its fields into a copy that replaces the record once all were read.
// `fields` is called as fields(CBlockFields&, T&, int version).
template <class T, class Fields>
void SerializeBlock(CArchive& ar, const char16_t* record, T& para, int newest, Fields fields) {
  CBlockFields io(ar);
  if (ar.IsStoring()) {
    ar << INT(newest);
    fields(io, para, newest);
    return;
  }
  const int version = ReadRecordVersion(ar, record, newest);
  T loaded = para;
  fields(io, loaded, version);
  para = loaded;
}

}  // namespace plintor
