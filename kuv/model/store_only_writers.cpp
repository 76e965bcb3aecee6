#include "kuv/model/store_only_writers.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/side_blocks.h"

namespace kuv {
namespace {

constexpr double kTypeTableVersion = 2.638;
constexpr double kMarkerVersion = 2.639;
constexpr double kStoredDoublesVersion = 2.43;

[[noreturn]] void RefuseLoading(CArchive& ar) {
  const CFile* file = ar.GetFile();
  throw CArchiveException(CArchiveException::readOnly, file ? file->GetFilePath() : CString());
}

}  // namespace

BOOL WriteObjectListForFile(CArchive& ar, CObList& objects, const double* version) {
  if (!ar.IsStoring()) return FALSE;
  const double v = *version;
  ar << INT(objects.GetCount());
  if (v >= kTypeTableVersion) {
    for (CObject* entry : objects) ar << static_cast<CDrawObject*>(entry)->GetObjType();
  }
  for (CObject* entry : objects) {
    auto* object = static_cast<CDrawObject*>(entry);
    ar << object->GetObjType();
    if (v >= kMarkerVersion) ar << CString(u"ObjectWrite");
    object->SerializeObject(ar, version);
    if (v >= kStoredDoublesVersion) ar << object->AuxX << object->AuxY;
  }
  return TRUE;
}

void WriteStitchOrder(CArchive& ar, StitchOrderList& list, const double* version) {
  if (!ar.IsStoring()) RefuseLoading(ar);
  SerializeStitchOrder(ar, list, *version);
}

void WriteGroupList(GroupList& groups, CArchive& ar) {
  if (!ar.IsStoring()) RefuseLoading(ar);
  ar << INT(groups.GetCount());
  for (const CCombine* group : groups) StoreGroupRecord(ar, *group);
}

}  // namespace kuv
