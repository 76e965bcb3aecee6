// Stand-ins for lettering services that other code already calls. Each gives the neutral result its callers
// handle; the text and word objects replace these bodies when they are built.
#include "plintor/objects/lettering/text_words.h"

namespace plintor {

// Stand-in: a text has no words yet.
CObject* FindWordByIndex(CObject*, int, int) { return nullptr; }

POINT GetWordStartPoint(const CObject*) { return POINT{0, 0}; }

POINT GetWordEndPoint(const CObject*) { return POINT{0, 0}; }

}  // namespace plintor
