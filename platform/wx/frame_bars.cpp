// Tool bars (wxAuiToolBar) and status bars (wxStatusBar) mirroring their models.
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/statusbr.h>

#include <vector>

#include "platform/gfx/image.h"
#include "platform/io/resources.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tool_bar.h"
#include "platform/wx/frame_peer.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

constexpr unsigned char kMaskGrey = 192;  // the button face of the class library's tool-bar strips

// The images of a tool-bar strip, cut from its bitmap resource.
class ToolImages {
 public:
  void Load(UINT blobId, CSize size) {
    if (blobId == m_blobId && size == m_size) return;
    m_blobId = blobId;
    m_size = size;
    m_strip = wxImage();
    std::span<const BYTE> bytes = Resources::Global().FindBlob(kResBitmap, blobId);
    if (bytes.empty()) return;
    try {
      Image image = Image::LoadFromMemory(bytes);
      m_strip = WxImage(image.pixels);
      if (image.HasAlpha()) {
        m_strip.InitAlpha();
        std::copy(image.alpha.begin(), image.alpha.end(), m_strip.GetAlpha());
      } else {
        m_strip.SetMaskColour(kMaskGrey, kMaskGrey, kMaskGrey);
      }
    } catch (const std::exception&) {
      m_strip = wxImage();  // a broken strip shows blank buttons
    }
  }

  wxBitmap Get(int index) const {
    const int w = m_size.cx > 0 ? m_size.cx : 16, h = m_size.cy > 0 ? m_size.cy : 15;
    const wxRect cell(index * w, 0, w, h);
    if (m_strip.IsOk() && index >= 0 && cell.GetRight() < m_strip.GetWidth() && h <= m_strip.GetHeight())
      return wxBitmap(m_strip.GetSubImage(cell));
    wxImage blank(w, h);
    blank.InitAlpha();
    std::fill_n(blank.GetAlpha(), std::size_t(w) * std::size_t(h), 0);
    return wxBitmap(blank);
  }

 private:
  UINT m_blobId = UINT(-1);
  CSize m_size;
  wxImage m_strip;
};

// Mirrors widget size changes of a bar its frame places back into the bar's window.
void ReportSizes(WidgetPeer* peer, wxWindow* widget) {
  auto report = [peer](wxEvent& event) {
    event.Skip();
    if (IsLiveWindow(peer->Handle())) Guarded([peer] { peer->ReportPlacement(); });
  };
  widget->Bind(wxEVT_SIZE, report);
  widget->Bind(wxEVT_MOVE, report);
}

class ToolBarPeer : public WidgetPeer {
 public:
  ToolBarPeer(HWND hwnd, wxWindow* parent) : WidgetPeer(hwnd) {
    m_bar = new wxAuiToolBar(parent, WxIdOf(hwnd->id), wxDefaultPosition, wxDefaultSize, wxAUI_TB_DEFAULT_STYLE);
    m_bar->Hide();
    AttachWidget(m_bar);
    ReportSizes(this, m_bar);
    m_bar->Bind(wxEVT_TOOL, [this](wxCommandEvent& event) { Guarded([&] { Clicked(event.GetId(), false); }); });
    m_bar->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, [this](wxAuiToolBarEvent& event) {
      if (!event.IsDropDownClicked()) {
        event.Skip();
        return;
      }
      Guarded([&] { Clicked(event.GetId(), true); });
    });
  }

  void OnStateChanged(HWND) override {
    Guarded([this] {
      MirrorCommonState();
      SyncTools();
    });
  }
  void OnInvalidated(HWND, const CRect&) override {}

 private:
  CToolBar* Model() const { return Handle() ? dynamic_cast<CToolBar*>(Handle()->wnd) : nullptr; }

  // Buttons that differ only in state keep their tools; anything else builds the tools again.
  static bool SameTools(const std::vector<ToolButton>& a, const std::vector<ToolButton>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].id != b[i].id || a[i].style != b[i].style || a[i].image != b[i].image || a[i].text != b[i].text ||
          a[i].IsHidden() != b[i].IsHidden())
        return false;
    }
    return true;
  }

  void SyncTools() {
    const ToolBarData* data = ToolBarDataOf(Handle());
    if (!data) return;
    const bool rebuild = !SameTools(m_shown, data->buttons) || data->imageBlobId != m_imageBlobId;
    m_shown = data->buttons;
    if (rebuild) Rebuild(*data);
    bool changed = rebuild;
    for (const ToolButton& b : m_shown) {
      if (b.IsSeparator() || b.IsHidden() || b.id == 0) continue;
      const int id = WxIdOf(b.id);
      if (!m_bar->FindTool(id)) continue;
      if (m_bar->GetToolEnabled(id) != b.IsEnabled()) {
        m_bar->EnableTool(id, b.IsEnabled());
        changed = true;
      }
      if (m_bar->GetToolToggled(id) != b.IsChecked()) {
        m_bar->ToggleTool(id, b.IsChecked());
        changed = true;
      }
    }
    if (changed) m_bar->Refresh(false);
  }

  void Rebuild(const ToolBarData& data) {
    m_imageBlobId = data.imageBlobId;
    m_images.Load(data.imageBlobId, data.imageSize);
    CToolBar* model = Model();
    bool withText = false;
    m_bar->ClearTools();
    for (std::size_t i = 0; i < data.buttons.size(); ++i) {
      const ToolButton& b = data.buttons[i];
      if (b.IsHidden()) continue;
      if (b.IsSeparator() || b.id == 0) {
        m_bar->AddSeparator();
        continue;
      }
      const wxItemKind kind = (b.style & TBSTYLE_CHECK) ? wxITEM_CHECK : wxITEM_NORMAL;
      const wxString tip = model ? WxText(model->GetButtonTip(int(i))) : wxString();
      m_bar->AddTool(WxIdOf(b.id), WxText(b.text), m_images.Get(b.image), tip, kind);
      if (b.style & TBSTYLE_DROPDOWN) m_bar->SetToolDropDown(WxIdOf(b.id), true);
      withText = withText || !b.text.IsEmpty();
    }
    const long style = withText ? (m_bar->GetWindowStyleFlag() | wxAUI_TB_TEXT)
                                : (m_bar->GetWindowStyleFlag() & ~long(wxAUI_TB_TEXT));
    if (style != m_bar->GetWindowStyleFlag()) m_bar->SetWindowStyleFlag(style);
    m_bar->Realize();
    // The pane takes the bar's new size.
    if (wxAuiManager* manager = wxAuiManager::GetManager(m_bar)) {
      wxAuiPaneInfo& pane = manager->GetPane(m_bar);
      if (pane.IsOk()) {
        pane.BestSize(m_bar->GetBestSize());
        manager->Update();
      }
    }
  }

  void Clicked(int wxId, bool dropDown) {
    UINT id = 0;
    CToolBar* model = Model();
    if (!FindCoreId(wxId, &id) || !model) return;
    const int index = model->CommandToIndex(id);
    if (index < 0) return;
    if (dropDown)
      model->ClickDropDown(index);
    else
      model->ClickButton(index);
    // The click may have been refused (or the bar gone): the tools show the model again.
    if (IsLiveWindow(Handle())) SyncTools();
  }

  wxAuiToolBar* m_bar;
  std::vector<ToolButton> m_shown;
  UINT m_imageBlobId = 0;
  ToolImages m_images;
};

