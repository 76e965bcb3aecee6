// A frame's menu bar mirroring the frame's HMENU. Items carry the core's commands through the id map; a chosen
// item goes to the frame as WM_COMMAND. The update pass runs when a popup opens (WM_INITMENUPOPUP, then the
// update handlers) and on idle, and the model's changes reach the widgets through the menu observer: states and
// texts in place, a changed structure by rebuilding that popup.
#pragma once

#include <unordered_map>

#include "platform/ui/hwnd.h"

class wxFrame;
class wxMenu;
class wxMenuBar;

namespace plat::wx {

class FrameMenu {
 public:
  FrameMenu(wxFrame* frame, HWND frameHwnd);
  ~FrameMenu();
  FrameMenu(const FrameMenu&) = delete;
  FrameMenu& operator=(const FrameMenu&) = delete;

  // Shows `menu` (null for none) as the menu bar; a different menu rebuilds the bar.
  void Show(HMENU menu);
  HMENU Root() const { return m_root; }

  // The update pass of a popup that opens.
  void Opened(wxMenu* menu);
  // The idle update of every popup's items (no WM_INITMENUPOPUP).
  void IdleUpdate();
  // A chosen item: sends its command and answers true when the id is one of this menu's.
  bool Command(int wxId);

  // From the menu observer.
  void Changed(HMENU menu);
  void Destroyed(HMENU menu);

 private:
  void Rebuild();
  void Fill(wxMenu* menu, HMENU model);
  void Forget(wxMenu* menu);
  void Mirror(wxMenu* menu, HMENU model);
  void UpdateTree(HMENU model);

  wxFrame* m_frame;
  HWND m_hwnd;
  HMENU m_root = nullptr;
  std::unordered_map<HMENU, wxMenu*> m_menus;  // the popups shown
  std::unordered_map<wxMenu*, HMENU> m_models;
};

}  // namespace plat::wx
