#include "kuv/model/design_clipboard.h"

#include <memory>
#include <span>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"
#include "kuv/model/side_blocks.h"
#include "kuv/operations/selection_ops.h"
#include "platform/io/file.h"
#include "platform/ui/clipboard.h"

namespace kuv {
namespace {

using archive_io::CheckStoredCount;

constexpr double kLayersFrom = 4.1;
constexpr UINT kBlockGrowth = 4096;
// No design holds this many objects, or branches under one object; a larger count comes from a damaged block.
constexpr INT kMaxRecords = 16'000'000;
constexpr INT kMaxBranches = 16'000'000;
// The least bytes of one record: code, index, parent, point, neighbours, branch count, start point.
constexpr ULONGLONG kLeastRecordBytes = 4 + 4 + 4 + 16 + 4 + 4 + 4 + 16;
constexpr ULONGLONG kBranchNumberBytes = 4;

[[noreturn]] void Damaged(CArchive& ar) {
  const CFile* file = ar.GetFile();
  throw CArchiveException(CArchiveException::endOfFile, file ? file->GetFilePath() : CString());
}

void CheckCount(CArchive& ar, INT count, INT limit, ULONGLONG leastBytesEach) {
  if (count > limit) Damaged(ar);
  CheckStoredCount(ar, count, leastBytesEach);
}

// Closes the clipboard when the scope ends, also on an exception.
struct ClipboardOpen {
  ClipboardOpen() : open(OpenClipboard(nullptr) != FALSE) {}
  ~ClipboardOpen() {
    if (open) CloseClipboard();
  }
  ClipboardOpen(const ClipboardOpen&) = delete;
  ClipboardOpen& operator=(const ClipboardOpen&) = delete;
  bool open;
};

struct RecordFree {
  void operator()(CDrawObjectNew_Back* record) const { FreeBackUpRecord(record); }
};

void StoreRecords(CArchive& ar, BackUpList& list, double version) {
  ar << INT(list.GetCount());
  for (CDrawObjectNew_Back* record : list) {
    CDrawObject& object = *record->pObject;
    ar << object.GetObjType() << record->nInsertIndex << record->nParentNo << record->ptInsert.x
       << record->ptInsert.y << record->nPrevNo << record->nNextNo;
    ar << INT(record->pBranchNos != nullptr ? record->pBranchNos->GetCount() : 0);
    if (record->pBranchNos != nullptr) {
      for (const long number : *record->pBranchNos) ar << INT(number);
    }
    object.SerializeObject(ar, &version);
    ar << object.AuxX << object.AuxY;
  }
}

INT LoadRecords(CArchive& ar, tagDocEditState& state, BackUpList& list, double version) {
  INT count = 0;
  ar >> count;
  if (count <= 0) return 1;
  CheckCount(ar, count, kMaxRecords, kLeastRecordBytes);
  for (INT i = 0; i < count; ++i) {
    std::unique_ptr<CDrawObjectNew_Back, RecordFree> record(new CDrawObjectNew_Back);
    INT code = 0;
    INT branches = 0;
    ar >> code >> record->nInsertIndex >> record->nParentNo >> record->ptInsert.x >> record->ptInsert.y >>
        record->nPrevNo >> record->nNextNo >> branches;
    if (branches > 0) {
      CheckCount(ar, branches, kMaxBranches, kBranchNumberBytes);
      record->pBranchNos = new CList<long, long>(10);
      for (INT j = 0; j < branches; ++j) {
        INT number = 0;
        ar >> number;
        record->pBranchNos->AddTail(number);
      }
    }
    if (!CreateObjectFromArchive(record->pObject, state, ar, code, version)) return 0;
    CDrawObject& object = *record->pObject;
    list.AddTail(record.release());
    ar >> object.AuxX >> object.AuxY;
  }
  return 1;
}

}  // namespace

INT SerializeBackUpList(CArchive& ar, tagDocEditState& state, BackUpList* list) {
  const double version = g_dDesignFileVersion;
  if (ar.IsStoring()) {
    if (version >= kLayersFrom) SerializeLayerTable(ar, state);
    StoreRecords(ar, *list, version);
    return 1;
  }
  // A paste never replaces the target's layers (its objects point into them); a design without layers takes the
  // block's.
  if (version >= kLayersFrom) {
    if (state.m_aLayers != nullptr)
      SkipLayerTable(ar);
    else
      SerializeLayerTable(ar, state);
  }
  return LoadRecords(ar, state, *list, version);
}

bool CanPaste(tagDocEditState& state) { return g_bClipboardWritten != 0 || HasSelection(state); }

void CopySelection(CDesignContent& canvas, tagDocEditState& state, const BYTE* toClipboard) {
  if (canvas.m_pHead == nullptr) return;
  FreeBackUpList(&canvas.m_ClipRecords);
  FreeGroupList(canvas.m_ClipGroups);
  canvas.m_dCopyHalfWidth = 0.0;
  canvas.m_dCopyHalfHeight = 0.0;

  BYTE first = 1;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  INT copied = 0;
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || !object->IsSelected()) continue;
    object->GetStitchBounds(first, minX, minY, maxX, maxY);
    CDrawObject* clone = nullptr;
    object->CloneForBackUp(state, clone);
    if (clone == nullptr) continue;
    clone->Select(state, false);
    // Stitches the pasted object cannot take over as they are are made again after the paste.
    if (object->HasStitches() && (!object->IsOutlineOnly() || !object->HasStoredStitches()))
      clone->SetStitchesOutdated(1);
    clone->AuxX = object->AuxX;
    clone->AuxY = object->AuxY;
    clone->SetHasStoredStitches(1);
    auto* record = new CDrawObjectNew_Back;
    MakeBackUpRecord(node, record);
    record->pObject = clone;
    canvas.m_ClipRecords.AddTail(record);
    ++copied;
  }
  if (first == 0) {
    canvas.m_dCopyHalfWidth = (maxX - minX) / 2.0;
    canvas.m_dCopyHalfHeight = (maxY - minY) / 2.0;
  }

  for (const CCombine* group : canvas.m_Groups) {
    if (group->bSelected == 0) continue;
    auto* copy = new CCombine;
    for (const long member : group->Members) copy->Members.AddTail(member);
    canvas.m_ClipGroups.AddTail(copy);
  }

  tagsu_dPOINT box[3];
  GetFrameBox(state, box);
  canvas.m_ptCopyCorner1 = box[0];
  canvas.m_ptCopyCorner2 = box[1];
  canvas.m_ptCopyCentre = box[2];

  if (copied == 0) return;
  canvas.m_RefStitch.x = canvas.m_ptCopyCorner1.x;
  canvas.m_RefStitch.y = canvas.m_ptCopyCorner1.y;
  if (toClipboard != nullptr && *toClipboard != 0) CopyToClipboard(canvas, state);
}

