// Searches over the stitch order tree. They change nothing in it but the cached objects of its nodes.
#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_kind_switches.h"
#include "kuv/model/sewing_order.h"
#include "kuv/model/sewing_walk.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"

namespace kuv {
namespace {

// Walks the tree in sewing order: per object node its entry link, its own stitches with the sequences of its
// insertion points sewn after their stitches, then its exit link. f(run) answers true to stop.
template <class F>
bool WalkTree(CDesignContent& canvas, StitchNodeList& list, F& f) {
  for (CStitch* node : list) {
    CDrawObject* object = ResolveStitchNode(*node, canvas);
    const bool stitched = object != nullptr && object->HasStitches();
    if (stitched) {
      CDrawObject* in = object->GetEntryLink();
      if (StitchPointList* stitches = LinkStitches(in); ListCount(stitches) > 0) {
        if (f(SewingRun{nullptr, object, in, kPartLeadIn, stitches, 0, ListCount(stitches)})) return true;
      }
    }
    StitchPointList* own = stitched ? object->GetStitchList() : nullptr;
    const INT n = ListCount(own);
    INT done = -1;
    for (CStitch* point : node->InsertPoints) {
      const INT upTo = std::min(point->nInsertIndex, n - 1);
      if (upTo > done) {
        if (f(SewingRun{nullptr, object, object, kPartOwn, own, done + 1, upTo - done})) return true;
        done = upTo;
      }
      if (WalkTree(canvas, point->Sequence, f)) return true;
    }
    if (n - 1 > done && f(SewingRun{nullptr, object, object, kPartOwn, own, done + 1, n - 1 - done})) return true;
    if (stitched) {
      CDrawObject* out = object->GetExitLink();
      if (StitchPointList* stitches = LinkStitches(out); ListCount(stitches) > 0) {
        if (f(SewingRun{nullptr, object, out, kPartLeadOut, stitches, 0, ListCount(stitches)})) return true;
      }
    }
  }
  return false;
}

std::vector<SewingRun> TreeRuns(CDesignContent& canvas, StitchNodeList& list) {
  std::vector<SewingRun> runs;
  auto collect = [&](const SewingRun& run) {
    runs.push_back(run);
    return false;
  };
  WalkTree(canvas, list, collect);
  return runs;
}

bool HasStitchesResolved(CDrawObject* object) { return object != nullptr && object->HasStitches(); }

// One search direction of FindStitchedAfter / FindStitchedBefore: the list and the insertion points are walked
// forwards or backwards.
void FindStitchedNeighbour(CDesignContent& canvas, StitchNodeList& list, INT number, BYTE& state, CStitch& outNode,
                           CDrawObject** outObject, bool forward) {
  if (list.IsEmpty()) return;
  if (outObject != nullptr) *outObject = nullptr;
  POSITION pos = forward ? list.GetHeadPosition() : list.GetTailPosition();
  while (pos != nullptr) {
    CStitch* node = forward ? list.GetNext(pos) : list.GetPrev(pos);
    CDrawObject* object = ResolveStitchNode(*node, canvas);
    const bool stitched = HasStitchesResolved(object);
    if (state == 1 && stitched) {
      outNode.nObjectNo = node->nObjectNo;
      state = 2;
      if (outObject != nullptr) *outObject = object;
      return;
    }
    if (node->nObjectNo == number) {
      state = 1;
      if (outObject != nullptr) *outObject = object;
      continue;
    }
    POSITION pointPos = forward ? node->InsertPoints.GetHeadPosition() : node->InsertPoints.GetTailPosition();
    while (pointPos != nullptr) {
      CStitch* point = forward ? node->InsertPoints.GetNext(pointPos) : node->InsertPoints.GetPrev(pointPos);
      FindStitchedNeighbour(canvas, point->Sequence, number, state, outNode, nullptr, forward);
      if (state == 2) {
        if (outObject != nullptr) {
          *outObject = nullptr;
          FindObjectByNumber(outNode.nObjectNo, canvas, *outObject);
        }
        return;
      }
      if (state == 1 && stitched) {
        outNode.nObjectNo = node->nObjectNo;
        outNode.nInsertIndex = point->nInsertIndex;
        state = 2;
        if (outObject != nullptr) *outObject = object;
        return;
      }
    }
  }
}

BYTE FindEdgeStitched(CDesignContent& canvas, StitchNodeList& list, INT& outNumber, CDrawObject** outObject,
                      bool first) {
  POSITION pos = first ? list.GetHeadPosition() : list.GetTailPosition();
  while (pos != nullptr) {
    CStitch* node = first ? list.GetNext(pos) : list.GetPrev(pos);
    CDrawObject* object = ResolveStitchNode(*node, canvas);
    if (object == nullptr || object->HasStitches()) {
      outNumber = node->nObjectNo;
      if (outObject != nullptr) *outObject = object;
      return 1;
    }
    POSITION pointPos = first ? node->InsertPoints.GetHeadPosition() : node->InsertPoints.GetTailPosition();
    while (pointPos != nullptr) {
      CStitch* point = first ? node->InsertPoints.GetNext(pointPos) : node->InsertPoints.GetPrev(pointPos);
      if (FindEdgeStitched(canvas, point->Sequence, outNumber, outObject, first) != 0) return 1;
    }
  }
  return 0;
}

// The walk of GetNeighbourEndStitches from one stitch on: b takes the stitches while they lie where a does, then
// c takes each stitch until one leaves the line a-b by more than 1. True once b lies elsewhere.
class LineScan {
 public:
  LineScan(const tagSTITCH_PT& a, tagSTITCH_PT& b, tagSTITCH_PT& c) : a_(a), b_(b), c_(c) {}
  // False when the walk ends at this stitch.
  bool Take(const tagSTITCH_PT& stitch) {
    if (!apart_) {
      b_ = stitch;
      apart_ = b_.x != a_.x || b_.y != a_.y;
      return true;
    }
    c_ = stitch;
    return std::fabs((c_.x - b_.x) * (c_.y - a_.y) - (c_.x - a_.x) * (c_.y - b_.y)) <= 1;
  }
  bool Apart() const { return apart_; }