class StatusBarPeer : public WidgetPeer {
 public:
  StatusBarPeer(HWND hwnd, wxWindow* parent) : WidgetPeer(hwnd) {
    m_bar = new wxStatusBar(parent, WxIdOf(hwnd->id));
    AttachWidget(m_bar);
    ReportSizes(this, m_bar);
  }

  void OnStateChanged(HWND) override {
    Guarded([this] {
      MirrorCommonState();
      SyncPanes();
    });
  }
  void OnInvalidated(HWND, const CRect&) override {}

 private:
  void SyncPanes() {
    const StatusBarData* data = StatusBarDataOf(Handle());
    if (!data) return;
    const auto& panes = data->panes;
    std::vector<int> widths, styles;
    for (std::size_t i = 0; i < panes.size(); ++i) {
      const StatusPane& p = panes[i];
      const bool stretch = (p.style & SBPS_STRETCH) || (i == 0 && p.id == ID_SEPARATOR);
      int width = p.width > 0 ? p.width : m_bar->GetTextExtent(WxText(p.text)).x;
      widths.push_back(stretch ? -1 : width + kPadding);
      styles.push_back((p.style & SBPS_POPOUT) ? wxSB_RAISED : (p.style & SBPS_NOBORDERS) ? wxSB_FLAT : wxSB_NORMAL);
    }
    if (panes.empty()) {
      widths.push_back(-1);
      styles.push_back(wxSB_NORMAL);
    }
    if (widths != m_widths || styles != m_styles) {
      m_widths = widths;
      m_styles = styles;
      m_bar->SetFieldsCount(int(widths.size()), widths.data());
      m_bar->SetStatusStyles(int(styles.size()), styles.data());
    }
    for (std::size_t i = 0; i < panes.size(); ++i) {
      // A disabled indicator shows no text.
      const wxString text = (panes[i].style & SBPS_DISABLED) ? wxString() : WxText(panes[i].text);
      if (m_bar->GetStatusText(int(i)) != text) m_bar->SetStatusText(text, int(i));
    }
  }

  static constexpr int kPadding = 8;  // the pane's borders around its text
  wxStatusBar* m_bar;
  std::vector<int> m_widths, m_styles;
};

}  // namespace

WidgetPeer* MakeBarPeer(HWND hwnd, wxWindow* parent) {
  if (hwnd->className.CompareNoCase(u"ToolbarWindow32") == 0) return new ToolBarPeer(hwnd, parent);
  if (hwnd->className.CompareNoCase(u"msctls_statusbar32") == 0) return new StatusBarPeer(hwnd, parent);
  return nullptr;
}

}  // namespace plat::wx
