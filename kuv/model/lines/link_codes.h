// The function codes and lock stitches that finish a link line's stitches. A link line joins its host (the object
// that owns it) to the neighbours in the design's sewing order: its entry link comes before the host, its exit
// link after it. The trim and lock settings are those of the connection block (m_OuterLine) of the parameter sets.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;
struct tagLineObjData;
struct tagStitchParmSet;

// Makes the link's end stitches trims, colour changes or the link marks 7 and 8 by its host's place in the
// design. `twoStitches`: the link held exactly two stitches; `exitHost`: the host when this is its exit link.
void SetLinkEndFunctionCodes(tagLineObjData& data, tagDocEditState& ctx, BYTE twoStitches, CDrawObject* exitHost);

// Adds the tie-in and tie-off stitches that the parameter sets of the host and its neighbours ask for.
void AddLinkLockStitches(tagDocEditState& ctx, tagLineObjData& data);

// The link's trim mode on one stitch: mode 1 always, mode 2 only when `distance` exceeds the trim length, makes a
// stitch that is not a colour change a trim (the kind byte is left alone while a machine file is imported).
bool ApplyTrimRule(const tagLineObjData& data, tagSTITCH_PT& stitch, double distance);

// The three stitches a lock is aimed by, from the list's start (or, with `fromStart` 0, from its end backwards):
// the end stitch, the first stitch 1e-6 or more away from it, and the first stitch after that off the line
// through both. Missing ones repeat the last found. Always true.
bool PickLockDirection(const StitchPointList& list, tagSTITCH_PT triple[3], BYTE fromStart);

// How InsertLockStitches locks.
inline constexpr BYTE kLockPlain = 0;
inline constexpr BYTE kLockExtension = 3;  // the tie-off that extends the host's last stitch (machine 14)

// Adds a lock aimed by `triple` to the link: after the link's end at a tie-in (atEnd 0), before its start at a
// tie-off. Raises the lock lengths of `parm` to at least 0.6 mm. `hostList` is the host's stitches for the
// extension lock.
void InsertLockStitches(tagDocEditState* ctx, tagLineObjData& data, const tagSTITCH_PT triple[3], BYTE atEnd,
                        bool columnObject, tagStitchParmSet& parm, BYTE mode, StitchPointList* hostList);

}  // namespace kuv
