#include "kuv/app/tarvellon_doc.h"

namespace kuv {

PLAT_IMPLEMENT_DYNCREATE(CTarvellonDoc, CDocument)

}  // namespace kuv
