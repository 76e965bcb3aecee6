#include "platform/wx/frame_menu.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>
#include <vector>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

// Window-menu commands that arrange child windows: child frames are notebook tabs here, so they cannot apply.
constexpr UINT kWindowArrange = 0xE131, kWindowCascade = 0xE132, kWindowTileHorz = 0xE133, kWindowTileVert = 0xE134;

bool CannotApply(UINT id) {
  return id == kWindowArrange || id == kWindowCascade || id == kWindowTileHorz || id == kWindowTileVert;
}

wxString Label(const MenuEntry& entry) {
  // wx refuses empty labels; picture and owner-drawn items show without text.
  return entry.text.IsEmpty() ? wxString(" ") : WxText(entry.text);
}

bool Checkable(const MenuEntry& entry) { return entry.IsChecked() || entry.radio; }

// The frames' menus share the one observer slot of the menu module.
class Observers : public MenuObserver {
 public:
  void Add(FrameMenu* menu) {
    if (m_menus.empty()) SetMenuObserver(this);
    m_menus.push_back(menu);
  }
  void Remove(FrameMenu* menu) {
    std::erase(m_menus, menu);
    if (m_menus.empty()) SetMenuObserver(nullptr);
  }
  void OnMenuChanged(HMENU menu) override {
    for (FrameMenu* m : std::vector<FrameMenu*>(m_menus)) m->Changed(menu);
  }
  void OnMenuDestroyed(HMENU menu) override {
    for (FrameMenu* m : std::vector<FrameMenu*>(m_menus)) m->Destroyed(menu);
  }

 private:
  std::vector<FrameMenu*> m_menus;
};

Observers& TheObservers() {
  static Observers observers;
  return observers;
}

}  // namespace

FrameMenu::FrameMenu(wxFrame* frame, HWND frameHwnd) : m_frame(frame), m_hwnd(frameHwnd) {
  TheObservers().Add(this);
}

FrameMenu::~FrameMenu() { TheObservers().Remove(this); }

void FrameMenu::Show(HMENU menu) {
  if (menu && !MenuItems(menu)) menu = nullptr;
  if (menu == m_root && (menu != nullptr) == (m_frame->GetMenuBar() != nullptr)) return;
  m_root = menu;
  Rebuild();
}

void FrameMenu::Rebuild() {
  m_menus.clear();
  m_models.clear();
  wxMenuBar* old = m_frame->GetMenuBar();
  const auto* items = MenuItems(m_root);
  if (!items) {
    if (old) {
      m_frame->SetMenuBar(nullptr);
      delete old;
    }
    return;
  }
  auto* bar = new wxMenuBar;
  for (const MenuEntry& entry : *items) {
    if (entry.IsSeparator()) continue;
    auto* menu = new wxMenu;
    if (entry.IsPopup()) {
      Fill(menu, entry.popup);
    } else {
      // A command on the bar itself: wx bars hold menus only, so it gets a menu of its own.
      menu->Append(WxIdOf(entry.id), Label(entry))->Enable(entry.IsEnabled() && !CannotApply(entry.id));
    }
    bar->Append(menu, Label(entry));
  }
  m_frame->SetMenuBar(bar);
  for (std::size_t i = 0; i < items->size() && i < bar->GetMenuCount(); ++i)
    if (!(*items)[i].IsEnabled()) bar->EnableTop(i, false);
  delete old;
}

void FrameMenu::Fill(wxMenu* menu, HMENU model) {
  m_menus[model] = menu;
  m_models[menu] = model;
  const auto* items = MenuItems(model);
  if (!items) return;
  for (const MenuEntry& entry : *items) {
    if (entry.IsSeparator()) {
      menu->AppendSeparator();
    } else if (entry.IsPopup()) {
      auto* sub = new wxMenu;
      Fill(sub, entry.popup);
      menu->AppendSubMenu(sub, Label(entry))->Enable(entry.IsEnabled());
    } else {
      wxMenuItem* item = menu->Append(WxIdOf(entry.id), Label(entry), wxString(),
                                      Checkable(entry) ? wxITEM_CHECK : wxITEM_NORMAL);
      if (Checkable(entry)) item->Check(entry.IsChecked());
      item->Enable(entry.IsEnabled() && !CannotApply(entry.id));
    }
  }
}

void FrameMenu::Forget(wxMenu* menu) {
  for (wxMenuItem* item : menu->GetMenuItems())
    if (wxMenu* sub = item->GetSubMenu()) Forget(sub);
  if (auto it = m_models.find(menu); it != m_models.end()) {
    m_menus.erase(it->second);
    m_models.erase(it);
  }
}

