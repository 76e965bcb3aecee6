// Tatami boundaries of the centre-line, column and compound-fill objects: polylines drawn inside the object that
// delimit or steer its tatami fill. The owning object holds the list by value; this file keeps, copies, compares,
// stores and transforms a whole list so that every owner treats it the same way.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"

class CArchive;

namespace kuv {

// Settings of a boundary's own fill. Their meanings belong to the tatami generation and its dialogs; here they
// are only stored, copied and compared. Created by the dialogs and by copies with these values.
struct tagBoundarySubParm {
  BYTE s1 = 0;
  double s2 = 2.0;
  double s3 = 0.2;
  double s4 = 0.2;
  INT s5 = 1;
  INT s6 = 0;
  INT s7 = 0;
};

// A boundary's fill parameters, created zeroed. Only p3 to p6 and the sub-record reach the file; p1 and p2 are
// copied but neither stored nor compared; p7 and the six values are working fields of the fill.
struct tagBoundaryParm {
  double p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, p7 = 0;
  INT values[6] = {};
  tagBoundarySubParm* sub = nullptr;  // owned
};

// Shape kinds the tatami dialogs label by name; any other value is a compound curve.
enum BoundaryShapeKind : INT {
  kBoundaryEllipse = 1,
  kBoundaryRectangle = 2,
  kBoundaryPolygon = 18,
  kBoundarySpiral = 19,
};

// Boundaries of this role or above belong to someone else: clearing a list drops them without freeing them,
// unless the list made them itself (see tagTatamiBoundary::madeByList).
inline constexpr BYTE kBorrowedBoundaryRole = 10;

// One boundary, created zeroed. A boundary without points has no point list at all, which is not the same as an
// empty one.
struct tagTatamiBoundary {
  DesignPointList* points = nullptr;  // owned
  BYTE flag = 0;                      // meaning belongs to the owner; stored from 2.87 on, never compared
  INT shapeKind = 0;                  // BoundaryShapeKind
  BYTE role = 0;                      // 1 and 3..6 are listed by the dialogs; only role 3 uses the sub-record
  tagBoundaryParm* parm = nullptr;    // owned
  // The points as a polyline, made once by the column tools' generation and kept (owned; null until then). It
  // follows the points through copies and transforms; never stored or compared.
  DesignPointList* flatPoints = nullptr;
  // Set on the boundaries a load or a copy creates: they have no other owner, so the list frees them whatever
  // their role. Not copied, stored or compared.
  bool madeByList = false;
};

// The array owns its boundaries, except those of a borrowed role that it did not make itself.
using TatamiBoundaryList = CTypedPtrArray<CPtrArray, tagTatamiBoundary*>;

// The owner's parameter block in the design file, in the layout of file version `version` (written with the
// current version, read in every layout from below 2.84 on). `ownerByte` travels with the block from 2.84 on.
// Loading first clears the list; a stream that ends early, or that claims more boundaries or points than it
// still holds, raises CArchiveException and leaves the boundaries read so far in the list.
void SerializeTatamiBoundaries(CArchive& ar, TatamiBoundaryList& list, BYTE& ownerByte, double& version);

// Frees every boundary except the borrowed ones, then empties the array and frees its storage.
void ClearTatamiBoundaries(TatamiBoundaryList& list);
// Destination := deep copy of the source (the destination is cleared first).
void CopyTatamiBoundaries(TatamiBoundaryList& destination, const TatamiBoundaryList& source);
// Fields, points (with their polyline) and parameters of `source` into `destination`, reusing what it holds.
void CopyTatamiBoundary(tagTatamiBoundary& destination, const tagTatamiBoundary& source);
// Same count, and per boundary the same shape kind, role, point coordinates (exactly) and parameters. Flags and
// the points' attribute bytes are not compared.
bool IsSameTatamiBoundaries(const TatamiBoundaryList& a, const TatamiBoundaryList& b);
bool IsSameBoundaryParm(const tagBoundaryParm& a, const tagBoundaryParm& b);

// The transforms follow the owning object. Each consumes the object's pending transform: the offset, angle or
// code it is given is reset to 0 afterwards, also when the list is empty. `box` is the object's bounding box,
// min as the first corner (x0, y0) and max as the second (x1, y1).
void OffsetTatamiBoundaries(double& dx, double& dy, TatamiBoundaryList& list);
// Turns by minus the angle, as every object's rotation does.
void RotateTatamiBoundaries(double cx, double cy, double& angle, TatamiBoundaryList& list);
// Resize handles -18 .. -11 scale about the opposite side or corner of the box; other codes change nothing.
void ScaleTatamiBoundaries(const tagsu_dBOX& box, double fx, double fy, INT& handleCode, TatamiBoundaryList& list);
// Scale and move at once for transform codes -17, -15 and -11; other codes change nothing.
void ScaleOffsetTatamiBoundaries(double& dx, double& dy, const tagsu_dBOX& box, double fx, double fy,
                                 INT& transformCode, TatamiBoundaryList& list);
// Shear along one side for transform codes -18, -16, -14 and -12 (`anchor` is the fixed value of codes -14 and
// -12); other codes change nothing.
void ShearTatamiBoundaries(double k, double anchor, INT& transformCode, const tagsu_dBOX& box,
                           TatamiBoundaryList& list);

}  // namespace kuv
