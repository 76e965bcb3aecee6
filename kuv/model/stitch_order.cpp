#include "kuv/model/stitch_order.h"

#include <algorithm>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_queries.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/undo.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {
namespace {

BYTE FlatOrderOf(const CDrawObject& object) { return object.DocState != nullptr ? object.DocState->m_bFlatOrder : 0; }

// Part 1 at the first stitch counts as before the object, at its last or next-to-last stitch as after it.
BYTE EffectivePart(const CDesignContent& canvas, CDrawObject& target) {
  BYTE part = canvas.m_nCurStitchPart;
  if (part == kPartOwn) {
    if (canvas.m_nCurStitch == 0) {
      part = kPartLeadIn;
    } else if (canvas.m_nCurStitch >= ListCount(target.GetStitchList()) - 2) {
      part = kPartLeadOut;
    }
  }
  return part;
}

CStitch* MakeInsertPoint(const CDesignContent& canvas, INT firstNumber) {
  auto* point = new CStitch;
  point->nObjectNo = firstNumber;
  point->nInsertIndex = canvas.m_nCurStitch;
  point->ptInsert.x = canvas.m_ptCurStitch.x;
  point->ptInsert.y = canvas.m_ptCurStitch.y;
  point->ptInsert.flags[0] = canvas.m_ptCurStitch.mark;
  point->ptInsert.flags[1] = canvas.m_ptCurStitch.kind;
  return point;
}

// Among equal indexes the newer point goes last, so that objects added at one stitch are sewn in the order they
// were added.
void AddInsertPoint(CStitch& owner, CStitch* point) {
  for (POSITION pos = owner.InsertPoints.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    if (owner.InsertPoints.GetNext(pos)->nInsertIndex > point->nInsertIndex) {
      owner.InsertPoints.InsertBefore(at, point);
      return;
    }
  }
  owner.InsertPoints.AddTail(point);
}

// The position of the node numbered `number` in `list` or in a sequence below it, with the list that holds it.
struct NodePlace {
  StitchNodeList* list = nullptr;
  POSITION pos = nullptr;
};

NodePlace FindNodePlace(StitchNodeList& list, INT number) {
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    CStitch* node = list.GetNext(pos);
    if (node->nObjectNo == number) return {&list, at};
    for (CStitch* point : node->InsertPoints) {
      if (NodePlace found = FindNodePlace(point->Sequence, number); found.list != nullptr) return found;
    }
  }
  return {};
}

void CopyInsertPoints(const CStitch& source, CStitch& target) {
  for (const CStitch* point : source.InsertPoints) {
    auto* copy = new CStitch;
    copy->nInsertIndex = point->nInsertIndex;
    copy->ptInsert = point->ptInsert;
    for (const CStitch* child : point->Sequence) {
      CStitch* childCopy = nullptr;
      CopyStitchNode(*child, &childCopy);
      copy->Sequence.AddTail(childCopy);
    }
    target.InsertPoints.AddTail(copy);
  }
}

void FreeNode(CStitch* node) {
  for (CStitch* point : node->InsertPoints) {
    FreeStitchOrder(point->Sequence);
    delete point;
  }
  FreeStitchOrder(node->Sequence);
  delete node;
}

void MoveAllBefore(StitchNodeList& from, StitchNodeList& to, POSITION before) {
  for (CStitch* node : from) to.InsertBefore(before, node);
  from.RemoveAll();
}

}  // namespace

BYTE FindObjectByNumber(INT number, CDesignContent& canvas, CDrawObject*& out) {
  for (CObject* item : canvas.m_Objects) {
    auto* object = static_cast<CDrawObject*>(item);
    if (object != nullptr && object->ObjectNumber == number) {
      out = object;
      return 1;
    }
  }
  return 0;
}

CDrawObject* ResolveStitchNode(CStitch& node, CDesignContent& canvas) {
  if (node.pObject != nullptr && node.pObject->ObjectNumber == node.nObjectNo) return node.pObject;
  CDrawObject* found = nullptr;
  if (FindObjectByNumber(node.nObjectNo, canvas, found) == 0) return nullptr;
  node.pObject = found;
  return found;
}

