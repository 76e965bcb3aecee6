#include <algorithm>
#include <utility>

#include "plintor/app/document/document.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr double kHighMultipleZoom = 41.0;
// Window coordinates must stay within what the device can address.
constexpr double kMaxWindowExtent = 32760.0;

// The factor that fits the target into the client area (`fit`) or shrinks the client area into the target, applied
// relative to the current zoom.
double ZoomByRects(CDrawingDoc& doc, CRect client, CRect target, bool fit) {
  client.NormalizeRect();
  target.NormalizeRect();
  if (client.Width() <= 0 || client.Height() <= 0 || target.Width() <= 0 || target.Height() <= 0) return 0.0;
  const double ch = client.Height(), cw = client.Width(), th = target.Height(), tw = target.Width();
  const double factor = fit ? std::min(ch / th, cw / tw) : std::max(th / ch, tw / cw);
  if (factor < doc.m_dMinZoom) return 0.0;
  const double zoom = doc.SetZoom(factor, true, true);
  doc.GetScrollOrigin(doc.m_ptScaledOrigin);
  return zoom;
}

}  // namespace

void CDrawingDoc::GetPageExtent(CPoint& extent, bool designUnits) const {
  double width = m_PageSize.PageW;
  double height = m_PageSize.PageH;
  if (m_WindowPara.WindowThwart == 0) std::swap(width, height);
  const double ratio = GetUnitRatio(m_PageSize.PageUnit, UNIT_INTERNAL);
  width *= ratio;
  height *= ratio;
  if (!designUnits) {
    width = width * m_dZoom / g_dResolution;
    height = height * m_dZoom / g_dResolution;
  }
  extent = CPoint(RoundToInt(width), RoundToInt(height));
}

void CDrawingDoc::GetScrollOrigin(CPoint& origin) const {
  origin =
      CPoint(RoundToInt(m_ptOrigin.x * m_dZoom / g_dResolution), RoundToInt(m_ptOrigin.y * m_dZoom / g_dResolution));
}

double CDrawingDoc::GetMaxZoom() const {
  if (g_bZoomHighMultiple) return kHighMultipleZoom;
  CPoint extent;
  GetPageExtent(extent, true);
  const int width = RoundToInt(extent.x / g_dResolution);
  const int height = RoundToInt(extent.y / g_dResolution);
  // An axis without extent sets no limit; a page without any keeps the high multiple.
  if (width <= 0 && height <= 0) return kHighMultipleZoom;
  if (width <= 0) return kMaxWindowExtent / height;
  if (height <= 0) return kMaxWindowExtent / width;
  return std::min(kMaxWindowExtent / height, kMaxWindowExtent / width);
}

void CDrawingDoc::ZoomToMax() {
  m_dZoom = GetMaxZoom();
  GetScrollOrigin(m_ptScaledOrigin);
}

double CDrawingDoc::SetZoom(double zoom, bool relative, bool clampToMax) {
  if (relative) zoom *= m_dZoom;
  if (!(zoom >= m_dMinZoom)) return 0.0;  // a NaN factor fails too
  const double most = GetMaxZoom();
  if (zoom <= most) {
    m_dZoom = zoom;
    GetScrollOrigin(m_ptScaledOrigin);
    return m_dZoom;
  }
  if (!clampToMax) return 0.0;
  ZoomToMax();
  return m_dZoom;
}

double CDrawingDoc::ZoomInToRect(CRect client, CRect target) { return ZoomByRects(*this, client, target, true); }

double CDrawingDoc::ZoomOutToRect(CRect client, CRect target) { return ZoomByRects(*this, client, target, false); }

}  // namespace plintor
