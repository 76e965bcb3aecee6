#include "plintor/base/progress.h"

#include "platform/base/cstring.h"
#include "platform/gfx/dc.h"

namespace plintor {

CProgressDisplay* g_pProgressCtrl = nullptr;
int g_nProgressTotal = 0;
int g_nProgressCount = 0;

void SetProgressFraction(std::uint64_t position, std::uint64_t total, const char16_t* text) {
  if (!g_pProgressCtrl) return;
  const std::uint64_t percent = total != 0 ? position * 100 / total : 100;
  ShowProgressPercent(static_cast<int>(percent), text);
}

void ShowProgressPercent(int percent, const char16_t* text) {
  CProgressDisplay* progress = g_pProgressCtrl;
  if (!progress) return;
  progress->SetPos(percent);
  if (!text) return;
  CDC* dc = progress->GetDC();
  if (!dc) return;
  const CString caption(text);
  RECT rect;
  progress->GetClientRect(rect);
  const CSize extent = dc->GetTextExtent(caption);
  const int dx = (rect.right - rect.left - extent.cx) / 2 - 1;
  const int dy = (rect.bottom - rect.top - extent.cy) / 2 - 1;
  rect.left += dx;
  rect.right -= dx;
  rect.top += dy;
  rect.bottom -= dy;
  progress->RedrawNow();
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc->SetTextColor(RGB(0, 255, 0));
  dc->DrawText(caption, &rect, DT_LEFT | DT_TOP);
  dc->SetTextColor(oldColor);
  dc->SetBkMode(oldMode);
  progress->ReleaseDC(dc);
}

void UpdateStatusProgress(int position, int total) {
  if (g_pProgressCtrl && (position >= total || position % 10 == 0)) g_pProgressCtrl->ShowCounts(position, total);
}

void UpdateMainFrameProgress(int position, int total) {
  if (g_pProgressCtrl && (position >= g_nProgressTotal || position % 10 == 0))
    g_pProgressCtrl->ShowCounts(position, total);
}

void ResetProgressCount(int total) {
  g_nProgressTotal = total;
  g_nProgressCount = 0;
}

}  // namespace plintor
