// The needle point record. Files hold it field by field (never as raw memory); the offsets below are those of the
// stored layout up to the angle, and the two tail members are never stored.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

namespace kuv {

inline constexpr double kStitchAngleUnset = -1000.0;

struct tagSTITCH_PT {
  double x = 0;
  double y = 0;
  BYTE role = 0;      // 0 plain, 1 underlay running, 2 lock, 3 travel, 4 texture crossing, 5 split cut,
                      // 6 turning or row end, 10 inlay colour-change stitches
  BYTE mark = 0;      // 1 marked in stitch editing (also chosen for sequin re-tacking)
  BYTE funcCode = 0;  // stored function code; read through the stitch code mapping, never directly
  BYTE kind = 0;      // stitch kind code: 2 rhinestone, 3 sequin drop, 4 carving, 5 trim, 7 point on a path ...
  BYTE subCode = 0;   // 0 normal, 1 jump, 2 empty needle, 3 empty jump
  BYTE color = 0;     // colour number + 1 on colour changes, speed + 1 on speed points, else 0
  WORD formMask = 0;  // one bit per sequin device A-H, or a scheme / boring shape code
  BYTE alternation = 0;
  WORD section = 0;  // 150 inside towel sections
  WORD sequinNumber = 0;
  INT value = 0;
  double angle = kStitchAngleUnset;  // direction in degrees
  INT tailValue = 0;                 // not stored
  void* tailPointer = nullptr;       // not stored
};

static_assert(offsetof(tagSTITCH_PT, role) == 16 && offsetof(tagSTITCH_PT, color) == 21 &&
              offsetof(tagSTITCH_PT, formMask) == 22 && offsetof(tagSTITCH_PT, alternation) == 24 &&
              offsetof(tagSTITCH_PT, section) == 26 && offsetof(tagSTITCH_PT, sequinNumber) == 28 &&
              offsetof(tagSTITCH_PT, value) == 32 && offsetof(tagSTITCH_PT, angle) == 40 &&
              offsetof(tagSTITCH_PT, tailValue) == 48);

// A new needle point at (x, y): every attribute 0, the angle unset.
inline tagSTITCH_PT StitchPointAt(double x, double y) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  return s;
}

}  // namespace kuv
