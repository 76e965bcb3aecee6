// How far each tatami row's needle pattern moves against the row before: the offset sequence of a tatami record,
// cycled row by row by the tatami fills.
#pragma once

namespace kuv {
struct tagTatamiParm;
}

namespace kuv::columnengine {

struct TatamiOffsetSequence {
  double values[16] = {};  // design units
  int count = 0;
};

// The sequence for stitch length `length` and row spacing `spacing` (design units): offset type 0 the A and B
// offsets, 1 one value from the dividing-line angle, 2 the differences of the pattern values. False, with nothing
// to stitch, for any other type, a pattern count outside 1 to 16, or an angle or spacing that gives no value.
bool BuildTatamiOffsetSequence(const tagTatamiParm& tatami, double length, double spacing,
                               TatamiOffsetSequence& sequence);

}  // namespace kuv::columnengine
