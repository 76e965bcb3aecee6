// Program-wide settings that outlive a run: the last values of several stitch and display dialogs (section
// "StitchParm" of systemPara.opt, one member per key) and the display sizes of PublicParm.opt. The dialogs and
// operations that use a value own its meaning; each member names its key.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct StitchParmSettings {
  // Stitch length dialog and operation.
  double m_dParm1 = 4.0;  // "parm1"
  BYTE m_byParm2 = 0;     // "parm2"
  double m_dParm3 = 0.0;  // "parm3"
  BYTE m_byParm4 = 2;     // "parm4"
  INT m_nParm5 = 0;       // "parm5"
  double m_dParm6 = 0.0;  // "parm6"
  INT m_nParm7 = 0;       // "parm7"
  double m_dParm8 = 0.0;  // "parm8"
  BYTE m_byParm9 = 0;     // "parm9"
  INT m_nParm10 = 0;      // "parm10"
  // Back-stitch dialog and operation (parm15 also read by the design content).
  INT m_nParm11 = 3;       // "parm11"
  INT m_nParm12 = 3;       // "parm12"
  double m_dParm13 = 0.0;  // "parm13"
  double m_dParm14 = 0.0;  // "parm14"
  INT m_nParm15 = 0;       // "parm15"
  INT m_nParm16 = 0;       // "parm16"
  // Stitch length dialog and operation.
  BYTE m_byParm17 = 0;  // "parm17"
  WORD m_wParm18 = 0;   // "parm18"
  // Object alignment settings.
  INT m_nParm19 = 0;  // "parm19"
  INT m_nParm20 = 0;  // "parm20"
  INT m_nParm21 = 0;  // "parm21"
  // Sequence numbers: shown, colour, font size.
  BYTE m_byShowSequenceNumbers = 0;      // "parm22"
  DWORD m_dwSequenceNumberColor = 0;     // "parm23"
  BYTE m_bySequenceNumberFontSize = 12;  // "parm24"
  // Opposite-line offset dialog and operation (gate "Part1").
  INT m_nParm25 = 0;        // "parm25"
  double m_dParm26 = 10.0;  // "parm26"
  double m_dParm27 = 10.0;  // "parm27"
  // The cross (big) cursor: on, colour (also "BigCursor" and "BigCursorColor" of Info.opt).
  INT m_nBigCursor = 0;              // "parm28"
  INT m_nBigCursorColor = 0xFFFFFF;  // "parm29"
  // Link-line page and the column engine (gate "Part2").
  double m_dParm30 = 12.1;  // "parm30"
  // Line-knife settings, read by the line objects' input, the knife command and the view's mouse tools.
  INT m_nParm31 = 0;  // "parm31"
  // Star input settings.
  INT m_nParm32 = 0;  // "parm32"
  // Line objects: written, never read back (a load leaves them 0).
  INT m_nParm33 = 1;  // "parm33"
  INT m_nParm34 = 1;  // "parm34"
  INT m_nParm35 = 1;  // "parm35"
  // A count of the machine properties handed to the sequin settings; never below 1.
  INT m_nParm36 = 3;  // "parm36"
  // Machine head settings.
  BYTE m_byParm37 = 0;      // "parm37"
  double m_dParm38 = 30.0;  // "parm38"
  BYTE m_byParm39 = 0;      // "parm39"
};

inline StitchParmSettings g_StitchParm;

// PublicParm.opt: display sizes of the line-sizes dialog and the object remarks. The reshape point size ("parm5")
// is the point marks' enlargement, g_nMarkEnlargement.
struct PublicParmSettings {
  INT m_nReshapeLineSize = 5;   // "parm1"
  BYTE m_byOutlineLineSize = 2; // "parm2"
  double m_dRemarkSize = 2.5;   // "parm3": never below 0.2
};

inline PublicParmSettings g_PublicParm;

}  // namespace kuv
