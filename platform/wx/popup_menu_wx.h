// Popup (context) menus on wx: the core's menu model shown with wxMenu, the chosen command answered back.
#pragma once

#include "platform/ui/menu.h"

class wxMenu;

namespace plat::wx {

class WxPopupMenus : public PopupMenuService {
 public:
  UINT Track(const PopupMenuRequest& request) override;
};

// Fills `target` with the items of `model` (submenus included): texts, separators, check and enabled states;
// command items carry their mapped wx ids.
void FillPopupMenu(wxMenu* target, HMENU model);

}  // namespace plat::wx