BYTE CDesignContent::InsertInStitchOrder(StitchOrderList& list, CStitch* node) {
  if (list.IsEmpty()) {
    list.AddTail(node);
    m_pCurStitchObj = nullptr;
    m_nCurStitchAux = nullptr;
    return 1;
  }
  CDrawObject* target = m_pCurStitchObj;
  if (target == nullptr) {
    list.AddTail(node);
    return 1;
  }
  const NodePlace place = FindNodePlace(list, target->ObjectNumber);
  if (place.list == nullptr) return 0;
  const BYTE flat = FlatOrderOf(*target);
  switch (EffectivePart(*this, *target)) {
    case kPartLeadIn:
      place.list->InsertBefore(place.pos, node);
      break;
    case kPartLeadOut:
      place.list->InsertAfter(place.pos, node);
      break;
    case kPartOwn:
      if (flat == 1) {
        place.list->InsertAfter(place.pos, node);
      } else if (flat == 0) {
        CStitch* point = MakeInsertPoint(*this, node->nObjectNo);
        point->Sequence.AddTail(node);
        AddInsertPoint(*place.list->GetAt(place.pos), point);
      } else {
        return 0;  // no rule places it: the node stays with the caller
      }
      break;
    default:
      return 0;
  }
  if (flat == 1) {
    m_pCurStitchObj = nullptr;
    m_nCurStitchAux = nullptr;
  }
  return 1;
}

BYTE CDesignContent::InsertListInStitchOrder(StitchOrderList& list, StitchOrderList& nodes, BYTE appendOnly) {
  if (nodes.IsEmpty()) return 0;
  CDrawObject* target = m_pCurStitchObj;
  if (target == nullptr || appendOnly != 0 || FlatOrderOf(*target) == 1) {
    for (CStitch* node : nodes) list.AddTail(node);
    nodes.RemoveAll();
    if (target != nullptr && appendOnly == 0) {
      m_pCurStitchObj = nullptr;
      m_nCurStitchAux = nullptr;
    }
    return 1;
  }
  if (list.IsEmpty()) {
    for (const CStitch* node : nodes) {
      CStitch* copy = nullptr;
      CopyStitchNode(*node, &copy);
      list.AddTail(copy);
    }
    return 0;
  }
  const NodePlace place = FindNodePlace(list, target->ObjectNumber);
  if (place.list == nullptr) return 0;
  switch (EffectivePart(*this, *target)) {
    case kPartLeadIn:
      MoveAllBefore(nodes, *place.list, place.pos);
      break;
    case kPartOwn: {
      CStitch* point = MakeInsertPoint(*this, nodes.GetHead()->nObjectNo);
      point->Sequence.AddTail(&nodes);
      nodes.RemoveAll();
      AddInsertPoint(*place.list->GetAt(place.pos), point);
      break;
    }
    case kPartLeadOut: {
      POSITION after = place.pos;
      for (CStitch* node : nodes) after = place.list->InsertAfter(after, node);
      nodes.RemoveAll();
      break;
    }
    default:
      return 0;
  }
  return 1;
}

BYTE CDesignContent::InsertBesideObject(StitchOrderList& list, CStitch* node, CDrawObject& reference, BYTE before) {
  if (list.IsEmpty()) {
    list.AddTail(node);
    return 1;
  }
  const NodePlace place = FindNodePlace(list, reference.ObjectNumber);
  if (place.list == nullptr) return 0;
  if (before != 0) {
    place.list->InsertBefore(place.pos, node);
  } else {
    place.list->InsertAfter(place.pos, node);
  }
  return 1;
}

BYTE CDesignContent::RemoveFromStitchOrder(StitchOrderList& list, INT number) {
  // The stitched neighbours sewn at the same level get their links facing the object recomputed.
  for (const BYTE backward : {BYTE(1), BYTE(0)}) {
    BYTE state = 0;
    CStitch found;
    found.nInsertIndex = -1;
    CDrawObject* neighbour = nullptr;
    if (backward != 0) {
      FindStitchedBefore(list, number, state, found, &neighbour);
    } else {
      FindStitchedAfter(list, number, state, found, &neighbour);
    }
    if (state != 2 || neighbour == nullptr || found.nInsertIndex >= 0) continue;
    if (backward != 0) {
      neighbour->MarkExitLinkOutdated(1);
    } else {
      neighbour->MarkEntryLinkOutdated(1);
    }
  }
  return RemoveStitchNode(list, number);
}

