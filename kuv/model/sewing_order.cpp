#include "kuv/model/sewing_order.h"

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layers.h"
#include "kuv/model/sewing_walk.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/store_walks.h"
#include "kuv/operations/sewing_neighbours.h"

namespace kuv {
namespace {

bool IsColourChange(const tagSTITCH_PT& stitch) { return GetStitchFuncCode(&stitch) == 3; }

void ExtendBounds(tagsu_dBOX& box, const tagSTITCH_PT& stitch) {
  box.min.x = std::min(box.min.x, stitch.x);
  box.min.y = std::min(box.min.y, stitch.y);
  box.max.x = std::max(box.max.x, stitch.x);
  box.max.y = std::max(box.max.y, stitch.y);
}

// Layers whose stitches are not collected leave their objects out of the collection.
bool IsOnSkippedLayer(const tagDocEditState* state, const CDrawObject& object) {
  if (state == nullptr || state->m_aLayers == nullptr) return false;
  const INT_PTR layer = object.Layer;
  if (layer >= state->m_aLayers->GetSize()) return false;
  const tagLayerInfo* info = state->m_aLayers->GetAt(layer);
  return info != nullptr && info->bStitches == 0;
}

}  // namespace

bool CDesignContent::LocateStitchIndex(INT n) {
  if (n < 1) return false;
  INT passed = 0;
  return WalkSewingOrder(m_pHead, [&](const SewingRun& run) {
    if (passed + run.count < n) {
      passed += run.count;
      return false;
    }
    const INT index = run.first + (n - passed - 1);
    m_pCurStitchObj = run.object;
    m_nCurStitchAux = run.node;
    m_nCurStitchPart = run.part;
    m_nCurStitch = index;
    const tagSTITCH_PT& stitch = run.list->GetAt(run.list->FindIndex(index));
    m_ptCurStitch.x = stitch.x;
    m_ptCurStitch.y = stitch.y;
    return true;
  });
}

INT CDesignContent::GetGlobalIndexOf(CDrawObject* partObject, INT index) {
  INT passed = 0;
  WalkSewingOrder(m_pHead, [&](const SewingRun& run) {
    if (run.partObject == partObject && index >= run.first && index < run.first + run.count) {
      passed += index - run.first + 1;
      return true;
    }
    passed += run.count;
    return false;
  });
  return passed;
}

INT CDesignContent::GetGlobalIndexOf() {
  if (m_pCurStitchObj == nullptr || m_pCurStitchObj->ObjectNumber < 0) return 0;
  return GetGlobalIndexOf(PartObjectOf(*m_pCurStitchObj, m_nCurStitchPart), m_nCurStitch);
}

INT CDesignContent::CountBackToCurrent(INT total) {
  if (m_pCurStitchObj == nullptr) return 0;
  CDrawObject* partObject = PartObjectOf(*m_pCurStitchObj, m_nCurStitchPart);
  const std::vector<SewingRun> runs = CollectSewingRuns(m_pHead);
  INT remaining = total;  // the global index of the last stitch of the run at hand
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (run->partObject == partObject && m_nCurStitch >= run->first && m_nCurStitch < run->first + run->count) {
      return remaining - run->count + 1 + (m_nCurStitch - run->first);
    }
    remaining -= run->count;
  }
  return 0;
}

INT CDesignContent::CountDesignStitches() {
  INT total = 0;
  WalkSewingOrder(m_pHead, [&](const SewingRun& run) {
    total += run.count;
    return false;
  });
  return total;
}

bool GetStitchAtGlobalIndex(CDesignContent& canvas, INT n, tagSTITCH_PT& stitch) {
  if (n < 1) return false;
  INT passed = 0;
  return WalkSewingOrder(canvas.m_pHead, [&](const SewingRun& run) {
    if (passed + run.count < n) {
      passed += run.count;
      return false;
    }
    stitch = run.list->GetAt(run.list->FindIndex(run.first + (n - passed - 1)));
    return true;
  });
}

bool FindLastStitchNode(CDrawObjectNew* start, CDrawObject** object, INT* number) {
  for (CDrawObjectNew* node = start; node != nullptr; node = node->pPrev) {
    if (!HasStitchesInList(node->pObject)) continue;
    CDrawObjectNew* before = node->pPrev;
    CDrawObject* found = nullptr;
    if (before != nullptr && before->pBranches != nullptr && !before->pBranches->IsEmpty()) {
      // The parent's own stitches go on after its branches; a parent without stitches passes the search on.
      if (HasStitchesInList(before->pObject)) found = before->pObject;
    } else if (node->nParentNo == -1) {
      found = node->pObject;
    }
    if (found != nullptr) {
      if (object != nullptr) *object = found;
      if (number != nullptr) *number = found->ObjectNumber;
      return true;
    }
  }
  return false;
}

bool CDesignContent::GetFirstDesignStitchPoint(tagSTITCH_PT& stitch) {
  CDrawObject* first = nullptr;
  if (!FindFirstStitchedObject(m_pHead, &first, nullptr) || first == nullptr) return false;
  first->GetStartStitch(stitch);
  return true;
}

bool CDesignContent::GetLastDesignStitchPoint(tagSTITCH_PT& stitch) {
  CDrawObject* last = nullptr;
  if (!FindLastStitchNode(m_pTail, &last, nullptr) || last == nullptr) return false;
  last->GetEndStitch(stitch);
  return true;
}

bool FindPreviousStitchInOrder(CDrawObjectNew* head, CDrawObject& partObject, POSITION stitchNode,
                               tagSTITCH_PT& stitch) {
  const std::vector<SewingRun> runs = CollectSewingRuns(head);
  BYTE state = 0;
  for (auto run = runs.rbegin(); run != runs.rend() && state != 2; ++run) {
    ForEachStitchOfRunBackwards(*run, [&](tagSTITCH_PT& s, POSITION at) {
      if (state == 1) {
        stitch = s;
        state = 2;
        return true;
      }
      if (run->partObject == &partObject && at == stitchNode) state = 1;
      return false;
    });
  }
  return state == 2;
}

