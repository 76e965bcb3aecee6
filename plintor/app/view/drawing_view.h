// The drawing view: the scrolling window that shows a design document. This part holds what every drawing pass
// needs of it (the drawing context with its transform, clip, display parameters and machine copies), the mapping
// between design and window coordinates with the zoom operations, and the zoom history behind the previous-view
// and next-view commands.
#pragma once

#include <cstdint>

#include "platform/base/list.h"
#include "platform/ui/view.h"
#include "plintor/app/view/stitch_point_editor.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/page_size.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/shape_hit.h"

namespace plintor {

class CDrawingDoc;
class CMainFrame;

// The simulation settings the view hands to the 3D renderer (the simulation parameter command sets them).
extern int g_nSimBrightness;
extern int g_nSimContrast;
extern int g_nSimLightAngle;
extern double g_dSimThreadWidth;  // 1 .. 3
// The slow display speed (the slow display speed command sets it).
extern int g_nSlowSpeed;

constexpr UINT ID_VIEW_ZOOM_PREVIOUS = 32862;
constexpr UINT ID_VIEW_ZOOM_NEXT = 32864;

// One zoom state of the history.
struct ZOOMPAGE {
  tagPAGE_SIZE m_page;      // the document's page when the state was taken
  POINT m_ptTopLeft{0, 0};  // design coordinates of the client area's top-left corner
  double m_dZoom = 0.0;     // the document's zoom
};

// Zoom so that a design point lands on a window point.
struct tagZOOM_AT {
  POINT m_ptWindow;
  POINT m_ptDesign;
  double m_dZoom;
  int m_bRelative;
};

class CDrawingView : public CScrollView {
 public:
  // Without a window (the host exports) the view works from its frame and document alone.
  explicit CDrawingView(CMainFrame* frame = nullptr, CDrawingDoc* doc = nullptr);
  ~CDrawingView() override;

  // ---- drawing context ----
  // Fills the context for one drawing pass on `pDC`; nothing without a document.
  void PrepareDrawContext(tagDRAW_CONTEXT& ctx, CDC* pDC, int bPrinting, int bUseMemDC);
  void GetMappingRecord(tagVIEW_XFORM& xform);
  // Scroll origin (0, 0 in the library build), the document's origin as window offset, zoom over g_dResolution.
  void UpdateMappingRecord();
  // The current-stitch mark in pixels: never smaller than its arms and frame with a pixel on each side.
  int GetCurStitchMarkSize(const tagVIEW_XFORM& xform) const;
  int GetCurStitchMarkSize();
  void ResetDrawPara();
  void ResetKindFilter();
  void ResetDrawSettings();
  void InitObjectHit(tagOBJ_HIT& hit, int value);
  void InitStitchHit(tagSTITCH_HIT& hit);

  // ---- design and window coordinates (in place; an int pair is x then y) ----
  // bWindow set: mode 0 subtracts the scroll position, mode 2 maps design to window. bWindow clear: mode 1 device
  // to the DC's logical units, mode 2 design to device without the scroll origin. Otherwise nothing changes.
  void ConvertPoint(CDC* dc, int bWindow, POINT& point, int mode);
  void ConvertIntPair(CDC* dc, int bWindow, int pair[2], int mode);
  // Both corners, not normalised.
  void ConvertRect(CDC* dc, int bWindow, RECT& rect, int mode);
  // The four corners; answers the new centre (the rounded centroid).
  POINT ConvertQuad(CDC* dc, int bWindow, tagRECT_QUAD& quad, int mode);
  void ScreenToDesignPoint(POINT& point);
  int ScreenToDesignIntPair(int pair[2]);  // answers the new x
  void ScreenToDesignRect(RECT& rect);
  void DesignToScreenPoint(POINT& point);
  void DesignToScreenIntPair(int pair[2]);
  void DesignToScreenRect(RECT& rect);
  void DesignToScreenQuad(tagRECT_QUAD& quad);
  POINT DesignToScreenQuadCentre(tagRECT_QUAD& quad);
  void DeviceToDesignNoScroll(POINT& point);
  void DeviceToDesignNoScroll(int pair[2]);
  void DesignToDeviceNoScroll(POINT& point);
  void DesignToDeviceNoScroll(int pair[2]);
  double DesignLengthToScreen(double length);
  void AddScrollPos(POINT& point);
  void AddScrollPos(int pair[2]);
  void SubScrollPos(POINT& point);
  void SubScrollPos(int pair[2]);