 private:
  const tagSTITCH_PT& a_;
  tagSTITCH_PT& b_;
  tagSTITCH_PT& c_;
  bool apart_ = false;
};

void ScanForward(StitchPointList& list, INT from, LineScan& scan) {
  for (POSITION pos = list.FindIndex(from); pos != nullptr;) {
    if (!scan.Take(list.GetNext(pos))) return;
  }
}

void ScanBackward(StitchPointList& list, INT from, LineScan& scan) {
  for (POSITION pos = from >= 0 ? list.FindIndex(from) : nullptr; pos != nullptr;) {
    if (!scan.Take(list.GetPrev(pos))) return;
  }
}

tagsu_dBOX BoxOf(CDrawObject* object) {
  const tagsu_dBOX* box = object != nullptr ? object->GetOutlineBox() : nullptr;
  return box != nullptr ? *box : tagsu_dBOX{};
}

}  // namespace

void CDesignContent::FindStitchedAfter(StitchOrderList& list, INT number, BYTE& state, CStitch& outNode,
                                       CDrawObject** outObject) {
  FindStitchedNeighbour(*this, list, number, state, outNode, outObject, true);
}

void CDesignContent::FindStitchedBefore(StitchOrderList& list, INT number, BYTE& state, CStitch& outNode,
                                        CDrawObject** outObject) {
  FindStitchedNeighbour(*this, list, number, state, outNode, outObject, false);
}

BYTE CDesignContent::FirstStitchedIn(StitchOrderList& list, INT& outNumber, CDrawObject** outObject) {
  return FindEdgeStitched(*this, list, outNumber, outObject, true);
}

BYTE CDesignContent::LastStitchedIn(StitchOrderList& list, INT& outNumber, CDrawObject** outObject) {
  return FindEdgeStitched(*this, list, outNumber, outObject, false);
}

BYTE CDesignContent::GetNeighbourEndStitches(tagSTITCH_PT& a, tagSTITCH_PT& b, tagSTITCH_PT& c, CDrawObject& object,
                                             BYTE backward) {
  BYTE state = 0;
  CStitch found;
  found.nInsertIndex = -1;
  CDrawObject* neighbour = nullptr;
  if (backward != 0) {
    FindStitchedBefore(m_StitchOrder, object.ObjectNumber, state, found, &neighbour);
  } else {
    FindStitchedAfter(m_StitchOrder, object.ObjectNumber, state, found, &neighbour);
  }
  if (state != 2 || neighbour == nullptr) return 0;
  StitchPointList* list = neighbour->GetStitchList();
  if (found.nInsertIndex < 0) {
    if (backward != 0 || ListCount(list) == 0) return 0;
    a = list->GetHead();
    b = a;
    LineScan scan(a, b, c);
    ScanForward(*list, 1, scan);
    return scan.Apart() ? 1 : 0;
  }
  const INT at = found.nInsertIndex;
  if (!StitchAtIndex(list, at, a)) return 0;
  b = a;
  LineScan scan(a, b, c);
  if (backward == 0) {
    ScanForward(*list, at + 1, scan);
    if (!scan.Apart()) ScanBackward(*list, at - 1, scan);
  } else {
    ScanBackward(*list, at - 1, scan);
    if (!scan.Apart()) ScanForward(*list, at + 1, scan);
  }
  return 1;
}

tagsu_dBOX CDesignContent::GetLinksBox(CDrawObject& object) {
  tagsu_dBOX result{};
  if (m_StitchOrder.IsEmpty()) return result;
  BYTE state = 0;
  CStitch found;
  found.nInsertIndex = -1;
  CDrawObject* neighbour = nullptr;
  FindStitchedBefore(m_StitchOrder, object.ObjectNumber, state, found, &neighbour);
  CDrawObject* startLink =
      state == 2 && neighbour != nullptr && found.nInsertIndex < 0 ? neighbour->GetExitLink() : object.GetEntryLink();
  const tagsu_dBOX* start = startLink != nullptr ? startLink->GetOutlineBox() : nullptr;
  if (start == nullptr) return result;
  UnionDoubleBoxes(*start, BoxOf(object.GetExitLink()), result);
  return result;
}

tagsu_dBOX CDesignContent::GetObjectBoxWithLinks(INT number) {
  CDrawObject* object = nullptr;
  if (FindObjectByNumber(number, *this, object) == 0) return {};
  tagsu_dBOX box = BoxOf(object);
  if (object->HasStitches() && !object->IsOutlineOnly()) UnionDoubleBoxes(box, GetLinksBox(*object), box);
  return box;
}

CDrawObject* CDesignContent::SetStitchAtIndex(StitchOrderList& list, const tagSTITCH_PT& stitch, const INT* target,
                                              INT* counter) {
  CDrawObject* owner = nullptr;
  auto write = [&](const SewingRun& run) {
    if (*counter + run.count < *target) {
      *counter += run.count;
      return false;
    }
    const INT index = run.first + (*target - *counter - 1);
    *counter = *target;
    BYTE visible = 1;
    IsObjectKindVisibleInMode(run.partObject, visible);
    if (visible == 0) run.partObject->SaveStitchListCopy();
    run.list->SetAt(run.list->FindIndex(index), stitch);
    owner = run.partObject;
    return true;
  };
  if (*target < 1) return nullptr;
  WalkTree(*this, list, write);
  return owner;
}

BYTE CDesignContent::CountStitchRunBefore(StitchOrderList& list, CDrawObject& object, POSITION stitchNode, BYTE& state,
                                          tagSTITCH_PT& scratch, INT& counter) {
  const std::vector<SewingRun> runs = TreeRuns(*this, list);
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    const bool stopped = ForEachStitchOfRunBackwards(*run, [&](tagSTITCH_PT& s, POSITION at) {
      if (state == 0) {
        if (run->object == &object && at == stitchNode) state = 1;
        return false;
      }
      scratch = s;
      const INT sub = GetStitchSubCode(&s);
      if (s.funcCode == 1 || s.kind == 5 || s.kind == 6 || sub == 0 || sub == 6) {
        state = 2;
        return true;
      }
      if (sub == 1 || sub == 7) ++counter;
      return false;
    });
    if (stopped) return 1;
  }
  return 0;
}

