#include "kuv/stitch/regionfill/engine_records.h"

#include "kuv/model/parm/archive_io.h"

namespace kuv::regionfill {

namespace {

template <class Record>
void SerializeSegments(CArchive& ar, CArray<Record, Record>& segments) {
  if (ar.IsStoring()) {
    ar.WriteCount(DWORD_PTR(segments.GetSize()));
    SerializeElements20(segments.GetData(), segments.GetSize(), ar);
    return;
  }
  const DWORD_PTR count = ar.ReadCount();
  archive_io::CheckStoredCount(ar, (long long)count, plat::WireTraits<Record>::size);
  segments.SetSize(INT_PTR(count));
  SerializeElements20(segments.GetData(), segments.GetSize(), ar);
}

}  // namespace

void SerializeDuanArray(CArchive& ar, TowelDuanArray& segments) { SerializeSegments(ar, segments); }

void SerializeDuanArray(CArchive& ar, SequinFillDuanArray& segments) { SerializeSegments(ar, segments); }

void SerializePtsInfoList(CArchive& ar, PtsInfoList& vertices) {
  if (ar.IsStoring()) {
    ar.WriteCount(DWORD_PTR(vertices.GetCount()));
    for (_tagPtsInfo& vertex : vertices) ArchiveRaw40ByteElement(&vertex, ar);
    return;
  }
  const DWORD_PTR count = ar.ReadCount();
  archive_io::CheckStoredCount(ar, (long long)count, plat::WireTraits<_tagPtsInfo>::size);
  for (DWORD_PTR i = 0; i < count; ++i) {
    _tagPtsInfo vertex;
    ArchiveRaw40ByteElement(&vertex, ar);
    vertices.AddTail(vertex);
  }
}

}  // namespace kuv::regionfill
