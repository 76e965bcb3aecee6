// Services that answer by an object's kind: pattern kinds, attribute blocks, and outline points for the stitch
// engines.
#pragma once

#include "plintor/base/curve_segments.h"
#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"
#include "plintor/base/objhead.h"
#include "plintor/base/objkind.h"

namespace plintor {

class CCurve;
class CCurveSet;
class CWorkMemPool;
struct STITCHPOSITION;
struct tagDRAW_CONTEXT;
struct tagHIT_TARGET;
struct tagVIEW_XFORM;
struct tagOUTPUTTAPE_PARA;

// ---- kind predicates and the curve point list ----

// Nonzero for the kinds whose classes carry a curve point list: 4, 5, 7, 8, 11-14.
int HasCurvePointList(OBJECT_KIND kind);
// The object's point list for those kinds, else null.
CCurvePointList* GetCurvePointList(CObject* object);
// 1 for no head, or a head shown and selectable.
int IsHeadSelectable(const tagOBJ_HEAD* head);
// Swaps whole points pairwise from both ends; fewer than two points stay.
void ReverseCurvePoints(CCurvePointList& list);

// ---- per-kind services (only the curve kinds answer so far) ----

// A new flat curve of the object's outline, owned by the caller; null for kinds without one.
CCurve* CreateFlatCurveByKind(CObject* object);
// Whether the object may be selected under the selection filter (null: no filter).
int IsObjectSelectable(const CObject* object, const void* filter);
// The head bounds; 0 when the kind has no head.
int GetObjectBounds(CObject* object, RECT& out);
// Line colour and (when in 0..199) colour index through the object's class.
void SetObjectColorByKind(CObject* object, COLORREF color, int index);
// Writes the object's records into the stream as one block after the object header, counting the block and the
// records; answers the block header, or null when nothing was written.
void* WritePointRecords(CObject* object, const STITCHPOSITION* records, int count, CWorkMemPool* stream,
                        const tagOUTPUTTAPE_PARA* target, int* blockCount, int* recordCount, int* fileCounter,
                        int convert);
// Until the stream writer is built, WritePointRecords writes nothing and hands the records to this hook when one
// is set (tests record what an object writes).
using WritePointRecordsHook = void (*)(CObject* object, const STITCHPOSITION* records, int count);
extern WritePointRecordsHook g_pfnWritePointRecordsHook;

// 700 vector pattern, 701 bitmap pattern, 703 slant texture, 704 motif, -1 otherwise.
int GetPatternKind(const CObject* object);

// What an object is and how large: its kind's display name, the kind code, its category (0 vector shape, 1 stitch
// object or tape, 2 pattern, 3 image, 4 OLE object, 5 group, -1 others), closed, selected and editing flags and the
// size of its bounds.
struct tagKIND_INFO {
  CString strName;
  int nKind = -1;
  int nCategory = -1;
  int bClosed = 0;
  int bSelected = 0;
  int bEditing = 0;
  double dWidth = 0.0;
  double dHeight = 0.0;
};
// Fills `info` for the object; the name stays as the caller passed it where the kind has none to give.
void GetObjectKindInfo(const CObject* object, tagKIND_INFO& info);

// Adds the outline to the set as flat curves (a curve copied, other shapes converted, a word or text by its
// curves); answers how many were added.
int AddFlatCurveToSet(CObject* outline, CCurveSet& set);

// The outline's attribute block; null when its kind has none.
tagOBJ_ATTR* GetObjectAttr(CObject* outline);

// The outline's points appended to the pool as tagCEED_POINT records, coordinates times scale; null when it has
// none.
tagCEED_POINT* GetObjectFlatPoints(CObject* outline, CWorkMemPool& pool, int& count, int& closed, double scale = 1.0);

// The nodes of the outline's first side, then of its second, appended to the pool; null when it cannot be
// split.
tagCEED_POINT* SplitObjectSides(CObject* outline, CWorkMemPool& pool, int& countA, int& countB, int& closedA,
                                int& closedB);

// The object divided at fraction x, or into trunc(x) equal pieces, as a new group the caller owns; null when the
// kind cannot be divided or refuses x.
CObject* DivideObjectByKind(CObject* object, double x);

// A new full copy of the object by its class, owned by the caller; null for a null object or an unknown class.
CObject* CloneObjectByKind(const CObject* object);

// Applies the matrix through the object's class routine and answers its new bounds; (x, y) is the reference
// point handed to the class routine, onlySelected (when set) restricts the change to selected objects. 1 when
// transformed, 0 for kinds that cannot be.
int TransformObjectByKind(CObject* object, const tagMATRIX3& m, RECT& bounds, int x, int y, const void* onlySelected,
                          int flag, void* extra);

// Convenience transforms about the centre of the object's head, each through TransformObjectByKind; nothing for a
// null object or one without a head.
// Scales so that the bounds get this width and height (internal units); a side of zero size keeps factor 1.
void ResizeObjectByKind(CObject* object, double width, double height);
// Moves the object so that its head centre lands on (x, y).
void MoveObjectTo(CObject* object, double x, double y);
// Turns the object by `angle` radians about its head centre.
void RotateObjectByKind(CObject* object, double angle);
// Mirrors about the vertical (X) or horizontal (Y) line through the centre of `reference`, or of the object's own
// head when it is null.
void MirrorObjectX(CObject* object, const tagOBJ_HEAD* reference);
void MirrorObjectY(CObject* object, const tagOBJ_HEAD* reference);

// The object's line pick at (x, y) through its class: 0 (or a handle index) for a hit, -1 none.
int HitTestLineByKind(CObject* object, int x, int y, int* outKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target,
                      int filter);

// Parameter channels of GetObjectParamChannel.
constexpr int PARAM_CHANNEL_COMMON = 1;
constexpr int PARAM_CHANNEL_STITCH = 53;

// The object's parameter block of that channel: 53 its CStitch, 1 its common parameter block; null when the kind
// has none.
void* GetObjectParamChannel(CObject* object, int channel);
// Recomputes the object's bounds through its class; answers 1.
int RecalcBoundsByKind(CObject* object);
// Adds the outline (taken over) to the stitch object's outline list with that role, the new bounds and reference
// point into the out parameters; stitches are regenerated only with a generation record.
int AddOutlineByKind(CObject* object, CObject* outline, int role, RECT* bounds, POINT* ref, void* generation);
// Sets a curve and a second object (a texture for code 703), both taken over, as one outline pair of the stitch
// object; regeneration as above.
int SetOutlinePairByKind(CObject* object, CObject* curve, CObject* second, int code, RECT* bounds, POINT* ref,
                         void* generation);

// Sets the centre point of the object's head; 0 when it has no head.
int SetObjectCentre(CObject* object, int x, int y);

// ---- drawing and lists ----

// Nonzero when an object with this head and attribute block is drawn in the context.
int IsObjectHeadDrawable(const tagOBJ_HEAD* head, const tagOBJ_ATTR* attr, const tagDRAW_CONTEXT& ctx);
// Draws the object through its class (a vector pattern in red, 255); 0 when nothing was drawn.
int DrawObjectByKind(CObject* object, tagDRAW_CONTEXT& ctx);
// The outline elements the object counts for: 1 for a simple shape.
int CountObjectNodesByKind(CObject* object);
// Deletes every object of dst, then appends a clone of each object of src in order (objects that cannot be
// cloned are left out). The same list as both ends up empty.
void CopyObjectList(CObList* dst, const CObList* src);

}  // namespace plintor
