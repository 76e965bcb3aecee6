// Cursors on wx: a standard or resource cursor is set on the widget under the pointer (the capturing one while
// the mouse is captured); the waiting cursor is wx's busy cursor.
#pragma once

#include <map>

#include <wx/cursor.h>

#include "platform/ui/cursor_service.h"

namespace plat::wx {

class WxCursors : public CursorBackend {
 public:
  ~WxCursors() override;
  void Show(HCURSOR cursor) override;
  void WaitChanged(bool waiting) override;

  // The wx cursor of a cursor handle: the matching stock cursor, a resource cursor from its picture (hot spot at
  // the top left), the arrow for anything else.
  wxCursor CursorOf(HCURSOR cursor);

 private:
  std::map<UINT, wxCursor> m_resources;
  bool m_busy = false;
};

}  // namespace plat::wx