BYTE CDesignContent::RemoveStitchNode(StitchOrderList& list, INT number) {
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    CStitch* node = list.GetNext(pos);
    if (node->nObjectNo == number) {
      for (CStitch* point : node->InsertPoints) {
        INT edge = 0;
        CDrawObject* object = nullptr;
        if (FirstStitchedIn(point->Sequence, edge, &object) != 0 && object != nullptr) object->MarkEntryLinkOutdated(1);
        object = nullptr;
        if (LastStitchedIn(point->Sequence, edge, &object) != 0 && object != nullptr) object->MarkExitLinkOutdated(1);
        MoveAllBefore(point->Sequence, list, at);
        delete point;
      }
      node->InsertPoints.RemoveAll();
      list.RemoveAt(at);
      FreeNode(node);
      return 1;
    }
    for (POSITION pointPos = node->InsertPoints.GetHeadPosition(); pointPos != nullptr;) {
      const POSITION pointAt = pointPos;
      CStitch* point = node->InsertPoints.GetNext(pointPos);
      if (RemoveStitchNode(point->Sequence, number) == 0) continue;
      if (point->Sequence.IsEmpty()) {
        node->InsertPoints.RemoveAt(pointAt);
        delete point;
      }
      return 1;
    }
  }
  return 0;
}

BYTE CDesignContent::ReanchorInsertPoints(StitchOrderList& list, CDrawObject& object) {
  const NodePlace place = FindNodePlace(list, object.ObjectNumber);
  if (place.list == nullptr) return 0;
  CStitch& node = *place.list->GetAt(place.pos);
  StitchPointList* stitches = object.GetStitchList();
  if (stitches != nullptr && !stitches->IsEmpty()) {
    for (CStitch* point : node.InsertPoints) {
      INT nearest = 0;
      INT index = 0;
      double best = -1;
      for (const tagSTITCH_PT& stitch : *stitches) {
        const double dx = stitch.x - point->ptInsert.x;
        const double dy = stitch.y - point->ptInsert.y;
        const double distance = dx * dx + dy * dy;
        if (best < 0 || distance < best) {
          best = distance;
          nearest = index;
        }
        ++index;
      }
      point->nInsertIndex = nearest;
    }
  }
  SortInsertPoints(node.InsertPoints);
  return 1;
}

void CDesignContent::SortInsertPoints(StitchOrderList& insertPoints) {
  std::vector<CStitch*> points(insertPoints.begin(), insertPoints.end());
  std::stable_sort(points.begin(), points.end(),
                   [](const CStitch* a, const CStitch* b) { return a->nInsertIndex < b->nInsertIndex; });
  POSITION pos = insertPoints.GetHeadPosition();
  for (CStitch* point : points) {
    const POSITION at = pos;
    insertPoints.GetNext(pos);
    insertPoints.SetAt(at, point);
  }
}

void CDesignContent::OffsetInsertPoints(StitchOrderList& list, double dx, double dy) {
  if (dx == 0 && dy == 0) return;
  for (CStitch* node : list) {
    for (CStitch* point : node->InsertPoints) {
      point->ptInsert.x += dx;
      point->ptInsert.y += dy;
      OffsetInsertPoints(point->Sequence, dx, dy);
    }
  }
}

BYTE CDesignContent::SyncShapesWithStitchOrder(tagDocEditState& state) {
  BYTE changed = 0;
  for (CObject* item : m_Objects) {
    auto* object = static_cast<CDrawObject*>(item);
    const INT type = object != nullptr ? object->GetObjType() : 0;
    if (type < 1 || type > 3) continue;
    if (state.m_bFlatOrder == 1 && IsOutOfStitchOrder(*object)) {
      object->SetOutlineOnly(false);
      object->SetHasStitchData(true);
      auto* node = new CStitch;
      node->nObjectNo = object->ObjectNumber;
      if (InsertInStitchOrder(m_StitchOrder, node) == 0) delete node;
      changed = 1;
    } else if (state.m_bFlatOrder == 0 && !IsOutOfStitchOrder(*object)) {
      object->SetOutlineOnly(true);
      object->SetHasStitchData(false);
      RemoveFromStitchOrder(m_StitchOrder, object->ObjectNumber);
      changed = 1;
    }
  }
  return changed;
}

CDrawObject* CDesignContent::GetCurrentStitchPartObject() const {
  return m_pCurStitchObj == nullptr ? nullptr : PartObjectOf(*m_pCurStitchObj, m_nCurStitchPart);
}

