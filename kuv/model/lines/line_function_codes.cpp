#include "kuv/model/lines/line_function_codes.h"

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/code_words.h"
#include "kuv/model/lines/line_end_codes.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/store_walks.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/operations/stitch_search.h"

namespace kuv {
namespace {

constexpr BYTE kColourChangeByte = 1;

tagCodeBytes BytesOf(INT code) {
  switch (code) {
    case 1: return {0, 0};
    case 2: return {0, 5, 0};
    case 3: return {0, 5, 1};
    case 4: return {0, 0, 1};
    case 5:
    case 6: return {6, 0, 0};
    case 7: return {0, 0, 2};
    case 8: return {0, 0, 3};
    case 9: return {kColourChangeByte, 0, 1, true};
    case 11: return {10, 0, -1, true};
    case 12: return {2, 0};
    case 13: return {3, 0};
    case 14: return {0, 3, 0, false, true};
    case 15: return {4, 0};
    case 16: return {5, 0};
    case 17: return {0, 2, 1, false, true};
    case 18: return {11, 0};
    case 19: return {12, 0, 0};
    case 20: return {0, 4, -1, false, true};
    default:
      if (code >= 21 && code <= 28) return {code - 8, 0};  // towel head, laser, cutter and pen on and off
      return {};
  }
}

void MarkExitLinkOutdated(const tagLineObjData& data) {
  if (data.m_pOwner->GetObjType() != INT(ObjectType::None)) data.m_pOwner->MarkExitLinkOutdated(1);
}

// The stitch every inserted function-code stitch starts as: plain, at the cursor stitch's place.
tagSTITCH_PT InsertionTemplate(const tagSTITCH_PT& cursor) {
  tagSTITCH_PT stitch;
  stitch.x = cursor.x;
  stitch.y = cursor.y;
  return stitch;
}

class CursorInsertion {
 public:
  CursorInsertion(tagLineObjData& data, tagDocEditState& state, POSITION cursor)
      : data_(data), state_(state), cursor_(cursor), after_(cursor),
        template_(InsertionTemplate(data.m_StitchList.GetAt(cursor))) {}

  POSITION Before() { return data_.m_StitchList.InsertBefore(cursor_, template_); }
  POSITION After() { return after_ = data_.m_StitchList.InsertAfter(after_, template_); }
  POSITION Cursor() const { return cursor_; }

  void Apply(const tagFunctionCodeRecord& record, POSITION at) const {
    if (record.code != 0) ApplyFunctionCodeToStitch(record.value, data_, state_, record.code, at);
  }

  // An empty needle or empty jump as the first record: one plain stitch before the cursor (with code 1's bytes for
  // the empty jump) stands for one of them.
  void LeadingEmptyStitch(tagFunctionCodeRecord& record) {
    if (record.code != INT(FunctionCode::EmptyNeedle) && record.code != INT(FunctionCode::EmptyJump)) return;
    const POSITION at = Before();
    if (record.code == INT(FunctionCode::EmptyJump)) {
      ApplyFunctionCodeToStitch(record.value, data_, state_, INT(FunctionCode::Plain), at);
    }
    --record.count;
  }

