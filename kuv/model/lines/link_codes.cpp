#include "kuv/model/lines/link_codes.h"

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/code_words.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"

namespace kuv {
namespace {

constexpr BYTE kColourChange = 1;
constexpr BYTE kEntryMark = 7;
constexpr BYTE kExitMark = 8;
constexpr BYTE kTrimKind = 5;
constexpr BYTE kTrimAlways = 1;
constexpr BYTE kTrimWhenLong = 2;
constexpr double kMillimetre = 10.0;

// The link's list with copies of its first (F) and last (L) stitch, as the table of ends works on them.
struct LinkEnds {
  explicit LinkEnds(StitchPointList& stitches)
      : list(stitches), first(stitches.GetHead()), last(stitches.GetTail()), distance(PointDistance(first, last)) {}

  // F as a new first stitch, or over the first stitch when both ends coincide.
  void PutFirst(const tagSTITCH_PT& s) {
    if (distance != 0) {
      list.AddHead(s);
    } else {
      OverwriteFirst(s);
    }
  }
  void PutLast(const tagSTITCH_PT& s) {
    if (distance != 0) {
      list.AddTail(s);
    } else {
      OverwriteLast(s);
    }
  }
  void OverwriteFirst(const tagSTITCH_PT& s) {
    if (list.IsEmpty()) {
      list.AddHead(s);
    } else {
      list.SetAt(list.GetHeadPosition(), s);
    }
  }
  void OverwriteLast(const tagSTITCH_PT& s) {
    if (list.IsEmpty()) {
      list.AddTail(s);
    } else {
      list.SetAt(list.GetTailPosition(), s);
    }
  }
  void RemoveFirst() {
    if (!list.IsEmpty()) list.RemoveHead();
  }
  void RemoveLast() {
    if (!list.IsEmpty()) list.RemoveTail();
  }

  // A colour change to colour number `colour` on F; it marks the link as changed.
  void ColourChange(INT colour) {
    if (!g_bKeepColourChange) first.funcCode = kColourChange;
    first.color = ColourByte(colour);
    changed = true;
  }

