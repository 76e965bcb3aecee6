// One code path for storing and loading a parameter block: the block's field list runs against an archive in
// either direction, with the version at hand (the newest when storing) deciding which fields it holds.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/io/archive.h"
#include "plintor/base/record_version.h"

namespace plintor {

// Ints 4 bytes, doubles 8, points x then y, each on its own; sub-records through their own Serialize.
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
  void Exchange(CPoint& v) { m_ar.IsStoring() ? void(m_ar << POINT(v)) : void(m_ar >> static_cast<POINT&>(v)); }

  CArchive& m_ar;
};

// Storing writes `newest` and the fields of that version. Loading reads a version from oldest..newest (any other
// stops the load with the block unchanged) and its fields into a copy that replaces the block once all were read.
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
