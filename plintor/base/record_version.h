// The version word in front of every record the library stores. A reader that meets a version it does not know
// stops the load with the archive's bad-schema exception, naming the record and the version: reading on would take
// the record's fields, and everything after it, from the wrong bytes. The record itself is left as it was.
#pragma once

#include "platform/io/archive.h"

namespace plintor {

// Throws CArchiveException(badSchema) with the archive's file name and a text naming `record` and `version`.
[[noreturn]] void ThrowUnknownVersion(CArchive& ar, const char16_t* record, int version);

// Reads the version word of `record`; a version outside first..last stops the load (ThrowUnknownVersion).
int ReadRecordVersion(CArchive& ar, const char16_t* record, int last = 0, int first = 0);

// Records stored as version 0 and their whole wire image. Loading reads into a copy, so a short file leaves the
// record as it was too.
template <plat::HasWireLayout T>
void SerializeVersionedImage(CArchive& ar, const char16_t* record, T& para) {
  if (ar.IsStoring()) {
    ar << INT(0);
    plat::wire::Write(ar, para);
    return;
  }
  ReadRecordVersion(ar, record);
  T loaded = para;
  plat::wire::Read(ar, loaded);
  para = loaded;
}

}  // namespace plintor
