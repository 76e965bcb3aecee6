// The design view: shows one document in its child frame.
#pragma once

#include "platform/ui/view.h"

namespace kuv {

class CTarvellonView : public CView {
  PLAT_DECLARE_DYNCREATE(CTarvellonView)
 public:
  void OnDraw(CDC* dc) override;
};

}  // namespace kuv
