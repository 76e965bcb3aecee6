// Design and window coordinates of the view, and the zooms that keep a chosen design point or area in place. Every
// conversion takes the view's transform fresh.
#include <algorithm>

#include "platform/gfx/dc.h"
#include "plintor/app/document/document.h"
#include "plintor/app/view/drawing_view.h"
#include "plintor/base/page_size.h"
#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"

namespace plintor {

namespace {

// Runs a point conversion on an int pair (x, y).
template <class Convert>
void ConvertPair(int pair[2], Convert convert) {
  POINT point{pair[0], pair[1]};
  convert(point);
  pair[0] = point.x;
  pair[1] = point.y;
}

}  // namespace

// ---- conversions -------------------------------------------------------------------------------------------------

void CDrawingView::ConvertPoint(CDC* dc, int bWindow, POINT& point, int mode) {
  tagVIEW_XFORM xf;
  GetMappingRecord(xf);
  TransformPointForDC(dc, bWindow, point, mode, xf.m_ptScroll.x, xf.m_ptScroll.y, xf.m_ptOffset.x, xf.m_ptOffset.y,
                      xf.m_dNum, xf.m_dDen);
}

void CDrawingView::ConvertIntPair(CDC* dc, int bWindow, int pair[2], int mode) {
  ConvertPair(pair, [&](POINT& point) { ConvertPoint(dc, bWindow, point, mode); });
}

void CDrawingView::ConvertRect(CDC* dc, int bWindow, RECT& rect, int mode) {
  POINT topLeft{rect.left, rect.top}, bottomRight{rect.right, rect.bottom};
  ConvertPoint(dc, bWindow, topLeft, mode);
  ConvertPoint(dc, bWindow, bottomRight, mode);
  rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

POINT CDrawingView::ConvertQuad(CDC* dc, int bWindow, tagRECT_QUAD& quad, int mode) {
  for (POINT& corner : quad.m_pt) ConvertPoint(dc, bWindow, corner, mode);
  return UpdateQuadCenter(quad);
}

void CDrawingView::ScreenToDesignPoint(POINT& point) {
  tagVIEW_XFORM xf;
  GetMappingRecord(xf);
  MapPointToDesignInPlace(point, xf);
}

int CDrawingView::ScreenToDesignIntPair(int pair[2]) {
  ConvertPair(pair, [&](POINT& point) { ScreenToDesignPoint(point); });
  return pair[0];
}

void CDrawingView::ScreenToDesignRect(RECT& rect) {
  tagVIEW_XFORM xf;
  GetMappingRecord(xf);
  MapRectToDesign(rect, xf);
}

void CDrawingView::DesignToScreenPoint(POINT& point) {
  tagVIEW_XFORM xf;
  GetMappingRecord(xf);
  MapPointToDeviceInPlace(point, xf);
}

void CDrawingView::DesignToScreenIntPair(int pair[2]) {
  ConvertPair(pair, [&](POINT& point) { DesignToScreenPoint(point); });
}

void CDrawingView::DesignToScreenRect(RECT& rect) {
  tagVIEW_XFORM xf;
  GetMappingRecord(xf);
  MapRectToDevice(rect, xf);
}

void CDrawingView::DesignToScreenQuad(tagRECT_QUAD& quad) { DesignToScreenQuadCentre(quad); }

POINT CDrawingView::DesignToScreenQuadCentre(tagRECT_QUAD& quad) {
  tagVIEW_XFORM xf;
  GetMappingRecord(xf);
  MapQuadToDevice(quad.m_pt, xf);
  return UpdateQuadCenter(quad);
}

void CDrawingView::DeviceToDesignNoScroll(POINT& point) {
  tagVIEW_XFORM xf;
  GetMappingRecord(xf);
  point = ScalePointToDesign(point.x, point.y, xf);
}

void CDrawingView::DeviceToDesignNoScroll(int pair[2]) {
  ConvertPair(pair, [&](POINT& point) { DeviceToDesignNoScroll(point); });
}

void CDrawingView::DesignToDeviceNoScroll(POINT& point) {
  tagVIEW_XFORM xf;
  GetMappingRecord(xf);
  ScalePointToDeviceInPlace(point, xf);
}

void CDrawingView::DesignToDeviceNoScroll(int pair[2]) {
  ConvertPair(pair, [&](POINT& point) { DesignToDeviceNoScroll(point); });
}

double CDrawingView::DesignLengthToScreen(double length) {
  return length * (m_pDrawingDoc ? m_pDrawingDoc->m_dZoom : 1.0) / g_dResolution;
}

void CDrawingView::AddScrollPos(POINT& point) {
  const CPoint scroll = GetViewScrollPos();
  OffsetPointInPlace(point, scroll.x, scroll.y);
}

void CDrawingView::AddScrollPos(int pair[2]) {
  const CPoint scroll = GetViewScrollPos();
  OffsetIntPairInPlace(pair, scroll.x, scroll.y);
}

void CDrawingView::SubScrollPos(POINT& point) {
  const CPoint scroll = GetViewScrollPos();
  OffsetPointBackInPlace(point, scroll.x, scroll.y);
}

void CDrawingView::SubScrollPos(int pair[2]) {
  const CPoint scroll = GetViewScrollPos();
  OffsetIntPairBackInPlace(pair, scroll.x, scroll.y);
}

// ---- zoom ----------------------------------------------------------------------------------------------------------

void CDrawingView::LayoutPage() {
  CPoint page;
  m_pDrawingDoc->GetPageExtent(page, false);
  SetScrollSizes(MM_TEXT, CSize(std::max(0, int(page.x)), std::max(0, int(page.y))));
  CenterSmallPage(page);
}

void CDrawingView::ZoomAt(int x, int y, double zoom, int relative) {
  POINT design{x, y};
  ScreenToDesignPoint(design);
  ZoomAtPoint(tagZOOM_AT{POINT{x, y}, design, zoom, relative});
}

void CDrawingView::ZoomAtPoint(const tagZOOM_AT& at) {
  if (!m_pDrawingDoc || m_pDrawingDoc->SetZoom(at.m_dZoom, at.m_bRelative != 0, true) <= 0) return;
  LayoutPage();
  POINT scroll = at.m_ptDesign;
  DesignToDeviceNoScroll(scroll);
  ScrollToPos(scroll.x - at.m_ptWindow.x, scroll.y - at.m_ptWindow.y, m_pDrawingDoc->m_dZoom, 1);
}

void CDrawingView::RezoomAtCentre() {
  if (!m_pDrawingDoc) return;
  const CPoint centre = GetClientArea().CenterPoint();
  ZoomAt(centre.x, centre.y, m_pDrawingDoc->m_dZoom, 0);
}

void CDrawingView::ZoomToRect(RECT rect, int redraw) { ZoomToArea(rect, true, redraw); }

void CDrawingView::ZoomOutToRect(RECT rect) { ZoomToArea(rect, false, 1); }

void CDrawingView::ZoomToArea(RECT rect, bool fitIn, int redraw) {
  if (!m_pDrawingDoc) return;
  CDrawingDoc& doc = *m_pDrawingDoc;
  const CRect client = GetClientArea();
  CRect target(rect);
  target.NormalizeRect();
  POINT centre = target.CenterPoint();
  ScreenToDesignPoint(centre);
  const double zoom = fitIn ? doc.ZoomInToRect(client, target) : doc.ZoomOutToRect(client, target);
  if (zoom <= 0) return;
  LayoutPage();
  DesignToDeviceNoScroll(centre);
  const CPoint clientCentre = client.CenterPoint();
  ScrollToPos(centre.x - clientCentre.x, centre.y - clientCentre.y, doc.m_dZoom, redraw);
}

int CDrawingView::ApplyZoomPage(const ZOOMPAGE* page, int verify) {
  if (!page || !m_pDrawingDoc) return 0;
  CDrawingDoc& doc = *m_pDrawingDoc;
  // A state that does not settle at once gets one more pass.
  for (int pass = 0; pass < 2; ++pass) {
    if (doc.SetZoom(page->m_dZoom, false, false) <= 0) return 0;
    LayoutPage();
    POINT scroll = page->m_ptTopLeft;
    DesignToDeviceNoScroll(scroll);
    const CRect client = GetClientArea();
    ScrollToPos(scroll.x - client.left, scroll.y - client.top, doc.m_dZoom, 1);
    if (!verify) return 1;
    if (!IsSamePageSize(doc.m_PageSize, page->m_page)) return 0;
    UpdateWindow();
    tagVIEW_XFORM xf;
    GetMappingRecord(xf);
    RECT shown = client;
    MapRectToDesign(shown, xf);
    if (shown.left == page->m_ptTopLeft.x && shown.top == page->m_ptTopLeft.y && page->m_dZoom == xf.m_dNum) return 1;
  }
  return 0;
}

}  // namespace plintor