BYTE CDesignContent::ClearStitchMarks(StitchOrderList& list) {
  auto clear = [&](const SewingRun& run) {
    ForEachStitchOfRun(run, [&](tagSTITCH_PT& s, POSITION) {
      if (s.kind == 3 && s.mark == 1) {
        s.mark = 0;
        const BYTE off = 0;
        run.partObject->SetStitchEditActive(&off);
      }
      return false;
    });
    return false;
  };
  WalkTree(*this, list, clear);
  return 0;
}

void CDesignContent::AppendSewingObjects(StitchOrderList& list, CList<CDrawObject*, CDrawObject*>& out) {
  for (CStitch* node : list) {
    CDrawObject* object = ResolveStitchNode(*node, *this);
    out.AddTail(object);
    if (node->InsertPoints.IsEmpty()) continue;
    for (CStitch* point : node->InsertPoints) AppendSewingObjects(point->Sequence, out);
    out.AddTail(object);  // sewing resumes on it
  }
}

void CDesignContent::BuildSewingList(CList<CDrawObject*, CDrawObject*>& out) {
  const POSITION firstNew = out.GetTailPosition();
  AppendSewingObjects(m_StitchOrder, out);
  POSITION outPos = firstNew == nullptr ? out.GetHeadPosition() : firstNew;
  if (firstNew != nullptr) out.GetNext(outPos);
  POSITION objectPos = m_Objects.GetHeadPosition();
  for (CStitch* node : m_StitchOrder) {
    CDrawObject* target = ResolveStitchNode(*node, *this);
    if (target == nullptr) continue;
    POSITION targetAt = outPos;
    while (targetAt != nullptr && out.GetAt(targetAt) != target) out.GetNext(targetAt);
    POSITION listAt = objectPos;
    while (listAt != nullptr && m_Objects.GetAt(listAt) != target) m_Objects.GetNext(listAt);
    if (targetAt == nullptr || listAt == nullptr) continue;
    while (objectPos != listAt) {
      auto* object = static_cast<CDrawObject*>(m_Objects.GetNext(objectPos));
      if (object != nullptr && object->IsOutlineOnly()) out.InsertBefore(targetAt, object);
    }
    m_Objects.GetNext(objectPos);
    outPos = targetAt;
  }
  while (objectPos != nullptr) {
    auto* object = static_cast<CDrawObject*>(m_Objects.GetNext(objectPos));
    if (object != nullptr && object->IsOutlineOnly()) out.AddTail(object);
  }
}

INT CDesignContent::GetOrderPosition(tagDocEditState& state, CDrawObject& object) {
  CDrawObject* subject = &object;
  if (object.GetObjType() == 0 && object.GetLinkHost() != nullptr) subject = object.GetLinkHost();
  return INT(GetObjectSequencePosition(this, state, *subject));
}

INT CDesignContent::GetColorOfNumber(INT number) {
  CDrawObjectNew* node = nullptr;
  if (FindNodeByNumber(m_pHead, number, &node) != 0 && node != nullptr && node->pObject != nullptr &&
      node->pObject->ObjectNumber == number) {
    return node->pObject->GetColorNumber();
  }
  return 1;
}

void CDesignContent::GetAdjacentStitches(POSITION stitchNode, CDrawObject& partObject, tagSTITCH_PT& previous,
                                         bool& hasPrevious, tagSTITCH_PT& next, bool& hasNext) {
  hasPrevious = FindPreviousStitchInOrder(m_pHead, partObject, stitchNode, previous);
  hasNext = FindNextStitchInOrder(m_pHead, partObject, stitchNode, next);
}

}  // namespace kuv
