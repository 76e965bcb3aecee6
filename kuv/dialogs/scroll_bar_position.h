// Moving a dialog's scroll-bar control in answer to its scroll message, as the pattern browsers, font tools and
// editing dialogs all do.
#pragma once

#include "platform/base/types.h"

class CWnd;

namespace kuv {

// Moves the thumb of the scroll-bar control for the scroll code: line and page steps (never below 0), the tracked
// thumb, End (35, to the range's maximum) and Home (36, to 0). `pos` receives the position the control keeps, read
// back so that it clamps values beyond its range (a line up takes the value set). Other codes (thumb position,
// top, bottom, end of scroll ...) change nothing.
void SetScrollBarPosition(CWnd* control, INT& pos, INT page, UINT code);

}  // namespace kuv
