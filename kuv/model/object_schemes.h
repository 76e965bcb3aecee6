// The design's object records: one per design object in stitch order, which the object colour list reads.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/colors.h"
#include "kuv/model/parm/owned_ptr_list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

struct tagOBJECT_SCHEME {
  INT m_nObjType = 0;
  INT m_nStitchType = -1;  // -1 none
  BYTE m_bVisible = 0;
  BYTE m_bLocked = 0;
  BYTE m_bSelected = 0;
  INT m_nColorIndex = 0;                 // ellipses, rectangles and polylines without stitches
  CDrawObject* m_pShape = nullptr;       // set for those only; not owned
  CDrawObject* m_pObject = nullptr;      // not owned
  BYTE m_bySubKind = 0;                  // manual objects 7 to 10, one adjust kind 11, else 0
  bool* m_pHidden = nullptr;             // the object's hidden flag
  POSITION m_posObject = nullptr;        // the object's node in the design's object list
  ObjColorList m_Colors{10};
  StitchPointList* m_pStitches = nullptr;  // the object's stitch list; null without stitches
};
// The list owns its records.
using ObjectSchemeList = OwnedPtrList<tagOBJECT_SCHEME>;

}  // namespace kuv
