// Process-wide values that several layers read. None of them is locked: the workers that touch them run while
// stitch generation is kept from running.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// Raised while imported machine stitch data is converted: the stitch code writers leave existing codes alone
// and generated points are not marked.
inline BYTE g_bMachineImport = 0;
// Raised during the step of a stitch file import whose colour changes must keep no function code: the function
// code writer then leaves a colour change unwritten.
inline BYTE g_bKeepColourChange = 0;
// The phase of the running object operation; 13 tells the next pending-link recalculation to drop its marks.
inline BYTE g_byEditPhase = 0;

// The solid cross-hair option: the cross-hair is drawn with a solid pen and kept out of the saved frame, instead of
// inverted over it.
inline BYTE g_bSolidCrosshair = 0;

// Display switches of object kinds: the first lets basic shapes, fills, lines and pictures take part, the second
// text, inlay objects and stitch marks.
inline BYTE g_bObjectKindSwitch = 1;
inline BYTE g_bStitchMarkSwitch = 1;

// The machine the design is made for (0 by default); machine 14 sews the extension lock at an object's end.
inline BYTE g_byMachineSetting = 0;

// Twice the column width in design units, written by the column engine before it builds a column's lines; the
// corner joins of those lines read it as the distance beyond which two pieces are bridged rather than met.
inline double g_dColumnWidthTwice = 0.0;

// The column override option: at 1 a two-rail column with a rail division is sewn as tatami, or as satin when
// its division asks for satin, whatever its stitch type. A program option; nothing sets it yet.
inline BYTE g_byColumnOverride = 0;

// The file version of the design being read while a design is loaded, else the version this program writes.
// Generators compare it to reproduce the stitches of designs saved by older versions.
inline constexpr double kCurrentDesignFileVersion = 8.88;
inline double g_dDesignFileVersion = kCurrentDesignFileVersion;
// The version a design file is written in when its writer chose the older flavour of the format.
inline constexpr double kV5DesignFileVersion = 2.2;
// How far the design file being written got, for its failure message: 0 before the header, 1 header, 2 content
// (11 to 13 around its block, 21 to 29 inside its body), 3 thread palette.
inline INT g_nDesignFileProgress = 0;

// The display switches of the open design: entries 6 to 15 hold "ShowFunc" to "ShowStartEnd" in key order.
inline INT g_nDisplaySwitches[16] = {};

// The pen colours of the second and third needle rows of a quilting head, set on the quilting page; the simulated
// display draws the copies of those rows in them.
inline COLORREF g_crNeedleRow2Color = RGB(0, 0, 255);
inline COLORREF g_crNeedleRow3Color = RGB(0, 255, 255);

// The interface (display) scale factor: the screen's horizontal pixels per inch / 96, never below 1.0. The main
// frame and the first view set it; it stays 1.0 without a screen.
inline float g_fUiScale = 1.0f;

// ---- running mode and software type --------------------------------------------------------------------------

// The mode the program runs in, fixed for a run: 0 Embroidery, 1 Quilting. Set at start from "Main"/"SoftType"
// of systemPara.opt.
inline BYTE g_RunningMode = 0;

// Quilting mode: a jump connection shorter than this many millimetres becomes one move. Set by the quilting
// link line settings; 0 until they are read.
inline double g_dQuiltingMinLinkLength = 0.0;

// The software type: the running mode under the name the option files use (one storage). The
// Embroidery/Quilting switch writes its choice to the option file only; it takes effect at the next start.
// Chooses the file-dialog memory file.
inline BYTE& g_SoftType = g_RunningMode;

// The save-image command pictures only the selected objects.
inline BYTE g_bImageSelectedOnly = 0;

// ---- start-up values ----------------------------------------------------------------------------------------

// The main window's class name for the mode: "EmbroideryClassName" or "QuiltingClassName". It also names the
// single-instance lock and channel, so an Embroidery and a Quilting instance may run side by side.
inline CString g_strMainClassName;
// The mode's registry keys: full paths below the user's root ("Software\...") and without "Software\"; the
// "Big" keys hold the layout of the large tool bars.
inline CString g_strRegKeyPath;
inline CString g_strRegKeyPathBig;
inline CString g_strRegKey;
inline CString g_strRegKeyBig;
// "Main"/"XiaoIcom": 0 chooses by the screen width, 1 small icons, 2 large icons.
inline INT g_nIconSizeMode = 0;
// The large-icon layout is in force (chooses the "Big" registry key and the large tool bars).
inline BOOL g_bLargeIcons = FALSE;
// "Setting"/"YaqFirst" (read for the machine-format code).
inline INT g_nYaqFirst = 0;
// The primary screen at start.
inline INT g_nScreenWidth = 1024;
inline INT g_nScreenHeight = 768;
// Length read-outs are multiplied by it: 1 millimetres, 0.1 centimetres, 1 / 25.4 inches.
inline double g_dDisplayUnitFactor = 1.0;

// A shared bitmap-info block: the 40-byte header, 256 colour entries and a spare word. Drawing code fills the
// header before it makes device-independent bitmaps; entry 0 is black and entry 1 white.
inline constexpr int kBitmapInfoBufferSize = 1068;
inline BYTE* g_BitmapInfoBuffer = nullptr;
// Allocates the block (zero-filled, entries 0 and 1 set) when it is missing; frees it.
void AllocateBitmapInfoBuffer();
void FreeBitmapInfoBuffer();

// Extra pixels of every point mark: the setting plus 3 when it is not 0. Read from "PublicParm" / "parm5" (below 0
// gives 0, above 20 gives 4) and set by the options dialog.
inline INT g_nMarkEnlargement = 0;

// "StitchParm" / "parm31": while it is not 0 a newly made, selected raw stitch object is not highlighted.
inline INT g_nStitchParmSwitch31 = 0;

// The offset of the last preview of a stitch drag, in design units: drawing it again erases that preview, and the
// drag's end applies it to the marked stitches.
inline double g_dPendingStitchOffsetX = 0.0;
inline double g_dPendingStitchOffsetY = 0.0;

// Not 0: the commands read the program's parameter sets instead of the document's defaults.
inline BYTE ParameterSetSwitch = 0;

}  // namespace kuv