void FrameMenu::Mirror(wxMenu* menu, HMENU model) {
  const auto* items = MenuItems(model);
  if (!items) return;
  const wxMenuItemList& shown = menu->GetMenuItems();
  bool sameShape = shown.size() == items->size();
  for (std::size_t i = 0; sameShape && i < items->size(); ++i) {
    const MenuEntry& entry = (*items)[i];
    const wxMenuItem* item = menu->FindItemByPosition(i);
    if (entry.IsSeparator())
      sameShape = item->IsSeparator();
    else if (entry.IsPopup())
      sameShape = item->IsSubMenu() && m_menus.count(entry.popup) && m_menus[entry.popup] == item->GetSubMenu();
    else
      sameShape = !item->IsSeparator() && !item->IsSubMenu() && item->GetId() == WxIdOf(entry.id) &&
                  (item->IsCheckable() || !Checkable(entry));
  }
  if (!sameShape) {
    // Taken apart and made again from the model.
    for (wxMenuItem* item : menu->GetMenuItems())
      if (wxMenu* sub = item->GetSubMenu()) Forget(sub);
    while (menu->GetMenuItemCount() > 0) menu->Destroy(menu->FindItemByPosition(0));
    Fill(menu, model);
    return;
  }
  for (std::size_t i = 0; i < items->size(); ++i) {
    const MenuEntry& entry = (*items)[i];
    if (entry.IsSeparator()) continue;
    wxMenuItem* item = menu->FindItemByPosition(i);
    const wxString label = Label(entry);
    if (item->GetItemLabel() != label) item->SetItemLabel(label);
    const bool enabled = entry.IsEnabled() && !CannotApply(entry.id);
    if (item->IsEnabled() != enabled) item->Enable(enabled);
    if (item->IsCheckable() && item->IsChecked() != entry.IsChecked()) item->Check(entry.IsChecked());
  }
}

void FrameMenu::Changed(HMENU menu) {
  if (!m_root) return;
  if (menu == m_root) {
    // The bar itself: its menus and their titles.
    wxMenuBar* bar = m_frame->GetMenuBar();
    const auto* items = MenuItems(m_root);
    std::size_t menus = 0;
    bool same = bar && items;
    for (std::size_t i = 0; same && i < items->size(); ++i) {
      const MenuEntry& entry = (*items)[i];
      if (entry.IsSeparator()) continue;
      same = menus < bar->GetMenuCount() && entry.IsPopup() && m_menus.count(entry.popup) &&
             m_menus[entry.popup] == bar->GetMenu(menus);
      if (same) {
        if (bar->GetMenuLabel(menus) != Label(entry)) bar->SetMenuLabel(menus, Label(entry));
        if (bar->IsEnabledTop(menus) != entry.IsEnabled()) bar->EnableTop(menus, entry.IsEnabled());
      }
      ++menus;
    }
    if (!same || menus != bar->GetMenuCount()) Rebuild();
    return;
  }
  if (auto it = m_menus.find(menu); it != m_menus.end()) Mirror(it->second, menu);
}

void FrameMenu::Destroyed(HMENU menu) {
  if (menu == m_root) {
    m_root = nullptr;
    m_menus.clear();
    m_models.clear();
    if (wxMenuBar* old = m_frame->GetMenuBar()) {
      m_frame->SetMenuBar(nullptr);
      delete old;
    }
    return;
  }
  if (auto it = m_menus.find(menu); it != m_menus.end()) {
    m_models.erase(it->second);
    m_menus.erase(it);
  }
}

void FrameMenu::Opened(wxMenu* menu) {
  auto it = m_models.find(menu);
  if (it == m_models.end() || !IsLiveWindow(m_hwnd)) return;
  HMENU model = it->second;
  UINT index = 0;
  if (const auto* siblings = model->parent ? MenuItems(model->parent) : nullptr) {
    for (std::size_t i = 0; i < siblings->size(); ++i)
      if ((*siblings)[i].popup == model) index = UINT(i);
  }
  PrepareMenuPopup(model, m_hwnd, index);
}

void FrameMenu::UpdateTree(HMENU model) {
  auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(m_hwnd));
  if (!frame) return;
  UpdateMenuCmdUI(model, frame, frame->m_bAutoMenuEnable);
  const auto* items = MenuItems(model);
  if (!items) return;
  std::vector<HMENU> popups;
  for (const MenuEntry& entry : *items)
    if (entry.popup) popups.push_back(entry.popup);
  for (HMENU popup : popups) UpdateTree(popup);
}

void FrameMenu::IdleUpdate() {
  if (!m_root || !IsLiveWindow(m_hwnd)) return;
  std::vector<HMENU> popups;
  for (const MenuEntry& entry : *MenuItems(m_root))
    if (entry.popup) popups.push_back(entry.popup);
  for (HMENU popup : popups) UpdateTree(popup);
}

bool FrameMenu::Command(int wxId) {
  UINT id = 0;
  if (!m_root || !FindCoreId(wxId, &id) || !FindMenuCommand(m_root, id, nullptr, nullptr)) return false;
  if (IsLiveWindow(m_hwnd)) ::SendMessage(m_hwnd, WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
  return true;
}

}  // namespace plat::wx
