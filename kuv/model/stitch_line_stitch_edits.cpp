// The stitch-editing slots of a raw stitch object: the shared routines of the line objects on its live list.
#include "kuv/model/editstate.h"
#include "kuv/model/lines/line_colors.h"
#include "kuv/model/lines/line_function_codes.h"
#include "kuv/model/lines/line_status.h"
#include "kuv/model/lines/line_stitch_copies.h"
#include "kuv/model/lines/line_stitch_deletion.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/lines/line_stitch_edit.h"
#include "kuv/model/lines/line_stitch_navigation.h"
#include "kuv/model/lines/line_stitch_transforms.h"
#include "kuv/model/lines/line_transform_follow_up.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/stitch_order.h"

namespace kuv {

INT CStitchLine::HandleStitchKey(tagDocEditState& ctx, const tagsu_dBOX* box, POSITION node, INT index, BYTE pick) {
  return MarkLineStitchesAtCursor(m_LineData, ctx, box ? &box->min : nullptr, box ? &box->max : nullptr, node, index,
                                  pick);
}
bool CStitchLine::ApplyFunctionCodes(tagDocEditState& ctx, const FunctionCodeRecordList& records, const BYTE* mode) {
  return ApplyLineStitchFunctionCodes(m_LineData, ctx, records, mode);
}
bool CStitchLine::SetFunctionCode(tagDocEditState& ctx, INT code, INT value) {
  return SetLineStitchFunctionCode(m_LineData, ctx, code, value);
}
void CStitchLine::CollectColorSequence(ObjColorList& list, const tagDocEditState& ctx) {
  CollectLineColorSequence(list, m_LineData, ctx);
}

INT CStitchLine::RemoveMarkedStitch(tagDocEditState& ctx) { return RemoveMarkedLineStitch(m_LineData, ctx); }
void CStitchLine::AddStartColorChange(INT color) { InsertStartColorChange(color, m_LineData); }
void CStitchLine::MirrorStitches(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  MirrorLineStitches(m_LineData, a, b, false);
}

INT CStitchLine::IsStitchListChanged() { return IsLineStitchListChanged(m_LineData); }
StitchPointList* CStitchLine::TakeSpareStitchList() { return kuv::TakeSpareStitchList(m_LineData); }
void CStitchLine::SaveStitchListCopy() { kuv::SaveStitchListCopy(m_LineData); }

void CStitchLine::RestoreStitchList(BYTE stored, StitchPointList* list, StitchPointList* second) {
  kuv::RestoreStitchList(m_LineData, stored, list);
  m_RefStitches.RemoveAll();
  if (second != nullptr) {
    for (const tagSTITCH_PT& s : *second) m_RefStitches.AddTail(s);
  }
  UpdateObjectBox();
  GetStitchExtent();
  UpdateOutlineBox();
}

bool CStitchLine::FillStatusInfo(tagDocEditState& ctx) { return FillLineStatusInfo(m_LineData, ctx); }

// A drag that moved the object may have stretched segments beyond the long-stitch rule.
void CStitchLine::OnToolLButtonUp(tagDocEditState& ctx) {
  if (ctx.m_nDragState == 2) SplitLongSegments();
  OnLineToolMouseEvent(ctx, m_LineData);
}

void CStitchLine::EditStitchRange(tagDocEditState& ctx) { EditLineStitchRange(m_LineData, ctx); }
INT CStitchLine::ConnectToNext(CDrawObject* next) {
  return next != nullptr ? ConnectToSuccessor(m_LineData, *next) : 0;
}

void CStitchLine::CopyLineParameters(const tagStitchParmSet& source) {
  m_LineData.m_Parm.m_OuterLine = source.m_OuterLine;
  m_LineData.m_Parm.m_InnerLine = source.m_InnerLine;
}

INT CStitchLine::GetParameterSubtype() { return m_LineData.m_Parm.m_byStitchType; }

void CStitchLine::StoreEndsAndNextStitch(tagDocEditState& ctx) {
  if (m_LineData.m_StitchList.IsEmpty()) return;
  StoreEndStitches();
  FetchSuccessorFirstStitch(m_LineData, ctx);
}

bool CStitchLine::IsCurrentStitchInObject(tagDocEditState& ctx, INT& index) {
  CDrawObject* owner = m_LineData.m_pOwner;
  if (owner == nullptr || ctx.m_pCanvas == nullptr) return false;
  return kuv::IsCurrentStitchInObject(*owner, *ctx.m_pCanvas, index) != 0;
}

void CStitchLine::ClearStitchMarks(tagDocEditState& ctx) { ClearLineStitchMarks(m_LineData, ctx); }
void CStitchLine::RefreshStitchExtent() { RefreshLineStitchExtent(m_LineData); }

bool CStitchLine::FindStitchAtPoint(tagDocEditState& ctx) {
  POSITION node = nullptr;
  INT index = 0;
  return FindLineStitchAtPoint(m_LineData, ctx, node, index, 0) == kStitchHit;
}
INT CStitchLine::FindStitchAtPoint2(tagDocEditState& ctx, POSITION& node, INT& index, BYTE markedOnly) {
  return FindLineStitchAtPoint(m_LineData, ctx, node, index, markedOnly);
}

bool CStitchLine::FindPlainNeedle(BYTE backward, INT& count, POSITION& node, CDrawObject*& found) {
  return FindPlainNeedlePoint(m_LineData, backward, count, node, found);
}

bool CStitchLine::InsertStitchAtCursor(tagDocEditState& ctx) { return kuv::InsertStitchAtCursor(m_LineData, ctx); }
INT CStitchLine::DeleteMarkedStitches(tagDocEditState& ctx) { return kuv::DeleteMarkedStitches(m_LineData, ctx); }
bool CStitchLine::ToggleStitchJumps(tagDocEditState& ctx) { return ToggleMarkedStitchJumps(m_LineData, ctx); }

void CStitchLine::ChangeLineColor(INT color) { SetLineColor(m_LineData, color); }
bool CStitchLine::SetStitchColorFrom(POSITION node, INT color) {
  return SetLineStitchColorFrom(node, m_LineData, color);
}

bool CStitchLine::SetEndStitchAttributes(tagDocEditState&, BYTE atStart, INT code, INT number) {
  return SetLineEndStitchAttributes(m_LineData, atStart, code, number);
}

bool CStitchLine::UsesColor(INT color) { return LineUsesColor(m_LineData, color); }
INT CStitchLine::GetStitchColor() { return GetLineLastStitchColor(m_LineData); }
bool CStitchLine::FetchNextStitch(tagDocEditState& ctx) { return FetchSuccessorFirstStitch(m_LineData, ctx); }
void CStitchLine::SetStitchNodeCode(POSITION node, INT code, BYTE funcCode) {
  SetLineStitchNodeCode(m_LineData, node, code, funcCode);
}
bool CStitchLine::IsStitchListModified() { return IsLineStitchListModified(m_LineData); }
bool CStitchLine::MarkStitchAtCursor(tagDocEditState& ctx) { return MarkCursorStitch(m_LineData, ctx); }

}  // namespace kuv
