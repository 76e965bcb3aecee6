#include "kuv/model/link_lines.h"

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/sewing_order.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/operations/sewing_neighbours.h"

namespace kuv {
namespace {

tagsu_dPOINT PointOf(const tagSTITCH_PT& stitch) {
  tagsu_dPOINT point;
  point.x = stitch.x;
  point.y = stitch.y;
  return point;
}

tagSTITCH_PT StitchOf(const tagsu_dPOINT& point) { return StitchAtPoint(point.x, point.y); }

CLinkLine* EntryOf(CDrawObject* object) { return object != nullptr ? object->GetEntryLink() : nullptr; }
CLinkLine* ExitOf(CDrawObject* object) { return object != nullptr ? object->GetExitLink() : nullptr; }

// The object's chain node when its cache is valid, else `fallback`.
CDrawObjectNew* CachedNodeOr(CDrawObject& object, CDrawObjectNew* fallback) {
  CDrawObjectNew* node = object.ChainEntry;
  return node != nullptr && node->pObject == &object ? node : fallback;
}

const tagSewingNeighbour& BackwardSearch(CDrawObject& object, tagDocEditState& state) {
  tagSewingNeighbour& cache = state.m_BackwardNeighbour;
  if (cache.nState == 0 || cache.nForNumber != object.ObjectNumber) {
    FindSewingPredecessor(CachedNodeOr(object, state.m_pCanvas->m_pTail), object.ObjectNumber, cache);
  }
  return cache;
}

const tagSewingNeighbour& ForwardSearch(CDrawObject& object, tagDocEditState& state) {
  tagSewingNeighbour& cache = state.m_ForwardNeighbour;
  if (cache.nState == 0 || cache.nForNumber != object.ObjectNumber) {
    FindSewingSuccessor(CachedNodeOr(object, state.m_pCanvas->m_pHead), object.ObjectNumber, cache);
  }
  return cache;
}

// The neighbour's stitch `index`, or its end (last when `atEnd`, else first) when the index lies outside its list.
tagSTITCH_PT NeighbourStitch(CDrawObject& neighbour, INT index, bool atEnd) {
  tagSTITCH_PT stitch;
  if (index >= 0 && StitchAtIndex(neighbour.GetStitchList(), index, stitch)) return stitch;
  if (atEnd) {
    neighbour.GetEndStitch(stitch);
  } else {
    neighbour.GetStartStitch(stitch);
  }
  return stitch;
}

bool FirstInputPoint(CDrawObject& object, tagSTITCH_PT& out) {
  DesignPointList* points = object.GetOutlineList();
  if (points == nullptr || points->IsEmpty()) return false;
  out = StitchOf(points->GetHead());
  return true;
}

bool LastInputPoint(CDrawObject& object, tagSTITCH_PT& out) {
  DesignPointList* points = object.GetOutlineList();
  if (points == nullptr || points->IsEmpty()) return false;
  out = StitchOf(points->GetTail());
  return true;
}

bool FirstStitch(CDrawObject& object, tagSTITCH_PT& out) {
  StitchPointList* list = object.GetStitchList();
  if (ListCount(list) == 0) return false;
  out = list->GetHead();
  return true;
}

bool LastStitch(CDrawObject& object, tagSTITCH_PT& out) {
  StitchPointList* list = object.GetStitchList();
  if (ListCount(list) == 0) return false;
  out = list->GetTail();
  return true;
}

void Connect(CLinkLine& link, const tagSTITCH_PT& from, const tagSTITCH_PT& to) {
  link.SetHasStitchData(true);
  link.ComputeBetween(from, to);
}

// Recomputing a link that holds the current stitch moves the current stitch's global number.
void NoteCurrentObject(CDesignContent& canvas, CDrawObject* object) {
  if (object != nullptr && canvas.m_pCurStitchObj == object && canvas.m_nCurStitchPart == kPartLeadIn) {
    canvas.m_bOrderDirty = 1;
  }
}

bool IsStitchedNode(CDrawObjectNew* node) {
  return node != nullptr && node->pObject != nullptr && HasStitchDataAndList(*node->pObject);
}

}  // namespace

void ForgetNeighbourSearches(tagDocEditState& state) {
  state.m_BackwardNeighbour = tagSewingNeighbour{};
  state.m_ForwardNeighbour = tagSewingNeighbour{};
}

CDrawObjectNew* FindPreviousLinkNeighbour(CDrawObjectNew* node) {
  if (node == nullptr) return nullptr;
  CDrawObjectNew* answer = nullptr;
  for (CDrawObjectNew* n = node->pPrev; n != nullptr; n = n->pPrev) {
    if (!IsStitchedNode(n)) continue;
    if (n->pBranches != nullptr && !n->pBranches->IsEmpty()) return PrevObjectWithStitches(n->pBranches->GetHead());
    answer = n;
    if (n->nInsertIndex <= 0) break;
  }
  return answer;
}

CDrawObjectNew* FindNextLinkNeighbour(CDrawObjectNew* node) {
  if (node == nullptr) return nullptr;
  if (node->pBranches != nullptr && !node->pBranches->IsEmpty()) {
    return NextObjectWithStitches(node->pBranches->GetTail());
  }
  CDrawObjectNew* next = NextObjectWithStitches(node);
  if (node->nInsertIndex <= 1) return next;
  if (next != nullptr && next->pBranches != nullptr && !next->pBranches->IsEmpty()) {
    return NextObjectWithStitches(next->pBranches->GetTail());
  }
  return next;
}

void CDesignContent::RecalcPendingLinks(tagDocEditState& state) {
  ForgetNeighbourSearches(state);
  if (state.m_LinkMarkOrder.GetSize() > 0) {
    for (INT_PTR i = 0; i < state.m_LinkMarkOrder.GetSize(); ++i) {
      CDrawObjectNew* node = state.m_LinkMarkOrder[i];
      if (node != nullptr && node->pObject != nullptr) RecalcNodeLinks(state, node);
    }
    state.m_LinkMarkOrder.RemoveAll();
    return;
  }
  if (g_byEditPhase == 13) {
    g_byEditPhase = 0;
    state.m_LinkMarkSet.clear();
    state.m_RemovedNodes.clear();
    return;
  }
  for (const auto& [node, value] : state.m_LinkMarkSet) {
    if (!state.m_RemovedNodes.contains(node) && node->pObject != nullptr) RecalcNodeLinks(state, node);
  }
  state.m_LinkMarkSet.clear();
  state.m_RemovedNodes.clear();
}

void CDesignContent::RecalcNodeLinks(tagDocEditState& state, CDrawObjectNew* node) {
  if (node == nullptr) return;
  CDrawObject* object = node->pObject;
  if (object == nullptr || object->GetStitchList() == nullptr) return;
  CDrawObjectNew* previousNode = FindPreviousLinkNeighbour(node);
  CDrawObjectNew* nextNode = FindNextLinkNeighbour(node);
  CDrawObject* previous = previousNode != nullptr ? previousNode->pObject : nullptr;
  CDrawObject* next = nextNode != nullptr ? nextNode->pObject : nullptr;

  if (!object->HasStitches()) {
    if (previous == nullptr) return;
    if (next == nullptr) {
      // The last object lost its stitches: the one before it is connected as if it stood alone.
      object = previous;
      previous = nullptr;
      previousNode = nullptr;
    } else {
      if (CLinkLine* in = EntryOf(object)) in->ClearStitches();
      if (CLinkLine* out = ExitOf(object)) out->ClearStitches();
      tagSTITCH_PT from, to;
      if (!LastStitch(*previous, from)) LastInputPoint(*previous, from);
      if (!FirstInputPoint(*next, to)) FirstStitch(*next, to);
      if (CLinkLine* carrier = ExitOf(previous)) Connect(*carrier, from, to);
      if (CLinkLine* nextIn = EntryOf(next)) nextIn->ClearStitches();
      NoteCurrentObject(*this, previous);
      previous->m_nLinkState = 0;
      return;
    }
  }

  // The ends of the object: its first and last stitch, or its first and last input point without stitches.
  const bool ownStitches = ListCount(object->GetStitchList()) > 0;
  tagSTITCH_PT first, last;
  if (ownStitches) {
    FirstStitch(*object, first);
    LastStitch(*object, last);
  } else {
    FirstInputPoint(*object, first);
    LastInputPoint(*object, last);
  }
  // Sewn inside the previous object at its stitch k.
  INT k = -1;
  if (previousNode != nullptr && previousNode->pBranches != nullptr && previousNode->pBranches->Find(node) != nullptr) {
    k = node->nInsertIndex;
  }
  tagSTITCH_PT atParent;
  const bool kInParent = k >= 0 && previous != nullptr && StitchAtIndex(previous->GetStitchList(), k, atParent);

  if (CLinkLine* in = EntryOf(object)) {
    if (previous == nullptr) {
      Connect(*in, first, first);
    } else {
      tagSTITCH_PT previousEnd;
      bool hasEnd = LastStitch(*previous, previousEnd);
      if (!ownStitches) {
        if (LastInputPoint(*previous, previousEnd)) hasEnd = true;
      }
      if (hasEnd) {
        CLinkLine* previousOut = ExitOf(previous);
        if (previousOut != nullptr && k < 0) {
          Connect(*previousOut, previousEnd, first);
          in->ClearStitches();
        } else {
          Connect(*in, kInParent ? atParent : previousEnd, first);
        }
      }
    }
    NoteCurrentObject(*this, object);
  }

  if (CLinkLine* out = ExitOf(object)) {
    bool place = true;
    tagSTITCH_PT end = last;
    if (next != nullptr) {
      place = FirstInputPoint(*next, end) || FirstStitch(*next, end);
    }
    if (kInParent) {
      end = atParent;
      place = true;
    }
    if (place) {
      Connect(*out, last, end);
      if (CLinkLine* nextIn = EntryOf(next)) nextIn->ClearStitches();
    }
    NoteCurrentObject(*this, object);
  }
  object->m_nLinkState = 0;
}

void UpdateLinkEndpointsOf(CDrawObject& object, tagDocEditState& state, BYTE force) {
  if (object.m_nLinkState == 2 || state.m_pCanvas == nullptr) return;
  CDesignContent& canvas = *state.m_pCanvas;
  const bool chainEmpty = canvas.m_pHead == nullptr;

  const tagSewingNeighbour before = BackwardSearch(object, state);
  tagSTITCH_PT start;
  if (before.nState == 2 && before.pObject != nullptr) {
    start = NeighbourStitch(*before.pObject, before.nIndex, true);
  } else if (!chainEmpty) {
    start = StitchOf(tagDocEditState::GetDesignStartPoint(state, canvas));
  }
  tagSTITCH_PT own;
  if (CLinkLine* in = object.GetEntryLink()) {
    in->SetLinkStart(PointOf(start));
    object.GetStartStitch(own);
    in->SetLinkEnd(PointOf(own));
  }
  CLinkLine* out = object.GetExitLink();
  object.GetEndStitch(own);
  if (out != nullptr) out->SetLinkStart(PointOf(own));

  const tagSewingNeighbour after = ForwardSearch(object, state);
  tagSTITCH_PT end;
  if (after.nState == 5 && after.pObject != nullptr) {
    end = own;
  } else if (after.nState == 2 && after.pObject != nullptr) {
    if (after.nIndex < 1) {
      after.pObject->GetStartStitch(end);
    } else {
      end = NeighbourStitch(*after.pObject, after.nIndex, false);
    }
  } else if (!chainEmpty) {
    end = StitchOf(tagDocEditState::GetDesignEndPoint(state, canvas));
  }
  if (out != nullptr) {
    const bool insideNeighbour = force == 0 && before.nState == 2 && after.nState == 2 &&
                                 before.pObject != nullptr && before.pObject == after.pObject &&
                                 before.pObject != &object;
    if (insideNeighbour && !state.m_ExcludedNumbers.contains(object.ObjectNumber)) {
      out->SetLinkEnd(PointOf(start));
    } else if (after.nState == 1 && end.x == 0 && end.y == 0) {
      out->SetLinkEnd(PointOf(start));
    } else {
      out->SetLinkEnd(PointOf(end));
    }
  }
  if (object.m_nLinkState == 1) object.m_nLinkState = 2;
}

void RecalcLeadInConnectionOf(CDrawObject& object, tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  const tagSewingNeighbour before = BackwardSearch(object, state);
  CDrawObject* neighbour = before.nState == 2 ? before.pObject : nullptr;
  CLinkLine* in = object.GetEntryLink();
  if (neighbour != nullptr && before.nIndex < 0 && ExitOf(neighbour) != nullptr) {
    // The neighbour's exit link carries the travel.
    object.MarkEntryLinkOutdated(0);
    if (in != nullptr) in->ClearStitches();
    neighbour->RefreshLinks(state);
    CLinkLine* carrier = ExitOf(neighbour);
    carrier->GenerateStitches(state);
    carrier->SetLinkMark(1);
    return;
  }
  object.RefreshLinks(state);
  if (in == nullptr) return;
  CDesignContent& canvas = *state.m_pCanvas;
  if (canvas.m_pHead != nullptr && canvas.m_pHead->pObject == &object &&
      !(state.m_nStartMode >= 1 && state.m_nStartMode <= 9)) {
    in->ResetStoredStart();
  }
  in->GenerateStitches(state);
  in->SetLinkMark(1);
}

void RecalcLeadOutConnectionOf(CDrawObject& object, tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  const tagSewingNeighbour after = ForwardSearch(object, state);
  // A sibling sewn next starts where this exit link ends: its own entry link carries nothing.
  if (after.nState == 2 && after.pObject != nullptr && after.nIndex < 0) {
    if (CLinkLine* nextIn = EntryOf(after.pObject)) nextIn->ClearStitches();
  }
  object.RefreshLinks(state);
  if (CLinkLine* out = object.GetExitLink()) {
    out->GenerateStitches(state);
    out->SetLinkMark(1);
  }
}

void LinkMarkObject(BYTE, CDesignContent& canvas, CDrawObject& object) {
  tagSewingNeighbour before;
  FindSewingPredecessor(CachedNodeOr(object, canvas.m_pTail), object.ObjectNumber, before);
  if (before.nState == 2 && before.pObject != nullptr && before.nIndex < 0 && ExitOf(before.pObject) != nullptr) {
    object.MarkEntryLinkOutdated(0);
    before.pObject->MarkExitLinkOutdated(1);
  } else {
    object.MarkEntryLinkOutdated(1);
  }
  object.MarkExitLinkOutdated(1);
}

CDrawObject* GetPreviousStitchedObject(CDrawObject& object, CDesignContent& canvas) {
  CDrawObjectNew* node = CachedNodeOr(object, nullptr);
  if (node == nullptr) FindNodeByNumber(canvas.m_pHead, object.ObjectNumber, &node);
  CDrawObjectNew* found = node != nullptr ? PrevObjectWithStitches(node) : nullptr;
  return found != nullptr ? found->pObject : nullptr;
}

CDrawObject* GetNextStitchedObject(CDrawObject& object, CDesignContent& canvas) {
  CDrawObjectNew* node = CachedNodeOr(object, nullptr);
  if (node == nullptr) FindNodeByNumber(canvas.m_pHead, object.ObjectNumber, &node);
  CDrawObjectNew* found = node != nullptr ? NextObjectWithStitches(node) : nullptr;
  return found != nullptr ? found->pObject : nullptr;
}

bool IsJoinedAtStitch(CDrawObject& object, CDesignContent& canvas, tagDocEditState& state) {
  CDrawObject* subject = &object;
  const bool isLink = object.GetObjType() == 0 && object.GetLinkHost() != nullptr;
  if (isLink) subject = object.GetLinkHost();
  if (FindNodeOfObject(canvas.m_pHead, subject) == nullptr || state.m_pCanvas == nullptr) return false;
  const bool exitLink = isLink && !object.IsEntryLink();
  const tagSewingNeighbour& search = exitLink ? ForwardSearch(*subject, state) : BackwardSearch(*subject, state);
  return search.nState == 2 && search.pObject != nullptr && search.nIndex >= 0;
}

tagsu_dPOINT tagDocEditState::GetDesignStartPoint(tagDocEditState& state, CDesignContent& canvas) {
  tagsu_dPOINT point = PointByMode(state, canvas, state.m_nStartMode, state.m_aStartEndPts[2], false);
  point.x += state.m_aStartEndPts[0].x * 10;
  point.y += state.m_aStartEndPts[0].y * 10;
  return point;
}

tagsu_dPOINT tagDocEditState::GetDesignEndPoint(tagDocEditState& state, CDesignContent& canvas) {
  if (state.m_nStartEndOption == 0) {
    return canvas.m_pHead != nullptr ? GetDesignStartPoint(state, canvas) : tagsu_dPOINT{};
  }
  tagsu_dPOINT point = PointByMode(state, canvas, state.m_nEndMode, state.m_aStartEndPts[3], true);
  point.x += state.m_aStartEndPts[1].x * 10;
  point.y += state.m_aStartEndPts[1].y * 10;
  return point;
}

tagsu_dPOINT tagDocEditState::PointByMode(tagDocEditState& state, CDesignContent& canvas, INT mode,
                                          const tagsu_dPOINT& fixed, bool forEnd) {
  tagsu_dPOINT point;
  if (mode == 0) {
    point.x = fixed.x;
    point.y = fixed.y;
    return point;
  }
  if (mode >= 1 && mode <= 9) {
    tagsu_dBOX box;
    GetDesignExtentBox(box, state);
    const double x0 = box.min.x, y0 = box.min.y, x1 = box.max.x, y1 = box.max.y;
    static constexpr double kFractions[9][2] = {{0, 0},   {0.5, 0}, {1, 0},   {1, 0.5}, {1, 1},
                                                {0.5, 1}, {0, 1},   {0, 0.5}, {0.5, 0.5}};
    point.x = x0 + (x1 - x0) * kFractions[mode - 1][0];
    point.y = y0 + (y1 - y0) * kFractions[mode - 1][1];
    return point;
  }
  tagSTITCH_PT stitch;
  const bool last = mode == -2 || (forEnd && mode == -3);
  const bool first = mode == -1 || (!forEnd && mode == -3);
  if ((last && canvas.GetLastDesignStitchPoint(stitch)) || (first && canvas.GetFirstDesignStitchPoint(stitch))) {
    point.x = stitch.x;
    point.y = stitch.y;
  }
  return point;
}

void tagDocEditState::UpdateDesignStartLink(tagDocEditState& state, CDesignContent& canvas) {
  CDrawObject* first = nullptr;
  if (!FindFirstStitchedObject(canvas.m_pHead, &first, nullptr) || first == nullptr) return;
  CLinkLine* in = first->GetEntryLink();
  if (in == nullptr) return;
  const tagsu_dPOINT start = GetDesignStartPoint(state, canvas);
  const tagsu_dPOINT* now = in->GetLinkStart();
  if (now != nullptr && now->x == start.x && now->y == start.y) return;
  in->SetLinkMark(1);
  first->MarkEntryLinkOutdated(1);
}

void tagDocEditState::UpdateDesignEndLink(tagDocEditState& state, CDesignContent& canvas) {
  CDrawObject* last = nullptr;
  if (!FindLastStitchNode(canvas.m_pTail, &last, nullptr) || last == nullptr) return;
  CLinkLine* out = last->GetExitLink();
  if (out == nullptr) return;
  const tagsu_dPOINT end = GetDesignEndPoint(state, canvas);
  const tagsu_dPOINT* now = out->GetLinkEnd();
  if (now != nullptr && now->x == end.x && now->y == end.y) return;
  out->SetLinkMark(1);
  last->MarkExitLinkOutdated(1);
}

}  // namespace kuv

namespace kuv {

// The object store's test between positions 3 and 4 of the sewing sequence: joined to a neighbour at a stitch.
bool PassesSequenceTest(tagDocEditState& ctx, CDrawObject& host) {
  return ctx.m_pCanvas != nullptr && IsJoinedAtStitch(host, *ctx.m_pCanvas, ctx);
}

}  // namespace kuv
