// The character sets of the lettering: program-wide maps of character codes that choose how each character is
// handled, filled once when the application is built.
#pragma once

namespace kuv {

void BuildCharacterSets();

}  // namespace kuv
