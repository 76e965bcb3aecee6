// Cursors on wx: a standard or resource cursor is set on the widget under the pointer (the capturing one while
// the mouse is captured); the waiting cursor is wx's busy cursor. The pointer is warped to where the program
// places it; a confinement is approximated by capturing the mouse to the window under the pointer and warping the
// pointer back whenever it leaves the rectangle.
#pragma once

#include <map>

#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "platform/ui/cursor_service.h"

namespace plat::wx {

class WxCursors : public CursorBackend {
 public:
  ~WxCursors() override;
  void Show(HCURSOR cursor) override;
  void WaitChanged(bool waiting) override;
  void MovePointer(POINT screen) override;
  bool PointerPosition(POINT& screen) override;
  void ConfinementChanged(const RECT* screen) override;

  // The wx cursor of a cursor handle: the matching stock cursor, a resource cursor from its picture (hot spot at
  // the top left), the arrow for anything else.
  wxCursor CursorOf(HCURSOR cursor);

 private:
  std::map<UINT, wxCursor> m_resources;
  bool m_busy = false;
  wxWeakRef<wxWindow> m_confining;  // the widget holding the capture for the confinement
};

// The pointer moved to `screen` over one of our windows: brings it back inside the confinement, if any. True when
// it was moved.
bool KeepPointerConfined(const wxPoint& screen);

}  // namespace plat::wx
