// Releasing the records of stitch parameter sets before a set changes input style or is discarded.
#pragma once

namespace kuv {

struct tagStitchParmSet;
struct tagStitchParmDefaultTable;

// Releases the records that belong to the set's input style (stitch-type, input-style and effect records,
// rhinestone entries included) and empties their slots. The head, the connection blocks and the scalars stay;
// a set of input style 0, 1 or 15 and above is left as it is. Releasing twice does nothing more.
void FreeKindRecordData(tagStitchParmSet* set);

// FreeKindRecordData on each of the table's fifteen sets, in order; a null table is ignored.
void FreeDefaultParmSets(tagStitchParmDefaultTable* table);

}  // namespace kuv
