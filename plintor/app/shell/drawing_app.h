// The drawing application. Declared so far with what the shape property pages ask of it: the output parameters in
// force, against which a page tests whether the selected output target carries a function code.
#pragma once

#include "platform/ui/win_app.h"

namespace plintor {

struct tagOUTPUTTAPE_PARA;

class CDrawingApp : public CWinApp {
  PLAT_DECLARE_DYNAMIC(CDrawingApp)
 public:
  // The active document's output parameters when a document is active, else the defaults loaded from the profile.
  // Nothing for a null record.
  void GetCurrentOutputPara(tagOUTPUTTAPE_PARA* para);
};

// The running application when it is the drawing application; null otherwise (tests, the library build).
CDrawingApp* GetDrawingApp();

}  // namespace plintor
