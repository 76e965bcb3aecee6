#include "platform/ui/menu.h"

#include <algorithm>
#include <unordered_set>

#include "platform/io/resources.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/frame_wnd.h"

PLAT_IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace plat {
namespace {

// The bits an item keeps; the others only steer the call (by position, insert/append ...).
constexpr UINT kItemBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR | MF_BITMAP |
                           MF_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;
constexpr UINT kFirstSystemCommand = 0xF000;

struct MenuRegistry {
  std::unordered_set<HMENU> live;
  MenuObserver* observer = nullptr;
  PopupMenuService* service = nullptr;
};

MenuRegistry& Registry() {
  static auto* registry = new MenuRegistry;
  return *registry;
}

bool IsLive(HMENU menu) { return menu && Registry().live.count(menu) != 0; }

void Changed(HMENU menu) {
  if (auto* observer = Registry().observer) observer->OnMenuChanged(menu);
}

HMENU NewMenu(bool popup) {
  auto* menu = new HMENU__;
  menu->popup = popup;
  Registry().live.insert(menu);
  return menu;
}

// Frees a live menu and its popups; objects attached to them lose their handles.
void FreeMenu(HMENU menu) {
  for (auto& entry : menu->items) {
    if (entry.popup && IsLive(entry.popup)) {
      entry.popup->parent = nullptr;
      FreeMenu(entry.popup);
    }
  }
  Registry().live.erase(menu);
  if (auto* observer = Registry().observer) observer->OnMenuDestroyed(menu);
  if (menu->attached) menu->attached->m_hMenu = nullptr;
  if (menu->standIn) menu->standIn->m_hMenu = nullptr;
  delete menu;
}

// Unlinks a popup from the menu holding it, so the holder never names a freed handle.
void UnlinkFromParent(HMENU popup) {
  HMENU parent = popup->parent;
  popup->parent = nullptr;
  if (!IsLive(parent)) return;
  for (auto& entry : parent->items) {
    if (entry.popup == popup) entry.popup = nullptr;
  }
  Changed(parent);
}

struct Slot {
  HMENU menu = nullptr;
  std::size_t index = 0;
  MenuEntry& Entry() const { return menu->items[index]; }
};

bool FindByCommand(HMENU menu, UINT command, Slot& out) {
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuEntry& entry = menu->items[i];
    if (entry.IsPopup()) {
      if (entry.popup && IsLive(entry.popup) && FindByCommand(entry.popup, command, out)) return true;
    } else if (!entry.IsSeparator() && entry.id == command) {
      out = {menu, i};
      return true;
    }
  }
  return false;
}

bool Locate(HMENU menu, UINT item, UINT flags, Slot& out) {
  if (!IsLive(menu)) return false;
  if (flags & MF_BYPOSITION) {
    if (item >= menu->items.size()) return false;
    out = {menu, item};
    return true;
  }
  return FindByCommand(menu, item, out);
}

bool IsSelfOrAncestor(HMENU candidate, HMENU menu) {
  for (HMENU m = menu; m; m = m->parent)
    if (m == candidate) return true;
  return false;
}

// Builds an item from the arguments of AppendMenu/InsertMenu/ModifyMenu. `keepPopup` is a popup the item may
// already hold (ModifyMenu of a popup item with its own popup).
bool MakeEntry(HMENU menu, UINT flags, UINT_PTR idOrPopup, const void* textOrImage, HMENU keepPopup,
               MenuEntry& out) {
  out = MenuEntry{};
  out.flags = flags & kItemBits;
  if (flags & MF_SEPARATOR) {
    out.flags = MF_SEPARATOR | (flags & (MF_MENUBARBREAK | MF_MENUBREAK));
    return true;
  }
  if (flags & MF_POPUP) {
    auto popup = reinterpret_cast<HMENU>(idOrPopup);
    if (!IsLive(popup) || IsSelfOrAncestor(popup, menu)) return false;
    if (popup->parent && popup != keepPopup) return false;  // a popup belongs to one menu
    out.popup = popup;
  } else {
    out.id = UINT(idOrPopup);
  }
  if (flags & MF_BITMAP) {
    out.image = static_cast<const CBitmap*>(textOrImage);
  } else if (flags & MF_OWNERDRAW) {
    out.itemData = reinterpret_cast<DWORD_PTR>(textOrImage);
  } else {
    out.text = static_cast<const char16_t*>(textOrImage);
  }
  return true;
}

void Adopt(HMENU menu, MenuEntry& entry) {
  if (entry.popup) {
    entry.popup->parent = menu;
    entry.popup->popup = true;
  }
}

BOOL InsertEntry(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, const void* textOrImage) {
  if (!IsLive(menu)) return FALSE;
  Slot slot{menu, menu->items.size()};
  if (flags & MF_BYPOSITION) {
    slot.index = std::min<std::size_t>(position, menu->items.size());
  } else if (position != kNoMenuItem && !FindByCommand(menu, position, slot)) {
    return FALSE;
  }
  MenuEntry entry;
  if (!MakeEntry(slot.menu, flags, idOrPopup, textOrImage, nullptr, entry)) return FALSE;
  Adopt(slot.menu, entry);
  slot.menu->items.insert(slot.menu->items.begin() + std::ptrdiff_t(slot.index), std::move(entry));
  Changed(slot.menu);
  return TRUE;
}

BOOL ModifyEntry(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, const void* textOrImage) {
  Slot slot;
  if (!Locate(menu, position, flags, slot)) return FALSE;
  MenuEntry& old = slot.Entry();
  MenuEntry entry;
  if (!MakeEntry(slot.menu, flags, idOrPopup, textOrImage, old.popup, entry)) return FALSE;
  entry.checkedMark = old.checkedMark;
  entry.uncheckedMark = old.uncheckedMark;
  // The system destroys a popup that the new item no longer opens.
  if (old.popup && old.popup != entry.popup && IsLive(old.popup)) {
    old.popup->parent = nullptr;
    FreeMenu(old.popup);
  }
  Adopt(slot.menu, entry);
  old = std::move(entry);
  Changed(slot.menu);
  return TRUE;
}

BOOL RemoveEntry(HMENU menu, UINT position, UINT flags, bool destroyPopup) {
  Slot slot;
  if (!Locate(menu, position, flags, slot)) return FALSE;
  HMENU popup = slot.Entry().popup;
  slot.menu->items.erase(slot.menu->items.begin() + std::ptrdiff_t(slot.index));
  if (popup && IsLive(popup)) {
    popup->parent = nullptr;
    if (destroyPopup) FreeMenu(popup);
  }
  Changed(slot.menu);
  return TRUE;
}

void SetItemText(HMENU menu, UINT index, const CString& text) {
  if (!IsLive(menu) || index >= menu->items.size()) return;
  MenuEntry& entry = menu->items[index];
  if (entry.text == text) return;
  entry.text = text;
  Changed(menu);
}

void SetItemCheck(HMENU menu, UINT index, bool checked, bool radio) {
  if (!IsLive(menu) || index >= menu->items.size()) return;
  MenuEntry& entry = menu->items[index];
  const UINT flags = checked ? (entry.flags | MF_CHECKED) : (entry.flags & ~UINT(MF_CHECKED));
  if (flags == entry.flags && entry.radio == radio) return;
  entry.flags = flags;
  entry.radio = radio;
  Changed(menu);
}

// Writes what an update handler asks into the menu item it is asking about.
class MenuCmdUI : public CCmdUI {
 public:
  explicit MenuCmdUI(HMENU menu) : m_menu(menu) {}

  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    ::EnableMenuItem(m_menu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
  }
  void SetCheck(int check) override {
    CCmdUI::SetCheck(check);
    SetItemCheck(m_menu, m_nIndex, check != 0, false);
  }
  void SetRadio(BOOL on) override {
    CCmdUI::SetRadio(on);
    SetItemCheck(m_menu, m_nIndex, on != 0, true);
  }
  void SetText(const char16_t* text) override {
    CCmdUI::SetText(text);
    SetItemText(m_menu, m_nIndex, text);
  }

 private:
  HMENU m_menu;
};

class MenuModuleSupport : public FrameMenuSupport {
 public:
  HMENU LoadMenu(UINT resourceId) override {
    CMenu menu;
    return menu.LoadMenu(resourceId) ? menu.Detach() : nullptr;
  }
  void DestroyMenu(HMENU menu) override { ::DestroyMenu(menu); }
  HACCEL LoadAccelerators(UINT resourceId) override { return ::LoadAccelerators(resourceId); }
  void DestroyAccelerators(HACCEL table) override { ::DestroyAcceleratorTable(table); }
  BOOL TranslateAccelerator(HWND target, HACCEL table, MSG* msg) override {
    return ::TranslateAccelerator(target, table, msg);
  }
};

class HeadlessPopupMenus : public PopupMenuService {
 public:
  UINT Track(const PopupMenuRequest&) override { return 0; }
};

void PrepareNested(HMENU menu, HWND owner) {
  for (std::size_t i = 0; IsLive(menu) && i < menu->items.size(); ++i) {
    HMENU popup = menu->items[i].popup;
    if (!popup || !IsLive(popup)) continue;
    PrepareMenuPopup(popup, owner, UINT(i));
    PrepareNested(popup, owner);
  }
}

void Snapshot(HMENU menu, int depth, std::vector<ScriptedPopupMenus::ShownItem>& out) {
  if (!IsLive(menu)) return;
  for (const MenuEntry& entry : menu->items) {
    out.push_back({depth, entry.id, entry.flags, entry.text});
    if (entry.popup) Snapshot(entry.popup, depth + 1, out);
  }
}

void FillFromTemplate(HMENU menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    MenuEntry entry;
    if (item.IsSeparator()) {
      entry.flags = MF_SEPARATOR;
    } else if (item.IsPopup()) {
      entry.flags = MF_POPUP | (item.flags & kItemBits);
      entry.text = item.text;
      entry.popup = NewMenu(true);
      entry.popup->parent = menu;
      FillFromTemplate(entry.popup, item.items);
    } else {
      entry.flags = item.flags & kItemBits & ~UINT(MF_POPUP);
      entry.id = item.id;
      entry.text = item.text;
    }
    menu->items.push_back(std::move(entry));
  }
}

}  // namespace

