// Keys between wx and the core: the core and the program's files speak Windows virtual-key codes, wx has its own
// key codes. Punctuation follows the US layout, as the OEM codes were named after it.
#pragma once

#include "platform/base/types.h"

namespace plat::wx {

// The virtual-key code of a wx key code of a key-down or key-up event (letters in either case, digits, function
// keys, navigation, editing, modifiers, numpad, punctuation); 0 for a key without one.
UINT VirtualKeyOf(int wxKeyCode);
// The wx key code of a virtual key (letters as capitals, punctuation unshifted); 0 (WXK_NONE) for none.
int WxKeyOf(UINT virtualKey);
// Whether the system marks the key as extended (bit 24 of a key message's lParam): the navigation block, the
// numpad's Enter and divide.
bool IsExtendedKey(int wxKeyCode);

}  // namespace plat::wx
