// What the library's core reaches of the main frame: the default object parameters in force, from which new
// objects take their settings, and the status-bar progress around long runs. The main frame installs its own;
// tests install scripted ones. With none installed there are no defaults and no progress.
#pragma once

#include "platform/base/types.h"

namespace plintor {

class CMainFrame;
struct tagDEFAULT_OBJECT_PARA;

class CFrameServices {
 public:
  virtual ~CFrameServices() = default;

  // The default parameter record in force for the frame (the document's or the frame's own).
  virtual tagDEFAULT_OBJECT_PARA* GetActiveDefaultPara(CMainFrame* frame) = 0;
  // Shows the status-bar progress with the text of that string id, and takes it away.
  virtual void BeginStatusProgress(UINT textId) = 0;
  virtual void EndStatusProgress() = 0;
};

// Set by the main frame; not owned.
extern CFrameServices* g_pFrameServices;

// The installed services' answers; null and nothing when none is installed.
tagDEFAULT_OBJECT_PARA* GetActiveDefaultPara(CMainFrame* frame);
void BeginStatusProgress(UINT textId);
void EndStatusProgress();

}  // namespace plintor
