// Archive forms of design points, stitch points and group indexes, singly and as lists.
#include <cstdint>
#include <memory>

#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"

namespace kuv {

using namespace archive_io;

namespace {

// A fresh list entry read from a stream: no points, no kind, no payload.
tagGROUP_INDEX NewStreamEntry() {
  tagGROUP_INDEX entry;
  entry.first = OrdinalToSlot(-1);
  entry.last = OrdinalToSlot(-1);
  return entry;
}

void IoSlot(CArchive& ar, POSITION& slot) {
  INT ordinal = SlotToOrdinal(slot);
  Io(ar, ordinal);
  if (ar.IsLoading()) slot = OrdinalToSlot(ordinal);
}

template <class T>
T* NewPayload() {
  try {
    return new T();
  } catch (const std::bad_alloc&) {
    throw CMemoryException();
  }
}

void IoReserved(CArchive& ar, double version) {
  if (!Within(version, 7.2, kUpperWide)) return;
  INT reserved = 0;
  Io(ar, reserved);
}

// Streams below 1.55 (read only): the pair A, B travels in every entry; a kind-0 entry with a real pair becomes a
// kind-3 entry so that the reference survives.
void ReadOldGroupIndex(tagGROUP_INDEX& entry, CArchive& ar, double& version) {
  BYTE low = 0, kind = 0;
  IoSlot(ar, entry.first);
  IoSlot(ar, entry.last);
  ar >> low >> kind;
  INT a = 0, b = 0;
  ar >> a >> b;
  DeleteGroupPayload(GroupKindOf(entry), entry.attached);
  entry.attached = nullptr;
  if (kind == kGroupPlain && a != -1 && !(a == 0 && b == 0))
    kind = kGroupReference;
  else if (kind == kGroupReference)
    kind = kGroupPlain;  // no pair in this form
  // The kind goes in before its payload, so that a stream ending early leaves the payload to the entry's owner.
  entry.flags = WORD(low | (WORD(kind) << 8));
  if (kind == kGroupReference) {
    auto* pair = NewPayload<tagGroupPair>();
    pair->group = OrdinalToSlot(a);
    pair->point = OrdinalToSlot(b);
    entry.attached = pair;
  } else if (kind == kGroupConnection) {
    auto* shape = NewPayload<tagDirection_Info>();
    entry.attached = shape;
    ar >> shape->firstT >> shape->secondT;
    IoSlot(ar, shape->firstPiece);
    IoSlot(ar, shape->secondPiece);
    IoSlot(ar, shape->firstGroup);
    IoSlot(ar, shape->secondGroup);
  }
  ar >> entry.value;
  BYTE withTexture = 0;
  IoFlag(ar, withTexture);
  if (withTexture) {
    tagTextureEffectParm discarded;
    BYTE full = 0;
    SerializeTextureEffectParm(&discarded, ar, version, full);
  }
}

}  // namespace

void SerializeFlag(BYTE* value, CArchive& ar) {
  if (value) IoFlag(ar, *value);
}

void SerializeSuDPoint(tagsu_dPOINT* point, CArchive& ar, double& version) {
  if (!point) return;
  Io(ar, point->x, point->y, point->kind, point->mark);
  if (Within(version, 8.86)) Io(ar, point->extra);
}

void SerializePointPair(tagsu_dPOINT* first, tagsu_dPOINT* second, tagsu_dPOINT* mid, CArchive& ar,
                        double& version) {
  if (!first || !second) return;
  SerializeSuDPoint(first, ar, version);
  SerializeSuDPoint(second, ar, version);
  if (ar.IsLoading() && mid) {
    mid->x = (first->x + second->x) / 2;
    mid->y = (first->y + second->y) / 2;
  }
}

void SerializeSuDPointList(DesignPointList* list, CArchive& ar, double& version) {
  if (!list) return;
  if (ar.IsStoring()) {
    ar << INT(list->GetCount());
    for (tagsu_dPOINT& p : *list) SerializeSuDPoint(&p, ar, version);
    return;
  }
  INT count = 0;
  ar >> count;
  list->RemoveAll();
  for (INT i = 0; i < count; ++i) {
    tagsu_dPOINT p;
    SerializeSuDPoint(&p, ar, version);
    list->AddTail(p);
  }
}

void SerializeStitchPt(tagSTITCH_PT* pt, CArchive& ar, double& version) {
  if (!pt) return;
  if (From(version, 3.6)) {
    Io(ar, pt->x, pt->y, pt->role, pt->mark, pt->funcCode, pt->kind, pt->subCode, pt->color);
    Io(ar, pt->formMask, pt->alternation, pt->value, pt->angle);
    if (From(version, 4.21))
      Io(ar, pt->section);
    else if (ar.IsLoading())
      pt->section = WORD(SHORT(static_cast<signed char>(pt->alternation)));
    if (Within(version, 8.66)) Io(ar, pt->sequinNumber);
    if (From(version, 6.4)) {
      BYTE reserved = 0;
      Io(ar, reserved);
    }
    return;
  }
  // The old form.
  if (From(version, 2.59)) {
    Io(ar, pt->x, pt->y);
  } else {
    INT x = INT(pt->x), y = INT(pt->y);  // truncated toward zero
    Io(ar, x, y);
    if (ar.IsLoading()) {
      pt->x = x;
      pt->y = y;
    }
  }
  Io(ar, pt->role, pt->mark, pt->funcCode, pt->kind);
  if (ar.IsLoading() && version < 1.45 && static_cast<signed char>(pt->kind) > 1) ++pt->kind;
  Io(ar, pt->subCode, pt->color);
  BYTE formLow = BYTE(pt->formMask & 0xFF);
  Io(ar, formLow);
  if (ar.IsLoading()) pt->formMask = formLow;
  Io(ar, pt->alternation);
  if (From(version, 2.82)) Io(ar, pt->value, pt->angle);
}

void SerializeStitchPtList(CList<tagSTITCH_PT, tagSTITCH_PT>* list, CArchive& ar, double& version) {
  if (!list) return;
  if (ar.IsStoring()) {
    ar << INT(list->GetCount());
    for (tagSTITCH_PT& p : *list) SerializeStitchPt(&p, ar, version);
    return;
  }
  INT count = 0;
  ar >> count;
  list->RemoveAll();
  for (INT i = 0; i < count; ++i) {
    tagSTITCH_PT p;
    SerializeStitchPt(&p, ar, version);
    list->AddTail(p);
  }
}

void SerializeGroupIndexShape(tagDirection_Info* shape, CArchive& ar, double& version) {
  if (!shape) return;
  SerializeSuDPoint(&shape->firstPoint, ar, version);
  SerializeSuDPoint(&shape->secondPoint, ar, version);
  IoSlot(ar, shape->firstGroup);
  IoSlot(ar, shape->secondGroup);
  IoSlot(ar, shape->firstPiece);
  IoSlot(ar, shape->secondPiece);
  Io(ar, shape->firstT, shape->secondT);
  IoReserved(ar, version);
}

void SerializeGroupIndexPair(tagGroupPair* pair, CArchive& ar) {
  if (!pair) return;
  IoSlot(ar, pair->group);
  IoSlot(ar, pair->point);
}

void SerializeGroupIndex(tagGROUP_INDEX* entry, CArchive& ar, double& version) {
  if (!entry) return;
  if (ar.IsLoading() && version < 1.55) {
    ReadOldGroupIndex(*entry, ar, version);
    return;
  }
  BYTE low = GroupLowByte(*entry), kind = GroupKindOf(*entry);
  const BYTE heldKind = kind;
  IoSlot(ar, entry->first);
  IoSlot(ar, entry->last);
  Io(ar, low, kind, entry->value);
  IoReserved(ar, version);
  if (ar.IsStoring()) {
    if (kind == kGroupConnection) SerializeGroupIndexShape(static_cast<tagDirection_Info*>(entry->attached), ar, version);
    if (kind == kGroupReference) SerializeGroupIndexPair(static_cast<tagGroupPair*>(entry->attached), ar);
    return;
  }
  DeleteGroupPayload(heldKind, entry->attached);
  entry->attached = nullptr;
  entry->flags = WORD(low | (WORD(kind) << 8));
  if (kind == kGroupConnection) {
    auto* shape = NewPayload<tagDirection_Info>();
    entry->attached = shape;
    SerializeGroupIndexShape(shape, ar, version);
  } else if (kind == kGroupReference) {
    auto* pair = NewPayload<tagGroupPair>();
    entry->attached = pair;
    SerializeGroupIndexPair(pair, ar);
  }
}

void SerializeGroupIndexList(GroupIndexList* list, CArchive& ar, double& version) {
  if (!list) return;
  if (ar.IsStoring()) {
    ar << INT(list->GetCount());
    for (tagGROUP_INDEX& g : *list) SerializeGroupIndex(&g, ar, version);
    return;
  }
  INT count = 0;
  ar >> count;
  ClearGroupIndexList(list);
  for (INT i = 0; i < count; ++i) {
    // Appended first so that a payload read before an early end of stream stays owned by the list.
    const POSITION at = list->AddTail(NewStreamEntry());
    SerializeGroupIndex(&list->GetAt(at), ar, version);
  }
}

void SerializeStyleLibraryOptions(tagStyleLibraryOptions* options, CArchive& ar) {
  if (!options) return;
  Io(ar, options->m_byValue1, options->m_byValue2, options->m_byValue3, options->m_dValue1, options->m_dValue2);
}

}  // namespace kuv
