// Defaults of a parameter set by its input style: the built-in values (record constructors and the patterns
// chosen in the document) or a copy from a default table.
#pragma once

#include "kuv/model/parm/parm_set.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagStitchParmDefaultTable;

// Releases every record of the set and fills it with the built-in defaults of its input style: stitch type,
// records, connection changes and effects. Without an editing state no document pattern is used, so it runs
// without a document.
void LoadStitchParmDefaults(tagStitchParmSet& set, const tagDocEditState* editState);

// The default table in use: the program-wide one while it is chosen, else the document's; null when the editing
// state has no table of its own (then the built-in defaults stand in).
tagStitchParmDefaultTable* ChosenParmDefaultTable(const tagDocEditState* editState);

// Copies the entry of the set's input style from the document's default table, or from the program-wide one
// while that is chosen; without a document table the built-in defaults are loaded. A table entry whose own
// input style is wrong is corrected first.
void GetDefaultStitchParms(tagStitchParmSet& set, const tagDocEditState* editState);

// How a new object takes its parameters: it sets the input style, then uses the default table when the editing
// state's leading flag word is set or the document's table is filled, else the built-in defaults.
void LoadNewObjectStitchParms(tagStitchParmSet& set, BYTE inputStyle, const tagDocEditState* editState);

// The document's current tatami pattern, when valid: its values (at most sixteen) become the offsets in use.
void InitTatamiFromDocument(tagTatamiParm& tatami, const tagDocEditState* editState);

// The defaults of the sequin and rhinestone effects; a set with an empty list then takes the first scheme of
// the document's list.
void InitSequinSchemeSet(tagSequinSchemeSet& schemes, const tagDocEditState* editState);
void InitRhinestoneSchemeSet(tagRhinestoneSchemeSet& schemes, const tagDocEditState* editState);

}  // namespace kuv
