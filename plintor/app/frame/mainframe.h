// The application's main frame. Declared so far with the members the drawing view takes over: the work buffer that
// every drawing context lends to its scratch memory, and the 200 needle colours and pens.
#pragma once

#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "platform/ui/frame_wnd.h"

class CObject;
class CPen;
class CWnd;

namespace plintor {

constexpr UINT kWorkBufferBytes = 268435456;  // 256 MiB

class CMainFrame : public CFrameWnd {
 public:
  ~CMainFrame() override;

  // Opens the property sheet of the object's kind (parent null: the frame) with the geometry editable and the
  // read-only flag given, runs it and answers its result: IDOK, IDCANCEL, or IDCANCEL for a kind without a sheet.
  // After IDOK with `notify` the view records an undo step from `preEdit` and redraws; `progress` shows the status
  // progress meanwhile.
  int EditObjectProperties(CObject* object, int notify, CWnd* parent, int readOnly, int progress, CObject* preEdit);

  // The pattern library: the patterns (owned) and the position of the current one.
  CObList m_patternList;
  POSITION m_posCurrentPattern = nullptr;

  BYTE* m_pWorkBuf = nullptr;
  UINT m_nWorkBufLen = 0;  // the length handed to drawing contexts
  UINT m_nWorkBufMax = kWorkBufferBytes;
  BOOL m_bWorkBufAlloc = FALSE;
  COLORREF m_crNeedleColors[200] = {};
  COLORREF* m_pNeedleColors = nullptr;  // m_crNeedleColors once a view was activated
  CPen* m_pNeedlePens[200] = {};
};

}  // namespace plintor
