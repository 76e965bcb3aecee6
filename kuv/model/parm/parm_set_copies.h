// Copies of a parameter set's stitch settings between objects, the reset that precedes loading defaults, and the
// end of a default table. A sub-record is copied only when the source holds it; the target's record is created
// with its constructor values when missing and is reused, never freed, by the copies.
#pragma once

#include <memory>

#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_set.h"
#include "platform/base/types.h"

namespace kuv {

// What a line-type object takes over from another set: the stitch type with its records, the connection blocks
// (the target keeps its own outer m_nFilterShort and m_nHorizontal) and the effect records that the target's
// ObjectKind `objectKind` uses. The stitch type and its records change only for a stitch type with records;
// running stitch only from a source of input style 3, 10, 13 or 14; motif brings its running record and type 19
// its tatami record along. Adjust lines (kind 8) take the auto jump and both scheme sets; inlay, star and branch
// (10, 14, 15) the auto jump only; the others every effect but the angle effect, the scheme sets except for
// combined objects and text (17, 6), and centre lines (12) an angle effect record whether the source has one
// or not.
void CopyParamSubRecordByKind(tagStitchParmSet& target, const tagStitchParmSet& source, INT objectKind);

// The whole set: the input style, the three object values, the stitch type and the underlay scalars first, then
// what CopyParamSubRecordByKind copies; the manual stitch value for stitch type 2, the centre-line record for a
// source of input style 4 and, after the effects, the text record for a text object (kind 6).
void CopyStitchParmSet(tagStitchParmSet& target, const tagStitchParmSet& source, INT objectKind);

// The input style, the three object values and the stitch type become 0 and every record is released; the
// connection blocks and the other scalars stay. Answers the set.
tagStitchParmSet& ResetStitchParmSet(tagStitchParmSet& set);

// Destroys the table: its sets from the last input style down to the first, then the sequin forms.
void DestroyParmDefaults(std::unique_ptr<tagStitchParmDefaultTable>& table);

}  // namespace kuv