 private:
  tagLineObjData& data_;
  tagDocEditState& state_;
  const POSITION cursor_;
  POSITION after_;
  const tagSTITCH_PT template_;
};

// Takes back what a start or end code did to the stitches at one end of the list.
void RemoveEnd(StitchPointList& list, bool first, int count) {
  for (int i = 0; i < count && !list.IsEmpty(); ++i) {
    if (first) {
      list.RemoveHead();
    } else {
      list.RemoveTail();
    }
  }
}

void ClearBytes(tagSTITCH_PT& stitch, bool kind, bool jump) {
  if (g_bMachineImport) return;
  if (kind) stitch.kind = 0;
  if (jump) stitch.subCode = 0;
}

// The reference object of a code passed to a neighbour: the owner, or a link line's host.
CDrawObject* ReferenceObject(CDrawObject& owner) {
  return owner.GetObjType() == INT(ObjectType::None) ? owner.GetLinkHost() : &owner;
}

bool HasStitches(CDrawObject* object) { return object != nullptr && object->HasStitches(); }

}  // namespace

bool ApplyFunctionCodeToStitch(INT value, tagLineObjData& data, tagDocEditState&, INT code, POSITION node) {
  if (data.m_pOwner == nullptr || node == nullptr) return true;
  StitchPointList& list = data.m_StitchList;
  tagSTITCH_PT stitch = list.GetAt(node);
  const bool wasColourChange = stitch.funcCode == kColourChangeByte;
  WriteCodeBytes(stitch, BytesOf(code), value);
  if (code == INT(FunctionCode::TwoStops)) list.InsertBefore(node, stitch);
  list.SetAt(node, stitch);
  if ((code == INT(FunctionCode::Plain) && wasColourChange) || code == INT(FunctionCode::ColourChange)) {
    MarkExitLinkOutdated(data);
  }
  return true;
}

bool ApplyLineStitchFunctionCodes(tagLineObjData& data, tagDocEditState& state, const FunctionCodeRecordList& records,
                                  const BYTE* mode) {
  if (data.m_pOwner == nullptr || mode == nullptr || state.m_pCanvas == nullptr) return false;
  if (*mode != kInsertBefore && *mode != kInsertByPlacement && *mode != kInsertAfter) return false;
  const INT index = state.m_pCanvas->m_nCurStitch;
  const POSITION cursor = index >= 0 ? data.m_StitchList.FindIndex(index) : nullptr;
  if (cursor == nullptr) return false;

  CursorInsertion insertion(data, state, cursor);
  bool first = true;
  for (tagFunctionCodeRecord record : records) {
    switch (*mode) {
      case kInsertAfter:
        for (INT i = 0; i < record.count; ++i) insertion.Apply(record, insertion.After());
        break;
      case kInsertBefore:
        if (first) insertion.LeadingEmptyStitch(record);
        for (INT i = 0; i < record.count; ++i) insertion.Apply(record, insertion.Before());
        break;
      case kInsertByPlacement:
        if (first && record.placement == kInsertBefore) insertion.LeadingEmptyStitch(record);
        for (INT i = 0; i < record.count; ++i) {
          const POSITION at = record.placement == 0   ? insertion.Before()
                              : record.placement == 1 ? insertion.Cursor()
                                                      : insertion.After();
          insertion.Apply(record, at);
        }
        break;
    }
    first = false;
  }
  data.m_bHasStoredStitches = 1;
  RefreshLineStitchDisplay(data);
  return true;
}

bool SetLineStitchFunctionCode(tagLineObjData& data, tagDocEditState& state, INT code, INT value) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || state.m_pCanvas == nullptr) return false;
  INT count = 0;
  tagSTITCH_PT stitch;
  POSITION node = nullptr;
  if (LocateStitchByNumber(*state.m_pCanvas, state.m_nCurStitch, count, stitch, node) && node != nullptr) {
    return false;
  }
  if (count >= 0 && count < data.m_StitchList.GetCount()) return false;
  if (!data.m_StitchList.IsEmpty()) return false;

  switch (code) {
    case 5: case 6: case 9: case 12: case 13: case 18: case 19: {
      CDrawObject* reference = ReferenceObject(*owner);
      CDrawObject* successor = nullptr;
      if (reference == nullptr || !FindStitchedSuccessor(state, *reference, successor)) return false;
      successor->SetEndStitchAttributes(state, 1, code, value);
      return true;
    }
    case 7: case 8: {
      CDrawObject* reference = ReferenceObject(*owner);
      if (reference == nullptr) return false;
      CDrawObject* predecessor = nullptr;
      if (FindStitchedPredecessor(state, *reference, predecessor)) {
        CDrawObject* exitLink = predecessor->GetExitLink();
        if (!HasStitches(exitLink) || !exitLink->SetEndStitchAttributes(state, 0, code, value)) {
          predecessor->SetEndStitchAttributes(state, 0, code, value);
        }
        return true;
      }
      CDrawObject* entryLink = owner->GetEntryLink();
      if (!HasStitches(entryLink)) return false;
      entryLink->SetEndStitchAttributes(state, 0, code, value);
      return true;
    }
    default: return false;
  }
}

void SetFirstStitchAttribute(tagLineObjData& data, INT word) {
  StitchPointList& list = data.m_StitchList;
  if (list.IsEmpty()) return;
  switch (CodeOf(data.m_Parm.m_nObjAttr1)) {
    case 3: ClearBytes(list.GetHead(), true, true); break;
    case 4: ClearBytes(list.GetHead(), false, true); break;
    case 6: RemoveEnd(list, true, 2); break;
    case 2: case 5: case 9: case 11: case 18: case 23: case 25: case 27: RemoveEnd(list, true, 1); break;
    case 7:
    case 8:
      if (list.GetCount() >= 2) list.RemoveAt(list.FindIndex(1));
      break;
    default: break;
  }
  data.m_Parm.m_nObjAttr1 = word;
}

bool SetLastStitchAttribute(tagLineObjData& data, INT word) {
  StitchPointList& list = data.m_StitchList;
  if (list.IsEmpty()) return false;
  switch (CodeOf(data.m_Parm.m_nObjAttr2)) {
    case 2: ClearBytes(list.GetTail(), true, false); break;
    case 3: ClearBytes(list.GetTail(), true, true); break;
    case 4: ClearBytes(list.GetTail(), false, true); break;
    case 6: RemoveEnd(list, false, 2); break;
    case 5: case 7: case 8: case 9: case 11: case 19: case 24: case 26: case 28: RemoveEnd(list, false, 1); break;
    default: break;
  }
  data.m_Parm.m_nObjAttr2 = word;
  return true;
}

bool SetLineEndStitchAttributes(tagLineObjData& data, BYTE atStart, INT code, INT value) {
  if (data.m_StitchList.IsEmpty()) return false;
  const INT word = MakeCodeWord(code, value);
  if (atStart) {
    SetFirstStitchAttribute(data, word);
    ApplyStartFunctionCode(data);
  } else {
    SetLastStitchAttribute(data, word);
  }
  return true;
}

}  // namespace kuv
