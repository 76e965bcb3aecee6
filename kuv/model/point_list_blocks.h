// Point lists kept in library items and stored object data as scrambled archive blocks: the design-file version
// (a double), the point list and, in the two-list form, its group list, all scrambled with ScrambleBuffer.
#pragma once

#include <functional>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/types.h"

class CArchive;

namespace kuv {

// Unscrambles the block in place (it stays unscrambled), reads it with the version it holds and appends its
// points to `points`; 0 for a negative length (nothing read), else 1. A truncated block raises the archive's
// end-of-file exception.
int LoadPointListFromBlock(INT length, BYTE* block, DesignPointList& points);

// The same for a block holding a point list and a group list, appending to both.
int LoadPointListsFromBlock(INT length, BYTE* block, DesignPointList& points, GroupIndexList& groups);

// A new scrambled block of the current design-file version and the list. The block is allocated with std::malloc,
// one byte longer than `length`; the caller frees it with std::free.
void SavePointListToBlock(INT& length, BYTE*& block, DesignPointList& points);

// The same for the two-list form.
void SavePointListsToBlock(GroupIndexList& groups, INT& length, BYTE*& block, DesignPointList& points);

// The form every such block takes: `version` as a double, then what `content` writes with it, archived in memory
// and handed out scrambled, allocated with std::malloc one zero byte longer than `length`.
void WriteScrambledArchiveBlock(double version, const std::function<void(CArchive&, double)>& content, BYTE*& block,
                                INT& length);

}  // namespace kuv
