// The running stitch object (kind 201): a line of stitches along its outline.
//
// Only the smallest shape that the duplicate fill's copies need is declared so far: an empty object with its
// stitch data; outlines, parameters, generation, pages and storage come with the object's own build.
#pragma once

#include "platform/base/object.h"
#include "plintor/stitch/stitch.h"

namespace plintor {

class CRun : public CObject {
 public:
  CRun() = default;

  CStitch m_stitch;
};

}  // namespace plintor
