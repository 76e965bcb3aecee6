#include "platform/wx/wx_system_info.h"

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/utils.h>

namespace plat::wx {

void WxSystemInfo::Refresh() {
  SystemMetrics metrics;
  if (wxDisplay::GetCount() > 0) {
    wxDisplay display(0u);
    const wxRect screen = display.GetGeometry();
    const wxRect work = display.GetClientArea();
    const wxSize ppi = display.GetPPI();
    metrics.screenWidth = screen.width;
    metrics.screenHeight = screen.height;
    metrics.workArea = CRect(work.x, work.y, work.x + work.width, work.y + work.height);
    if (ppi.x > 0) metrics.dpiX = ppi.x;
    if (ppi.y > 0) metrics.dpiY = ppi.y;
  }
  // The bars the window peers show beside client areas: the core leaves this much room for them.
  const int barWidth = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
  const int barHeight = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y);
  if (barWidth > 0) metrics.scrollBarWidth = barWidth;
  if (barHeight > 0) metrics.scrollBarHeight = barHeight;
  metrics.osVersion = wxGetOsDescription().utf8_string();
  std::lock_guard lock(m_mutex);
  m_metrics = metrics;
}

SystemMetrics WxSystemInfo::Metrics() const {
  std::lock_guard lock(m_mutex);
  return m_metrics;
}

}  // namespace plat::wx