  StitchPointList& list;
  tagSTITCH_PT first;
  tagSTITCH_PT last;
  const double distance;
  bool changed = false;
};

bool HasColourChange(const StitchPointList& list) {
  for (const tagSTITCH_PT& s : list) {
    if (s.funcCode == kColourChange) return true;
  }
  return false;
}

// Whether the design's first object already carries a colour change.
bool FirstObjectHasColourChange(const CDesignContent* content) {
  if (content == nullptr || content->m_pHead == nullptr || content->m_pHead->pObject == nullptr) return false;
  const StitchPointList* stitches = content->m_pHead->pObject->GetStitchList();
  return stitches != nullptr && HasColourChange(*stitches);
}

// Positions 1 and 4 of an exit link after the colour test.
void CommonExitStep(const tagLineObjData& data, LinkEnds& ends, bool twoStitches) {
  if (ApplyTrimRule(data, ends.first, ends.distance) || ends.changed) {
    ends.OverwriteFirst(ends.first);
    if (!twoStitches) ends.RemoveLast();
  } else if (!twoStitches) {
    ends.RemoveFirst();
    ends.RemoveLast();
  }
}

// Trim or drop the first stitch, then the exit mark on a last stitch of its own.
void MarkLastExit(const tagLineObjData& data, LinkEnds& ends) {
  if (ApplyTrimRule(data, ends.first, ends.distance)) {
    ends.OverwriteFirst(ends.first);
  } else {
    ends.RemoveFirst();
  }
  ends.last.funcCode = kExitMark;
  ends.PutLast(ends.last);
}

// The entry link's ends; answers the colour compared when the link changed, or false for no colour step.
bool EntryEnds(tagLineObjData& data, tagDocEditState& ctx, CDrawObject& host, SequencePosition position,
               bool twoStitches, LinkEnds& ends, INT& compared) {
  switch (position) {
    case SequencePosition::Only:
      if (host.Kind == INT(ObjectKind::RawStitch)) {
        ends.RemoveLast();
        return false;
      }
      [[fallthrough]];
    case SequencePosition::First:
      ends.first.funcCode = kEntryMark;
      ends.PutFirst(ends.first);
      ends.RemoveLast();
      return true;
    case SequencePosition::Last:
    case SequencePosition::Between:
      ends.RemoveFirst();
      ends.RemoveLast();
      return true;
    case SequencePosition::Inside: {
      compared = PrevObjectColor(ctx.m_pCanvas, ctx, host);
      if (compared != host.GetColorNumber()) ends.ColourChange(host.GetColorNumber());
      if (ApplyTrimRule(data, ends.first, ends.distance) || ends.changed) {
        ends.OverwriteFirst(ends.first);
      } else if (!twoStitches) {
        ends.RemoveFirst();
      }
      ends.OverwriteLast(data.m_RunEndStitch);
      if (!twoStitches) ends.RemoveLast();
      return true;
    }
  }
  return true;
}

bool ExitEnds(tagLineObjData& data, tagDocEditState& ctx, CDrawObject& host, SequencePosition position,
              bool twoStitches, CDrawObject* exitHost, LinkEnds& ends, INT& compared) {
  compared = host.GetStitchColor();
  switch (position) {
    case SequencePosition::Only:
    case SequencePosition::Last:
      MarkLastExit(data, ends);
      return true;
    case SequencePosition::First: {
      const INT next = NextObjectColor(ctx.m_pCanvas, ctx, host);
      if (next != compared && (exitHost == nullptr || !FirstObjectHasColourChange(ctx.m_pCanvas))) {
        ends.ColourChange(next);
      }
      CommonExitStep(data, ends, twoStitches);
      return true;
    }
    case SequencePosition::Inside: {
      const INT next = NextObjectColor(ctx.m_pCanvas, ctx, host);
      if (next != compared) ends.ColourChange(next);
      if (ApplyTrimRule(data, ends.first, ends.distance) || ends.changed) {
        ends.OverwriteFirst(ends.first);
      } else {
        ends.RemoveFirst();
      }
      if (!g_bMachineImport) {
        data.m_RunEndStitch.funcCode = 0;
        data.m_RunEndStitch.kind = 0;
      }
      ends.OverwriteLast(data.m_RunEndStitch);
      return true;
    }
    case SequencePosition::Between: {
      const INT next = NextObjectColor(ctx.m_pCanvas, ctx, host);
      if (next == -1) {
        tagSTITCH_PT mark = ends.last;
        mark.funcCode = kExitMark;
        mark.kind = 0;
        mark.subCode = 0;
        ends.list.AddTail(mark);
        return false;
      }
      if (next != compared) ends.ColourChange(next);
      CommonExitStep(data, ends, twoStitches);
      return true;
    }
  }
  return true;
}

}  // namespace

bool ApplyTrimRule(const tagLineObjData& data, tagSTITCH_PT& stitch, double distance) {
  const tagOuterLineParm& link = data.m_Parm.m_OuterLine;
  if (stitch.funcCode == kColourChange) return false;
  const bool trims = link.m_byTrimMode == kTrimAlways ||
                     (link.m_byTrimMode == kTrimWhenLong && link.m_dTrimLength * kMillimetre < distance);
  if (trims && !g_bMachineImport) stitch.kind = kTrimKind;
  return trims;
}

void SetLinkEndFunctionCodes(tagLineObjData& data, tagDocEditState& ctx, BYTE twoStitches, CDrawObject* exitHost) {
  CDrawObject* link = data.m_pOwner;
  if (link == nullptr || data.m_StitchList.IsEmpty()) return;
  CDrawObject* host = link->GetLinkHost();
  if (host == nullptr) return;

  const SequencePosition position = GetObjectSequencePosition(ctx.m_pCanvas, ctx, *host);
  LinkEnds ends(data.m_StitchList);
  INT compared = -1;
  const bool colourStep = link->IsEntryLink()
                              ? EntryEnds(data, ctx, *host, position, twoStitches != 0, ends, compared)
                              : ExitEnds(data, ctx, *host, position, twoStitches != 0, exitHost, ends, compared);
  if (!colourStep) return;
  data.m_Parm.m_nObjAttr3 = ends.changed ? compared : host->GetColorNumber();
}

}  // namespace kuv