void CopyStitchNode(const CStitch& source, CStitch** destination) {
  if (*destination == nullptr) *destination = new CStitch;
  CStitch& target = **destination;
  target.nObjectNo = source.nObjectNo;
  target.nInsertIndex = source.nInsertIndex;
  target.ptInsert = source.ptInsert;
  CopyInsertPoints(source, target);
  for (const CStitch* child : source.Sequence) {
    CStitch* copy = nullptr;
    CopyStitchNode(*child, &copy);
    target.Sequence.AddTail(copy);
  }
}

void CopyStitchOrder(const StitchNodeList& source, StitchNodeList& destination) {
  FreeStitchOrder(destination);
  for (const CStitch* node : source) {
    auto* copy = new CStitch;
    copy->nObjectNo = node->nObjectNo;
    CopyInsertPoints(*node, *copy);
    destination.AddTail(copy);
  }
}

void FreeStitchOrder(StitchNodeList& list) {
  for (CStitch* node : list) FreeNode(node);
  list.RemoveAll();
}

BYTE IsCurrentStitchInObject(CDrawObject& object, const CDesignContent& canvas, INT& index) {
  CDrawObject* current = canvas.m_pCurStitchObj;
  if (current == nullptr) return 0;
  bool inside = false;
  if (object.GetObjType() == 0 && object.GetLinkHost() == current) {
    inside = object.IsEntryLink() ? canvas.m_nCurStitchPart == kPartLeadIn : canvas.m_nCurStitchPart == kPartLeadOut;
  } else if (&object == current) {
    inside = canvas.m_nCurStitchPart == kPartOwn;
  }
  if (inside) index = canvas.m_nCurStitch;
  return inside ? 1 : 0;
}

void AddToDesign(CDrawObject& object, CDesignContent& canvas, tagDocEditState** ppState, tagUNREDO_ATOM** ppAtom,
                 BYTE fileNow) {
  if (ppState == nullptr || *ppState == nullptr) return;
  tagDocEditState& state = **ppState;
  canvas.m_pLastAdded = &object;
  object.ObjectNumber = state.m_nNextNumber++;

  tagsu_dBOX repaint{};
  if (!IsOutOfStitchOrder(object)) {
    CDrawObject* current = canvas.m_pCurStitchObj;
    if (current != nullptr && (canvas.m_nCurStitchPart == kPartLeadIn || canvas.m_nCurStitchPart == kPartLeadOut)) {
      CDrawObject* link = PartObjectOf(*current, canvas.m_nCurStitchPart);
      if (const tagsu_dBOX* box = link != nullptr ? link->GetOutlineBox() : nullptr) repaint = *box;
    }
    auto* node = new CStitch;
    node->nObjectNo = object.ObjectNumber;
    if (canvas.InsertInStitchOrder(canvas.m_StitchOrder, node) == 0) delete node;
  }
  const INT listIndex = INT(canvas.m_Objects.GetCount());
  canvas.m_Objects.AddTail(&object);
  if (state.m_bFontMaking != 0 && state.m_bFontMakingGuard != 0) return;

  if (canvas.m_bRecordUndo != 0 && ppAtom != nullptr) {
    if (*ppAtom == nullptr) {
      *ppAtom = new tagUNREDO_ATOM;
      (*ppAtom)->nOperation = kUndoObjectsEnter;
    }
    (*ppAtom)->Objects.AddTail(&object);
    (*ppAtom)->Numbers.AddTail(listIndex);
    if (fileNow != 0 && state.m_pBackUp != nullptr) {
      state.m_pBackUp->AddUndoItem(0, *ppAtom, nullptr);
      *ppAtom = nullptr;  // the store owns it now
    }
  }
  canvas.m_bOrderDirty = 1;
  if (object.HasStitches() &&
      (object.AreStitchesOutdated() || object.IsEntryLinkOutdated() || object.IsExitLinkOutdated())) {
    RecalcObjectLinks(state, 1, 0);
  }
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->InvalidateBox(state, repaint, 1);
  const INT type = object.GetObjType();
  const INT colour = type >= 1 && type <= 3 ? object.ColorNumber : object.GetParmColorNumber();
  MarkColourUsed(state, colour + 1);
}

}  // namespace kuv
