// The object colour list: the model of the object colour window, one entry per object of the design in sewing
// order with the thread colours its stitches change to. The rebuild reuses the entries in place, so the window can
// keep its rows while the design changes.
#pragma once

#include <utility>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/colors.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

struct tagObjColorEntry {
  INT m_nObjType = -1;     // the object's archive type code
  INT m_nStitchType = -1;  // its stitch type code; -1 without a parameter set
  BYTE m_bVisible = 0;     // 1 when the object is not hidden
  BYTE m_bLocked = 0;      // the object's lock flag
  BYTE m_bSelected = 0;
  INT m_nReserved = 0;     // not set by the rebuild
  INT m_nShapeColor = -1;  // the colour of a basic shape without stitches
  CDrawObject* m_pShapeObject = nullptr;  // that shape
  CDrawObject* m_pObject = nullptr;
  BYTE m_bySubtype = 0;    // 7 to 10 for a manual object of that subtype, 11 for an adjust line of subtype 11
  CDrawObject* m_pObjectAgain = nullptr;  // the window's second reference to the object
  BYTE* m_pAttributes = nullptr;          // the object's subtype byte, read by the window in place
  CDrawObjectNew* m_pNode = nullptr;      // the object's chain node
  ObjColorList m_Colors{10};              // the colours the stitches change to, in stitch order
  StitchPointList* m_pEntryStitches = nullptr;  // the entry link's stitches, when it has any
  StitchPointList* m_pStitches = nullptr;       // the object's own stitches, when it has any
  StitchPointList* m_pExitStitches = nullptr;   // the exit link's stitches, when it has any
  DesignPointList* m_pInputPoints = nullptr;    // the object's input point list
  GroupIndexList* m_pInputRuns = nullptr;       // the runs of its input list

  // Every field back to its value above, the colour list emptied.
  void Reset();
};

// The list owns its entries.
class ObjColorEntryList : public CList<tagObjColorEntry*, tagObjColorEntry*> {
 public:
  ObjColorEntryList() : CList(10) {}
  ~ObjColorEntryList();
  ObjColorEntryList(const ObjColorEntryList&) = delete;
  ObjColorEntryList& operator=(const ObjColorEntryList&) = delete;
  // The entries move with the list.
  ObjColorEntryList(ObjColorEntryList&& other) noexcept : CList(std::move(other)) {}
  ObjColorEntryList& operator=(ObjColorEntryList&& other) noexcept {
    if (this != &other) {
      DeleteFrom(GetHeadPosition());
      CList::operator=(std::move(other));
    }
    return *this;
  }

  // Deletes the entries from `from` to the end; nothing for null.
  void DeleteFrom(POSITION from);
};

// The subtype that pairs a stitch object with a partner (a manual object of subtype 7 to 10, an adjust line of
// subtype 11); 0 for every other object.
BYTE PairedSubtypeOf(const CDrawObject& object);

// Fills one entry per chain node holding an object, from the entry at `cursor` on (appending when the list runs
// out); `cursor` ends after the last entry used.
void FillObjectColorEntries(tagDocEditState& state, CDrawObjectNew* head, ObjColorEntryList& list, POSITION& cursor);

}  // namespace kuv
