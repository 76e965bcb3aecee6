// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/dialogs/fonts/character_sets.h"

namespace kuv {

// Stand-in: the character maps stay empty.
void BuildCharacterSets() {}

}  // namespace kuv
