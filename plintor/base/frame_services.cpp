#include "plintor/base/frame_services.h"

namespace plintor {

CFrameServices* g_pFrameServices = nullptr;

tagDEFAULT_OBJECT_PARA* GetActiveDefaultPara(CMainFrame* frame) {
  return g_pFrameServices ? g_pFrameServices->GetActiveDefaultPara(frame) : nullptr;
}

void BeginStatusProgress(UINT textId) {
  if (g_pFrameServices) g_pFrameServices->BeginStatusProgress(textId);
}

void EndStatusProgress() {
  if (g_pFrameServices) g_pFrameServices->EndStatusProgress();
}

}  // namespace plintor
