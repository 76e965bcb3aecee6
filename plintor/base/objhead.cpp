#include "plintor/base/objhead.h"

#include "plintor/base/record_version.h"

namespace plintor {

namespace {

constexpr int kAttrVersion = 1;

// The mask bit of each state byte in the test and set operations.
constexpr unsigned kStateBits[4] = {1, 2, 4, 8};

bool StateOn(const tagOBJ_HEAD& head, int state) {
  return state == HEAD_STATE4 ? head.m_byState[state] == 0 : head.m_byState[state] == 1;
}

}  // namespace

// ---- object head -----------------------------------------------------------------------------------------------

void ResetObjectHead(tagOBJ_HEAD* head) {
  if (!head) return;
  head->m_nKind = -1;
  head->m_dCenterX = 0.0;
  head->m_dCenterY = 0.0;
  head->m_rcBound = RECT{0, 0, 0, 0};
  head->m_ptCenter = POINT{0, 0};
  head->m_byState[HEAD_SHOWN] = 1;
  head->m_byState[HEAD_PRINTED] = 1;
  head->m_byState[HEAD_SELECTABLE] = 1;
  head->m_byState[HEAD_STATE4] = 0;
}

void OffsetObjectHead(tagOBJ_HEAD* head, int dx, int dy) {
  if (!head) return;
  // OffsetRect, which also moves an empty rectangle.
  head->m_rcBound.left += dx;
  head->m_rcBound.right += dx;
  head->m_rcBound.top += dy;
  head->m_rcBound.bottom += dy;
  head->m_dCenterX += dx;
  head->m_dCenterY += dy;
  head->m_ptCenter.x += dx;
  head->m_ptCenter.y += dy;
}

void SetObjectHeadCenter(tagOBJ_HEAD* head, int alsoPoint) {
  if (!head) return;
  const RECT& r = head->m_rcBound;
  head->m_dCenterX = (double(r.left) + r.right) * 0.5;
  head->m_dCenterY = (double(r.top) + r.bottom) * 0.5;
  if (alsoPoint) head->m_ptCenter = CRect(r).CenterPoint();
}

int TestObjectHeadFlags(const tagOBJ_HEAD* head, int on, unsigned mask) {
  if (!head) return 0;
  int result = 0;
  for (int state = 0; state < 4; ++state) {
    if ((mask & kStateBits[state]) && StateOn(*head, state) == (on != 0)) result |= int(kStateBits[state]);
  }
  return result;
}

void SetObjectHeadFlags(tagOBJ_HEAD* head, int on, unsigned mask) {
  if (!head) return;
  for (int state = 0; state < 4; ++state) {
    if (!(mask & kStateBits[state])) continue;
    BYTE& byte = head->m_byState[state];
    if (state == HEAD_STATE4) {
      byte = on ? 0 : 1;
    } else if (on) {
      byte = 1;
    } else if (byte == 1) {
      byte = 0;
    }
  }
}

void CopyObjectHeadFlags(tagOBJ_HEAD* head, const tagHEAD_FLAG_SOURCE* source, unsigned mask) {
  if (!head || !source) return;
  if (mask & 8) head->m_byState[HEAD_SHOWN] = source->m_byFlags[0];
  if (mask & 4) head->m_byState[HEAD_PRINTED] = source->m_byFlags[1];
  if (mask & 2) head->m_byState[HEAD_SELECTABLE] = source->m_byFlags[2];
}

void SerializeObjectHead(CArchive& ar, tagOBJ_HEAD& head) { SerializeVersionedImage(ar, u"tagOBJ_HEAD", head); }

// ---- attribute block -------------------------------------------------------------------------------------------

void InitObjectAttr(tagOBJ_ATTR* attr) {
  if (attr) *attr = tagOBJ_ATTR{};
}

void ClearAttrSubRecord(tagOBJ_ATTR* attr) {
  if (!attr) return;
  attr->m_nSubRecord[0] = 0;
  attr->m_nSubRecord[1] = 0;
}

int CopyObjectAttrStyle(tagOBJ_ATTR* dst, const tagOBJ_ATTR* src) {
  if (!dst || !src) return 1;
  dst->m_dFactor = src->m_dFactor;
  dst->m_crLine = src->m_crLine;
  dst->m_nColorIndex = src->m_nColorIndex;
  dst->m_nSubRecord[0] = src->m_nSubRecord[0];
  dst->m_nSubRecord[1] = src->m_nSubRecord[1];
  return 1;
}

void SerializeObjectAttr(CArchive& ar, tagOBJ_ATTR& attr) {
  if (ar.IsStoring()) {
    ar << INT(kAttrVersion);
    ar << INT(0) << INT(attr.m_nRole) << INT(attr.m_nAttr3) << attr.m_byAttr4;
    ar << INT(0) << attr.m_dFactor << UINT(attr.m_crLine) << INT(attr.m_nColorIndex) << INT(attr.m_nAttr8)
       << attr.m_byAttr9 << attr.m_byAttr10;
    ar << INT(0) << INT(attr.m_nSubRecord[0]) << INT(attr.m_nSubRecord[1]);
    return;
  }
  const int version = ReadRecordVersion(ar, u"tagOBJ_ATTR", kAttrVersion);
  // Each part has a version of its own; only 0 is known. Into a copy: an unknown part version or a short file leaves the block as it was.
  tagOBJ_ATTR loaded = attr;
  if (version == 0) {
    plat::wire::Read(ar, loaded);
  } else {
    ReadRecordVersion(ar, u"tagOBJ_ATTR part 1");
    ar >> loaded.m_nRole >> loaded.m_nAttr3 >> loaded.m_byAttr4;
    ReadRecordVersion(ar, u"tagOBJ_ATTR part 2");
    ar >> loaded.m_dFactor >> loaded.m_crLine >> loaded.m_nColorIndex >> loaded.m_nAttr8 >> loaded.m_byAttr9 >>
        loaded.m_byAttr10;
    ReadRecordVersion(ar, u"tagOBJ_ATTR part 3");
    ar >> loaded.m_nSubRecord[0] >> loaded.m_nSubRecord[1];
  }
  loaded.m_pOwner = nullptr;
  attr = loaded;
}

// ---- matrix and modify requests --------------------------------------------------------------------------------

void SerializeMatrix3(CArchive& ar, tagMATRIX3& matrix) {
  if (ar.IsStoring()) {
    for (const auto& row : matrix.m) ar << row[0] << row[1] << row[2];
    return;
  }
  tagMATRIX3 loaded;
  for (auto& row : loaded.m) ar >> row[0] >> row[1] >> row[2];
  matrix = loaded;
}

void InitModifyRequest(tagMODIFY_REQ* request) {
  if (!request) return;
  request->m_nOperation = -1;
  request->m_nCount = 1;
  request->m_nValue1 = 0;
  request->m_pParam = nullptr;
  request->m_nValue2 = 0;
  request->m_rect = RECT{0, 0, 0, 0};
  request->m_pObject = nullptr;
  request->m_list.RemoveAll();
}

int GetModifyOpScope(int op) {
  switch (op) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 100:
    case 101:
    case 102:
    case 103:
    case 200:
    case 300:
      return 5;
    case 201:
    case 202:
      return 4;
    case 400:
    case 401:
      return 2;
    case 402:
      return 3;
    case 403:
    case 404:
      return 1;
    default:
      return 0;
  }
}

}  // namespace plintor
