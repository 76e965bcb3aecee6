// Lock stitch runs at the ends of an object's stitches: a few short stitches out along the first (last) stitch and
// back, which secure the thread. The undo step of a lock edit keeps, per object, how many stitches each end got.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/array.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// The lock stitches of one object.
struct tagHuiZhenInfo {
  INT nPosition = 0;    // 0-based position of the object in the design's object list
  INT nEndCount = 0;    // stitches inserted before the last stitch
  INT nStartCount = 0;  // stitches inserted after the first stitch
  // The stitches a repeat run at the start replaced (the former first stitches up to the one the object now starts
  // with), so that undo gives back the former list exactly; null when the start run only inserted. Owned by the
  // record that holds this entry.
  StitchPointList* pReplacedHead = nullptr;
};

// Payload of a lock-stitch undo step: one entry per object, then the counts asked for at each end.
struct tagLockStitchRecord {
  tagLockStitchRecord() = default;
  tagLockStitchRecord(const tagLockStitchRecord&) = delete;
  tagLockStitchRecord& operator=(const tagLockStitchRecord&) = delete;
  ~tagLockStitchRecord();

  CArray<tagHuiZhenInfo, const tagHuiZhenInfo&> Objects;
  INT nEndRequested = 0;
  INT nStartRequested = 0;
};

// Stitch steps of a lock length at most this (millimetres) repeat existing stitches instead of placing new ones.
inline constexpr double kLockRepeatModeLength = 0.01;

// Adds a lock run of `endCount` stitches before the last stitch, then one of `startCount` after the first, each
// sewn as often as its program-wide repeat count says. Lengths are millimetres (a step of L is L x 10 design units).
// The growth at each end goes to the two outputs; the answer is their sum. A list of fewer than two stitches (or
// none) is left as it is. When `replacedHead` is given, a start run in repeat mode stores there the former
// stitches it replaced.
INT InsertLockStitches(StitchPointList* list, INT startCount, INT endCount, INT& startInserted, INT& endInserted,
                       double startLength, double endLength, StitchPointList* replacedHead = nullptr);

// Undo (direction 1) takes the recorded runs out of each object's stitches again, giving back the former list;
// redo (0) inserts them anew and records the new counts. The design's stitch total follows; when any list changed
// the editing state's lock-stitch change code becomes 10.
void UndoRedoLockStitches(CDesignContent& content, tagDocEditState& state, tagLockStitchRecord& record,
                          BYTE direction);

}  // namespace kuv
