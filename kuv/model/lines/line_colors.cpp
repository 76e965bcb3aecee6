#include "kuv/model/lines/line_colors.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/code_words.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/stitch_codes.h"

namespace kuv {
namespace {

constexpr BYTE kColourChange = 1;
constexpr int kColourChangeCode = 3;  // the mapped function code of a colour change
constexpr BYTE kInlayChangeRole = 10;
constexpr int kInlayChanges = 3;

bool IsColourChange(const tagSTITCH_PT& stitch) { return stitch.funcCode == kColourChange; }

INT ColourOf(const tagSTITCH_PT& stitch) { return INT(stitch.color) - 1; }

// The colour of the first colour change walking back from `node` (included), at most `limit` stitches.
bool LastColourChangeFrom(const StitchPointList& list, POSITION node, INT_PTR limit, INT& colour) {
  for (INT_PTR i = 0; node != nullptr && i < limit; ++i) {
    const tagSTITCH_PT& s = list.GetPrev(node);
    if (IsColourChange(s)) {
      colour = ColourOf(s);
      return true;
    }
  }
  return false;
}

}  // namespace

bool SetLineStitchColorFrom(POSITION node, tagLineObjData& data, INT colour) {
  StitchPointList& list = data.m_StitchList;
  if (list.IsEmpty()) return true;
  for (POSITION at = node != nullptr ? node : list.GetHeadPosition(); at != nullptr;) {
    tagSTITCH_PT& s = list.GetNext(at);
    if (GetStitchFuncCode(&s) == kColourChangeCode) return true;
    s.color = ColourByte(colour);
  }
  data.m_Parm.m_nObjAttr3 = colour;
  RefreshLineStitchDisplay(data);
  return false;
}

void SetLineColor(tagLineObjData& data, INT colour) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr) return;
  StitchPointList& list = data.m_StitchList;
  if (owner->GetObjType() == INT(ObjectType::Inlay)) {
    int marked = 0;
    for (POSITION at = list.GetHeadPosition(); at != nullptr && marked < kInlayChanges;) {
      tagSTITCH_PT& s = list.GetNext(at);
      if (s.role != kInlayChangeRole) continue;
      s.color = ColourByte(colour + kInlayChanges - 1 - marked);
      ++marked;
    }
  } else if (!list.IsEmpty() && IsColourChange(list.GetHead()) && !g_bMachineImport) {
    list.GetHead().funcCode = 0;
  }
  data.m_Parm.m_nObjAttr3 = colour;
}

INT GetColorAtStitch(const tagLineObjData& data, POSITION node) {
  INT colour = data.m_Parm.m_nObjAttr3;
  LastColourChangeFrom(data.m_StitchList, node, data.m_StitchList.GetCount(), colour);
  return colour;
}

INT GetLineLastStitchColor(const tagLineObjData& data) {
  if (data.m_pOwner == nullptr || !data.m_pOwner->HasStitches() || data.m_StitchList.IsEmpty()) return -1;
  return GetColorAtStitch(data, data.m_StitchList.GetTailPosition());
}

bool LineUsesColor(const tagLineObjData& data, INT colour) {
  if (data.m_bHasStoredStitches == 0) return data.m_Parm.m_nObjAttr3 == colour;
  for (const tagSTITCH_PT& s : data.m_StitchList) {
    if (ColourOf(s) == colour) return true;
  }
  return false;
}

void CollectLineColorSequence(ObjColorList& list, const tagLineObjData& data, const tagDocEditState& state) {
  list.RemoveAll();
  const StitchPointList& stitches = data.m_StitchList;
  if (data.m_pOwner == nullptr || stitches.IsEmpty()) return;
  tagOBJ_COLOR entry;
  entry.m_nIndex = IsColourChange(stitches.GetHead()) ? ColourOf(stitches.GetHead()) : data.m_Parm.m_nObjAttr3;
  LookupColorByNumber(state, entry.m_nIndex, entry.m_Color);
  list.AddTail(entry);
  for (const tagSTITCH_PT& s : stitches) {
    if (!IsColourChange(s) || ColourOf(s) == entry.m_nIndex) continue;
    entry.m_nIndex = ColourOf(s);
    LookupColorByNumber(state, entry.m_nIndex, entry.m_Color);  // keeps the previous thread colour when absent
    list.AddTail(entry);
  }
}

POSITION InsertStartColorChange(INT colour, tagLineObjData& data) {
  StitchPointList& list = data.m_StitchList;
  if (list.IsEmpty() || IsColourChange(list.GetHead())) return nullptr;
  tagSTITCH_PT change = list.GetHead();
  change.role = 0;
  if (!g_bMachineImport && !g_bKeepColourChange) change.funcCode = kColourChange;
  change.subCode = 0;
  if (colour >= 0) {
    change.color = ColourByte(colour);
  } else {
    change.color = colour == -1 ? ColourByte(data.m_Parm.m_nObjAttr3) : 0;
  }
  return list.AddHead(change);
}

}  // namespace kuv
