// The second stitch list that stitch editing keeps in step with a line object's live stitches: the owner's base
// stitch list for the kinds that keep one, else the copy saved before the edit.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/lineobjdata.h"

namespace kuv {

// Whether the owner's kind keeps its stitches paired with its base stitch list: every kind but 4 to 8, 10 to 12
// and 14 to 17.
inline bool PairsBaseStitchList(const CDrawObject& owner) {
  const INT k = owner.Kind;
  return !((k >= 4 && k <= 8) || (k >= 10 && k <= 12) || (k >= 14 && k <= 17));
}

// The owner's base stitch list when its kind pairs one; null otherwise.
inline StitchPointList* PairedBaseStitchList(tagLineObjData& data) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || !PairsBaseStitchList(*owner)) return nullptr;
  return owner->GetBaseStitchList();
}

// The paired list: the base stitch list, else the saved copy; null when there is neither.
inline StitchPointList* PairedStitchList(tagLineObjData& data) {
  if (StitchPointList* base = PairedBaseStitchList(data); base != nullptr) return base;
  return data.m_pSavedStitches.get();
}

}  // namespace kuv