FrameMenuSupport& MenuModuleFrameSupport() {
  static MenuModuleSupport support;
  return support;
}

void SetMenuObserver(MenuObserver* observer) { Registry().observer = observer; }

void SetPopupMenuService(PopupMenuService* service) { Registry().service = service; }

PopupMenuService& GetPopupMenuService() {
  static HeadlessPopupMenus headless;
  return Registry().service ? *Registry().service : headless;
}

const std::vector<MenuEntry>* MenuItems(HMENU menu) { return IsLive(menu) ? &menu->items : nullptr; }

bool FindMenuCommand(HMENU menu, UINT command, HMENU* holder, int* position) {
  Slot slot;
  if (!IsLive(menu) || !FindByCommand(menu, command, slot)) return false;
  if (holder) *holder = slot.menu;
  if (position) *position = int(slot.index);
  return true;
}

void UpdateMenuCmdUI(HMENU menu, CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!IsLive(menu) || !target) return;
  MenuCmdUI state(menu);
  state.m_pMenu = CMenu::FromHandle(menu);
  state.m_nIndexMax = UINT(menu->items.size());
  state.m_nIndex = 0;
  while (state.m_nIndex < state.m_nIndexMax && IsLive(menu) && state.m_nIndex < menu->items.size()) {
    const MenuEntry& entry = menu->items[state.m_nIndex];
    if (entry.IsSeparator() || entry.IsPopup() || entry.id == 0) {
      ++state.m_nIndex;
      continue;
    }
    state.m_nID = entry.id;
    state.m_bContinueRouting = FALSE;
    state.DoUpdate(target, disableIfNoHandler && entry.id < kFirstSystemCommand);
    if (!IsLive(menu)) break;
    // A handler may have taken items out (or moved the index itself, as a recent-file list does): step back by
    // as many and past the items of the same command.
    const UINT count = UINT(menu->items.size());
    UINT next = state.m_nIndex + 1;
    if (count < state.m_nIndexMax) {
      const UINT removed = state.m_nIndexMax - count;
      next = next >= removed ? next - removed : 0;
      while (next < count && menu->items[next].id == state.m_nID) ++next;
    }
    state.m_nIndexMax = count;
    state.m_nIndex = next;
  }
}

