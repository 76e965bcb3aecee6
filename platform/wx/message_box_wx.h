// Message boxes on wxMessageDialog. wx has no Abort/Retry/Ignore or Retry/Cancel buttons: those boxes use the
// Yes/No/Cancel and OK/Cancel buttons relabelled, and the answers are translated back.
#pragma once

#include "platform/ui/message_box.h"

namespace plat::wx {

// The dialog style for a box of `type`: buttons, icon (none when the type names none), default button, topmost.
long MessageBoxStyle(UINT type);
// The answer (IDOK, IDYES ...) of a box of `type` when wx reports button `wxId`; closing a box that has no
// Cancel button answers its safest button (OK, No; Ignore for Abort/Retry/Ignore).
int MessageBoxAnswer(UINT type, int wxId);

class WxMessageBoxes : public MessageBoxService {
 public:
  int Show(const MessageBoxRequest& request) override;
};

}  // namespace plat::wx
