// The tape (kind 600): machine stitch data kept as a drawing object, a list of needle runs without outlines or
// parameters that could regenerate them.
//
// Only what the stitch recognizer uses is declared so far: the stitch data, the construction from one needle run
// and the bounds. Head, selection, drawing, storage and the tape commands come with the tape's own build; the
// bodies in placeholders.cpp stand in until then.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "plintor/stitch/stitch.h"

namespace plintor {

class CNeedleStitch;

class CTape : public CObject {
  PLAT_DECLARE_DYNAMIC(CTape)

 public:
  CTape() = default;
  // Takes over the run (appended to the stitch data); with recalc set the bounds are computed.
  CTape(CNeedleStitch* run, BOOL recalc);
  CTape(const CTape&) = delete;
  CTape& operator=(const CTape&) = delete;

  // The bounds of the needle points, stored in the tape; with storeSize also its width and height.
  RECT RecalcBoundRect(BOOL storeSize);

  CStitch m_stitch;
  RECT m_rcBound{0, 0, 0, 0};
};

// Passes over the objects that a tape conversion made.
// Objects without needle points are removed; objects of special positions only are merged into a neighbour.
void TidyConvertedObjects(CObList& objects);
// Each object's colour from the needle number of its first usable run.
void SetConvertedColours(CObList& objects);
// Satin columns holding more than one jump become jump satins; whether any did.
BOOL ConvertSatinJumps(CObList& objects);

}  // namespace plintor
