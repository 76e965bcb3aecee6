// Keeping the strings of a wx item widget (choice, combo box, list box) equal to a core item list without
// rebuilding it for every change: the peer keeps what the widget shows and this brings it up to date.
#pragma once

#include <vector>

#include "platform/base/cstring.h"
#include "platform/ui/list_items.h"

class wxItemContainer;

namespace plat::wx {

// Adds, inserts, removes or replaces the widget's strings so that they are the texts of `items`; `shown` holds
// what the widget shows and is updated. Answers whether the widget changed.
bool MirrorItemTexts(wxItemContainer& widget, const ListItems& items, std::vector<CString>& shown);

}  // namespace plat::wx
