// Affine edits as 3x3 matrices (tagMATRIX3, points as row vectors): builders, products, the inverse, the kind of
// edit a matrix performs, and mapping and turning single points.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

// Kinds of edit answered by ClassifyMatrix.
constexpr int MATRIX_TRANSLATE = 0;
constexpr int MATRIX_SCALE = 1;
constexpr int MATRIX_ROTATE = 2;
constexpr int MATRIX_MIRROR_VERTICAL_LINE = 3;
constexpr int MATRIX_MIRROR_HORIZONTAL_LINE = 4;
constexpr int MATRIX_MIRROR_POINT_OR_LINE = 5;  // point reflection, or mirror about an oblique line
constexpr int MATRIX_SHEAR_X = 6;
constexpr int MATRIX_SHEAR_Y = 7;
constexpr int MATRIX_OTHER = -1;

// Builders overwrite all nine entries; the third column is always (0, 0, 1).
void SetIdentityMatrix(tagMATRIX3& M);
void SetTranslateMatrix(tagMATRIX3& M, double dx, double dy);
void SetTranslateMatrixInt(tagMATRIX3& M, int dx, int dy);
void SetScaleMatrix(tagMATRIX3& M, double sx, double sy);
// Scaling about (cx, cy).
void SetScaleMatrixAt(tagMATRIX3& M, double sx, double sy, double cx, double cy);
void SetScaleMatrixAtInt(tagMATRIX3& M, double sx, double sy, int cx, int cy);
// x' = x cos a + y sin a, y' = -x sin a + y cos a about (cx, cy): the opposite sense to RotateDPoint.
void SetRotateMatrix(tagMATRIX3& M, double a, double cx, double cy);
void SetRotateMatrixInt(tagMATRIX3& M, double a, int cx, int cy);
// Mirror about the vertical line x = x0.
void SetMirrorXMatrix(tagMATRIX3& M, double x0);
// Mirror about the horizontal line y = y0.
void SetMirrorYMatrix(tagMATRIX3& M, double y0);
// Mirror about the line through the two points; point reflection when they are equal.
void SetMirrorLineMatrix(tagMATRIX3& M, int x1, int y1, int x2, int y2);
// x' = x + k (y - y0) with k = -cot a; the identity when sin a is (near) zero.
void SetShearXMatrix(tagMATRIX3& M, double a, double y0);
// y' = y - tan a (x - x0); the identity when cos a is (near) zero.
void SetShearYMatrix(tagMATRIX3& M, double a, double x0);
// Carries segment B1-B2 onto segment A1-A2 (move, turn, scale); a zero-length B is only moved.
void SetSegmentMapMatrix(tagMATRIX3& M, int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2);
// Scale s about C, then turn by a about C, then (mirror nonzero) mirror about the line C-P.
void ComposeTransformMatrix(tagMATRIX3& M, POINT c, POINT p, double s, double a, int mirror);

void CopyMatrix(tagMATRIX3& dst, const tagMATRIX3& src);
// M := M*N (M first, then N).
void MultiplyMatrix(tagMATRIX3& M, const tagMATRIX3& N);
// M := N*M (N first, then M).
void PreMultiplyMatrix(tagMATRIX3& M, const tagMATRIX3& N);
void OffsetMatrix(tagMATRIX3& M, double dx, double dy);
tagMATRIX3& ScaleMatrixDiagonal(tagMATRIX3& M, double sx, double sy);
// The inverse into R; 0 and R untouched when the determinant is below 1e-6.
int InvertMatrix3(const tagMATRIX3& M, tagMATRIX3& R);
int IsTranslateOnlyMatrix(const tagMATRIX3& M);
// 1 when the axes stay parallel; with allowMirror 0 neither axis may flip.
int IsAxisParallelMatrix(const tagMATRIX3& M, int allowMirror);
// One of the MATRIX_ kinds above.
int ClassifyMatrix(const tagMATRIX3& M);

// Maps the point in place, rounded; answers the new y.
int TransformPointByMatrix(POINT& p, const tagMATRIX3& M);
void TransformDPointByMatrix(tagDPOINT& p, const tagMATRIX3& M);
// x' = x cos a - y sin a, y' = x sin a + y cos a.
void RotateDPoint(double& x, double& y, double a);
void RotateDPointAbout(double& x, double& y, int cx, int cy, double a);
// As RotateDPointAbout with a double centre; unless mode is 3 (y up) y is negated around the turn, so the point
// turns the other way on a y-down plane.
tagDPOINT RotateDPointAboutInMode(tagDPOINT p, double cx, double cy, double a, int mode);

}  // namespace plintor
