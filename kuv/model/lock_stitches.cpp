#include "kuv/model/lock_stitches.h"

#include <algorithm>
#include <vector>

#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"

namespace kuv {
namespace {

constexpr INT kLockMark = 1;
constexpr double kUnitsPerMillimetre = 10.0;

// Compound fills and the two column classes always repeat stitches on redo, whatever the lengths.
bool AlwaysRepeats(INT kind) { return kind == 5 || kind == 7 || kind == 16; }

INT RepeatsOf(INT count) { return count < 2 ? 1 : count; }

tagSTITCH_PT PlacedStitch(const tagSTITCH_PT& anchor, const tagSTITCH_PT& towards, double distance) {
  tagsu_dPOINT a;
  a.x = anchor.x;
  a.y = anchor.y;
  tagsu_dPOINT b;
  b.x = towards.x;
  b.y = towards.y;
  PlaceDPointAtDistance(a, b, float(distance));
  tagSTITCH_PT placed;
  placed.x = b.x;
  placed.y = b.y;
  placed.value = kLockMark;
  return placed;
}

// Length mode at the end: out to n steps and back, each later run one step shorter than the one before.
INT EndRunByLength(StitchPointList& list, INT n, double length, INT repeats) {
  const POSITION last = list.GetTailPosition();
  POSITION at = last;
  list.GetPrev(at);
  const tagSTITCH_PT anchor = list.GetAt(last);
  const tagSTITCH_PT before = list.GetAt(at);
  const double step = length * kUnitsPerMillimetre;
  INT inserted = 0;
  for (INT run = 0; run < repeats; ++run) {
    for (INT k = 1; k <= n; ++k, ++inserted) list.InsertBefore(last, PlacedStitch(anchor, before, (k - run) * step));
    for (INT k = n - 1; k >= 1; --k, ++inserted) {
      list.InsertBefore(last, PlacedStitch(anchor, before, (k - run) * step));
    }
  }
  return inserted;
}

// Repeat mode at the end: copies of the stitches before the last one, going back n and forward again.
INT EndRunByRepeat(StitchPointList& list, INT n, INT repeats) {
  const INT count = INT(list.GetCount());
  n = std::min(n, count - 1);  // the run goes back no further than the first stitch
  std::vector<tagSTITCH_PT> back;
  back.reserve(size_t(n));
  POSITION at = list.GetTailPosition();
  list.GetPrev(at);
  for (INT i = 0; i < n; ++i) {
    tagSTITCH_PT copy = list.GetPrev(at);
    copy.kind = 0;
    copy.value = kLockMark;
    back.push_back(copy);
  }
  const POSITION last = list.GetTailPosition();
  INT inserted = 0;
  for (INT run = 0; run < repeats; ++run) {
    for (const tagSTITCH_PT& s : back) list.InsertBefore(last, s);
    for (INT i = n - 2; i >= 0; --i) list.InsertBefore(last, back[size_t(i)]);
    inserted += 2 * n - 1;
  }
  return std::max<INT>(inserted, 0);
}

void InsertBlockAfterHead(StitchPointList& list, const std::vector<tagSTITCH_PT>& block) {
  POSITION at = list.GetHeadPosition();
  for (const tagSTITCH_PT& s : block) at = list.InsertAfter(at, s);
}

// Length mode at the start: out to m steps towards the second stitch and back to a copy of the first.
INT StartRunByLength(StitchPointList& list, INT m, double length, INT repeats) {
  POSITION at = list.GetHeadPosition();
  const tagSTITCH_PT first = list.GetNext(at);
  const tagSTITCH_PT second = list.GetAt(at);
  const double step = length * kUnitsPerMillimetre;
  tagSTITCH_PT firstCopy = first;
  firstCopy.kind = 0;
  INT inserted = 0;
  std::vector<tagSTITCH_PT> block;
  for (INT run = 0; run < repeats; ++run) {
    block.clear();
    auto place = [&](INT k) {
      tagSTITCH_PT s = PlacedStitch(first, second, (k - run) * step);
      s.angle = second.angle;
      block.push_back(s);
    };
    for (INT k = 1; k <= m; ++k) place(k);
    for (INT k = m - 1; k >= 1; --k) place(k);
    block.push_back(firstCopy);
    InsertBlockAfterHead(list, block);
    inserted += INT(block.size());
  }
  return inserted;
}

// Repeat mode at the start: the object starts at its old stitch m, sews back to its old first stitch and forward
// to m again.
INT StartRunByRepeat(StitchPointList& list, INT m, INT repeats, StitchPointList* replacedHead) {
  const INT count = INT(list.GetCount());
  m = std::min(m, count - 1);  // the stitch the object starts with must exist
  std::vector<tagSTITCH_PT> head;
  head.reserve(size_t(m) + 1);
  POSITION at = list.GetHeadPosition();
  for (INT i = 0; i <= m; ++i) head.push_back(list.GetNext(at));
  if (replacedHead != nullptr) {
    for (const tagSTITCH_PT& s : head) replacedHead->AddTail(s);
  }
  const double angle = head[1].angle;
  auto collected = [&](INT i, INT mark) {
    tagSTITCH_PT s = head[size_t(i)];
    s.funcCode = 0;
    s.kind = 0;
    s.angle = angle;
    s.value = mark;
    return s;
  };
  std::vector<tagSTITCH_PT> block;
  block.reserve(2 * size_t(m));
  for (INT i = m - 1; i >= 1; --i) block.push_back(collected(i, kLockMark));
  block.push_back(collected(0, head[0].value));
  for (INT i = 1; i <= m; ++i) block.push_back(collected(i, 0));

  for (INT i = 0; i < m; ++i) list.RemoveHead();
  list.GetHead().value = kLockMark;
  for (INT run = 0; run < repeats; ++run) InsertBlockAfterHead(list, block);
  return INT(block.size()) * repeats - m;
}

CDrawObject* ObjectAtPosition(CObList& objects, INT position) {
  const POSITION at = position >= 0 ? objects.FindIndex(position) : nullptr;
  return at != nullptr ? static_cast<CDrawObject*>(objects.GetAt(at)) : nullptr;
}

CObList& DesignObjects(CDesignContent& content, tagDocEditState& state) {
  return state.m_pObjects != nullptr ? *state.m_pObjects : content.m_Objects;
}

// Takes the recorded runs out again; true when the list changed.
bool RemoveLockRuns(StitchPointList& list, tagHuiZhenInfo& info, INT& removed) {
  const INT before = INT(list.GetCount());
  INT added = 0;
  // The start run was made last, so it goes first; a replaced head comes back as it was.
  if (info.pReplacedHead != nullptr) {
    const INT runLength = INT(info.pReplacedHead->GetCount()) + info.nStartCount;
    for (INT i = 0; i < runLength && !list.IsEmpty(); ++i) list.RemoveHead();
    for (POSITION at = info.pReplacedHead->GetTailPosition(); at != nullptr;) {
      list.AddHead(info.pReplacedHead->GetPrev(at));
      ++added;
    }
    delete info.pReplacedHead;
    info.pReplacedHead = nullptr;
  } else {
    for (INT i = 0; i < info.nStartCount && list.GetCount() > 1; ++i) {
      POSITION second = list.GetHeadPosition();
      list.GetNext(second);
      list.RemoveAt(second);
    }
  }
  for (INT i = 0; i < info.nEndCount && list.GetCount() >= 2; ++i) {
    POSITION beforeLast = list.GetTailPosition();
    list.GetPrev(beforeLast);
    list.RemoveAt(beforeLast);
  }
  removed += before - INT(list.GetCount());
  return before != INT(list.GetCount()) || added != 0;
}

}  // namespace

tagLockStitchRecord::~tagLockStitchRecord() {
  for (INT_PTR i = 0; i < Objects.GetSize(); ++i) delete Objects[i].pReplacedHead;
}

INT InsertLockStitches(StitchPointList* list, INT startCount, INT endCount, INT& startInserted, INT& endInserted,
                       double startLength, double endLength, StitchPointList* replacedHead) {
  startInserted = 0;
  endInserted = 0;
  if (list == nullptr || list->GetCount() < 2) return 0;
  if (endCount > 0) {
    const INT repeats = RepeatsOf(g_nEndLockRepeat);
    endInserted = endLength > kLockRepeatModeLength ? EndRunByLength(*list, endCount, endLength, repeats)
                                                    : EndRunByRepeat(*list, endCount, repeats);
  }
  if (startCount > 0) {
    const INT repeats = RepeatsOf(g_nStartLockRepeat);
    startInserted = startLength > kLockRepeatModeLength
                        ? StartRunByLength(*list, startCount, startLength, repeats)
                        : StartRunByRepeat(*list, startCount, repeats, replacedHead);
  }
  return startInserted + endInserted;
}

void UndoRedoLockStitches(CDesignContent& content, tagDocEditState& state, tagLockStitchRecord& record,
                          BYTE direction) {
  CObList& objects = DesignObjects(content, state);
  bool changed = false;
  for (INT_PTR i = 0; i < record.Objects.GetSize(); ++i) {
    tagHuiZhenInfo& info = record.Objects[i];
    CDrawObject* object = ObjectAtPosition(objects, info.nPosition);
    StitchPointList* list = object != nullptr ? object->GetStitchList() : nullptr;
    if (list == nullptr || list->GetCount() < 2) continue;
    if (direction == 1) {
      INT removed = 0;
      changed = RemoveLockRuns(*list, info, removed) || changed;
      state.m_nStitchCount -= removed;
      continue;
    }
    const bool repeats = AlwaysRepeats(object->Kind);
    const double startLength = repeats ? 0.0 : state.m_dStartLockLength;
    const double endLength = repeats ? 0.0 : state.m_dEndLockLength;
    delete info.pReplacedHead;
    info.pReplacedHead = new StitchPointList(10);
    const INT inserted = InsertLockStitches(list, record.nStartRequested, record.nEndRequested, info.nStartCount,
                                            info.nEndCount, startLength, endLength, info.pReplacedHead);
    if (info.pReplacedHead->IsEmpty()) {
      delete info.pReplacedHead;
      info.pReplacedHead = nullptr;
    }
    state.m_nStitchCount += inserted;
    changed = changed || inserted != 0 || info.pReplacedHead != nullptr;
  }
  if (changed) state.m_nLockStitchChange = 10;
}

}  // namespace kuv
