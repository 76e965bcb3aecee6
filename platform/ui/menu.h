// Menus without a screen. A menu handle (HMENU) names a record holding the items; CMenu wraps a handle as the
// class library did (Attach/Detach, FromHandle with a stand-in object owned by the record). Popups inserted into a
// menu belong to it and go with it. TrackPopupMenu runs the update pass and asks a replaceable popup service for
// the user's choice: the window layer shows a real menu; tests script the choice.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/ui/wnd.h"

class CBitmap;
class CMenu;

// Item flags, with the values the system used (some bits mean different things in different calls).
enum : UINT {
  MF_INSERT = 0x0000, MF_CHANGE = 0x0080, MF_APPEND = 0x0100, MF_DELETE = 0x0200, MF_REMOVE = 0x1000,
  MF_BYCOMMAND = 0x0000, MF_BYPOSITION = 0x0400,
  MF_SEPARATOR = 0x0800, MF_ENABLED = 0x0000, MF_GRAYED = 0x0001, MF_DISABLED = 0x0002,
  MF_UNCHECKED = 0x0000, MF_CHECKED = 0x0008, MF_USECHECKBITMAPS = 0x0200,
  MF_STRING = 0x0000, MF_BITMAP = 0x0004, MF_OWNERDRAW = 0x0100, MF_POPUP = 0x0010,
  MF_MENUBARBREAK = 0x0020, MF_MENUBREAK = 0x0040, MF_UNHILITE = 0x0000, MF_HILITE = 0x0080,
  MF_DEFAULT = 0x1000, MF_SYSMENU = 0x2000, MF_HELP = 0x4000, MF_RIGHTJUSTIFY = 0x4000,
  MFT_RADIOCHECK = 0x0200,
};

// TrackPopupMenu flags
enum : UINT {
  TPM_LEFTBUTTON = 0x0000, TPM_RIGHTBUTTON = 0x0002, TPM_LEFTALIGN = 0x0000, TPM_CENTERALIGN = 0x0004,
  TPM_RIGHTALIGN = 0x0008, TPM_TOPALIGN = 0x0000, TPM_VCENTERALIGN = 0x0010, TPM_BOTTOMALIGN = 0x0020,
  TPM_HORIZONTAL = 0x0000, TPM_VERTICAL = 0x0040, TPM_NONOTIFY = 0x0080, TPM_RETURNCMD = 0x0100,
};

// Answer of the state queries for an item that is not there.
constexpr UINT kNoMenuItem = 0xFFFFFFFFu;

// Owner-drawn menu items (ODT_MENU) are drawn and measured by the menu object's DrawItem/MeasureItem.
constexpr UINT ODT_MENU = 1;

namespace plat {

// One item of a menu.
struct MenuEntry {
  UINT id = 0;              // the command; 0 for separators and popups
  UINT flags = 0;           // MF_ type and state bits: MF_POPUP, MF_SEPARATOR, MF_BITMAP, MF_OWNERDRAW, MF_GRAYED ...
  bool radio = false;       // checked items show a bullet (CheckMenuRadioItem)
  CString text;             // '&' marks the mnemonic, "\t" starts the shortcut text
  HMENU popup = nullptr;    // owned by this menu
  const CBitmap* image = nullptr;  // MF_BITMAP: the picture shown instead of text (not owned)
  DWORD_PTR itemData = 0;   // MF_OWNERDRAW: the value given in place of the text
  const CBitmap* checkedMark = nullptr;    // SetMenuItemBitmaps (not owned)
  const CBitmap* uncheckedMark = nullptr;

  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool IsPopup() const { return (flags & MF_POPUP) != 0; }
  bool IsEnabled() const { return !(flags & (MF_GRAYED | MF_DISABLED)); }
  bool IsChecked() const { return (flags & MF_CHECKED) != 0; }
};

// Told of every change, so that a screen menu can follow its model. Calls come on the interface thread.
class MenuObserver {
 public:
  virtual ~MenuObserver() = default;
  virtual void OnMenuChanged(HMENU menu) = 0;
  virtual void OnMenuDestroyed(HMENU menu) = 0;
};
// Installs the observer (not owned); null removes it.
void SetMenuObserver(MenuObserver* observer);

// What the popup service is asked to show.
struct PopupMenuRequest {
  HMENU menu = nullptr;
  UINT flags = 0;  // TPM_*
  CPoint point;    // screen coordinates
  HWND owner = nullptr;
};

// Shows a popup menu and answers the command the user chose, 0 when the menu was dismissed. A service that shows
// submenus calls PrepareMenuPopup for each one as it opens.
class PopupMenuService {
 public:
  virtual ~PopupMenuService() = default;
  virtual UINT Track(const PopupMenuRequest& request) = 0;
};
// Installs the service (not owned); null restores the headless one, which dismisses every menu.
void SetPopupMenuService(PopupMenuService* service);
PopupMenuService& GetPopupMenuService();

// The update pass of a popup that opens: WM_INITMENUPOPUP (menu handle, MAKELPARAM(index, FALSE)) to `owner`,
// then one update request per command item through the owner's OnCmdMsg. A frame owner with m_bAutoMenuEnable
// disables the items nobody handles; other owners leave them as they are.
void PrepareMenuPopup(HMENU popup, HWND owner, UINT index);
// One update request per command item of `menu` (not its submenus) routed to `target`; the handlers' answers are
// written into the items. Items without a handler are disabled when `disableIfNoHandler` (system commands never).
void UpdateMenuCmdUI(HMENU menu, CCmdTarget* target, BOOL disableIfNoHandler);

// This module as the frames' menu and accelerator support: what plat::FrameMenuSupport::Get() gives unless a test
// installs another.
class FrameMenuSupport;
FrameMenuSupport& MenuModuleFrameSupport();

// The items of a menu, or null for a handle that is not a live menu.
const std::vector<MenuEntry>* MenuItems(HMENU menu);
// The menu that holds the item of `command`, searching submenus depth first, and its position there.
bool FindMenuCommand(HMENU menu, UINT command, HMENU* holder, int* position);

// Records the popups shown and answers from a script (then dismisses): for tests. Before answering it opens every
// submenu, as a user walking to a nested item would, so their update passes run too.
class ScriptedPopupMenus : public PopupMenuService {
 public:
  struct ShownItem {
    int depth = 0;  // 0 for the items of the popup itself
    UINT id = 0;
    UINT flags = 0;
    CString text;
  };
  struct Shown {
    PopupMenuRequest request;
    std::vector<ShownItem> items;  // depth first, as they were when the choice was made
    const ShownItem* Find(UINT id) const;
  };

