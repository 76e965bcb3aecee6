#include "platform/ui/paint_dc.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/ui/wnd.h"

namespace plat {
namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;

struct SurfaceTable {
  std::unordered_map<HWND, std::unique_ptr<Surface>> surfaces;
  SurfaceChangedHandler changed;
};

SurfaceTable& Table() {
  static auto* table = new SurfaceTable;
  return *table;
}

// Surfaces of windows that went away without releasing them are dropped when a new one is made.
void DropDeadSurfaces(SurfaceTable& table) {
  std::erase_if(table.surfaces, [](const auto& entry) { return !IsLiveWindow(entry.first); });
}

void Resize(Surface& surface, int width, int height) {
  Surface resized(width, height, kWhite);
  const int rows = std::min(height, surface.Height());
  const int columns = std::min(width, surface.Width());
  for (int y = 0; y < rows; ++y)
    std::memcpy(resized.Row(y), surface.Row(y), std::size_t(columns) * sizeof(std::uint32_t));
  surface = std::move(resized);
}

Surface& SurfaceOrEmpty(CWnd* wnd) {
  static Surface empty;  // 0 x 0: drawing on it does nothing
  Surface* surface = wnd ? WindowSurface(wnd->m_hWnd) : nullptr;
  return surface ? *surface : empty;
}

HWND HandleOf(CWnd* wnd) { return wnd && IsLiveWindow(wnd->m_hWnd) ? wnd->m_hWnd : nullptr; }

CRect ClientRectOf(HWND hwnd) {
  const CSize size = ClientSize(hwnd);
  return CRect(0, 0, size.cx, size.cy);
}

}  // namespace

Surface* WindowSurface(HWND hwnd) {
  if (!IsLiveWindow(hwnd)) return nullptr;
  auto& table = Table();
  const CSize size = ClientSize(hwnd);
  const int width = size.cx, height = size.cy;
  auto it = table.surfaces.find(hwnd);
  if (it == table.surfaces.end()) {
    DropDeadSurfaces(table);
    it = table.surfaces.emplace(hwnd, std::make_unique<Surface>(width, height, kWhite)).first;
  } else if (it->second->Width() != width || it->second->Height() != height) {
    Resize(*it->second, width, height);
  }
  return it->second.get();
}

void ReleaseWindowSurface(HWND hwnd) { Table().surfaces.erase(hwnd); }

void SetSurfaceChangedHandler(SurfaceChangedHandler handler) { Table().changed = std::move(handler); }

void NotifySurfaceChanged(HWND hwnd, const CRect& rect) {
  if (!IsLiveWindow(hwnd) || rect.IsRectEmpty()) return;
  if (const auto& handler = Table().changed) handler(hwnd, rect);
}

}  // namespace plat

CPaintDC::CPaintDC(CWnd* wnd) : plat::RasterDC(plat::SurfaceOrEmpty(wnd)), m_hWnd(plat::HandleOf(wnd)) {
  m_ps.hdc = this;
  if (!m_hWnd) return;
  // Only the area waiting for paint can be painted; with nothing waiting the DC draws nothing.
  HWND__& state = *m_hWnd;
  m_ps.rcPaint = state.needsPaint ? CRect(state.invalid) & plat::ClientRectOf(m_hWnd) : CRect();
  IntersectClipRect(&m_ps.rcPaint);
  const bool erase = state.needsPaint && state.eraseOnPaint;
  // The area counts as painted from here on: what the handler invalidates while painting waits for the next paint.
  state.needsPaint = false;
  state.eraseOnPaint = false;
  state.invalid.SetRectEmpty();
  plat::ForgetPendingPaint(m_hWnd);
  if (erase) m_ps.fErase = ::SendMessage(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(this), 0) == 0;
}

CPaintDC::~CPaintDC() { plat::NotifySurfaceChanged(m_hWnd, m_ps.rcPaint); }

CClientDC::CClientDC(CWnd* wnd) : plat::RasterDC(plat::SurfaceOrEmpty(wnd)), m_hWnd(plat::HandleOf(wnd)) {}

CClientDC::~CClientDC() { plat::NotifySurfaceChanged(m_hWnd, plat::ClientRectOf(m_hWnd)); }
