// CDC: GDI's device context. The DC keeps the state (selected objects, mixing, text settings, mapping, clip,
// current position, path) and turns every call into device-space primitives for its backend: plat::RasterDC
// paints pixels, plat::RecordingDC logs the calls. A plain CDC has no device until CreateCompatibleDC makes it a
// memory DC (which paints into the bitmap selected into it); without a device, drawing does nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/gfx/dc_backend.h"
#include "platform/gfx/dc_state.h"
#include "platform/gfx/gdi_constants.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"

class CDC;
using HDC = CDC*;
struct BITMAPINFO;

enum : UINT { DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1 };

struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
using TEXTMETRIC = TEXTMETRICW;
using LPTEXTMETRIC = TEXTMETRICW*;

class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // This DC while it has a device, null before.
  HDC m_hDC = nullptr;
  // Set by print jobs so that drawing code can tell paper from screen.
  BOOL m_bPrinting = FALSE;

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  static CDC* FromHandle(HDC hdc) { return hdc; }
  BOOL IsPrinting() const { return m_bPrinting; }

  // ---- Memory DCs ----
  // Makes this a memory DC (the other DC only lends its resolution); it starts with a one-pixel monochrome
  // bitmap, so drawing shows only once a bitmap is selected.
  BOOL CreateCompatibleDC(CDC* dc);
  // Lets the device go; the state returns to its defaults.
  BOOL DeleteDC();

  // ---- Objects ----
  // Each answers the object selected before (null when nothing was selected or the argument is null). An object
  // destroyed while selected comes back as a temporary object owned by the DC.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  // Memory DCs only: draws into the bitmap from now on (null for other DCs).
  CBitmap* SelectObject(CBitmap* bitmap);
  // The region becomes the clip region (a copy); answers its type.
  int SelectObject(CRgn* region);
  CGdiObject* SelectObject(CGdiObject* object);
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;
  CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
  UINT RealizePalette() { return 0; }
  COLORREF SetDCBrushColor(COLORREF color);
  COLORREF GetDCBrushColor() const { return m_state.dcBrushColor; }
  COLORREF SetDCPenColor(COLORREF color);
  COLORREF GetDCPenColor() const { return m_state.dcPenColor; }
  COLORREF GetNearestColor(COLORREF color) const { return color & 0x00FFFFFF; }

  // ---- Saved states ----
  // Answers the new save level (1 for the first), 0 without a device.
  int SaveDC();
  // A level from SaveDC, or a negative count relative to the latest (-1: the latest). Later levels are discarded.
  BOOL RestoreDC(int savedDC);

  // ---- Mixing and text settings ----
  int SetROP2(int drawMode);  // R2_BLACK .. R2_WHITE; answers the previous, 0 for an unknown mode
  int GetROP2() const { return m_state.rop2; }
  int SetBkMode(int mode);  // TRANSPARENT, OPAQUE
  int GetBkMode() const { return m_state.bkMode; }
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const { return m_state.bkColor; }
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const { return m_state.textColor; }
  UINT SetTextAlign(UINT flags);
  UINT GetTextAlign() const { return m_state.textAlign; }
  int SetPolyFillMode(int mode);  // ALTERNATE, WINDING
  int GetPolyFillMode() const { return m_state.polyFillMode; }
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const { return m_state.stretchMode; }
  int SetArcDirection(int direction);
  int GetArcDirection() const { return m_state.arcDirection; }
  CPoint SetBrushOrg(int x, int y);
  CPoint SetBrushOrg(POINT p) { return SetBrushOrg(p.x, p.y); }
  CPoint GetBrushOrg() const { return m_state.brushOrg; }

  // ---- Mapping ----
  // MM_ISOTROPIC starts from 0.1 mm units (as MM_LOMETRIC, y up) until extents are set; MM_ANISOTROPIC keeps
  // the current extents. The metric and English modes use the DC's resolution.
  int SetMapMode(int mode);
  int GetMapMode() const { return m_state.map.mode; }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
  CPoint GetWindowOrg() const { return m_state.map.windowOrg; }
  CPoint OffsetWindowOrg(int dx, int dy);
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
  CPoint GetViewportOrg() const { return m_state.map.viewportOrg; }
  CPoint OffsetViewportOrg(int dx, int dy);
  // Extents change only in MM_ISOTROPIC and MM_ANISOTROPIC; isotropic mapping then shrinks one viewport extent
  // so that a logical unit is as wide as it is high. Zero extents are refused.
  CSize SetWindowExt(int cx, int cy);
  CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
  CSize GetWindowExt() const { return m_state.map.windowExt; }
  CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
  CSize SetViewportExt(int cx, int cy);
  CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
  CSize GetViewportExt() const { return m_state.map.viewportExt; }
  CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
  void LPtoDP(LPPOINT points, int count = 1) const;
  void LPtoDP(LPRECT rect) const;
  // Sizes scale by the extents' magnitudes (no origin, no sign).
  void LPtoDP(LPSIZE size) const;
  void DPtoLP(LPPOINT points, int count = 1) const;
  void DPtoLP(LPRECT rect) const;
  void DPtoLP(LPSIZE size) const;

  // ---- Clipping (clip regions are in device coordinates, rectangles in logical ones) ----
  int SelectClipRgn(CRgn* region);  // null removes the clip
  int SelectClipRgn(CRgn* region, int mode);  // RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  int ExcludeClipRect(int left, int top, int right, int bottom);
  int ExcludeClipRect(LPCRECT rect) { return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  int OffsetClipRgn(int dx, int dy);
  // The box of what can be drawn, in logical coordinates; answers the region type.
  int GetClipBox(LPRECT rect) const;
  BOOL PtVisible(int x, int y) const;
  BOOL PtVisible(POINT p) const { return PtVisible(p.x, p.y); }
  BOOL RectVisible(LPCRECT rect) const;
  // 1 and a copy of the clip region when there is one, 0 when there is none.
  int GetClipRgn(CRgn* region) const;

  // ---- Lines and curves ----
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const { return m_state.currentPos; }
  BOOL Polyline(const POINT* points, int count);
  BOOL PolylineTo(const POINT* points, int count);
  BOOL PolyPolyline(const POINT* points, const DWORD* counts, int polylines);
  // 1 + 3n points: a start and three per curve.
  BOOL PolyBezier(const POINT* points, int count);
  // 3n points continuing from the current position.
  BOOL PolyBezierTo(const POINT* points, int count);
  // PT_MOVETO / PT_LINETO / PT_BEZIERTO points, PT_CLOSEFIGURE closing a figure.
  BOOL PolyDraw(const POINT* points, const BYTE* types, int count);
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Arc(LPCRECT rect, POINT start, POINT end);
  BOOL ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL ArcTo(LPCRECT rect, POINT start, POINT end);
  // A line from the current position to the arc's start, then the arc (degrees, counter-clockwise positive).
  BOOL AngleArc(int x, int y, int radius, float startAngle, float sweepAngle);

  // ---- Filled shapes (pen outline, brush interior; right and bottom edges excluded) ----
  BOOL Polygon(const POINT* points, int count);
  BOOL PolyPolygon(const POINT* points, const int* counts, int polygons);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL RoundRect(int left, int top, int right, int bottom, int width, int height);
  BOOL RoundRect(LPCRECT rect, POINT corner) {
    return RoundRect(rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
  }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Chord(LPCRECT rect, POINT start, POINT end);
  BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Pie(LPCRECT rect, POINT start, POINT end);

  // ---- Rectangles and pixels ----
  void FillRect(LPCRECT rect, CBrush* brush);
  // Fills with a colour; like the class library, leaves that colour as the background colour.
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void InvertRect(LPCRECT rect);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  // The dotted frame of keyboard focus, inverting every other pixel (drawing it twice removes it).
  void DrawFocusRect(LPCRECT rect);
  // A ROP3 that uses no source, with the current brush as pattern.
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }
  BOOL SetPixelV(int x, int y, COLORREF color) { return SetPixel(x, y, color) != CLR_INVALID; }
  BOOL SetPixelV(POINT p, COLORREF color) { return SetPixelV(p.x, p.y, color); }
  // CLR_INVALID outside the clip region or the device.
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }

  // ---- Regions (logical coordinates) ----
  BOOL FillRgn(CRgn* region, CBrush* brush);
  BOOL PaintRgn(CRgn* region);
  // A border `width` x `height` wide inside the region's edges.
  BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);
  BOOL InvertRgn(CRgn* region);

  // ---- Text ----
  BOOL TextOut(int x, int y, const char16_t* text, int count);
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }
  // `dx`: the advance of each character in logical units (null: the font's own).
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char16_t* text, UINT count, const int* dx);
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* dx) {
    return ExtTextOut(x, y, options, rect, text.GetString(), UINT(text.GetLength()), dx);
  }
  // Answers the height of the text drawn (with DT_CALCRECT: measured, `rect` set to the text's box); -1 count
  // means a terminated string.
  int DrawText(const char16_t* text, int count, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format) {
    return DrawText(text.GetString(), text.GetLength(), rect, format);
  }
  CSize GetTextExtent(const char16_t* text, int count) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }
  CSize GetOutputTextExtent(const char16_t* text, int count) const { return GetTextExtent(text, count); }
  CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
  BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
  BOOL GetOutputTextMetrics(LPTEXTMETRIC metrics) const { return GetTextMetrics(metrics); }
  // Advances of the characters first..last in logical units.
  BOOL GetCharWidth(UINT first, UINT last, int* widths) const;
  BOOL GetOutputCharWidth(UINT first, UINT last, int* widths) const { return GetCharWidth(first, last, widths); }
  int GetTextFace(int count, char16_t* faceName) const;
  int GetTextFace(CString& faceName) const;

  // ---- Blits (ROP3) ----
  BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
  // Stretch mode HALFTONE averages the source pixels under each destination pixel, the others take the nearest.
  BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight,
                  DWORD rop);
  // Source pixels of `transparent` colour leave the destination as it was.
  BOOL TransparentBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, UINT transparent);
  // Source rectangles count rows from the bottom of the bitmap as DIBs do; answer the rows drawn (0 on error).
  int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
  int SetDIBitsToDevice(int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                        UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);

  // ---- Paths ----
  BOOL BeginPath();
  BOOL EndPath();
  BOOL AbortPath();
  BOOL CloseFigure();
  BOOL FillPath();
  BOOL StrokePath();
  BOOL StrokeAndFillPath();
  BOOL FlattenPath();
  // Logical points and their PT_* types; with count 0 answers the number of points. -1 without a closed path or
  // when the buffers are too small.
  int GetPath(LPPOINT points, BYTE* types, int count) const;
  // The closed path as a region (device coordinates) under the current fill mode; the path is used up.
  BOOL PathToRegion(CRgn* region);
  BOOL SelectClipPath(int mode);

  // ---- Device ----
  int GetDeviceCaps(int index) const;

  // ---- The layer's own ----
  // The pixels this DC draws on (null for DCs without pixels).
  plat::Surface* GetSurface() const;
  const plat::DcState& State() const { return m_state; }

 protected:
  explicit CDC(std::unique_ptr<plat::DcBackend> backend);
  // Gives the DC its device (null takes it away); the state is kept.
  void SetBackend(std::unique_ptr<plat::DcBackend> backend);
  plat::DcBackend* Backend() const { return m_backend.get(); }

 private:
  // ---- helpers (dc.cpp) ----
  void ResetState();
  CGdiObject* ObjectFor(const std::shared_ptr<plat::GdiHandle>& handle) const;
  template <class T>
  T* Select(std::shared_ptr<plat::GdiHandle>& slot, T* object);
  void ClipChanged();
  CRgn DeviceArea() const;
  CRgn EffectiveClip() const;
  void AdjustIsotropic();
  POINT ToDevice(POINT p) const { return m_state.map.ToDevice(p); }
  RECT ToDeviceRect(int l, int t, int r, int b) const;
  std::vector<RECT> RegionToDevice(const CRgn& region) const;
  bool Wants() const { return m_backend && m_backend->WantsCalls(); }
  void Note(std::string_view op, const POINT* pts, int n, std::initializer_list<std::int64_t> values = {},
            const int* counts = nullptr, int countN = 0, std::u16string_view text = {}) const;
  bool PathOpen() const { return m_state.pathState == plat::PathState::kOpen; }

  // ---- drawing helpers (dc_draw.cpp) ----
  void StrokePolyline(const POINT* devPts, int n, bool closed);
  BOOL ArcShape(plat::ShapeCall::Kind kind, std::string_view op, int x1, int y1, int x2, int y2, int x3, int y3,
                int x4, int y4);
  void FillDeviceRects(const std::vector<RECT>& rects, const plat::BrushHandle& brush, int rop2);
  void PatBltWith(int x, int y, int width, int height, const plat::BrushHandle& brush, int rop2);
  plat::ShapeCall MakeShape(plat::ShapeCall::Kind kind, int l, int t, int r, int b) const;
  void AddArcToPath(const plat::ShapeCall& shape, bool lineToStart);
  void StrokePathFigures(const plat::GdiPath& path);
  void FillPathFigures(const plat::GdiPath& path);

  // ---- text helpers (dc_text.cpp) ----
  LOGFONTW DeviceFont() const;
  int TextHeight() const;
  BOOL DrawTextLine(int x, int y, UINT options, const RECT* rect, std::u16string_view text, const int* dx);

  std::unique_ptr<plat::DcBackend> m_backend;
  plat::DcState m_state;
  std::vector<plat::DcState> m_saved;
  mutable std::vector<std::unique_ptr<CGdiObject>> m_temps;
  plat::StrokeFigures m_figures;  // reused by the stroking calls
};

// The system calls the Parts make on a DC handle.
BOOL GetTextExtentPoint32W(HDC hdc, const char16_t* text, int count, SIZE* size);
BOOL GetCharWidthW(HDC hdc, UINT first, UINT last, int* widths);
BOOL GetCharWidth32W(HDC hdc, UINT first, UINT last, int* widths);
int GetDeviceCaps(HDC hdc, int index);
int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                      UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);
