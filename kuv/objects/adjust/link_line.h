// The link line: the connecting line object that every line object owns twice, as its entry and its exit link.
// Its operations are the drawing object's; the class gives them bodies of its own.
#pragma once

#include "kuv/model/drawobject.h"

namespace kuv {

class CLinkLine : public CDrawObject {};

}  // namespace kuv
