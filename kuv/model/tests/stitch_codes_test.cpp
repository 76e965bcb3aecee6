#include "kuv/model/stitch_codes.h"

#include <gtest/gtest.h>

#include "kuv/model/globals.h"
#include "kuv/model/parm/stitch_mark.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

tagSTITCH_PT WithFunc(BYTE raw) {
  tagSTITCH_PT stitch;
  stitch.funcCode = raw;
  return stitch;
}

tagSTITCH_PT WithKind(BYTE raw) {
  tagSTITCH_PT stitch;
  stitch.kind = raw;
  return stitch;
}

TEST(StitchCodes, FunctionCodesReadThroughTheTable) {
  const struct {
    int raw;
    int internal;
  } cases[] = {{0, -1},  {1, 3},   {2, 30},  {3, 31},   {4, 32},    {5, 33},  {6, 15},  {7, 13},  {8, 14},
               {9, 8},   {10, 9},  {11, 20}, {15, 24},  {20, 29},   {21, -1}, {99, -1}, {100, 100}, {101, -1},
               {128, -1}, {200, -1}, {255, -1}};
  for (const auto& c : cases) {
    const tagSTITCH_PT stitch = WithFunc(BYTE(c.raw));
    EXPECT_EQ(GetStitchFuncCode(&stitch), c.internal) << "raw " << c.raw;
  }
}

TEST(StitchCodes, KindAndSubCodesReadThroughTheirTables) {
  const struct {
    int raw;
    int internal;
  } kinds[] = {{0, -1}, {1, 2}, {2, 10}, {3, 11}, {4, 12}, {5, 4},  {6, 5},  {7, 7},
               {8, -1}, {79, -1}, {80, 80}, {81, 81}, {82, -1}, {87, 87}, {88, 88}, {89, 89}, {90, -1}};
  for (const auto& c : kinds) {
    const tagSTITCH_PT stitch = WithKind(BYTE(c.raw));
    EXPECT_EQ(GetStitchKindCode(&stitch), c.internal) << "raw " << c.raw;
  }
  const int subCodes[] = {0, 1, 6, 7, 0, 0};
  for (int raw = 0; raw < 6; ++raw) {
    tagSTITCH_PT stitch;
    stitch.subCode = BYTE(raw);
    EXPECT_EQ(GetStitchSubCode(&stitch), subCodes[raw]) << "raw " << raw;
  }
}

TEST(StitchCodes, WritersInvertTheReaders) {
  for (int raw = 0; raw < 256; ++raw) {
    tagSTITCH_PT stitch = WithFunc(BYTE(raw));
    const int code = GetStitchFuncCode(&stitch);
    if (code < 0) continue;
    tagSTITCH_PT written;
    EXPECT_EQ(SetStitchFuncCode(&written, code), &written);
    EXPECT_EQ(written.funcCode, raw) << "function code " << code;
  }
  for (int raw = 0; raw < 256; ++raw) {
    tagSTITCH_PT stitch = WithKind(BYTE(raw));
    const int code = GetStitchKindCode(&stitch);
    if (code < 0) continue;
    tagSTITCH_PT written;
    SetStitchKindCode(&written, code);
    EXPECT_EQ(written.kind, raw) << "kind code " << code;
  }
  for (int raw = 0; raw < 4; ++raw) {
    tagSTITCH_PT stitch;
    stitch.subCode = BYTE(raw);
    tagSTITCH_PT written;
    SetStitchSubCode(&written, GetStitchSubCode(&stitch));
    EXPECT_EQ(written.subCode, raw);
  }
  // Codes outside the tables store 0.
  tagSTITCH_PT stitch = WithFunc(5);
  stitch.kind = 5;
  stitch.subCode = 3;
  SetStitchFuncCode(&stitch, 19);
  SetStitchKindCode(&stitch, 3);
  SetStitchSubCode(&stitch, 2);
  EXPECT_EQ(stitch.funcCode, 0);
  EXPECT_EQ(stitch.kind, 0);
  EXPECT_EQ(stitch.subCode, 0);
}

TEST(StitchCodes, ImportFlagsKeepTheStoredCodes) {
  tagSTITCH_PT stitch = WithFunc(2);
  stitch.kind = 1;
  stitch.subCode = 1;
  g_bMachineImport = 1;
  SetStitchFuncCode(&stitch, 15);
  SetStitchKindCode(&stitch, 4);
  SetStitchSubCode(&stitch, 7);
  g_bMachineImport = 0;
  EXPECT_EQ(stitch.funcCode, 2);
  EXPECT_EQ(stitch.kind, 1);
  EXPECT_EQ(stitch.subCode, 1);

  g_bKeepColourChange = 1;
  SetStitchFuncCode(&stitch, 3);  // a colour change is kept out
  EXPECT_EQ(stitch.funcCode, 2);
  SetStitchFuncCode(&stitch, 15);  // other codes are written
  EXPECT_EQ(stitch.funcCode, 6);
  g_bKeepColourChange = 0;
  SetStitchFuncCode(&stitch, 3);
  EXPECT_EQ(stitch.funcCode, 1);
}

TEST(StitchCodes, NullStitchIsRefused) {
  EXPECT_THROW(GetStitchFuncCode(nullptr), CInvalidArgException);
  EXPECT_THROW(GetStitchKindCode(nullptr), CInvalidArgException);
  EXPECT_THROW(GetStitchSubCode(nullptr), CInvalidArgException);
  EXPECT_THROW(SetStitchFuncCode(nullptr, 3), CInvalidArgException);
  EXPECT_THROW(SetStitchKindCode(nullptr, 2), CInvalidArgException);
  EXPECT_THROW(SetStitchSubCode(nullptr, 1), CInvalidArgException);
}

TEST(StitchMark, MarkedKindsAndFunctions) {
  // Raw kinds 1 (2), 5 (4), 6 (5), 7 (7), 2..4 (10..12) are marked; 80 is not.
  for (const int raw : {1, 2, 3, 4, 5, 6, 7}) {
    const tagSTITCH_PT stitch = WithKind(BYTE(raw));
    EXPECT_TRUE(HasStitchMark(&stitch)) << "kind " << raw;
  }
  const tagSTITCH_PT plainKind = WithKind(80);
  EXPECT_FALSE(HasStitchMark(&plainKind));
  // Raw functions 1 (3), 10 (9), 6 (15), 11..20 (20..29), 2..5 (30..33) are marked; 7 (13) and 9 (8) are not.
  for (const int raw : {1, 10, 6, 11, 20, 2, 5}) {
    const tagSTITCH_PT stitch = WithFunc(BYTE(raw));
    EXPECT_TRUE(HasStitchMark(&stitch)) << "function " << raw;
  }
  for (const int raw : {0, 7, 9, 100}) {
    const tagSTITCH_PT stitch = WithFunc(BYTE(raw));
    EXPECT_FALSE(HasStitchMark(&stitch)) << "function " << raw;
  }
}

}  // namespace
}  // namespace kuv
