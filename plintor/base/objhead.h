// The head every drawing object carries (kind, centre, bounds, four state bytes) and the attribute block of curves
// and shapes (the role a curve plays inside the object that owns it, its line colour). Both are part of the design
// file. Also the stored form of an object's matrix and the request record of the document's modify commands.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"
#include "plintor/base/geom.h"

class CObject;

namespace plintor {

// The state bytes of a head, each "on" at the value named.
enum HeadState : int {
  HEAD_SHOWN = 0,       // 1: the object is drawn
  HEAD_PRINTED = 1,     // 1: it is also drawn in page drawing
  HEAD_SELECTABLE = 2,  // 1: with HEAD_SHOWN on, it can be selected
  HEAD_STATE4 = 3,      // on at 0
};

// Stored as 56 raw bytes after a version word (the wire layout below).
struct tagOBJ_HEAD {
  int32_t m_nKind = -1;   // object-kind code
  int32_t m_nExtra1 = 0;  // kept and stored; the reset leaves it alone
  double m_dCenterX = 0.0;
  double m_dCenterY = 0.0;
  RECT m_rcBound{0, 0, 0, 0};  // internal units
  POINT m_ptCenter{0, 0};
  BYTE m_byState[4] = {1, 1, 1, 0};  // by HeadState
  int32_t m_nExtra2 = 0;             // kept and stored; the reset leaves it alone
};

// Three flag bytes after an int: what the group commands copy into heads with CopyObjectHeadFlags.
struct tagHEAD_FLAG_SOURCE {
  int32_t m_nValue = 0;
  BYTE m_byFlags[3] = {0, 0, 0};
};

struct tagOBJ_ATTR {
  int32_t m_nRole = 0;             // 1 main outline, 13 start point, 14 end point, 15 direction line, 16 inner run...
  const void* m_pOwner = nullptr;  // not stored; for an overlay outline the overlay reference
  int32_t m_nAttr3 = -1;
  BYTE m_byAttr4 = 0;
  double m_dFactor = 1.0;
  uint32_t m_crLine = 0xFFFFFF;
  int32_t m_nColorIndex = -1;  // 0 .. 199 into the design's colours, -1 none
  int32_t m_nAttr8 = 0;
  BYTE m_byAttr9 = 1;
  BYTE m_byAttr10 = 0;
  int32_t m_nSubRecord[2] = {0, 0};  // ClearAttrSubRecord
};

// What a modify command asks the document to do to the selected objects.
struct tagMODIFY_REQ {
  int32_t m_nOperation = -1;
  int32_t m_nCount = 1;
  int32_t m_nValue1 = 0;
  const void* m_pParam = nullptr;  // the operation's parameter, such as a scale factor
  int32_t m_nValue2 = 0;
  RECT m_rect{0, 0, 0, 0};
  CObject* m_pObject = nullptr;
  CObList m_list;  // the objects an operation collects; not owned
};

// ---- object head -----------------------------------------------------------------------------------------------

// Kind -1, centres 0, empty bounds, state bytes 1, 1, 1, 0; the two extra ints stay. Nothing for null.
void ResetObjectHead(tagOBJ_HEAD* head);
// Moves the bounds, both centres and the centre point; an empty rectangle moves too. Nothing for null.
void OffsetObjectHead(tagOBJ_HEAD* head, int dx, int dy);
// The double centre of the bounds, unrounded; with alsoPoint the centre point as well (integer halves).
void SetObjectHeadCenter(tagOBJ_HEAD* head, int alsoPoint);
// Mask bits 1, 2, 4, 8 test state bytes HEAD_SHOWN, HEAD_PRINTED, HEAD_SELECTABLE (on at 1) and HEAD_STATE4 (on at
// 0); with `on` zero each test is reversed. Answers the bits that pass; 0 for null.
int TestObjectHeadFlags(const tagOBJ_HEAD* head, int on, unsigned mask);
// Turns the state bytes of the mask bits on (or, with `on` zero, off), as TestObjectHeadFlags reads them.
void SetObjectHeadFlags(tagOBJ_HEAD* head, int on, unsigned mask);
// Mask bit 8 copies the first flag byte of `source` into HEAD_SHOWN, bit 4 the second into HEAD_PRINTED, bit 2 the
// third into HEAD_SELECTABLE (not the mapping of the test and set operations; the group commands rely on it).
void CopyObjectHeadFlags(tagOBJ_HEAD* head, const tagHEAD_FLAG_SOURCE* source, unsigned mask);
// Version 0 and the 56-byte image. Another version stops the load (ReadRecordVersion) and keeps the head.
void SerializeObjectHead(CArchive& ar, tagOBJ_HEAD& head);

// ---- attribute block -------------------------------------------------------------------------------------------

void InitObjectAttr(tagOBJ_ATTR* attr);
void ClearAttrSubRecord(tagOBJ_ATTR* attr);
// Copies factor, line colour, colour index and the sub-record; answers 1.
int CopyObjectAttrStyle(tagOBJ_ATTR* dst, const tagOBJ_ATTR* src);
// Stored as version 1: three parts, each with a part version 0 of its own. Loading also reads version 0, the old
// 40-byte image over the first ten fields (the sub-record keeps its values). The owner becomes null. Any other
// version of the block or of a part stops the load (ReadRecordVersion) and keeps the block.
void SerializeObjectAttr(CArchive& ar, tagOBJ_ATTR& attr);

// ---- matrix and modify requests --------------------------------------------------------------------------------

// The nine doubles row by row, no version.
void SerializeMatrix3(CArchive& ar, tagMATRIX3& matrix);
// Operation -1, count 1, the ints 0, no parameter or object, empty rectangle and list.
void InitModifyRequest(tagMODIFY_REQ* request);
// How far an operation reaches: 5 for 0-3, 100-103, 200, 300; 4 for 201, 202; 2 for 400, 401; 3 for 402; 1 for
// 403, 404; 0 for every other code, which callers skip.
int GetModifyOpScope(int op);

}  // namespace plintor

