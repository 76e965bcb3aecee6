// The walk that turns a stitch list into the lines and symbols of an off-screen image of the design. Jump stitches
// between two sewn points hide the thread between them once there are as many as the jump threshold; a colour
// change, a trim and the stitches that break the line end the thread. The members of the image family differ in
// how they read the stitch codes, hence the rules below.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

enum class StitchImageRule {
  kPreview,    // raw codes; the preview, the printed pictures
  kBmpFile,    // mapped codes, jumps never restart the count; colour changes not counted
  kImage,      // mapped codes; no thread touches a jump stitch (save-image command, stitch tracing)
};

// What the walk draws.
class IStitchImageSink {
 public:
  virtual ~IStitchImageSink() = default;
  // A thread from `from` to `to` (the record numbered `toIndex` from 0) in colour number `colour`.
  virtual void Line(const tagSTITCH_PT& from, const tagSTITCH_PT& to, INT toIndex, INT colour) = 0;
  // The symbols of a bead (`bead`) or sequin record.
  virtual void Symbols(const tagSTITCH_PT& stitch, bool bead) = 0;
};

// Walks the stitches from colour number `colour` with the jump threshold `jumpThreshold`; answers the colour
// changes counted.
INT WalkStitchImage(const StitchPointList& stitches, INT colour, INT jumpThreshold, StitchImageRule rule,
                    IStitchImageSink& sink);

}  // namespace kuv
