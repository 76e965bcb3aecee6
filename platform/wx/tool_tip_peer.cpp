// Tool tips: the tool tip control has no widget; its tools become wxToolTips on their windows' widgets. A tool
// for a whole window (TTF_IDISHWND) tips that window; a tool for an area of a window tips the window while the
// mouse is over the area (the tool the owner's relayed mouse messages found).
#include <wx/tooltip.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/tool_tip.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/window_peer.h"

namespace plat::wx {
namespace {

// The widget that takes the mouse for a window (a generic window's canvas, else the peer's widget).
wxWindow* HoverWidgetOf(HWND hwnd) {
  WidgetPeer* peer = PeerOf(hwnd);
  if (auto* window = dynamic_cast<WindowPeer*>(peer)) return window->Canvas();
  return peer ? peer->Widget() : nullptr;
}

class ToolTipPeer : public WidgetPeer {
 public:
  explicit ToolTipPeer(HWND hwnd) : WidgetPeer(hwnd) {}

  void OnStateChanged(HWND hwnd) override {
    // Asking an owner for a text (TTN_GETDISPINFO) may change the tools: once more at the end.
    if (m_busy) {
      m_again = true;
      return;
    }
    m_busy = true;
    do {
      m_again = false;
      Guarded([&] { Apply(hwnd); });
    } while (m_again && IsLiveWindow(hwnd));
    m_busy = false;
  }

  void OnInvalidated(HWND, const CRect&) override {}

  void OnDestroyed(HWND hwnd) override {
    Guarded([&] { Show({}); });
    WidgetPeer::OnDestroyed(hwnd);  // deletes this peer
  }

 private:
  using Tips = std::vector<std::pair<wxWeakRef<wxWindow>, wxString>>;

  void Apply(HWND hwnd) {
    if (!IsLiveWindow(hwnd)) return;
    Tips tips;
    const auto& d = ControlDataOf<ToolTipData>(hwnd);
    if (d.active) {
      for (std::size_t i = 0; i < ControlDataOf<ToolTipData>(hwnd).tools.size(); ++i) {
        const ToolTipTool tool = ControlDataOf<ToolTipData>(hwnd).tools[i];
        const bool whole = (tool.flags & TTF_IDISHWND) != 0;
        if (!whole && ControlDataOf<ToolTipData>(hwnd).currentTool != int(i)) continue;
        HWND target = whole ? reinterpret_cast<HWND>(tool.id) : tool.hwnd;
        wxWindow* widget = IsLiveWindow(target) ? HoverWidgetOf(target) : nullptr;
        if (!widget) continue;
        const CString text = ToolTipTextOf(hwnd, int(i));
        if (!IsLiveWindow(hwnd)) return;
        if (!text.IsEmpty()) tips.emplace_back(widget, WxText(text));
      }
    }
    Show(std::move(tips));
  }

  // Sets the tips of `tips` and takes ours off the widgets no longer in it.
  void Show(Tips tips) {
    for (auto& [widget, text] : m_shown) {
      if (!widget) continue;
      const bool kept = std::any_of(tips.begin(), tips.end(), [&](const auto& t) { return t.first == widget; });
      if (!kept) widget->UnsetToolTip();
    }
    for (auto& [widget, text] : tips) {
      if (!widget) continue;
      const wxToolTip* current = widget->GetToolTip();
      if (!current || current->GetTip() != text) widget->SetToolTip(text);
    }
    m_shown = std::move(tips);
  }

  Tips m_shown;
  bool m_busy = false;
  bool m_again = false;
};

}  // namespace

WidgetPeer* MakeToolTipPeer(HWND hwnd, wxWindow*) { return new ToolTipPeer(hwnd); }

}  // namespace plat::wx