  ScriptedPopupMenus() { SetPopupMenuService(this); }
  ~ScriptedPopupMenus() override { SetPopupMenuService(nullptr); }
  void Choose(UINT command) { m_choices.push_back(command); }
  UINT Track(const PopupMenuRequest& request) override;
  const std::vector<Shown>& ShownMenus() const { return m_shown; }

 private:
  std::deque<UINT> m_choices;
  std::vector<Shown> m_shown;
};

}  // namespace plat

// The handle functions of the system's menu interface. Menu positions are 0-based; MF_BYCOMMAND searches
// submenus too. The state queries answer kNoMenuItem (as the system's -1) for an item that is not there.
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, const char16_t* text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, const char16_t* text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, const char16_t* text);
// Takes the item out; a popup it opened survives (the caller keeps its handle).
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// Takes the item out and destroys the popup it opened.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, char16_t* text, int maxChars, UINT flags);
// Replaces only the item's text (as SetMenuItemInfo with the string alone): its flags, popup, owner-draw data and
// check marks stay. FALSE when there is no such item.
BOOL SetMenuItemString(HMENU menu, UINT item, UINT flags, const char16_t* text);
HMENU GetSubMenu(HMENU menu, int position);
BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked);
// Without TPM_RETURNCMD: TRUE, and the chosen command is posted to `owner` as WM_COMMAND (as the system posts it
// after the menu closes). With TPM_RETURNCMD: the chosen command, 0 when none. Disabled items cannot be chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);
// The menu bar of a top-level window.
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
// Tells the window's peer that its menu bar changed.
BOOL DrawMenuBar(HWND hwnd);

namespace plat {
// The conversions CWnd::GetMenu/SetMenu and the WM_INITMENUPOPUP table entry need (null-safe).
inline HMENU MenuHandleOf(const CMenu* menu);
CMenu* MenuFromHandle(HMENU menu);
}  // namespace plat

class CMenu : public CObject {
  PLAT_DECLARE_DYNCREATE(CMenu)
 public:
  CMenu() = default;
  // Destroys the attached menu, as the class library did: Detach a menu handed to a window or another menu.
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }

  // The object attached to `menu`; for a menu without one, a stand-in owned by the menu. Null for a dead handle.
  static CMenu* FromHandle(HMENU menu);
  static CMenu* FromHandlePermanent(HMENU menu);
  BOOL Attach(HMENU menu);
  HMENU Detach();

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  // Builds the menu of resource `id` (plat::Resources); FALSE when there is none.
  BOOL LoadMenu(UINT id);
  BOOL DestroyMenu();

  BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, const char16_t* text = nullptr);
  BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup, const CBitmap* image);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, const char16_t* text = nullptr);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const CBitmap* image);
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, const char16_t* text = nullptr);
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const CBitmap* image);
  BOOL RemoveMenu(UINT position, UINT flags);
  BOOL DeleteMenu(UINT position, UINT flags);

  // Each answers the item's previous state (MF_CHECKED/MF_UNCHECKED, MF_ENABLED/MF_GRAYED/MF_DISABLED).
  UINT CheckMenuItem(UINT item, UINT check);
  BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
  UINT EnableMenuItem(UINT item, UINT enable);
  // The item's flags; for a popup the item count sits in the high byte of the low word.
  UINT GetMenuState(UINT item, UINT flags) const;
  int GetMenuItemCount() const;
  // The command at `position`; kNoMenuItem for a popup, 0 for a separator.
  UINT GetMenuItemID(int position) const;
  int GetMenuString(UINT item, char16_t* text, int maxChars, UINT flags) const;
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  CMenu* GetSubMenu(int position) const;
  BOOL SetMenuItemBitmaps(UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked);

  // See ::TrackPopupMenu.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

  // Owner-drawn items (the window layer calls these).
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem) {}
};

struct HMENU__ {
  std::vector<plat::MenuEntry> items;
  bool popup = false;              // made by CreatePopupMenu (or as a popup of a loaded menu)
  HMENU parent = nullptr;          // the menu holding this one as a popup
  CMenu* attached = nullptr;       // the object handling this menu (not owned)
  std::unique_ptr<CMenu> standIn;  // made by CMenu::FromHandle for a menu without an object
};

inline HMENU plat::MenuHandleOf(const CMenu* menu) { return menu ? menu->m_hMenu : nullptr; }
