// The stitch data of one stitch object: its needle runs in sewing order, its needle (colour) number and the bounds
// of its needle points.
//
// Only what other code already calls is declared so far; the stitch data itself (its runs, editing, drawing and
// storage) comes with its own build and the bodies in placeholders.cpp stand in until then.
#pragma once

#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "plintor/stitch/needlestitch.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {

class CStitchPos;

class CStitch : public CObject {
 public:
  CStitch() = default;
  ~CStitch() override {
    while (!m_listNeedle.IsEmpty()) delete m_listNeedle.RemoveTail();
  }
  CStitch(const CStitch&) = delete;
  CStitch& operator=(const CStitch&) = delete;

  // Appends the records as positions of the last run, starting a new run wherever the needle number changes;
  // 1 when count > 0, else 0.
  int AppendNeedleRecords(const tagNEEDLE_REC* records, int count);
  // Sets (flag nonzero) or clears the inserted flag of every special position; whether any exists.
  int MarkSpecialPositions(int flag);

  // The last position of the object's runs: with `plainOnly` the last live needle point or jump, else the last
  // record of any kind. Null when the object has none.
  CStitchPos* GetLastStitchPos(BOOL plainOnly);

  int m_nNeedle = 0;  // needle (thread colour) of the object's new runs
  // The needle runs in sewing order; owned.
  CTypedPtrList<CObList, CNeedleStitch*> m_listNeedle{10};
};

}  // namespace plintor
