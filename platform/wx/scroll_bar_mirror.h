// A core scroll bar's numbers on a wxScrollBar, and the wx scroll events as the system's SB_ codes: shared by the
// scroll bar control's peer and the bars a window peer shows beside its client area.
#pragma once

#include <functional>

#include <wx/scrolbar.h>

#include "platform/ui/hwnd.h"

namespace plat::wx {

// Range, page and position (the thumb as the user holds it while `dragging`).
void MirrorScrollState(wxScrollBar& bar, const ScrollState& state, bool dragging);

// Binds the bar's events: `scroll(code, position)` with SB_LINEUP ... SB_BOTTOM (each followed by SB_ENDSCROLL),
// SB_THUMBTRACK while the thumb is dragged and SB_THUMBPOSITION, SB_ENDSCROLL when it is let go. Positions are
// counted from the bar's minimum, which `minimum()` gives. `dragging` follows the thumb.
void BindScrollEvents(wxScrollBar& bar, std::function<int()> minimum, std::function<void(UINT, int)> scroll,
                      bool& dragging);

}  // namespace plat::wx