  // ---- zoom ----
  // The design point under window point (x, y) stays under it.
  void ZoomAt(int x, int y, double zoom, int relative);
  void ZoomAtPoint(const tagZOOM_AT& at);
  void RezoomAtCentre();
  // Fits the window rectangle into the client area.
  void ZoomToRect(RECT rect, int redraw);
  // Shrinks the client area into the window rectangle.
  void ZoomOutToRect(RECT rect);
  // Restores a history state; with `verify` 1 only when the page is the same and the state was reached.
  int ApplyZoomPage(const ZOOMPAGE* page, int verify);

  // ---- zoom history ----
  void EnableZoomHistory(int enable);
  void ClearZoomHistory();
  // Drops the oldest states beyond g_nMaxZoomPrevLevel previous ones.
  void TrimZoomHistory();
  void TrimOrClearZoomHistory();
  // 1 when the context's state was added.
  int RecordZoomPage(const tagDRAW_CONTEXT* ctx);
  int RecordCurrentZoom();
  // 1 when the step is possible (query) or was made.
  int ZoomPrevious(int bQueryOnly);
  int ZoomNext(int bQueryOnly);

  // ---- scrolling of the view core ----
  void ScrollToPos(int x, int y, double zoom, int redraw);
  // Keeps a page smaller than the client area in view from its start.
  void CenterSmallPage(POINT pageSizePx);

  // ---- commands ----
  void OnViewZoomPrevious();
  void OnViewZoomNext();
  void OnUpdateViewZoomPrevious(CCmdUI* cmdUI);
  void OnUpdateViewZoomNext(CCmdUI* cmdUI);

  CMainFrame* m_pFrame;
  CDrawingDoc* m_pDrawingDoc;
  int m_nLayoutState = 0;  // 2 once the first size was handled
  int m_nDisplayFlag = 1;  // 0 hides images and OLE objects marked as background
  tagDRAW_PARA m_DrawPara{};
  tagKIND_FILTER m_ObjDisplay{};
  CStitchPointEditor m_StitchEditor;
  tagDRAW_SETTINGS m_DrawSettings{};
  tagVIEW_XFORM m_Xform{POINT{0, 0}, POINT{0, 0}, 0.0, 0.0};
  int m_bUseBackBuffer = 0;
  CDC* m_pBackBufferDC = nullptr;  // the frame's memory DC
  BYTE* m_pWorkBuf = nullptr;      // the frame's work buffer
  int m_nWorkBufSize = 0;
  int m_bWorkBufReady = 0;

  // Drawing the design into a page area (printing).
  int m_bPageDraw = 0;
  RECT m_rcPageClip{0, 0, 0, 0};  // device units; applied when 0 < width, height < 32760
  POINT m_ptPageOrigin{0, 0};
  POINT m_ptPageCorrection{0, 0};
  double m_dPageMM = 0.0;
  double m_dPageFactor = 1.0;
  RECT m_rcOwnPage{0, 0, 0, 0};  // fitted instead of the design when both flags are set
  int m_bOwnPage[2] = {0, 0};
  int m_nPageFlags[4] = {0, 0, 0, 0};  // copied into the drawing parameters

  int m_bZoomHistoryOn = 0;
  CList<ZOOMPAGE> m_ZoomPages{10};  // oldest first
  int m_nZoomPage = 0;              // 1-based position of the current state, 0 none

 private:
  // The filter's display and background flags from the view's flag and the graphics settings.
  void SetFilterViewFlags();
  // The device scroll position, (0, 0) in the library build.
  CPoint GetViewScrollPos() const;
  CRect GetClientArea() const;
  // Scroll sizes for the page at the document's zoom, a small page kept in view.
  void LayoutPage();
  // Zooms so that the window rectangle fits into the client area (fitIn) or the client area shrinks into it; the
  // rectangle's centre comes to the client area's centre.
  void ZoomToArea(RECT rect, bool fitIn, int redraw);

  DECLARE_MESSAGE_MAP()
};

}  // namespace plintor