void PrepareMenuPopup(HMENU popup, HWND owner, UINT index) {
  if (!IsLive(popup) || !IsLiveWindow(owner)) return;
  SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(WORD(index), FALSE));
  if (!IsLive(popup) || !IsLiveWindow(owner)) return;
  CWnd* target = CWnd::FromHandlePermanent(owner);
  if (!target) return;
  const auto* frame = dynamic_cast<const CFrameWnd*>(target);
  UpdateMenuCmdUI(popup, target, frame ? frame->m_bAutoMenuEnable : FALSE);
}

const ScriptedPopupMenus::ShownItem* ScriptedPopupMenus::Shown::Find(UINT id) const {
  for (const ShownItem& item : items)
    if (item.id == id && !(item.flags & (MF_SEPARATOR | MF_POPUP))) return &item;
  return nullptr;
}

UINT ScriptedPopupMenus::Track(const PopupMenuRequest& request) {
  PrepareNested(request.menu, request.owner);
  Shown shown;
  shown.request = request;
  Snapshot(request.menu, 0, shown.items);
  m_shown.push_back(std::move(shown));
  if (m_choices.empty()) return 0;
  const UINT choice = m_choices.front();
  m_choices.pop_front();
  return choice;
}

CMenu* MenuFromHandle(HMENU menu) { return CMenu::FromHandle(menu); }

}  // namespace plat

