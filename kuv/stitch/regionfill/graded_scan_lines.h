// Scan lines at graded distances: the spacing changes across the region in one of eight shapes chosen by the
// gradient record of the effect block (switch, mode 0 ... 7, first and second spacing in millimetres).
#pragma once

#include <vector>

#include "kuv/stitch/regionfill/scan_lines.h"

namespace kuv {
struct tagEffectParamBlock;
}

namespace kuv::regionfill {

// The count of a ratio: its whole part, plus 1 when the fraction exceeds 0.5; 0 for a ratio that is not finite.
int GradedLineCount(double ratio);

// The builders: the ascending distances of the lines after the first, closed by the base length L (which is not
// laid). s1 and s2 are the two spacings in internal units; s1' is s1, or 1 when either spacing is 0.
// Mode 0: from s1 to s2, linearly.
std::vector<double> GradeLinear(double length, double s1, double s2);
// Mode 4: from s2 to s1, linearly.
std::vector<double> GradeLinearReverse(double length, double s1, double s2);
// Mode 1: from s1' to about s2, quadratically.
std::vector<double> GradeQuadratic(double length, double s1, double s2);
// Mode 5: from s2 to about s1', quadratically.
std::vector<double> GradeQuadraticReverse(double length, double s1, double s2);
// Mode 2: s1' at both ends, about s2 in the middle.
std::vector<double> GradeSymmetric(double length, double s1, double s2);
// Mode 6: s2 at both ends, about s1' in the middle.
std::vector<double> GradeSymmetricReverse(double length, double s1, double s2);
// Mode 3: the mean spacing at 0, L/2 and L; about s2 at L/4 and about s1' at 3L/4.
std::vector<double> GradeWave(double length, double s1, double s2);
// Mode 7: as mode 3 with the spacings exchanged.
std::vector<double> GradeWaveReverse(double length, double s1, double s2);

// A line at `first`, then the lines of the gradient's mode over the frame's base length. Nothing at all for a
// base shorter than 2 or a mode above 7.
void LayGradedScanLines(su_CalcList& scanLines, const tagEffectParamBlock& effects, su_CalcList& scanPoints,
                        const su_CalcList& direction, const FillFrame& frame, double first);
// The same with both spacings halved.
void LayGradedScanLinesHalf(su_CalcList& scanLines, const tagEffectParamBlock& effects, su_CalcList& scanPoints,
                            const su_CalcList& direction, const FillFrame& frame, double first);

}  // namespace kuv::regionfill
