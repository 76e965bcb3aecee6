// The regularity score of one vertex of a zigzag run: four relative deviations from reference vertices on the same
// edge (leg angle, the two stitch lengths, the spacing on the opposite edge) turned into values from 0 to 100 and
// combined by a mean that leans toward the worst of them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

enum { ANGLE, IN_STEP, OUT_STEP, CHORD };

// A leg that meets at almost no angle with almost no spacing says nothing about the column's shape.
bool IsDegenerate(int legAngle, double chord) { return legAngle <= 20 && chord <= 2.0; }

// The relative difference of two lengths; 0 when both are 0.
double RelDiff(double a, double b) {
  const double m = std::max(a, b);
  return m != 0 ? std::fabs(a - b) / m : 0.0;
}

// Deviation of a step length from the references: their mean, or after an irregular leg the value extrapolated
// back from the two following legs.
double StepDeviation(double cur, double refA, double refB, int afterIrregular) {
  if (afterIrregular) {
    const double ref = 2 * refA - refB;
    return ref > 0 ? std::fabs(ref - cur) / std::max(ref, cur) : 0.0;
  }
  const double ref = (refA + refB) / 2;
  return ref + cur > 0 ? std::fabs(cur - ref) / std::max(ref, cur) : 0.0;
}

// Both values become (110 - |a - b|) * 0.8 * min(a, b) / 100.
void PullTogether(double& a, double& b) {
  const double v = (110 - std::fabs(a - b)) * (0.8 * std::min(a, b)) / 100;
  a = b = v;
}

}  // namespace

int CStitchRecognizer::ChooseReferences(const tagLEG_RECORD& cur, const tagLEG_RECORD& refA,
                                        const tagLEG_RECORD& refB, int afterIrregular, int tight) {
  if (afterIrregular) return 0;
  if (IsDegenerate(LegAngle(refA.nTurn), refA.dChord) || IsDegenerate(LegAngle(refB.nTurn), refB.dChord)) return 0;
  int legAngle = LegAngle(cur.nTurn);
  double chord = cur.dChord;
  if (!tight && legAngle > 1) {
    legAngle = 40;
    chord = 10.0;
  }
  return IsDegenerate(legAngle, chord) ? 0 : 1;
}

double CStitchRecognizer::MaxRelDiffInt(int a, int b, int c) {
  const double ab = std::abs(a - b) / static_cast<double>(std::max(std::max(a, b), 1));
  const double ac = std::abs(a - c) / static_cast<double>(std::max(std::max(a, c), 1));
  return std::max(ab, ac);
}

double CStitchRecognizer::MaxRelDiff(double a, double b, double c) { return std::max(RelDiff(a, b), RelDiff(a, c)); }

void CStitchRecognizer::AdjustCriteria(double v[4]) {
  if (v[IN_STEP] > 95 && v[OUT_STEP] > 95 && v[ANGLE] > 50 && v[ANGLE] < 60 && v[CHORD] > 50 && v[CHORD] < 60) {
    v[ANGLE] *= 1.3;
    v[CHORD] *= 1.3;
  }
  if (std::fabs(v[IN_STEP] - v[OUT_STEP]) > 10 && v[IN_STEP] + v[OUT_STEP] < 170) PullTogether(v[IN_STEP], v[OUT_STEP]);
  if (std::fabs(v[ANGLE] - v[CHORD]) > 20 && v[ANGLE] + v[CHORD] < 160) PullTogether(v[ANGLE], v[CHORD]);
  int low = 0;
  for (int i = 0; i < 4; ++i) low += v[i] < 60 ? 1 : 0;
  if (low >= 2) {
    for (int i = 0; i < 4; ++i)
      if (v[i] < 60) v[i] *= 1 - low / 6.0;
  }
}

void CStitchRecognizer::HarmonicWeights(double v[4], double minStep, double chord) {
  double sum = 0;
  for (int i = 0; i < 4; ++i)
    if (v[i] != 0) sum += 1 / v[i];
  bool skip[4] = {false, false, false, false};
  if (v[ANGLE] == 0) {
    // No shape to judge while the spacing says something: the leg scores nothing.
    if (v[CHORD] != 0) {
      for (int i = 0; i < 4; ++i) v[i] = 0;
      return;
    }
    skip[ANGLE] = skip[CHORD] = true;
  }
  for (int i = 0; i < 4; ++i) v[i] = skip[i] || v[i] == 0 ? 0.0 : (1 / v[i]) / sum;
  // Long stitches: the angle stands in for the spacing.
  if (minStep != 0 && chord != 0 && minStep > 150) {
    v[ANGLE] += v[CHORD];
    v[CHORD] = 0;
  }
}

double CStitchRecognizer::CombineCriteria(const double v[4], double minStep, double chord) {
  double w[4] = {v[0], v[1], v[2], v[3]};
  HarmonicWeights(w, minStep, chord);
  double score = 0;
  for (int i = 0; i < 4; ++i) score += w[i] * v[i];
  return score;
}

double CStitchRecognizer::ScoreLeg(const tagLEG_RECORD& cur, const tagLEG_RECORD& refA, const tagLEG_RECORD& refB,
                                   int afterIrregular, int tight) {
  const int usable = ChooseReferences(cur, refA, refB, afterIrregular, tight);
  const int la = LegAngle(cur.nTurn);
  const int laA = LegAngle(refA.nTurn);
  const int laB = LegAngle(refB.nTurn);
  double d[4] = {0, 0, 0, 0};
  if (usable && la + (laA + laB) / 2 > 0) d[ANGLE] = MaxRelDiffInt(la, laA, laB);
  d[IN_STEP] = StepDeviation(cur.dInStep, refA.dInStep, refB.dInStep, afterIrregular);
  d[OUT_STEP] = StepDeviation(cur.dOutStep, refA.dOutStep, refB.dOutStep, afterIrregular);
  if (usable && (refA.dChord + refB.dChord) / 2 + cur.dChord > 0)
    d[CHORD] = MaxRelDiff(cur.dChord, refA.dChord, refB.dChord);
  double v[4];
  for (int i = 0; i < 4; ++i) v[i] = (1 - d[i]) * 100;
  AdjustCriteria(v);
  return CombineCriteria(v, std::min(cur.dInStep, cur.dOutStep), cur.dChord);
}

}  // namespace plintor
