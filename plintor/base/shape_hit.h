// The record a click is tested against object outlines with: test mode, tolerances converted from screen pixels
// to design units for the current zoom, and the result. Also the role filter: while letter keys are held, a
// click only hits curves of the roles those keys name.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/drawcontext.h"

class CObject;

namespace plintor {

struct tagSHAPE_HIT {
  int m_nMode;         // 0 handles by the handle half-width; 1, 3 the hit half-width for all; 2 nearest
  double m_dDistance;  // best distance so far, -1 before a result
  double m_dHandW2;    // handle half-width, design units
  double m_dHitW2;     // hit half-width, design units
  double m_dDispTol;   // curve display tolerance, design units
  // The result.
  int m_nIndex1;  // first node of the segment hit, -1 none
  int m_nIndex2;  // second node, -1 none
  BYTE m_byKind;  // segment kind: 0 line, 2 arc, 3 quadratic, 4 cubic, 255 none
  POINT m_ptHit;
  double m_dT;  // position along the segment
};

// What a click hit: the object, its part, and the shape hit record of the test.
struct tagHIT_TARGET {
  CObject* m_pTarget;
  int m_nPartKind;
  int m_nIndex;
  int m_nY;
  tagSHAPE_HIT m_hit;
  int m_nExtra[6];
  int m_nLast;
};

// An object hit test prepared by the view: the test mode, the caller's value, the view's transform, and the target
// with its shape hit record.
struct tagOBJ_HIT {
  int m_nMode;
  int m_nValue;
  int m_nFlag;
  tagVIEW_XFORM m_xform;
  tagHIT_TARGET m_target;
};

// A stitch point hit test prepared by the view, with its result (-1 none).
struct tagSTITCH_HIT {
  int m_nMode;
  int m_nFlag;
  tagVIEW_XFORM m_xform;
  double m_dPointSize;  // the stitch point mark, design units
  int m_nHitW2;         // hit half-width, pixels
  double m_dHitW2;      // the same in design units
  int m_nIndex;
  double m_dDistance;
  int m_nIndex2;
};

// Role mask bits, each with the letter key that sets it.
enum : int {
  ROLE_HIT_MAIN = 0x001,       // G: role 0
  ROLE_HIT_START = 0x002,      // I: role 13
  ROLE_HIT_END = 0x004,        // O: role 14
  ROLE_HIT_DIRECTION = 0x008,  // D: role 15
  ROLE_HIT_INNER_RUN = 0x010,  // V: role 16
  ROLE_HIT_ROLE17 = 0x020,     // S: role 17
  ROLE_HIT_SLANT = 0x040,      // L: role 703
  ROLE_HIT_PATTERN = 0x080,    // P: roles 700, 701, 702, 704
  ROLE_HIT_OUTLINES = 0x100,   // E: roles 1, 2, 3, 12
  ROLE_HIT_ALL = 0x200,        // N: every role
};

// The handle and hit half-widths of the settings (pixels) in design units.
double GetShapeHandHalfWidth(const tagVIEW_XFORM& xform);
double GetCurveHitHalfWidth(const tagVIEW_XFORM& xform);
// Keeps the mode the caller set (0 unless 0 .. 3), clears the distance and the result, and converts the
// tolerances for the transform; without one they are -1.
void InitShapeHitRecord(tagSHAPE_HIT& hit, const tagVIEW_XFORM* xform);
void ResetShapeHitResult(tagSHAPE_HIT& hit);
void ClearShapeHitKind(tagSHAPE_HIT& hit);
// The target and a reset result; the embedded record keeps its mode, distance and tolerances.
void InitShapeHitTarget(tagHIT_TARGET& target, CObject* object);

// Whether a curve of `role` may be hit under `mask` (-1 every role).
int IsRoleHitEnabled(int role, int mask);
// ORs into mask the bit of every letter key held now; 1 when any was.
int ReadHitRoleKeys(int& mask);
void ResetIndexQuad(int record[4]);

}  // namespace plintor
