// Copies of the lists that parameter records hold. Each takes (target, source), empties the target first and
// leaves the source unchanged; copying a list onto itself changes nothing.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/parm/sequin.h"
#include "platform/base/list.h"
#include "platform/base/string_collections.h"

namespace kuv {

using StitchPointList = CList<tagSTITCH_PT, tagSTITCH_PT>;
using ValueList = CList<double, double>;

void CopyPointList(DesignPointList& target, const DesignPointList& source);
void CopyStitchList(StitchPointList& target, const StitchPointList& source);
void CopyStringList(CStringList& target, const CStringList& source);
void CopyValueList(ValueList& target, const ValueList& source);

// Every field of a shape payload.
void CopyGroupShapePayload(tagGroupShapePayload& target, const tagGroupShapePayload& source);
// The ends, the flags word and the value; then a new copy of the source's payload (kinds 2 and 3), the target's
// own payload being freed.
void CopyGroupIndexEntry(tagGROUP_INDEX& target, const tagGROUP_INDEX& source);

// Every entry with a new copy of its payload; the target's payloads are freed.
void CopyGroupIndexList(GroupIndexList& target, const GroupIndexList& source);
// As CopyGroupIndexList, for lists in the memory form: the group references of each copied shape payload are
// moved to the entries at the same places in the target (a reference to no source entry becomes null).
void CopyGroupIndexListLinked(GroupIndexList& target, const GroupIndexList& source);

// The target's entries are freed; a new entry per source entry takes its kind and spacing.
void CopyRhinestoneEntries(RhinestoneSchemeList& target, const RhinestoneSchemeList& source);

}  // namespace kuv
