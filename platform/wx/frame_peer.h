// Frames on wx. A top-level CFrameWnd/CMDIFrameWnd is a wxFrame whose client area a wxAuiManager lays out: the
// view (or the MDI client) in the centre, tool bars (CToolBar models as wxAuiToolBar) and other control bars as
// panes, whose layout is saved to the application's profile when the frame goes and restored when it is next
// shown. Its menu bar mirrors the frame's HMENU (commands go to the frame as WM_COMMAND; update handlers run
// when a menu opens and on idle), its status bar the CStatusBar model. The MDI client is a wxAuiNotebook with one
// page per visible CMDIChildWnd; tabs cannot cascade or tile, so those Window-menu commands stay disabled.
#pragma once

#include "platform/base/cstring.h"
#include "platform/wx/peer_factory.h"

class wxAuiManager;

namespace plat::wx {

// Peer kinds of frames and bars (the factory chooses them).
WidgetPeer* MakeFramePeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeMdiChildPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeMdiClientPeer(HWND hwnd, wxWindow* parent);
// A tool bar or status bar peer for the bar classes; null for other windows.
WidgetPeer* MakeBarPeer(HWND hwnd, wxWindow* parent);

// The manager laying out a frame's (or MDI child frame's) panes; null for other windows.
wxAuiManager* AuiManagerOf(HWND frame);
// Where a top-level frame's pane layout is kept: section kLayoutSection, entry named after the frame's class.
inline constexpr const char16_t* kLayoutSection = u"Layout";
CString LayoutEntryOf(HWND frame);
// Writes the frame's pane layout to the profile now (it is written anyway when the frame goes).
void SaveFrameLayout(HWND frame);

// Idle work of the frames: menu states from the update handlers, bar placements the user changed by dragging.
void IdleUpdateFrames();

}  // namespace plat::wx
