// The change transfer of a parameter dialog, record by record: every carried field whose edited value differs from
// the value before editing is written into the target; every other field keeps the target's own value. Values
// compare exactly (doubles without tolerance, a NaN always differs). Each routine answers 0 when a field that
// counts was written, 1 otherwise; the edited record and the record before editing are only read.
#pragma once

#include "kuv/model/parm/parm_set.h"

namespace kuv {

// Every field carried and counted.
int ApplyChanges(tagOuterLineParm& target, const tagOuterLineParm& edited, const tagOuterLineParm& before);
int ApplyChanges(tagInnerLineParm& target, const tagInnerLineParm& edited, const tagInnerLineParm& before);
int ApplyChanges(tagAutoJumpParm& target, const tagAutoJumpParm& edited, const tagAutoJumpParm& before);
int ApplyChanges(tagShortStitchParm& target, const tagShortStitchParm& edited, const tagShortStitchParm& before);
int ApplyChanges(tagCompensateParm& target, const tagCompensateParm& edited, const tagCompensateParm& before);
int ApplyChanges(tagUnderlayParm& target, const tagUnderlayParm& edited, const tagUnderlayParm& before);
int ApplyChanges(tagAngleEffectParm& target, const tagAngleEffectParm& edited, const tagAngleEffectParm& before);
int ApplyChanges(tagSawtoothParm& target, const tagSawtoothParm& edited, const tagSawtoothParm& before);
int ApplyChanges(tagDegradeParm& target, const tagDegradeParm& edited, const tagDegradeParm& before);
int ApplyChanges(tagInlayParm& target, const tagInlayParm& edited, const tagInlayParm& before);
int ApplyChanges(tagRunParm& target, const tagRunParm& edited, const tagRunParm& before);
int ApplyChanges(tagSatinParm& target, const tagSatinParm& edited, const tagSatinParm& before);
int ApplyChanges(tagTatamiParm& target, const tagTatamiParm& edited, const tagTatamiParm& before);
int ApplyChanges(tagEStitchParm& target, const tagEStitchParm& edited, const tagEStitchParm& before);
int ApplyChanges(tagContourParm& target, const tagContourParm& edited, const tagContourParm& before);
int ApplyChanges(tagGridParm& target, const tagGridParm& edited, const tagGridParm& before);
int ApplyChanges(tagLineParm& target, const tagLineParm& edited, const tagLineParm& before);
int ApplyChanges(tagTowelParm& target, const tagTowelParm& edited, const tagTowelParm& before);
int ApplyChanges(tagSimpleTowelParm& target, const tagSimpleTowelParm& edited, const tagSimpleTowelParm& before);
int ApplyChanges(tagChongKongParm& target, const tagChongKongParm& edited, const tagChongKongParm& before);
int ApplyChanges(tagScrewParm& target, const tagScrewParm& edited, const tagScrewParm& before);

// The scalars by the field rule; the point and group lists become copies of the edited lists on every call, which
// never counts.
int ApplyChanges(tagTextureEffectParm& target, const tagTextureEffectParm& edited,
                 const tagTextureEffectParm& before);
int ApplyChanges(tagTextureParm& target, const tagTextureParm& edited, const tagTextureParm& before);
// As the texture, except that only the doubles count: bytes and name are carried without counting.
int ApplyChanges(tagMotifParm& target, const tagMotifParm& edited, const tagMotifParm& before);
// The mode, the name (case-sensitive) and the sizes; the point list becomes a copy of the edited list.
int ApplyChanges(tagCrossParm& target, const tagCrossParm& edited, const tagCrossParm& before);

// Every scalar; the scheme list is replaced by copies of the edited schemes when the edited list and the list
// before editing differ in length or in a scheme (IsSameSequinScheme).
int ApplyChanges(tagSequinSchemeSet& target, const tagSequinSchemeSet& edited, const tagSequinSchemeSet& before);
// The three bytes; the entries are replaced by copies of the edited entries when the two lists differ in length,
// order, kind or spacing.
int ApplyChanges(tagRhinestoneSchemeSet& target, const tagRhinestoneSchemeSet& edited,
                 const tagRhinestoneSchemeSet& before);
// All or nothing: when any of the five fields changed, all five edited values are written.
int ApplyChanges(tagMidlineParm& target, const tagMidlineParm& edited, const tagMidlineParm& before);
// Every scalar by the field rule; the font name compares without regard to case (a change of case alone is not
// carried); the lines are replaced by the edited lines when a line changed apart from case or their count changed.
int ApplyChanges(tagTextParm& target, const tagTextParm& edited, const tagTextParm& before);

}  // namespace kuv
