// Device contexts on a window. Every window that paints has a back surface the size of its client area, kept
// between paints for the screen peer to show; CPaintDC (inside WM_PAINT), CClientDC and CWindowDC draw on it with
// the raster DC.
#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/gfx/raster_dc.h"
#include "platform/gfx/surface.h"
#include "platform/ui/hwnd.h"

class CWnd;

namespace plat {

// The window's back surface, sized to its client area (made white on first use; a new size keeps the pixels that
// still fit and fills the rest with white). Null for a window that is not live.
Surface* WindowSurface(HWND hwnd);
// Frees the surface of a window that goes away.
void ReleaseWindowSurface(HWND hwnd);

// Told when drawing changed part of a window's surface (client coordinates), so that the peer shows it.
using SurfaceChangedHandler = std::function<void(HWND hwnd, const CRect& rect)>;
// Installs the handler (the window layer's); an empty one removes it.
void SetSurfaceChangedHandler(SurfaceChangedHandler handler);
// Calls the handler (for code that draws on a surface by other means).
void NotifySurfaceChanged(HWND hwnd, const CRect& rect);

}  // namespace plat

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;  // the background still needs erasing (WM_ERASEBKGND left it)
  RECT rcPaint{0, 0, 0, 0};
};

// The DC of WM_PAINT: clipped to the area waiting for paint, which it erases (WM_ERASEBKGND) and marks as painted
// when made; on destruction it tells the peer that the area changed.
class CPaintDC : public plat::RasterDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps;

 protected:
  HWND m_hWnd;
};

// A DC on the whole client area, outside painting (rubber bands, immediate feedback); on destruction the peer is
// told that the client area changed.
class CClientDC : public plat::RasterDC {
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};

// The window's DC: without a screen there is no frame around the client area, so it is the client DC.
class CWindowDC : public CClientDC {
 public:
  explicit CWindowDC(CWnd* wnd) : CClientDC(wnd) {}
};
