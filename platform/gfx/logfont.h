// The logical font record as the Parts store it: five 32-bit LONGs, eight bytes, then 32 UTF-16 face units
// (92 bytes in its stored form).
#pragma once

#include "platform/base/types.h"

constexpr int LF_FACESIZE = 32;

enum : LONG { FW_DONTCARE = 0, FW_THIN = 100, FW_LIGHT = 300, FW_NORMAL = 400, FW_MEDIUM = 500, FW_SEMIBOLD = 600,
              FW_BOLD = 700, FW_HEAVY = 900 };
enum : BYTE { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, GB2312_CHARSET = 134 };

struct LOGFONTW {
  LONG lfHeight = 0;  // > 0: cell height; < 0: em height; 0: default
  LONG lfWidth = 0;   // 0: the face's own proportion
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char16_t lfFaceName[LF_FACESIZE] = {};
};
static_assert(sizeof(LOGFONTW) == 92);
using LOGFONT = LOGFONTW;
