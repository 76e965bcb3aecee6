// The standard controls of the interface core, for code that uses several of them.
#pragma once

#include "platform/ui/button_ctrl.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_input.h"
#include "platform/ui/control_support.h"
#include "platform/ui/edit_ctrl.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/owner_draw.h"
#include "platform/ui/progress_ctrl.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/slider_ctrl.h"
#include "platform/ui/spin_ctrl.h"
#include "platform/ui/static_ctrl.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tool_tip.h"
