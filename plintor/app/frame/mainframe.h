// The application's main frame. Declared so far with the members the drawing view takes over: the work buffer that
// every drawing context lends to its scratch memory, and the 200 needle colours and pens.
#pragma once

#include "platform/base/types.h"
#include "platform/ui/frame_wnd.h"

class CPen;

namespace plintor {

constexpr UINT kWorkBufferBytes = 268435456;  // 256 MiB

class CMainFrame : public CFrameWnd {
 public:
  BYTE* m_pWorkBuf = nullptr;
  UINT m_nWorkBufLen = 0;  // the length handed to drawing contexts
  UINT m_nWorkBufMax = kWorkBufferBytes;
  BOOL m_bWorkBufAlloc = FALSE;
  COLORREF m_crNeedleColors[200] = {};
  COLORREF* m_pNeedleColors = nullptr;  // m_crNeedleColors once a view was activated
  CPen* m_pNeedlePens[200] = {};
};

}  // namespace plintor
