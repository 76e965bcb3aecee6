// The pattern chooser (dialog 131): a modal list of patterns with thumbnails, starting at the caller's position;
// after OK the caller's position holds the chosen pattern (null when none was selected).
#pragma once

#include <functional>

#include "platform/base/ptr_collections.h"
#include "platform/ui/dialog.h"

namespace plintor {

constexpr UINT IDD_PATTERN_DLG = 131;

class CPatternDlg : public CDialog {
 public:
  // `list` and `position` stay the caller's; `position` is read at the start and written after OK.
  CPatternDlg(CWnd* parent, CObList* list, POSITION* position);

  INT_PTR DoModal() override;

  CObList* m_pList;
  POSITION* m_pPosition;

  // Until the chooser is built, DoModal answers what this script answers (IDCANCEL without one); the script may
  // move the position it is handed to the pattern it chooses.
  using Script = std::function<INT_PTR(CObList& list, POSITION& position)>;
  static Script s_script;
};

}  // namespace plintor
