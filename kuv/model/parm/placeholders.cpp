// Placeholders for services whose own building comes later. Each returns a neutral result; the work that builds
// the service deletes it here.
#include "kuv/model/parm/sequin.h"

namespace kuv {

// PLACEHOLDER (sequin scheme copy): leaves the target unchanged.
void CopySequinScheme(const tagSEQUIN_SCHEME& /*source*/, tagSEQUIN_SCHEME& /*target*/) {}

// PLACEHOLDER (sequin scheme list copy): leaves the target unchanged.
void CopySequinSchemeList(SequinSchemeList& /*target*/, const SequinSchemeList& /*source*/) {}

}  // namespace kuv
