// Window and command ids between the core and wx. The core keeps the program's own ids, and many of them fall in
// wx's stock range (4999-5999) or are IDOK/IDCANCEL (1/2), so every id that reaches a wx widget or menu goes
// through this table: IDOK <-> wxID_OK, IDCANCEL <-> wxID_CANCEL, every other id gets a fresh wx id from wx's user
// range (above the stock ids, below 32767 as wx wants window ids), kept for the process so both directions stay
// stable.
#pragma once

#include "platform/base/types.h"

namespace plat::wx {

// The wx id of core id `coreId`. 0 and IDC_STATIC (as 16 or 32 bits) have no identity: wxID_ANY.
int WxIdOf(UINT coreId);
// The core id behind `wxId`; false (and `coreId` untouched) for an id this table never gave out.
bool FindCoreId(int wxId, UINT* coreId);
// As FindCoreId, 0 for an unknown id.
UINT CoreIdOf(int wxId);

}  // namespace plat::wx
