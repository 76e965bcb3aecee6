#include "plintor/base/shape_hit.h"

#include "plintor/base/drawcontext.h"
#include "plintor/base/key_state.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/view_xform.h"

namespace plintor {

namespace {

struct RoleKey {
  int bit;
  char key;
};
constexpr RoleKey kRoleKeys[] = {
    {ROLE_HIT_ALL, 'N'},     {ROLE_HIT_MAIN, 'G'},      {ROLE_HIT_OUTLINES, 'E'},  {ROLE_HIT_START, 'I'},
    {ROLE_HIT_END, 'O'},     {ROLE_HIT_DIRECTION, 'D'}, {ROLE_HIT_INNER_RUN, 'V'}, {ROLE_HIT_ROLE17, 'S'},
    {ROLE_HIT_PATTERN, 'P'}, {ROLE_HIT_SLANT, 'L'},
};

// The mask bit of a role, 0 for a role no key selects.
int RoleBit(int role) {
  switch (role) {
    case 0: return ROLE_HIT_MAIN;
    case 1:
    case 2:
    case 3:
    case 12: return ROLE_HIT_OUTLINES;
    case 13: return ROLE_HIT_START;
    case 14: return ROLE_HIT_END;
    case 15: return ROLE_HIT_DIRECTION;
    case 16: return ROLE_HIT_INNER_RUN;
    case 17: return ROLE_HIT_ROLE17;
    case 700:
    case 701:
    case 702:
    case 704: return ROLE_HIT_PATTERN;
    case 703: return ROLE_HIT_SLANT;
    default: return 0;
  }
}

}  // namespace

double GetShapeHandHalfWidth(const tagVIEW_XFORM& xform) { return ScaleLengthToDesign(m_nShapeHandW2, xform); }

double GetCurveHitHalfWidth(const tagVIEW_XFORM& xform) { return ScaleLengthToDesign(m_nCurveHitW2, xform); }

void InitShapeHitRecord(tagSHAPE_HIT& hit, const tagVIEW_XFORM* xform) {
  if (hit.m_nMode < 0 || hit.m_nMode > 3) hit.m_nMode = 0;
  hit.m_dDistance = -1.0;
  if (xform) {
    hit.m_dDispTol = m_nCurveDispTol;
    ScaleLengthToDesignInPlace(hit.m_dDispTol, *xform);
    hit.m_dHandW2 = GetShapeHandHalfWidth(*xform);
    hit.m_dHitW2 = GetCurveHitHalfWidth(*xform);
  } else {
    hit.m_dDispTol = hit.m_dHandW2 = hit.m_dHitW2 = -1.0;
  }
  ResetShapeHitResult(hit);
}

void ResetShapeHitResult(tagSHAPE_HIT& hit) {
  hit.m_nIndex1 = -1;
  hit.m_nIndex2 = -1;
  hit.m_byKind = 255;
  hit.m_ptHit = POINT{0, 0};
  hit.m_dT = 0.0;
}

void ClearShapeHitKind(tagSHAPE_HIT& hit) { hit.m_byKind = 255; }

void InitShapeHitTarget(tagHIT_TARGET& target, CObject* object) {
  target.m_pTarget = object;
  target.m_nPartKind = 0;
  target.m_nIndex = 0;
  target.m_nY = 0;
  ResetShapeHitResult(target.m_hit);
  for (int& v : target.m_nExtra) v = 0;
  target.m_nLast = 2;
}

int IsRoleHitEnabled(int role, int mask) {
  if (mask == -1 || (mask & ROLE_HIT_ALL)) return 1;
  return mask & RoleBit(role);
}

int ReadHitRoleKeys(int& mask) {
  int held = 0;
  for (const RoleKey& k : kRoleKeys) {
    if (IsKeyHeld(k.key)) {
      mask |= k.bit;
      held = 1;
    }
  }
  return held;
}

void ResetIndexQuad(int record[4]) {
  record[0] = -1;
  record[1] = record[2] = record[3] = 0;
}

}  // namespace plintor
