// The base of every design object and tool object: the base attributes and the virtual interface that the view,
// the canvas, the tools, the undo store and the commands call without knowing the class.
//
// Only the attributes and operations that the code built so far calls are declared yet; the rest of the interface
// joins them in its own order. Base bodies answer what the base class answers.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/object_codes.h"
#include "platform/base/object.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

class CDrawObject : public CObject {
 public:
  CDrawObject() = default;
  CDrawObject(const CDrawObject&) = delete;
  CDrawObject& operator=(const CDrawObject&) = delete;
  ~CDrawObject() override = default;

  // Recomputes the cached stitch extents (GetLineExtents).
  virtual void ComputeStitchExtent() {}
  // The outline's control points; null for classes without an outline.
  virtual DesignPointList* GetOutlineList() { return nullptr; }
  virtual bool IsOutlineOnly() const { return OutlineOnly; }
  virtual bool IsObjHidden() const { return Hidden; }
  // Ellipse, rectangle and polyline look at their stitch list; every other kind answers the stored byte.
  virtual bool HasStitches() const;
  virtual bool IsSelected() const { return Selected; }
  virtual INT GetObjType() const { return ObjType; }
  virtual void SetHandleKind(INT kind) { HandleKind = kind; }
  // Whether the cursor of the editing state lies within 4 pixels of a segment between two stitches.
  virtual bool HitTestStitches(tagDocEditState&) { return false; }
  // The cached stitch extents; null while there are none.
  virtual tagsu_dBOX* GetLineExtents() { return nullptr; }
  // The live stitch list; null for classes (and outline objects) without stitch data.
  virtual StitchPointList* GetStitchList() { return nullptr; }
  virtual bool IsStitchEditActive() const { return false; }

  // Base attributes, in declaration order.
  bool Selected = false;
  INT HandleKind = 0;   // handles the object answers to: 0 while entered, 1 scale, 2 rotate, 3 node editing ...
  bool Hidden = false;  // skipped by rendering, picking and drawing
  bool Locked = false;  // cannot be selected
  bool OutlineOnly = false;    // a graphic outline without stitches of its own
  bool HasStitchData = false;  // stored answer of HasStitches for classes that do not look at their stitch list
  INT ObjType = 0;             // ObjectType code
  INT Kind = 0;                // ObjectKind code
};

// The preview of moving the object's marked stitches by the editing state's drag offset.
void DrawMovedMarkedStitches(tagDocEditState& state, CDrawObject& object);

}  // namespace kuv
