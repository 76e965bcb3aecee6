#include "kuv/model/tools/selection_shapes.h"

#include <utility>

#include "kuv/geometry/points/point_list_bounds.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/cursor_confinement.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/tools/band_shape.h"
#include "kuv/model/tools/draw_mode.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {

PLAT_IMPLEMENT_DYNAMIC(CDrawSelRect, CDrawObject)
PLAT_IMPLEMENT_DYNAMIC(CDrawSelRgn, CDrawObject)

void ToolShapeDeleter::operator()(CDrawSelRect* band) const { delete band; }
void ToolShapeDeleter::operator()(CDrawSelRgn* lasso) const { delete lasso; }

namespace {

// The drawing gate of the tool shapes: a set gate lets them draw only while DrawFlag is set.
bool IsDrawSuppressed(const CDrawObject& shape) { return shape.DrawGate && !shape.DrawFlag; }

// int(v) + 1 when the fraction exceeds 0.5, else int(v).
LONG RoundRegionCoordinate(double v) {
  const LONG whole = LONG(v);
  return v - whole > 0.5 ? whole + 1 : whole;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Rubber band
// ---------------------------------------------------------------------------------------------------------------

CDrawSelRect::CDrawSelRect() {
  ObjType = INT(ObjectType::RubberBand);
  Hidden = false;
}

void CDrawSelRect::Draw(tagDocEditState& ctx) {
  if (IsObjHidden() || IsDrawSuppressed(*this) || m_Corners.IsEmpty()) return;
  ScopedDrawMode mode(ctx, ctx.m_pXorPen, R2_NOTXORPEN);
  if (!mode.HasDC()) return;
  POINT a;
  POINT b;
  DesignToScreenPoint(a, m_Corners.GetHead(), ctx);
  DesignToScreenPoint(b, m_Corners.GetTail(), ctx);
  ViewDrawLineCulled(ctx, a.x, a.y, b.x, a.y);
  ViewDrawLineCulled(ctx, b.x, a.y, b.x, b.y);
  ViewDrawLineCulled(ctx, b.x, b.y, a.x, b.y);
  ViewDrawLineCulled(ctx, a.x, b.y, a.x, a.y);
}

tagsu_dBOX* CDrawSelRect::GetNormalizedRect() { return NormalizeBand(m_Corners, m_NormRect); }

tagsu_dBOX* CDrawSelRect::GetNormalizedRectMarkDirection() {
  if (!IsValidShape()) return nullptr;
  if (m_Corners.GetHead().x > m_Corners.GetTail().x) m_bRightToLeft = 1;
  return GetNormalizedRect();
}

void CDrawSelRect::Erase(tagDocEditState& ctx) { EraseBand(*this, ctx); }

void CDrawSelRect::DragStep(tagDocEditState& ctx) { MoveBandEnd(*this, m_Corners, ctx); }

void CDrawSelRect::StartShape(tagDocEditState& ctx) { StartBand(m_Corners, ctx); }

void CDrawSelRect::AddPoint(tagDocEditState& ctx) { SetBandEnd(m_Corners, ctx); }

void CDrawSelRect::SetCornersUnset() {
  for (POSITION pos = m_Corners.GetHeadPosition(); pos != nullptr;) {
    tagsu_dPOINT& corner = m_Corners.GetNext(pos);
    corner.x = kBandCornerUnset;
    corner.y = kBandCornerUnset;
  }
}

void CDrawSelRect::ResetStitchMarkers(const tagDocEditState& ctx) {
  constexpr INT kStitchEditing = 10;
  if (ctx.m_nSelectSubMode == kStitchEditing) SetCornersUnset();
}

void CDrawSelRect::SetMovingCornerToAnchor() {
  if (!m_Corners.IsEmpty()) m_Corners.GetTail() = m_Corners.GetHead();
}

// ---------------------------------------------------------------------------------------------------------------
// Lasso
// ---------------------------------------------------------------------------------------------------------------

CDrawSelRgn::CDrawSelRgn() {
  ObjType = INT(ObjectType::Lasso);
  Hidden = false;
}

void CDrawSelRgn::Draw(tagDocEditState& ctx) {
  if (IsObjHidden()) return;
  ScopedDrawMode mode(ctx, ctx.m_pXorPen, R2_NOTXORPEN);
  if (!mode.HasDC() || IsDrawSuppressed(*this) || m_Vertices.GetCount() < 2) return;
  POINT first;
  DesignToScreenPoint(first, m_Vertices.GetHead(), ctx);
  POINT previous = first;
  POSITION pos = m_Vertices.GetHeadPosition();
  m_Vertices.GetNext(pos);
  while (pos != nullptr) {
    POINT next;
    DesignToScreenPoint(next, m_Vertices.GetNext(pos), ctx);
    ViewDrawLine(ctx, previous.x, previous.y, next.x, next.y);
    previous = next;
  }
  ViewDrawLine(ctx, previous.x, previous.y, first.x, first.y);
}

CRgn* CDrawSelRgn::BuildRegion(tagDocEditState&) {
  if (!IsValidShape()) return nullptr;
  m_RegionPoints.RemoveAll();
  for (POSITION pos = m_Vertices.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& v = m_Vertices.GetNext(pos);
    m_RegionPoints.Add(POINT{RoundRegionCoordinate(v.x), RoundRegionCoordinate(v.y)});
  }
  auto region = std::make_unique<CRgn>();
  if (!region->CreatePolygonRgn(m_RegionPoints.GetData(), int(m_RegionPoints.GetSize()), WINDING)) return nullptr;
  m_pRegion = std::move(region);
  return m_pRegion.get();
}

void CDrawSelRgn::RemoveLastPoint(tagDocEditState& ctx) {
  if (IsModified()) return;
  DrawFlag = false;
  Draw(ctx);
  if (!m_Vertices.IsEmpty()) m_Vertices.RemoveTail();
  if (m_Vertices.IsEmpty()) ctx.m_nBandActive = 0;
  DrawFlag = true;
  Draw(ctx);
}

tagsu_dBOX CDrawSelRgn::GetStitchExtent() {
  m_Bounds = tagsu_dBOX{};
  PointListBounds(m_Vertices, m_Bounds.max.y, m_Bounds.max.x, m_Bounds.min.x, m_Bounds.min.y);
  return m_Bounds;
}

void CDrawSelRgn::DragStep(tagDocEditState& ctx) {
  if (m_Vertices.IsEmpty()) return;
  DrawFlag = false;
  Draw(ctx);
  m_Vertices.GetTail() = ctx.m_ptCursor;
  DrawFlag = true;
  Draw(ctx);
}

void CDrawSelRgn::AddPoint(tagDocEditState& ctx) { m_Vertices.AddTail(ctx.m_ptCursor); }

void CDrawSelRgn::CancelShape(tagDocEditState& ctx) {
  if (IsModified()) return;
  if (ctx.m_nBandActive > 0) {
    DrawFlag = false;
    Draw(ctx);
  }
  m_Vertices.RemoveAll();
  ctx.m_nBandActive = 0;
  ctx.m_nInputTool = -1;
  ConfineCursorToView(ctx, 0, 0);
  UpdateCommandStates(ctx);
  if (ctx.m_pLasso.get() == this) ctx.m_pLasso.reset();  // last: this object goes
}

void CDrawSelRgn::OnToolLButtonDown(tagDocEditState& ctx) {
  if (ctx.m_nBandActive == 0) {
    StartShape(ctx);
    AddPoint(ctx);  // the rubber vertex that follows the cursor
    ctx.m_nBandActive = 1;
    ctx.m_nPickCode = 0;
    ConfineCursorToView(ctx, 1, 1);
  } else if (ctx.m_nBandActive == 2) {
    AddPoint(ctx);
  }
}

void CDrawSelRgn::OnToolLButtonUp(tagDocEditState& ctx) {
  if (ctx.m_nBandActive == 1) ctx.m_nBandActive = 2;
}

void CDrawSelRgn::OnToolRButtonDown(tagDocEditState& ctx) {
  if (ctx.m_nBandActive == 2) CloseLasso(ctx);
}

void CDrawSelRgn::OnToolMouseMove(tagDocEditState& ctx) {
  if (ctx.m_nBandActive >= 0) DragStep(ctx);
}

void CDrawSelRgn::OnToolKeyDown(tagDocEditState& ctx) {
  switch (ctx.m_nKeyCode) {
    case 13:
    case 15:
      if (ctx.m_nBandActive >= 2) {
        CloseLasso(ctx);  // deletes this object; ctx stays
        RefreshCurrentObject(ctx);
        RefitFrameToSelection(ctx);
      }
      return;
    case 8:
      RemoveLastPoint(ctx);
      return;
    case 27:
      CancelShape(ctx);  // deletes this object
      return;
    default:
      return;
  }
}

void CDrawSelRgn::CloseLasso(tagDocEditState& ctx) {
  AddPoint(ctx);
  if (IsValidShape()) {
    DrawFlag = false;
    Draw(ctx);
    if (CRgn* region = BuildRegion(ctx)) SelectObjectsInRegion(ctx, *region);
    SetObjHidden(true);
  }
  ctx.m_nBandActive = 0;
  ctx.m_nInputTool = -1;
  ConfineCursorToView(ctx, 0, 0);
  UpdateCommandStates(ctx);
  if (ctx.m_pLasso.get() == this) ctx.m_pLasso.reset();  // last: this object goes
}

}  // namespace kuv
