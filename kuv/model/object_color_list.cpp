#include "kuv/model/object_color_list.h"

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/store.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {

namespace {

bool IsBasicShape(INT kind) {
  return kind == INT(ObjectKind::Ellipse) || kind == INT(ObjectKind::Rectangle) ||
         kind == INT(ObjectKind::Polyline);
}

StitchPointList* StitchesOfLink(CLinkLine* link) {
  return link != nullptr && link->HasStitches() ? link->GetStitchList() : nullptr;
}

void FillEntry(tagDocEditState& state, CDrawObjectNew& node, CDrawObject& object, tagObjColorEntry& entry) {
  const bool stitched = object.HasStitches();
  entry.m_pStitches = stitched ? object.GetStitchList() : nullptr;
  entry.m_pObject = &object;
  entry.m_pObjectAgain = &object;
  entry.m_nObjType = object.GetObjType();
  entry.m_nStitchType = object.GetParameterSubtype();
  entry.m_bVisible = object.IsObjHidden() ? 0 : 1;
  entry.m_bLocked = object.IsLocked() ? 1 : 0;
  entry.m_bSelected = object.IsSelected() ? 1 : 0;
  entry.m_bySubtype = PairedSubtypeOf(object);
  entry.m_pAttributes = &object.StyleCode;
  entry.m_pNode = &node;
  if (!stitched && IsBasicShape(object.Kind)) {
    // A shape without stitches shows its own colour and has no links or input lists to offer.
    entry.m_nShapeColor = object.ColorNumber;
    entry.m_pShapeObject = &object;
    return;
  }
  object.CollectColorSequence(entry.m_Colors, state);
  entry.m_pInputPoints = object.GetInputList();
  entry.m_pInputRuns = object.GetSecondList();
  entry.m_pEntryStitches = StitchesOfLink(object.GetEntryLink());
  entry.m_pExitStitches = StitchesOfLink(object.GetExitLink());
}

}  // namespace

BYTE PairedSubtypeOf(const CDrawObject& object) {
  const BYTE subtype = object.StyleCode;
  if (object.Kind == INT(ObjectKind::Manual) && subtype >= 7 && subtype <= 10) return subtype;
  if (object.Kind == INT(ObjectKind::Adjust) && subtype == 11) return subtype;
  return 0;
}

void tagObjColorEntry::Reset() {
  m_nObjType = -1;
  m_nStitchType = -1;
  m_bVisible = 0;
  m_bLocked = 0;
  m_bSelected = 0;
  m_nReserved = 0;
  m_nShapeColor = -1;
  m_pShapeObject = nullptr;
  m_pObject = nullptr;
  m_bySubtype = 0;
  m_pObjectAgain = nullptr;
  m_pAttributes = nullptr;
  m_pNode = nullptr;
  m_Colors.RemoveAll();
  m_pEntryStitches = nullptr;
  m_pStitches = nullptr;
  m_pExitStitches = nullptr;
  m_pInputPoints = nullptr;
  m_pInputRuns = nullptr;
}

ObjColorEntryList::~ObjColorEntryList() { DeleteFrom(GetHeadPosition()); }

void ObjColorEntryList::DeleteFrom(POSITION from) {
  while (from != nullptr) {
    const POSITION at = from;
    delete GetNext(from);
    RemoveAt(at);
  }
  if (IsEmpty()) RemoveAll();  // gives the node blocks back
}

void FillObjectColorEntries(tagDocEditState& state, CDrawObjectNew* head, ObjColorEntryList& list, POSITION& cursor) {
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    if (node->pObject == nullptr) continue;
    tagObjColorEntry* entry = nullptr;
    if (cursor != nullptr) {
      entry = list.GetNext(cursor);
    } else {
      entry = new tagObjColorEntry;
      list.AddTail(entry);
    }
    entry->Reset();
    FillEntry(state, *node, *node->pObject, *entry);
  }
}

bool CDesignContent::RebuildObjectColorList(tagDocEditState& state) {
  ObjColorEntryList& list = state.m_ObjColorList;
  POSITION cursor = list.GetHeadPosition();
  if (m_pHead != nullptr) FillObjectColorEntries(state, m_pHead, list, cursor);
  list.DeleteFrom(cursor);
  return m_pHead != nullptr;
}

}  // namespace kuv
