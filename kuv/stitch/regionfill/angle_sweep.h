// Which way an arc runs, from the angles of three of its points.
#pragma once

namespace kuv::regionfill {

// -1 when a = b. With angles in [0, 2 pi): 1 when t lies on the sweep from a down to b (through 0 where that sweep
// passes it), else 0. The ends count as on the sweep when a > b and as off it when a < b. Read with a, b, t as an
// arc's start, middle and end, 1 means that turning up from the start meets the middle before the end.
int IsOnDecreasingSweep(double a, double b, double t);

}  // namespace kuv::regionfill
