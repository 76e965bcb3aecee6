// Dialogs on wx. A dialog window ("#32770") shows as a wxDialog when it is top-level and as a wxPanel when it is
// a child (property pages, dialog bars), at the window's pixel rectangle, with the controls' peers inside. Its own
// painting and mouse input work as any window's. Enter and Escape go to the core's dialog manager (default button,
// Cancel), the close box sends WM_CLOSE: wx never closes a dialog on its own. The modal runner shows the dialog's
// wxDialog modally until the core ends the dialog.
#pragma once

#include "platform/wx/peer_factory.h"

namespace plat::wx {

// The peer kind of "#32770" windows (RegisterControlPeers registers it).
WidgetPeer* MakeDialogPeer(HWND hwnd, wxWindow* parent);

// Installs the wx runner of modal dialogs and property sheets into the core (plat::SetDialogRunner); installing
// twice does nothing more. RemoveDialogRunner puts the headless runner back (before wx goes).
void InstallDialogRunner();
void RemoveDialogRunner();

}  // namespace plat::wx