using plat::Slot;

HMENU CreateMenu() { return plat::NewMenu(false); }
HMENU CreatePopupMenu() { return plat::NewMenu(true); }

BOOL DestroyMenu(HMENU menu) {
  if (!plat::IsLive(menu)) return FALSE;
  if (menu->parent) plat::UnlinkFromParent(menu);
  plat::FreeMenu(menu);
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return plat::IsLive(menu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, const char16_t* text) {
  return plat::InsertEntry(menu, kNoMenuItem, flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, const char16_t* text) {
  return plat::InsertEntry(menu, position, flags, idOrPopup, text);
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, const char16_t* text) {
  return plat::ModifyEntry(menu, position, flags, idOrPopup, text);
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return plat::RemoveEntry(menu, position, flags, false); }
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return plat::RemoveEntry(menu, position, flags, true); }

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  Slot slot;
  if (!plat::Locate(menu, item, check, slot)) return kNoMenuItem;
  const DWORD previous = slot.Entry().flags & MF_CHECKED;
  plat::SetItemCheck(slot.menu, UINT(slot.index), (check & MF_CHECKED) != 0, slot.Entry().radio);
  return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  Slot from, to, target;
  if (!plat::Locate(menu, first, flags, from) || !plat::Locate(menu, last, flags, to) ||
      !plat::Locate(menu, check, flags, target))
    return FALSE;
  if (from.menu != to.menu || target.menu != from.menu) return FALSE;
  const std::size_t begin = std::min(from.index, to.index);
  const std::size_t end = std::max(from.index, to.index);
  if (target.index < begin || target.index > end) return FALSE;
  for (std::size_t i = begin; i <= end; ++i) {
    if (from.menu->items[i].IsSeparator() || from.menu->items[i].IsPopup()) continue;
    const bool on = i == target.index;
    plat::SetItemCheck(from.menu, UINT(i), on, on);
  }
  return TRUE;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  Slot slot;
  if (!plat::Locate(menu, item, enable, slot)) return -1;
  plat::MenuEntry& entry = slot.Entry();
  const UINT previous = entry.flags & (MF_GRAYED | MF_DISABLED);
  const UINT now = enable & (MF_GRAYED | MF_DISABLED);
  if (now != previous) {
    entry.flags = (entry.flags & ~UINT(MF_GRAYED | MF_DISABLED)) | now;
    plat::Changed(slot.menu);
  }
  return BOOL(previous);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  Slot slot;
  if (!plat::Locate(menu, item, flags, slot)) return kNoMenuItem;
  const plat::MenuEntry& entry = slot.Entry();
  if (entry.IsPopup()) {
    const UINT count = entry.popup && plat::IsLive(entry.popup) ? UINT(entry.popup->items.size()) : 0;
    return ((count & 0xFF) << 8) | (entry.flags & 0xFF);
  }
  return entry.flags | (entry.radio ? UINT(MFT_RADIOCHECK) : 0);
}

