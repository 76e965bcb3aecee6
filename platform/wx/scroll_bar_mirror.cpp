#include "platform/wx/scroll_bar_mirror.h"

#include <algorithm>

#include "platform/ui/ui_constants.h"

namespace plat::wx {

void MirrorScrollState(wxScrollBar& bar, const ScrollState& s, bool dragging) {
  const int range = std::max(s.max - s.min + 1, 0);
  const int page = int(std::min<UINT>(s.page, UINT(range)));
  const int thumb = std::max(page, 1);
  int position = std::clamp(s.pos - s.min, 0, std::max(range - thumb, 0));
  if (dragging) position = bar.GetThumbPosition();
  if (bar.GetRange() != range || bar.GetThumbSize() != thumb || bar.GetPageSize() != thumb ||
      bar.GetThumbPosition() != position)
    bar.SetScrollbar(position, thumb, range, thumb);
  if (bar.IsEnabled() != s.Enabled()) bar.Enable(s.Enabled());
}

void BindScrollEvents(wxScrollBar& bar, std::function<int()> minimum, std::function<void(UINT, int)> scroll,
                      bool& dragging) {
  struct Code {
    const wxEventTypeTag<wxScrollEvent>& type;
    UINT code;
  };
  const Code codes[] = {
      {wxEVT_SCROLL_LINEUP, SB_LINEUP}, {wxEVT_SCROLL_LINEDOWN, SB_LINEDOWN}, {wxEVT_SCROLL_PAGEUP, SB_PAGEUP},
      {wxEVT_SCROLL_PAGEDOWN, SB_PAGEDOWN}, {wxEVT_SCROLL_TOP, SB_TOP},       {wxEVT_SCROLL_BOTTOM, SB_BOTTOM},
  };
  for (const Code& c : codes) {
    const UINT code = c.code;
    bar.Bind(c.type, [scroll, code](wxScrollEvent&) {
      scroll(code, 0);
      scroll(SB_ENDSCROLL, 0);
    });
  }
  bar.Bind(wxEVT_SCROLL_THUMBTRACK, [minimum, scroll, &dragging](wxScrollEvent& event) {
    // While the thumb is dragged it stays under the pointer, whatever the owner does with the position.
    dragging = true;
    scroll(SB_THUMBTRACK, minimum() + event.GetPosition());
  });
  bar.Bind(wxEVT_SCROLL_THUMBRELEASE, [minimum, scroll, &dragging](wxScrollEvent& event) {
    dragging = false;
    scroll(SB_THUMBPOSITION, minimum() + event.GetPosition());
    scroll(SB_ENDSCROLL, 0);
  });
}

}  // namespace plat::wx
