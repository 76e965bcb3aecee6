// The matrix and arc copies of a raw stitch object on screen: drawn as stitch polylines with the pen and raster
// operation of the outline drawing, and laid out again at every drag step of a copy command.
#include <algorithm>

#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/stitch_line.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {

void CStitchLine::DrawCopies(tagDocEditState& ctx) {
  EnsureCopyLists();
  const INT count = std::min(GetCopyCountOf(HandleKind), INT(m_CopyStitches.size()));
  for (INT i = 1; i < count; ++i) {
    DrawStitchPolyline(ctx, m_CopyStitches[std::size_t(i)]);
  }
}

void CStitchLine::CopiesDrag(tagDocEditState& ctx, BYTE noRedraw) {
  if (!m_bCopiesBuilt || ctx.m_pFrameRect == nullptr) return;
  const tagsu_dBOX* frame = ctx.m_pFrameRect->GetObjectBox();
  if (frame == nullptr) return;
  LayoutCopies(*frame, ctx.m_ptCursor, HandleKind);
  if (noRedraw) return;
  DrawFlag = true;
  DrawOutlineXor(ctx, nullptr);
}

void CStitchLine::GetCopyOutlinePoints(INT index, DesignPointList& out) {
  if (out.GetCount() == 0) return;
  EnsureCopyLists();
  if (index < 0 || index >= INT(m_CopyOutlines.size())) return;
  POSITION at = out.GetHeadPosition();
  for (const tagsu_dPOINT& p : m_CopyOutlines[std::size_t(index)]) {
    if (at == nullptr) break;
    tagsu_dPOINT& target = out.GetNext(at);
    target.x = p.x;
    target.y = p.y;
    target.mark = p.mark;
    target.kind = p.kind;
  }
}

}  // namespace kuv
