#include "kuv/model/lines/line_stitch_copies.h"

#include <memory>
#include <utility>

#include "kuv/model/lineobjdata.h"

namespace kuv {

namespace {

constexpr INT_PTR kCopyBlockSize = 10;

std::unique_ptr<StitchPointList> CopyOf(const StitchPointList& source) {
  auto copy = std::make_unique<StitchPointList>(kCopyBlockSize);
  for (const tagSTITCH_PT& s : source) copy->AddTail(s);
  return copy;
}

bool SameSavedFields(const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
  return a.x == b.x && a.y == b.y && a.funcCode == b.funcCode && a.kind == b.kind && a.subCode == b.subCode &&
         a.color == b.color && a.formMask == b.formMask;
}

}  // namespace

void SaveStitchListCopy(tagLineObjData& data) {
  data.m_pSavedStitches.reset();
  data.m_pSavedStitches = CopyOf(data.m_StitchList);
}

void CopyStitchListToSpare(tagLineObjData& data) { SaveStitchListCopy(data); }

StitchPointList* TakeSpareStitchList(tagLineObjData& data) {
  if (data.m_pSavedStitches) return data.m_pSavedStitches.release();
  return CopyOf(data.m_StitchList).release();
}

INT IsLineStitchListChanged(const tagLineObjData& data) {
  const StitchPointList* saved = data.m_pSavedStitches.get();
  if (saved == nullptr) return 0;
  if (saved->GetCount() != data.m_StitchList.GetCount()) return 1;
  POSITION a = data.m_StitchList.GetHeadPosition();
  POSITION b = saved->GetHeadPosition();
  while (a != nullptr && b != nullptr) {
    if (!SameSavedFields(data.m_StitchList.GetNext(a), saved->GetNext(b))) return 1;
  }
  return 0;
}

void RestoreStitchList(tagLineObjData& data, BYTE stored, StitchPointList* list) {
  if (list == nullptr) return;
  // Both lists keep their own nodes: the element values change places.
  StitchPointList own(kCopyBlockSize);
  for (const tagSTITCH_PT& s : data.m_StitchList) own.AddTail(s);
  data.m_StitchList.RemoveAll();
  for (const tagSTITCH_PT& s : *list) data.m_StitchList.AddTail(s);
  list->RemoveAll();
  for (const tagSTITCH_PT& s : own) list->AddTail(s);
  data.m_bHasStoredStitches = stored != 0 ? 1 : 0;
}

}  // namespace kuv