template <>
struct plat::WireTraits<plintor::tagOBJ_HEAD>
    : plat::wire::Layout<plintor::tagOBJ_HEAD, 56, plat::wire::Field<&plintor::tagOBJ_HEAD::m_nKind, 0>,
                         plat::wire::Field<&plintor::tagOBJ_HEAD::m_nExtra1, 4>,
                         plat::wire::Field<&plintor::tagOBJ_HEAD::m_dCenterX, 8>,
                         plat::wire::Field<&plintor::tagOBJ_HEAD::m_dCenterY, 16>,
                         plat::wire::Field<&plintor::tagOBJ_HEAD::m_rcBound, 24>,
                         plat::wire::Field<&plintor::tagOBJ_HEAD::m_ptCenter, 40>,
                         plat::wire::Field<&plintor::tagOBJ_HEAD::m_byState, 48>,
                         plat::wire::Field<&plintor::tagOBJ_HEAD::m_nExtra2, 52>> {};

// Only the old (version 0) stored image of the first ten fields: the owner slot is never read as a pointer. The
// current stored form is written part by part (SerializeObjectAttr).
template <>
struct plat::WireTraits<plintor::tagOBJ_ATTR>
    : plat::wire::Layout<plintor::tagOBJ_ATTR, 40, plat::wire::Field<&plintor::tagOBJ_ATTR::m_nRole, 0>,
                         plat::wire::Slot<&plintor::tagOBJ_ATTR::m_pOwner, 4>,
                         plat::wire::Field<&plintor::tagOBJ_ATTR::m_nAttr3, 8>,
                         plat::wire::Field<&plintor::tagOBJ_ATTR::m_byAttr4, 12>, plat::wire::Pad<13, 3>,
                         plat::wire::Field<&plintor::tagOBJ_ATTR::m_dFactor, 16>,
                         plat::wire::Field<&plintor::tagOBJ_ATTR::m_crLine, 24>,
                         plat::wire::Field<&plintor::tagOBJ_ATTR::m_nColorIndex, 28>,
                         plat::wire::Field<&plintor::tagOBJ_ATTR::m_nAttr8, 32>,
                         plat::wire::Field<&plintor::tagOBJ_ATTR::m_byAttr9, 36>,
                         plat::wire::Field<&plintor::tagOBJ_ATTR::m_byAttr10, 37>, plat::wire::Pad<38, 2>> {};