int GetMenuItemCount(HMENU menu) { return plat::IsLive(menu) ? int(menu->items.size()) : -1; }

UINT GetMenuItemID(HMENU menu, int position) {
  if (!plat::IsLive(menu) || position < 0 || std::size_t(position) >= menu->items.size()) return kNoMenuItem;
  const plat::MenuEntry& entry = menu->items[std::size_t(position)];
  return entry.IsPopup() ? kNoMenuItem : entry.id;
}

int GetMenuString(HMENU menu, UINT item, char16_t* text, int maxChars, UINT flags) {
  Slot slot;
  if (!plat::Locate(menu, item, flags, slot)) {
    if (text && maxChars > 0) text[0] = 0;
    return 0;
  }
  const CString& value = slot.Entry().text;
  if (!text || maxChars <= 0) return value.GetLength();
  const int n = std::min(value.GetLength(), maxChars - 1);
  std::copy_n(value.GetString(), n, text);
  text[n] = 0;
  return n;
}

BOOL SetMenuItemString(HMENU menu, UINT item, UINT flags, const char16_t* text) {
  Slot slot;
  if (!plat::Locate(menu, item, flags, slot)) return FALSE;
  plat::SetItemText(slot.menu, UINT(slot.index), CString(text));
  return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (!plat::IsLive(menu) || position < 0 || std::size_t(position) >= menu->items.size()) return nullptr;
  HMENU popup = menu->items[std::size_t(position)].popup;
  return plat::IsLive(popup) ? popup : nullptr;
}

BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked) {
  Slot slot;
  if (!plat::Locate(menu, position, flags, slot)) return FALSE;
  slot.Entry().uncheckedMark = unchecked;
  slot.Entry().checkedMark = checked;
  plat::Changed(slot.menu);
  return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (!plat::IsLive(menu) || !plat::IsLiveWindow(owner)) return FALSE;
  plat::PrepareMenuPopup(menu, owner, 0);
  if (!plat::IsLive(menu)) return FALSE;
  plat::PopupMenuRequest request;
  request.menu = menu;
  request.flags = flags;
  request.point = CPoint(x, y);
  request.owner = owner;
  UINT chosen = plat::GetPopupMenuService().Track(request);
  // Only an enabled command item of this menu can be chosen.
  Slot slot;
  if (chosen != 0 && (!plat::IsLive(menu) || !plat::FindByCommand(menu, chosen, slot) || !slot.Entry().IsEnabled()))
    chosen = 0;
  if (flags & TPM_RETURNCMD) return BOOL(chosen);
  if (chosen != 0 && !(flags & TPM_NONOTIFY)) PostMessage(owner, WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  if (!plat::IsLiveWindow(hwnd) || (hwnd->style & WS_CHILD)) return nullptr;
  return plat::IsLive(hwnd->menu) ? hwnd->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  if (!plat::IsLiveWindow(hwnd) || (hwnd->style & WS_CHILD)) return FALSE;
  if (menu && !plat::IsLive(menu)) return FALSE;
  hwnd->menu = menu;
  plat::NotifyPeer(hwnd);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  plat::NotifyPeer(hwnd);
  return TRUE;
}

// ---- CMenu ----

CMenu::~CMenu() {
  if (m_hMenu) DestroyMenu();
}

CMenu* CMenu::FromHandlePermanent(HMENU menu) { return plat::IsLive(menu) ? menu->attached : nullptr; }

CMenu* CMenu::FromHandle(HMENU menu) {
  if (!plat::IsLive(menu)) return nullptr;
  if (menu->attached) return menu->attached;
  if (!menu->standIn) {
    menu->standIn = std::make_unique<CMenu>();
    menu->standIn->m_hMenu = menu;
  }
  return menu->standIn.get();
}

BOOL CMenu::Attach(HMENU menu) {
  if (m_hMenu || !plat::IsLive(menu) || menu->attached) return FALSE;
  menu->attached = this;
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  if (plat::IsLive(menu) && menu->attached == this) menu->attached = nullptr;
  m_hMenu = nullptr;
  return menu;
}

BOOL CMenu::CreateMenu() { return !m_hMenu && Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return !m_hMenu && Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(UINT id) {
  if (m_hMenu) return FALSE;
  const plat::MenuTemplate* source = plat::Resources::Global().FindMenu(id);
  if (!source) return FALSE;
  HMENU menu = ::CreateMenu();
  plat::FillFromTemplate(menu, source->items);
  return Attach(menu);
}

BOOL CMenu::DestroyMenu() {
  HMENU menu = m_hMenu;
  if (!menu) return FALSE;
  // This object may be the menu's stand-in, which goes with the menu: touch nothing after it.
  Detach();
  return ::DestroyMenu(menu);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, const char16_t* text) {
  return ::AppendMenu(m_hMenu, flags, idOrPopup, text);
}
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, const CBitmap* image) {
  return plat::InsertEntry(m_hMenu, kNoMenuItem, flags | MF_BITMAP | MF_BYPOSITION, idOrPopup, image);
}
BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const char16_t* text) {
  return ::InsertMenu(m_hMenu, position, flags, idOrPopup, text);
}
BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const CBitmap* image) {
  return plat::InsertEntry(m_hMenu, position, flags | MF_BITMAP, idOrPopup, image);
}
BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const char16_t* text) {
  return ::ModifyMenu(m_hMenu, position, flags, idOrPopup, text);
}
BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const CBitmap* image) {
  return plat::ModifyEntry(m_hMenu, position, flags | MF_BITMAP, idOrPopup, image);
}
BOOL CMenu::RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
BOOL CMenu::DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }

UINT CMenu::CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }
BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags) {
  return ::CheckMenuRadioItem(m_hMenu, first, last, item, flags);
}
UINT CMenu::EnableMenuItem(UINT item, UINT enable) { return UINT(::EnableMenuItem(m_hMenu, item, enable)); }
UINT CMenu::GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }

int CMenu::GetMenuString(UINT item, char16_t* text, int maxChars, UINT flags) const {
  return ::GetMenuString(m_hMenu, item, text, maxChars, flags);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  Slot slot;
  text.Empty();
  if (!plat::Locate(m_hMenu, item, flags, slot)) return 0;
  text = slot.Entry().text;
  return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

BOOL CMenu::SetMenuItemBitmaps(UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked) {
  return ::SetMenuItemBitmaps(m_hMenu, position, flags, unchecked, checked);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->GetSafeHwnd() : nullptr, rect);
}
