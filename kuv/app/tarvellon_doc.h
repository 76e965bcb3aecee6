// The design document: one open design.
#pragma once

#include "platform/ui/document.h"

namespace kuv {

class CTarvellonDoc : public CDocument {
  PLAT_DECLARE_DYNCREATE(CTarvellonDoc)
};

}  // namespace kuv
