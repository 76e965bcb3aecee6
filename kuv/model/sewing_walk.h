// The walk every sewing-order routine shares: the design's stitches as runs of one part of one object, in the order
// they are sewn. Each chain node of the main sequence sews its entry link, its own stitches with its branches sewn
// after their insertion stitches, then its exit link; a node without stitches sews only its branches.
#pragma once

#include <algorithm>
#include <vector>

#include "kuv/model/sewing_parts.h"
#include "kuv/model/store.h"

namespace kuv {

// A run of stitches of one part: the stitches first .. first + count - 1 of `list`.
struct SewingRun {
  CDrawObjectNew* node = nullptr;
  CDrawObject* object = nullptr;      // the object sewn
  CDrawObject* partObject = nullptr;  // the object itself or one of its links
  BYTE part = kPartOwn;
  StitchPointList* list = nullptr;
  INT first = 0;
  INT count = 0;
};

namespace sewing_detail {

// Deeper nesting than this only comes from a broken chain; the walk then stops descending.
inline constexpr int kMaxBranchDepth = 256;

template <class F>
bool VisitNode(CDrawObjectNew* node, F& f, int depth) {
  CDrawObject* object = node->pObject;
  if (object == nullptr || depth > kMaxBranchDepth) return false;
  const bool stitched = object->HasStitches();
  if (stitched) {
    CDrawObject* in = object->GetEntryLink();
    if (StitchPointList* list = LinkStitches(in); ListCount(list) > 0) {
      if (f(SewingRun{node, object, in, kPartLeadIn, list, 0, ListCount(list)})) return true;
    }
  }
  StitchPointList* own = stitched ? object->GetStitchList() : nullptr;
  const INT n = ListCount(own);
  INT done = -1;  // the last own stitch sewn so far
  if (node->pBranches != nullptr) {
    for (CDrawObjectNew* branch : *node->pBranches) {
      const INT upTo = std::min(branch->nInsertIndex, n - 1);
      if (upTo > done) {
        if (f(SewingRun{node, object, object, kPartOwn, own, done + 1, upTo - done})) return true;
        done = upTo;
      }
      if (branch != node && branch != nullptr && VisitNode(branch, f, depth + 1)) return true;
    }
  }
  if (n - 1 > done && f(SewingRun{node, object, object, kPartOwn, own, done + 1, n - 1 - done})) return true;
  if (stitched) {
    CDrawObject* out = object->GetExitLink();
    if (StitchPointList* list = LinkStitches(out); ListCount(list) > 0) {
      if (f(SewingRun{node, object, out, kPartLeadOut, list, 0, ListCount(list)})) return true;
    }
  }
  return false;
}

}  // namespace sewing_detail

// Calls f(run) for every run from `start` on in sewing order (branch nodes are sewn through their parents) until f
// answers true; true when f stopped the walk.
template <class F>
bool WalkSewingOrder(CDrawObjectNew* start, F&& f) {
  for (CDrawObjectNew* node = start; node != nullptr; node = node->pNext) {
    if ((node == start || node->nParentNo == -1) && sewing_detail::VisitNode(node, f, 0)) return true;
  }
  return false;
}

// The runs in sewing order, for the walks that go backwards.
inline std::vector<SewingRun> CollectSewingRuns(CDrawObjectNew* start) {
  std::vector<SewingRun> runs;
  WalkSewingOrder(start, [&](const SewingRun& run) {
    runs.push_back(run);
    return false;
  });
  return runs;
}

// Calls f(stitch, position) for each stitch of the run, first to last, until it answers true.
template <class F>
bool ForEachStitchOfRun(const SewingRun& run, F&& f) {
  POSITION pos = run.list->FindIndex(run.first);
  for (INT i = 0; i < run.count && pos != nullptr; ++i) {
    const POSITION at = pos;
    tagSTITCH_PT& stitch = run.list->GetNext(pos);
    if (f(stitch, at)) return true;
  }
  return false;
}

// The same from the last stitch back to the first.
template <class F>
bool ForEachStitchOfRunBackwards(const SewingRun& run, F&& f) {
  POSITION pos = run.list->FindIndex(run.first + run.count - 1);
  for (INT i = 0; i < run.count && pos != nullptr; ++i) {
    const POSITION at = pos;
    tagSTITCH_PT& stitch = run.list->GetPrev(pos);
    if (f(stitch, at)) return true;
  }
  return false;
}

}  // namespace kuv