void CopyToClipboard(CDesignContent& canvas, tagDocEditState& state) {
  {
    ClipboardOpen clipboard;
    if (!clipboard.open) return;
    g_bClipboardWritten = 1;

    // The groups selected now are written, not the clipboard's copies.
    GroupList selected(10);
    for (CCombine* group : canvas.m_Groups) {
      if (group->bSelected != 0) selected.AddTail(group);
    }
    double version = g_dDesignFileVersion;
    CMemFile file(kBlockGrowth);
    {
      CArchive ar(&file, CArchive::store);
      SerializeBackUpList(ar, state, &canvas.m_ClipRecords);
      tagsu_dPOINT corner1 = canvas.m_ptCopyCorner1;
      tagsu_dPOINT corner2 = canvas.m_ptCopyCorner2;
      tagsu_dPOINT centre = canvas.m_ptCopyCentre;
      SerializePointPair(&corner1, &corner2, &centre, ar, version);
      SerializeStitchPt(&canvas.m_RefStitch, ar, version);
      SerializeGroupList(selected, ar);
      ar.Close();
    }
    const ULONGLONG length = file.GetLength();
    BYTE* bytes = file.Detach();
    const std::vector<BYTE> block(bytes, bytes + length);
    std::free(bytes);
    SetClipboardData(canvas.m_nClipFormat, std::span<const BYTE>(block));
  }
  FreeBackUpList(&canvas.m_ClipRecords);
  RefreshCurrentObject(state);
}

void ReadClipboard(CDesignContent& canvas, tagDocEditState& state) {
  ClipboardOpen clipboard;
  if (!clipboard.open) return;
  std::vector<BYTE> block;
  if (!GetClipboardData(canvas.m_nClipFormat, block)) return;
  // The clipboard's bytes are read in place, never grown or freed by the file.
  CMemFile file(block.data(), UINT(block.size()), 0);
  CArchive ar(&file, CArchive::load);
  FreeBackUpList(&canvas.m_ClipRecords);
  FreeGroupList(canvas.m_ClipGroups);
  if (SerializeBackUpList(ar, state, &canvas.m_ClipRecords) == 0) return;
  double version = g_dDesignFileVersion;
  tagsu_dPOINT corner1, corner2, centre;
  SerializePointPair(&corner1, &corner2, &centre, ar, version);
  canvas.m_ptCopyCorner1 = corner1;
  canvas.m_ptCopyCorner2 = corner2;
  canvas.m_ptCopyCentre = centre;
  tagSTITCH_PT reference = canvas.m_RefStitch;
  SerializeStitchPt(&reference, ar, version);
  canvas.m_RefStitch = reference;
  SerializeGroupList(canvas.m_ClipGroups, ar);
}

}  // namespace kuv
