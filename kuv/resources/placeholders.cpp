// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/resources/lang.h"

namespace kuv {

// Stand-in: no id has a text yet.
const TCHAR* GetLangString(UINT) { return nullptr; }

}  // namespace kuv
