// Small helpers shared by the archive routines: one call per field for both directions, and the version tests.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/exceptions.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"
#include "platform/io/archive_counts.h"
#include "platform/io/file.h"

namespace kuv::archive_io {

// Fields added in the 8.x series exist only in streams below this version; a few only below the second one.
inline constexpr double kUpper = 20.0;
inline constexpr double kUpperWide = 50.0;

inline bool From(double v, double t) { return v >= t; }
inline bool Within(double v, double t, double upper = kUpper) { return v >= t && v < upper; }

template <class T>
void Io(CArchive& ar, T& value) {
  if (ar.IsStoring())
    ar << value;
  else
    ar >> value;
}

template <class T, class... Rest>
void Io(CArchive& ar, T& first, Rest&... rest) {
  Io(ar, first);
  (Io(ar, rest), ...);
}

template <class T, size_t N>
void IoArray(CArchive& ar, T (&values)[N]) {
  for (T& v : values) Io(ar, v);
}

// A boolean byte: written as 0 or 1, read as true only for exactly 1.
inline void IoFlag(CArchive& ar, BYTE& value) {
  if (ar.IsStoring()) {
    ar << BYTE(value ? 1 : 0);
  } else {
    BYTE b = 0;
    ar >> b;
    value = b == 1 ? 1 : 0;
  }
}

// The switch of an effect record; true when the record ends with it (switched off in selective form).
inline bool SwitchEndsRecord(CArchive& ar, BYTE& on, BYTE full) {
  IoFlag(ar, on);
  return on == 0 && full == 0;
}

// An int field stored as one byte.
inline void IoIntAsByte(CArchive& ar, INT& value) {
  if (ar.IsStoring()) {
    ar << BYTE(value);
  } else {
    BYTE b = 0;
    ar >> b;
    value = b;
  }
}

// The platform's checks of stored counts, under the names the model uses.
inline ULONGLONG BytesLeft(CArchive& ar) { return plat::ArchiveBytesLeft(ar); }
using plat::CheckStoredCount;

}  // namespace kuv::archive_io
