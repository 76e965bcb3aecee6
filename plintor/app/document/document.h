// The design document. Declared so far with the members that the view's drawing context and zoom read, and the
// document's zoom: one zoom factor with its lower limit, the design origin and the origin in window units, and the
// page extent the view sets its scroll sizes from.
#pragma once

#include <cstdint>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/ui/document.h"
#include "plintor/base/objhead.h"
#include "plintor/base/page_size.h"
#include "plintor/base/sysparams.h"
#include "plintor/devices/output/outputpara.h"

namespace plintor {

constexpr int kDocColors = 200;
constexpr int kDocExtraFields = 6;

class CDrawingDoc : public CDocument {
 public:
  CDrawingDoc();

  // ---- zoom, page extent and design origin ----
  // The page's width and height (exchanged when the window's landscape flag is 0) in design units, or without
  // `designUnits` in window units at the current zoom; rounded.
  void GetPageExtent(CPoint& extent, bool designUnits) const;
  // The design origin in window units.
  void GetScrollOrigin(CPoint& origin) const;
  // 41 with g_bZoomHighMultiple, else the zoom at which the page reaches 32760 window units.
  double GetMaxZoom() const;
  void ZoomToMax();
  // `relative` multiplies by the current zoom. Below the minimum zoom: 0 and nothing changes. Above the maximum:
  // with `clampToMax` the maximum, else 0 and nothing changes. Answers the zoom set.
  double SetZoom(double zoom, bool relative, bool clampToMax);
  // The zoom factor that fits the target rectangle into the client rectangle (window units), applied relative to
  // the current zoom; 0 with nothing changed for an empty rectangle or a factor below the minimum zoom.
  double ZoomInToRect(CRect client, CRect target);
  // The same with the factor that shrinks the client rectangle into the target.
  double ZoomOutToRect(CRect client, CRect target);

  // ---- services of the document not built yet ----
  // 1 with the point when an object of the design supplies the first (second) frame point of the output record.
  int GetFirstRefPoint(const tagOUTPUTTAPE_PARA& para, POINT& point);
  int GetSecondRefPoint(const tagOUTPUTTAPE_PARA& para, POINT& point);
  // Applies the request to the selected objects (nothing for an operation of scope 0).
  void ModifySelection(tagMODIFY_REQ& request);

  tagPAGE_SIZE m_PageSize;
  tagWINDOW_SETUP m_WindowPara;  // WindowThwart is the page's landscape flag
  RECT m_rcDrawing{0, 0, 0, 0};  // the union of the objects' bounds
  int32_t m_nDrawFlag = 0;       // handed to the drawing routines
  COLORREF m_crColorIndex[kDocColors];
  tagOUTPUTTAPE_PARA m_OutputPara;
  // The extra fields the host exchanges with the document.
  int32_t m_nExtraInt[kDocExtraFields] = {};
  CString m_strExtra[kDocExtraFields];

  CPoint m_ptOrigin{0, 0};        // design units; design coordinates are measured from it
  CPoint m_ptScaledOrigin{0, 0};  // the origin in window units at the current zoom (the view's window offset)
  double m_dZoom = 1.0;           // window units per design unit times g_dResolution
  double m_dMinZoom = 0.001;
};

}  // namespace plintor
