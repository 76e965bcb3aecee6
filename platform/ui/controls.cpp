#include "platform/ui/controls.h"

namespace plat {

void RegisterStandardControls() {
  static const bool registered = [] {
    struct Class {
      const char16_t* name;
      WndProc proc;
    };
    static constexpr Class classes[] = {
        {u"Edit", EditWindowProc},
        {u"Button", ButtonWindowProc},
        {u"Static", StaticWindowProc},
        {u"ComboBox", ComboBoxWindowProc},
        {WC_COMBOBOXEX, ComboBoxExWindowProc},
        {u"ListBox", ListBoxWindowProc},
        {WC_LISTVIEW, ListViewWindowProc},
        {UPDOWN_CLASS, SpinWindowProc},
        {TRACKBAR_CLASS, SliderWindowProc},
        {PROGRESS_CLASS, ProgressWindowProc},
        {WC_TABCONTROL, TabWindowProc},
        {u"ScrollBar", ScrollBarWindowProc},
        {TOOLTIPS_CLASS, ToolTipWindowProc},
    };
    for (const Class& c : classes) RegisterWindowClass(c.name, c.proc);
    return true;
  }();
  (void)registered;
}

}  // namespace plat
