#include "kuv/model/tools/band_shape.h"

#include <utility>

#include "kuv/model/editstate.h"

namespace kuv {

tagsu_dBOX* NormalizeBand(const DesignPointList& points, tagsu_dBOX& box) {
  if (points.GetCount() < 2) return nullptr;
  box.min = points.GetHead();
  box.max = points.GetTail();
  if (box.min.x > box.max.x) std::swap(box.min.x, box.max.x);
  if (box.min.y > box.max.y) std::swap(box.min.y, box.max.y);
  return &box;
}

void EraseBand(CDrawObject& shape, tagDocEditState& ctx) {
  if (shape.IsObjHidden()) return;
  shape.DrawFlag = false;
  shape.Draw(ctx);
}

void MoveBandEnd(CDrawObject& shape, DesignPointList& points, tagDocEditState& ctx) {
  if (points.IsEmpty()) return;
  shape.Erase(ctx);
  points.GetTail() = ctx.m_ptCursor;
  shape.Draw(ctx);
}

void StartBand(DesignPointList& points, const tagDocEditState& ctx) {
  points.AddTail(ctx.m_ptCursor);
  points.AddTail(ctx.m_ptCursor);
}

void SetBandEnd(DesignPointList& points, const tagDocEditState& ctx) {
  if (points.IsEmpty()) return;
  tagsu_dPOINT point;
  point.x = ctx.m_ptCursor.x;
  point.y = ctx.m_ptCursor.y;
  points.GetTail() = point;
}

}  // namespace kuv