bool FindNextStitchInOrder(CDrawObjectNew* head, CDrawObject& partObject, POSITION stitchNode, tagSTITCH_PT& stitch) {
  BYTE state = 0;
  WalkSewingOrder(head, [&](const SewingRun& run) {
    return ForEachStitchOfRun(run, [&](tagSTITCH_PT& s, POSITION at) {
      if (state == 1) {
        stitch = s;
        state = 2;
        return true;
      }
      if (run.partObject == &partObject && at == stitchNode) state = 1;
      return false;
    });
  });
  return state == 2;
}

void CDesignContent::AccumulateRangeBounds(INT first, INT last, tagsu_dBOX& box) {
  INT passed = 0;
  WalkSewingOrder(m_pHead, [&](const SewingRun& run) {
    const INT runFirst = passed + 1;
    passed += run.count;
    if (passed < first) return false;
    INT global = runFirst;
    const bool done = ForEachStitchOfRun(run, [&](tagSTITCH_PT& s, POSITION) {
      if (global >= first) ExtendBounds(box, s);
      return global++ > last;  // the stitch after `last` is the final one taken
    });
    return done;
  });
}

bool CDesignContent::FindNextObjectStart(INT current, INT& index) {
  INT passed = 0;
  return WalkSewingOrder(m_pHead, [&](const SewingRun& run) {
    if (run.part == kPartOwn && passed + 1 > current) {
      index = passed + 1;
      return true;
    }
    passed += run.count;
    return false;
  });
}

bool CDesignContent::FindPreviousObjectStart(INT current, INT& index) {
  const std::vector<SewingRun> runs = CollectSewingRuns(m_pHead);
  INT end = 0;
  for (const SewingRun& run : runs) end += run.count;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (run->part == kPartOwn && end < current) {
      index = end;
      return true;
    }
    end -= run->count;
  }
  return false;
}

bool CDesignContent::FindNextColorChange(INT current, INT colour, INT& index, INT& newColour) {
  INT global = 0;
  return WalkSewingOrder(m_pHead, [&](const SewingRun& run) {
    if (global + run.count < current + 2) {
      global += run.count;
      return false;
    }
    return ForEachStitchOfRun(run, [&](tagSTITCH_PT& s, POSITION) {
      ++global;
      if (global < current + 2 || !IsColourChange(s) || INT(s.color) - 1 == colour) return false;
      index = global;
      newColour = INT(s.color) - 1;
      return true;
    });
  });
}

bool CDesignContent::FindPreviousColorChange(INT current, INT colour, INT& index) {
  const std::vector<SewingRun> runs = CollectSewingRuns(m_pHead);
  INT global = 0;
  for (const SewingRun& run : runs) global += run.count;
  INT remembered = 0;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (global - run->count >= current) {
      global -= run->count;
      continue;
    }
    const bool stopped = ForEachStitchOfRunBackwards(*run, [&](tagSTITCH_PT& s, POSITION) {
      const INT at = global--;
      if (at >= current || !IsColourChange(s)) return false;
      if (INT(s.color) - 1 == colour) {
        remembered = at - 1;
        return false;
      }
      return true;
    });
    if (stopped) break;
  }
  index = remembered;
  return true;
}

bool FindMarkerStitch(CDrawObjectNew* start, INT& count) {
  INT before = 0;
  const bool found = WalkSewingOrder(start, [&](const SewingRun& run) {
    return ForEachStitchOfRun(run, [&](tagSTITCH_PT& s, POSITION) {
      if (GetStitchKindCode(&s) == 11 && s.mark == 1) return true;
      ++before;
      return false;
    });
  });
  if (found) count = before;
  return found;
}

CDrawObjectNew* FindNodeOfObject(CDrawObjectNew* first, CDrawObject* object) {
  if (object == nullptr) return nullptr;
  if (object->ChainEntry != nullptr && object->ChainEntry->pObject == object) return object->ChainEntry;
  for (CDrawObjectNew* node = first; node != nullptr; node = node->pNext) {
    if (node->pObject == object) {
      object->ChainEntry = node;
      return node;
    }
  }
  return nullptr;
}

void CDesignContent::CollectStitchesInOrder(CDrawObjectNew* start, StitchPointList& out, tagDocEditState* state,
                                            BYTE linksOnly) {
  WalkSewingOrder(start, [&](const SewingRun& run) {
    if (IsOnSkippedLayer(state, *run.object)) return false;
    if (run.part == kPartOwn && linksOnly != 0) return false;
    // The entry link of the first node and of a branch is sewn only when it is short.
    if (run.part == kPartLeadIn && (run.node == start || run.node->nParentNo != -1) && run.count > 10) return false;
    ForEachStitchOfRun(run, [&](tagSTITCH_PT& s, POSITION) {
      out.AddTail(s);
      return false;
    });
    return false;
  });
}

void GetDesignExtentBox(tagsu_dBOX& box, tagDocEditState& state) {
  box = tagsu_dBOX{};
  if (state.m_pCanvas == nullptr) return;
  BYTE first = 1;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->HasStitches()) {
      ExtendBoxByObjectExtents(first, *node->pObject, minX, minY, maxX, maxY);
    }
  }
  if (first != 0) return;
  box.min.x = minX;
  box.min.y = minY;
  box.max.x = maxX;
  box.max.y = maxY;
  box.centre.x = (minX + maxX) / 2;
  box.centre.y = (minY + maxY) / 2;
}

}  // namespace kuv
