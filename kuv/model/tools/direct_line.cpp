#include "kuv/model/tools/direct_line.h"

#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/cursor_confinement.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/tools/band_shape.h"
#include "kuv/model/tools/draw_mode.h"

namespace kuv {

PLAT_IMPLEMENT_DYNAMIC(CDirectLine, CDrawObject)

void ToolShapeDeleter::operator()(CDirectLine* line) const { delete line; }

CDirectLine::CDirectLine() {
  Closed = true;
  ObjType = INT(ObjectType::DirectLine);
}

CDirectLine::~CDirectLine() {
  Points.RemoveAll();
  FreeBaseData();
}

void CDirectLine::Draw(tagDocEditState& ctx) {
  if (IsObjHidden() || (DrawGate && !DrawFlag) || Points.GetCount() < 2) return;
  ScopedDrawMode mode(ctx, nullptr, R2_NOT);
  if (!mode.HasDC()) return;
  POINT a;
  POINT b;
  POSITION pos = Points.GetHeadPosition();
  DesignToScreenPoint(a, Points.GetNext(pos), ctx);
  DesignToScreenPoint(b, Points.GetNext(pos), ctx);
  ViewDrawLine(ctx, a.x, a.y, b.x, b.y);
}

tagsu_dBOX* CDirectLine::GetNormalizedRect() {
  if (!IsValidShape()) return nullptr;
  NormalizeBand(Points, m_NormRect);
  BoxMin = m_NormRect.min;
  BoxMax = m_NormRect.max;
  return &m_NormRect;
}

void CDirectLine::Erase(tagDocEditState& ctx) { EraseBand(*this, ctx); }

void CDirectLine::DragStep(tagDocEditState& ctx) { MoveBandEnd(*this, Points, ctx); }

void CDirectLine::StartShape(tagDocEditState& ctx) { StartBand(Points, ctx); }

void CDirectLine::AddPoint(tagDocEditState& ctx) { SetBandEnd(Points, ctx); }

void CDirectLine::OnToolLButtonUp(tagDocEditState& ctx) {
  Erase(ctx);
  const bool owned = ctx.m_pDirectLine.get() == this;
  ctx.m_nBandActive = 0;
  ctx.m_nDragState = 0;
  ConfineCursorToView(ctx, 0, 0);
  if (owned) ctx.m_pDirectLine.reset();  // last: this object goes
}

void CDirectLine::OnToolKeyDown(tagDocEditState& ctx) {
  if (ctx.m_nKeyCode != 27) return;
  OnToolLButtonUp(ctx);  // may delete this object; ctx stays
  ctx.m_nInputTool = -1;
  ctx.m_nSelectSubMode = 0;
}

void CDirectLine::GetEndPoints(tagsu_dPOINT& first, tagsu_dPOINT& second) const {
  if (Points.GetCount() < 2) return;
  POSITION pos = Points.GetHeadPosition();
  first = Points.GetNext(pos);
  second = Points.GetNext(pos);
}

}  // namespace kuv
