// CView: a window showing a document. It paints through OnDraw on a DC prepared by OnPrepareDC, is told of
// document changes through OnUpdate, routes commands to its document, and takes part in printing through the
// print hooks. CScrollView adds a scrollable logical area with the scroll bars, keys of the scroll messages and
// the wheel.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/gfx/dc.h"
#include "platform/ui/print_service.h"
#include "platform/ui/wnd.h"

class CDocument;
class CFrameWnd;
class CBrush;

class CPrintDialog;

// The state of a print job or a preview, handed to the print hooks.
class CPrintInfo {
 public:
  // With its print dialog: all pages, copies in the printer's settings, no selection.
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT page);
  void SetMaxPage(UINT page);
  UINT GetMinPage() const;
  UINT GetMaxPage() const;
  // The pages to print as the print dialog left them (all pages: the first to the last).
  UINT GetFromPage() const;
  UINT GetToPage() const;

  // The job's print dialog (owned by this object).
  CPrintDialog* m_pPD;
  BOOL m_bDirect = FALSE;  // print without the dialog
  BOOL m_bPreview = FALSE;
  BOOL m_bContinuePrinting = TRUE;  // cleared by OnPrepareDC to end a job of unknown length
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
  CString m_strPageDesc;
  void* m_lpUserData = nullptr;
  CRect m_rectDraw;  // the printable area of the page, in logical units
};

class CView : public CWnd {
  PLAT_DECLARE_DYNAMIC(CView)
 public:
  CView() = default;
  // Leaves its document's view list.
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  // The view deletes itself after its window is gone (views made by templates); clear it for a view that is a
  // member or a local object.
  BOOL m_bAutoDelete = TRUE;

  // ---- overridables ----
  // Paints the document; the default paints nothing.
  virtual void OnDraw(CDC* dc);
  // After the document is loaded or made: OnUpdate(null, 0, null).
  virtual void OnInitialUpdate();
  // The document changed: the default repaints the whole view.
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  // The frame's active view changes; the view that becomes active takes the focus when its frame is active.
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
  virtual void OnActivateFrame(UINT state, CFrameWnd* frame);
  // Sets up the DC before OnDraw and before printing each page (mapping, origin).
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
  // Printing, in the class library's order: prepare (page count, the dialog through DoPreparePrinting), begin,
  // for each page OnPrepareDC and OnPrint, end.
  virtual BOOL OnPreparePrinting(CPrintInfo* info);
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
  virtual void OnPrint(CDC* dc, CPrintInfo* info);  // the default draws the page with OnDraw
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
  // Chooses the printer and the pages: the print dialog (its range preset to every page), or the current printer
  // without asking when previewing or printing directly. FALSE when the user cancelled or there is no printer.
  BOOL DoPreparePrinting(CPrintInfo* info);

  // The view's own commands, then its document's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  void PostNcDestroy() override;

  // ---- handlers ----
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnPaint();
  LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

 protected:
  // Whether the view's top-level window is the active one.
  BOOL IsTopParentActive() const;

  CDocument* m_pDocument = nullptr;

  friend class CDocument;
  DECLARE_MESSAGE_MAP()
};

// A view over a logical area larger than the window: the scroll position shifts the viewport origin.
class CScrollView : public CView {
  PLAT_DECLARE_DYNAMIC(CScrollView)
 public:
  CScrollView() = default;

  // For page and line sizes: a tenth of the total (page) and a tenth of the page (line).
  static const SIZE sizeDefault;

  // The logical size of the area in `mapMode` (MM_TEXT or a metric or English mode) and the steps of a page and
  // a line (logical units).
  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  // The scroll position in logical units, and in pixels.
  CPoint GetScrollPosition() const;
  CPoint GetDeviceScrollPosition() const;
  // Scrolls so that the logical point is at the top left (kept within the scroll range).
  void ScrollToPosition(POINT point);
  CSize GetTotalSize() const { return m_totalLog; }
  void GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const;
  // Fills the client area outside the total area (call with an unprepared DC, as from OnEraseBkgnd).
  void FillOutsideRect(CDC* dc, CBrush* brush);
  // Centre the area in a larger window instead of placing it at the top left.
  void SetCenter(BOOL center) { m_bCenter = center; }

  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  // `scrollCode`: the horizontal SB_* code in the low byte, the vertical one in the high byte (0xFF: none).
  virtual BOOL OnScroll(UINT scrollCode, UINT pos, BOOL doScroll = TRUE);
  // Moves the position by `scroll` pixels within the range; FALSE when nothing moved.
  virtual BOOL OnScrollBy(CSize scroll, BOOL doScroll = TRUE);

  // ---- handlers ----
  void OnSize(UINT type, int cx, int cy);
  void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar);
  void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar);
  // Scrolls three lines a notch (at most a page) on the vertical bar, else the horizontal one; not with Shift or
  // Ctrl held.
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

 protected:
  // Sets the scroll bars for the window's size: a bar shows where the area is larger than the client area left
  // beside the bars, and the position stays within the new range.
  void UpdateBars();
  void ScrollToDevicePosition(POINT point);
  bool HasBar(int bar) const;

  int m_nMapMode = 0;  // 0 until SetScrollSizes
  CSize m_totalLog;
  CSize m_totalDev;
  CSize m_pageDev;
  CSize m_lineDev;
  BOOL m_bCenter = FALSE;
  BOOL m_bInsideUpdate = FALSE;

  DECLARE_MESSAGE_MAP()
};
