// Cutting a vector motif block down to one of its groups. A motif block is an archive, every byte scrambled, of a
// version (double), a point list and a group list (ordinal form), both stored for that version.
#pragma once

#include "platform/base/types.h"

class CFile;

namespace kuv {

// Replaces the caller's block by a new block of the same form holding only group `group` (the first group when
// the number is out of range): its points, renumbered from 0, and one group over them with the chosen group's
// flags, value and attached record. The new block is a C allocation (free it with free); the old one is released
// only once the new one exists, so on an exception (an archive or file exception for a damaged block, an
// invalid-argument exception for a block without groups) the caller's block and length are as they were.
void ExtractVectorMotifGroup(BYTE*& block, INT& length, INT group);
// The same, writing the new archive through `scratch` (empty, open for writing and reading) instead of memory.
void ExtractVectorMotifGroup(BYTE*& block, INT& length, INT group, CFile& scratch);

}  // namespace kuv
