#include "platform/wx/popup_menu_wx.h"

#include <wx/menu.h>
#include <wx/window.h>

#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {

void FillPopupMenu(wxMenu* target, HMENU model) {
  const std::vector<MenuEntry>* items = MenuItems(model);
  if (!items) return;
  for (const MenuEntry& entry : *items) {
    if (entry.IsSeparator()) {
      target->AppendSeparator();
      continue;
    }
    const bool disabled = (entry.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    if (entry.IsPopup()) {
      auto* sub = new wxMenu;
      FillPopupMenu(sub, entry.popup);
      wxMenuItem* item = target->AppendSubMenu(sub, WxText(entry.text));
      item->Enable(!disabled);
      continue;
    }
    const bool checked = (entry.flags & MF_CHECKED) != 0;
    const wxItemKind kind = checked ? (entry.radio ? wxITEM_RADIO : wxITEM_CHECK) : wxITEM_NORMAL;
    wxMenuItem* item = target->Append(WxIdOf(entry.id), WxText(entry.text), wxString(), kind);
    if (checked) item->Check(true);
    item->Enable(!disabled);
  }
}

UINT WxPopupMenus::Track(const PopupMenuRequest& request) {
  wxWindow* parent = DialogParent(request.owner);
  if (!parent || !MenuItems(request.menu)) return 0;
  // Submenus get their update pass before the menu shows: wx gives no hook between opening levels that reaches
  // the core in time for the first paint.
  for (const MenuEntry& entry : *MenuItems(request.menu))
    if (entry.IsPopup() && request.owner) PrepareMenuPopup(entry.popup, request.owner, 0);
  wxMenu menu;
  FillPopupMenu(&menu, request.menu);
  const wxPoint at = parent->ScreenToClient(wxPoint(request.point.x, request.point.y));
  const int chosen = parent->GetPopupMenuSelectionFromUser(menu, at);
  return chosen == wxID_NONE ? 0 : CoreIdOf(chosen);
}

}  // namespace plat::wx
