// The segment records of the integer row fills and the crossing-vertex record, the containers that hold them, and
// their archive forms: raw little-endian records behind the class library's element count.
#pragma once

#include "platform/base/array.h"
#include "platform/base/exceptions.h"
#include "platform/base/list.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"
#include "platform/io/wire.h"

namespace kuv::regionfill {

// A straight segment of a row, in design units times 10 (stored in 20 bytes, the flag followed by 3 zeros).
struct tagTowelDuan {
  INT x1 = 0;
  INT y1 = 0;
  INT x2 = 0;
  INT y2 = 0;
  BYTE flag = 0;
};

// A segment of the sequin fill with its row number.
struct tagSequinFillDuan {
  INT x1 = 0;
  INT y1 = 0;
  INT x2 = 0;
  INT y2 = 0;
  INT row = 0;
};

// A crossing vertex of a contour as the crossing numbering lists it (stored in 40 bytes).
struct _tagPtsInfo {
  INT edgeIndex = 0;
  INT contourIndex = 0;
  INT lineIndex = 0;
  double x = 0;
  double y = 0;
  BYTE pointFlag = 0;
  BYTE pointKind = 0;

  bool operator==(const _tagPtsInfo&) const = default;
};

using TowelDuanArray = CArray<tagTowelDuan, tagTowelDuan>;
using SequinFillDuanArray = CArray<tagSequinFillDuan, tagSequinFillDuan>;
using PtsInfoList = CList<_tagPtsInfo, _tagPtsInfo>;

}  // namespace kuv::regionfill

template <>
struct plat::WireTraits<kuv::regionfill::tagTowelDuan>
    : plat::wire::Layout<kuv::regionfill::tagTowelDuan, 20, plat::wire::Field<&kuv::regionfill::tagTowelDuan::x1, 0>,
                         plat::wire::Field<&kuv::regionfill::tagTowelDuan::y1, 4>,
                         plat::wire::Field<&kuv::regionfill::tagTowelDuan::x2, 8>,
                         plat::wire::Field<&kuv::regionfill::tagTowelDuan::y2, 12>,
                         plat::wire::Field<&kuv::regionfill::tagTowelDuan::flag, 16>, plat::wire::Pad<17, 3>> {};

template <>
struct plat::WireTraits<kuv::regionfill::tagSequinFillDuan>
    : plat::wire::Layout<kuv::regionfill::tagSequinFillDuan, 20,
                         plat::wire::Field<&kuv::regionfill::tagSequinFillDuan::x1, 0>,
                         plat::wire::Field<&kuv::regionfill::tagSequinFillDuan::y1, 4>,
                         plat::wire::Field<&kuv::regionfill::tagSequinFillDuan::x2, 8>,
                         plat::wire::Field<&kuv::regionfill::tagSequinFillDuan::y2, 12>,
                         plat::wire::Field<&kuv::regionfill::tagSequinFillDuan::row, 16>> {};

template <>
struct plat::WireTraits<kuv::regionfill::_tagPtsInfo>
    : plat::wire::Layout<kuv::regionfill::_tagPtsInfo, 40,
                         plat::wire::Field<&kuv::regionfill::_tagPtsInfo::edgeIndex, 0>,
                         plat::wire::Field<&kuv::regionfill::_tagPtsInfo::contourIndex, 4>,
                         plat::wire::Field<&kuv::regionfill::_tagPtsInfo::lineIndex, 8>, plat::wire::Pad<12, 4>,
                         plat::wire::Field<&kuv::regionfill::_tagPtsInfo::x, 16>,
                         plat::wire::Field<&kuv::regionfill::_tagPtsInfo::y, 24>,
                         plat::wire::Field<&kuv::regionfill::_tagPtsInfo::pointFlag, 32>,
                         plat::wire::Field<&kuv::regionfill::_tagPtsInfo::pointKind, 33>, plat::wire::Pad<34, 6>> {};

namespace kuv::regionfill {

// Raw transfer of `count` 20-byte records; a null buffer with a count raises the invalid-argument exception and a
// short load the archive's end-of-file exception.
template <class Record>
void SerializeElements20(Record* buffer, INT_PTR count, CArchive& ar) {
  static_assert(plat::WireTraits<Record>::size == 20, "a record of 20 stored bytes");
  if (count <= 0) return;
  if (!buffer) throw CInvalidArgException();
  for (INT_PTR i = 0; i < count; ++i) {
    if (ar.IsStoring())
      plat::wire::Write(ar, buffer[i]);
    else
      plat::wire::Read(ar, buffer[i]);
  }
}

// Raw transfer of one 40-byte record, with the same checks.
template <class Record>
void ArchiveRaw40ByteElement(Record* record, CArchive& ar) {
  static_assert(plat::WireTraits<Record>::size == 40, "a record of 40 stored bytes");
  if (!record) throw CInvalidArgException();
  if (ar.IsStoring())
    plat::wire::Write(ar, *record);
  else
    plat::wire::Read(ar, *record);
}

// The class library's array form: the count, then the records. Loading replaces the array and refuses, with the
// end-of-file exception, a count that the archive cannot hold before anything is allocated.
void SerializeDuanArray(CArchive& ar, TowelDuanArray& segments);
void SerializeDuanArray(CArchive& ar, SequinFillDuanArray& segments);
// The list form: the count, then each record. Loading appends, with the same check.
void SerializePtsInfoList(CArchive& ar, PtsInfoList& vertices);

}  // namespace kuv::regionfill
