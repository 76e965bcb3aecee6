#include "kuv/stitch/regionfill/stitch_point_conversion.h"

#include <gtest/gtest.h>

#include "kuv/model/globals.h"

namespace kuv::regionfill {
namespace {

TEST(StitchPointConversion, NeedlePointCodesComeInInternalNumbering) {
  tagSTITCH_PT stitch;
  stitch.x = 3;
  stitch.y = 4;
  stitch.role = 6;
  stitch.funcCode = 1;  // colour change
  stitch.kind = 1;      // rhinestone
  stitch.subCode = 2;   // empty needle
  stitch.formMask = 0xFFFE;
  su_CalcPoint point;
  point.contourIndex = 9;
  StitchPtToCalcPoint(stitch, point);
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(point.stitchType, 6);
  EXPECT_EQ(point.funcCode, 3);
  EXPECT_EQ(point.kindCode, 2);
  EXPECT_EQ(point.subKind, 6);
  EXPECT_EQ(point.stitchValue, -2);
  EXPECT_EQ(point.contourIndex, 9);

  stitch.role = 10;
  stitch.subCode = 9;
  StitchPtToCalcPoint(stitch, point);
  EXPECT_EQ(point.stitchType, 0);
  EXPECT_EQ(point.subKind, 0);
}

TEST(StitchPointConversion, WritesBackAndClampsTheValue) {
  su_CalcPoint point = CalcPointAt(1, 2);
  point.stitchType = 3;
  point.funcCode = 15;
  point.kindCode = 5;
  point.subKind = 7;
  point.stitchValue = 8191;
  tagSTITCH_PT stitch;
  CalcPointToStitchPt(point, stitch);
  EXPECT_EQ(stitch.x, 1);
  EXPECT_EQ(stitch.y, 2);
  EXPECT_EQ(stitch.role, 3);
  EXPECT_EQ(stitch.funcCode, 6);
  EXPECT_EQ(stitch.kind, 6);
  EXPECT_EQ(stitch.subCode, 3);
  EXPECT_EQ(stitch.formMask, 8191);

  for (INT value : {0, 8192, -5}) {
    point.stitchValue = value;
    CalcPointToStitchPt(point, stitch);
    EXPECT_EQ(stitch.formMask, 1) << value;
  }
  point.stitchType = 7;
  CalcPointToStitchPt(point, stitch);
  EXPECT_EQ(stitch.role, 0);
}

TEST(StitchPointConversion, MachineImportWritesNoCodesButTheValue) {
  su_CalcPoint point = CalcPointAt(1, 2);
  point.funcCode = 15;
  point.kindCode = 5;
  point.subKind = 1;
  point.stitchValue = 40;
  tagSTITCH_PT stitch;
  g_bMachineImport = 1;
  CalcPointToStitchPt(point, stitch);
  g_bMachineImport = 0;
  EXPECT_EQ(stitch.funcCode, 0);
  EXPECT_EQ(stitch.kind, 0);
  EXPECT_EQ(stitch.subCode, 0);
  EXPECT_EQ(stitch.formMask, 40);
}

}  // namespace
}  // namespace kuv::regionfill
