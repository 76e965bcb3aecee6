#include "plintor/base/fixed_point.h"

#include "plintor/base/numeric.h"

namespace plintor {

namespace {

constexpr double kFractionScale = 65535.0;

// Floor split of x into a whole part and a rest in [0, 1).
void SplitFloor(double x, int& whole, double& rest) {
  whole = TruncToInt(x);
  rest = x - whole;
  if (rest < 0) {
    --whole;
    rest += 1.0;
  }
}

}  // namespace

double WordToFraction(WORD w) { return w / kFractionScale; }

WORD FractionToWord(double f) {
  if (!(f >= 0 && f < 1)) return 0;
  return static_cast<WORD>(f * kFractionScale);
}

double FixedToDouble(FIXED v) { return v.value + WordToFraction(v.fract); }

FIXED DoubleToFixed(double x) {
  int whole = 0;
  double rest = 0;
  SplitFloor(x, whole, rest);
  FIXED v;
  v.value = static_cast<SHORT>(whole);
  v.fract = FractionToWord(rest);
  return v;
}

double FixedPartsToDouble(int whole, WORD fraction) { return whole + WordToFraction(fraction); }

tagFIXED_PARTS DoubleToFixedParts(double x) {
  int whole = 0;
  double rest = 0;
  SplitFloor(x, whole, rest);
  return tagFIXED_PARTS{whole, FractionToWord(rest)};
}

}  // namespace plintor
