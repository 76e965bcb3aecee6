// Stand-ins for the stitch services that other code already calls (kind dispatch, stitch data, needle positions, I/O
// ports, the 3D renderer). Each gives the neutral result its callers handle; the owners replace these bodies when
// they are built.
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/ports.h"
#include "plintor/stitch/stitch.h"
#include "plintor/stitch/stitch_renderer.h"
#include "plintor/stitch/stitchpos.h"

namespace plintor {

// Stand-in: no listed kind.
OBJECT_KIND GetObjectKind(const CObject*) { return OBJKIND_NONE; }

int GetPatternKind(const CObject*) { return -1; }

// Stand-in: no attribute block, so every outline is skipped.
tagOBJ_ATTR* GetObjectAttr(CObject*) { return nullptr; }

tagCEED_POINT* GetObjectFlatPoints(CObject*, CWorkMemPool&, int& count, int& closed) {
  count = 0;
  closed = 0;
  return nullptr;
}

tagCEED_POINT* SplitObjectSides(CObject*, CWorkMemPool&, int& countA, int& countB, int& closedA, int& closedB) {
  countA = countB = 0;
  closedA = closedB = 0;
  return nullptr;
}

// Stand-ins: no class is known yet, so nothing is cloned, transformed or given a centre.
CObject* CloneObjectByKind(const CObject*) { return nullptr; }

int TransformObjectByKind(CObject*, const tagMATRIX3&, RECT&, int, int, const void*, int, void*) { return 0; }

int SetObjectCentre(CObject*, int, int) { return 0; }

// Stand-ins: the records are not taken and no special position is marked.
int CStitch::AppendNeedleRecords(const tagNEEDLE_REC*, int) { return 0; }

int CStitch::MarkSpecialPositions(int) { return 0; }

// Stand-in: the object has no needle record.
CStitchPos* CStitch::GetLastStitchPos(BOOL) { return nullptr; }

// Stand-ins with the behaviour of the NT platform family: no port access.
BYTE PortReadByte(WORD) { return 0; }
void PortWriteByte(WORD, BYTE) {}

// Stand-in: every position is carried.
int CStitchPos::IsUnsupportedByTarget(const tagOUTPUTTAPE_PARA*) const { return 0; }

// Stand-ins: the renderer keeps no settings and draws nothing until it is built.
void C3DStitch::SetBright(int) {}
void C3DStitch::SetContrast(int) {}
void C3DStitch::SetLightAngle(int) {}
void C3DStitch::SetThreadWidthDC(double) {}
void C3DStitch::SetExtraPixel(int) {}
void C3DStitch::SetColorList(const COLORREF*, int) {}
void C3DStitch::SetMaxStep(int) {}
void C3DStitch::SetCurNeedle(int) {}
void C3DStitch::LineTo(CDC*, POINT) {}

}  // namespace plintor
