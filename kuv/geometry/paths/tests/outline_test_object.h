// A line object reduced to its control points and cached extents, for the outline editing tests.
#pragma once

#include "kuv/model/drawobject.h"

namespace kuv::test {

class OutlineObject : public CDrawObject {
 public:
  explicit OutlineObject(ObjectType type = ObjectType::Polyline) { ObjType = INT(type); }
  DesignPointList* GetOutlineList() override { return &points; }
  tagsu_dBOX* GetLineExtents() override { return hasExtents ? &extents : nullptr; }
  void ComputeStitchExtent() override {
    ++extentComputations;
    hasExtents = true;
  }

  DesignPointList points;
  tagsu_dBOX extents;
  bool hasExtents = false;
  int extentComputations = 0;
};

}  // namespace kuv::test
