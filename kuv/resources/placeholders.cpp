// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/resources/program_version.h"

namespace kuv {

// Stand-ins until the application keeps them: fixed values.
BYTE ApplicationVariantNumber() { return 0; }
CString ApplicationVersionText() { return u"1.0.0.01"; }

}  // namespace kuv
