// The motif: a small design held as a pattern (a list of drawing objects, usually stitch objects, with its size,
// grid layout and reference line), laid out by the motif fill and the duplicate fill.
//
// Only what the duplicate fill's kernel uses is declared so far: the members, the copy and the gathering of
// needle points. Normalising, transforming, drawing and storing the motif come with its own build; the bodies in
// placeholders.cpp stand in until then and gather nothing.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"
#include "plintor/base/curvepoint.h"
#include "plintor/objects/pattern.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {

class CWorkMemPool;

class CMotif : public CObject {
 public:
  CMotif() = default;
  ~CMotif() override {
    while (!m_listObject.IsEmpty()) delete m_listObject.RemoveHead();
  }
  CMotif(const CMotif&) = delete;
  CMotif& operator=(const CMotif&) = delete;

  // The gatherers take one record per needle position of every member's stitch data at the pool's low end (the
  // pool's exit when they do not fit) and answer the low end at the call with the count.
  // Live positions of kind 0 and 1 as points.
  POINT* GetNeedlePoints(CWorkMemPool& pool, int* count);
  // The same as point records whose first flag byte is 1 for a jump (kind 1).
  tagCEED_POINT* GetNeedlePointsFlagged(CWorkMemPool& pool, int* count);
  // Every live position as a record with its needle number.
  tagNEEDLE_REC* GetNeedleRecords(CWorkMemPool& pool, int* count);
  // The union of the members' bounds and 1; an empty rectangle and 0 without members.
  int GetBounds(RECT* rect);

  int m_nLayoutMode = 0;  // 0 grid (motif fill), 1 reference line (duplicate fill)
  tagPATTERN_INFO m_info;  // ptPair2 and ptPair3 are the reference line
  CObList m_listObject{10};  // owned
};

// A new motif that is a full copy of the given one (every member cloned).
CMotif* CreateMotifFrom(const CMotif* motif);

}  // namespace plintor
