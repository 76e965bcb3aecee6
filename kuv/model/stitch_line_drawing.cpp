// Drawing of a raw stitch object: its reference list as the inverted outline, its live stitches as a plain polyline
// when it was just made, and the shared stitch drawing of the line objects.
#include "kuv/geometry/points/view_box_tests.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lines/line_stitch_drawing.h"
#include "kuv/model/lines/line_stitch_edit.h"
#include "kuv/model/objectbase/object_previews.h"
#include "kuv/model/stitch_line.h"
#include "kuv/objects/adjust/link_line.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {
namespace {

constexpr INT kSubModeReshape = 3;
constexpr INT kSubModeStretchCopy = 9;
constexpr INT kSubModeEditStitches = 10;
constexpr INT kSubModeImageDivide = 11;
constexpr INT kToolSelect = -1;
constexpr INT kToolLasso = -2;

bool OutlineBoxInView(const CStitchLine& line, const tagDocEditState& ctx) {
  const tagsu_dPOINT box[2] = {line.m_OutlineBox.min, line.m_OutlineBox.max};
  return IsScaledRectInView(box, ctx) != 0;
}

// Channel by channel (NOT a) XOR b, so that the inverted outline shows against the colour it is drawn over.
COLORREF InvertedOutlineColour(COLORREF a, COLORREF b) { return (~a ^ b) & 0x00FFFFFF; }

// The live stitches, with the pen already selected.
void DrawLiveStitchPolyline(CStitchLine& line, tagDocEditState& ctx) {
  if (line.IsModified() && !OutlineBoxInView(line, ctx)) return;
  if (ctx.ShowStitch == 0 || line.IsObjHidden() || ctx.m_bRealisticView != 0 || ctx.m_bNoDraw != 0) return;
  if (ctx.m_nSelectSubMode == kSubModeStretchCopy && line.IsSelected()) return;
  DrawStitchPolyline(ctx, line.m_LineData.m_StitchList);
}

// The given list while a preview is shown, else the reference list, in a one-pixel pen of the inverted colour.
void DrawOutlinePolyline(CStitchLine& line, tagDocEditState& ctx, const StitchPointList* list) {
  if (ctx.m_bNoDraw != 0 || (list == nullptr && ctx.ShowVector == 0) || line.IsObjHidden()) return;
  if (line.IsModified() && !OutlineBoxInView(line, ctx)) return;
  const StitchPointList& points =
      line.m_Transform.PreviewMode != 0 && list != nullptr ? *list : line.m_RefStitches;
  if (points.IsEmpty()) return;
  if (ctx.m_nSelectSubMode == kSubModeReshape || ctx.m_nSelectSubMode == kSubModeImageDivide) return;
  CDC* dc = ctx.m_pCurDC;
  if (dc == nullptr) return;
  const bool nodeEditing = line.GetHandleKind() == 3;
  const COLORREF a = nodeEditing ? ctx.m_clrObject : ctx.m_clrSelected;
  const COLORREF b = nodeEditing ? ctx.m_clrBackground : ctx.m_clrObject;
  CPen pen(PS_SOLID, 1, InvertedOutlineColour(a, b));
  CPen* old = dc->SelectObject(&pen);
  DrawStitchPolyline(ctx, points);
  dc->SelectObject(old);
}

}  // namespace

void CStitchLine::Draw(tagDocEditState& ctx) {
  if (IsObjHidden()) return;
  if (ctx.m_nOpResult != 0 && IsSelected() && g_nStitchParmSwitch31 == 0) {
    CDC* dc = ctx.m_pCurDC;
    if (dc == nullptr) return;
    CPen pen(PS_SOLID, 4, RGB(255, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    DrawLiveStitchPolyline(*this, ctx);
    dc->SelectObject(old);
    return;
  }
  if (HasStitches()) {
    if (m_pLinkIn != nullptr && m_pLinkIn->HasStitches()) m_pLinkIn->Draw(ctx);
    if (m_pLinkOut != nullptr && m_pLinkOut->HasStitches()) m_pLinkOut->Draw(ctx);
  }
  if (tagDocEditState::CanEnterMode(ctx, HandleKind) != 0) DrawOutlineXor(ctx, nullptr);
}

void CStitchLine::DrawOutlineXor(tagDocEditState& ctx, const StitchPointList* list) {
  if (IsObjHidden()) return;
  const bool gateClosed = DrawGate && !DrawFlag;
  if (IsSelected()) {
    if ((ctx.m_nInputTool != kToolSelect && ctx.m_nInputTool != kToolLasso) || gateClosed) return;
    CDC* dc = ctx.m_pCurDC;
    if (dc == nullptr) return;
    const int oldRop = dc->SetROP2(R2_NOT);
    DrawOutlinePolyline(*this, ctx, list);
    if (HandleKind >= 4 && HandleKind <= 8 && m_bCopiesBuilt != 0) DrawCopies(ctx);
    dc->SetROP2(oldRop);
    return;
  }
  if (m_LineData.m_bStitchEditActive != 0 && ctx.m_nSelectSubMode == kSubModeEditStitches && !gateClosed) {
    DrawLineStitches(m_LineData, ctx, nullptr);
  }
}

void CStitchLine::DrawStitchesFull(tagDocEditState& ctx) {
  if (IsReference()) return;
  if (ctx.m_nSelectSubMode == kSubModeStretchCopy && IsSelected()) return;
  const INT first = 0;
  const INT last = GetStitchCount() - 1;
  const INT running = m_LineData.m_nFirstStitchNo;
  DrawLineStitchesFull(m_LineData, ctx, &first, &last, &running, 0);
}

void CStitchLine::DrawStitchRange(tagDocEditState& ctx, INT first, INT last, INT running, BYTE asLink) {
  if (IsReference()) return;
  DrawLineStitchesFull(m_LineData, ctx, &first, &last, &running, asLink);
}

void CStitchLine::DrawNeedlePoints(tagDocEditState& ctx) { DrawLineNeedlePoints(m_LineData, ctx); }
bool CStitchLine::DrawEditedStitches(tagDocEditState& ctx) { return DrawLineEditedStitches(m_LineData, ctx); }

// The previews read only x and y of each stitch.
void CStitchLine::ShowMirrorPreview(tagDocEditState& ctx) { DrawMirrorPreviewOfList(ctx, m_LineData.m_StitchList); }
void CStitchLine::ShowRotatePreview(tagDocEditState& ctx) { DrawRotatePreviewOfList(ctx, m_LineData.m_StitchList); }

}  // namespace kuv
