// Kinds of the files the library opens, imports and writes: their codes, extensions and names, the file-dialog
// filter strings built from them, and the grouping by kind of file and by machine kind.
#pragma once

#include "platform/base/cstring.h"

class CStringArray;

namespace plintor {

// A file kind; -1 is none.
using FILE_TYPE = int;

enum : FILE_TYPE {
  FT_NONE = -1,
  // The library's own files.
  FT_EDD = 0,
  FT_PLB = 1,
  FT_MLB = 2,
  FT_CLB = 3,
  FT_TLB = 4,
  // Vector drawings.
  FT_DRP = 200,
  FT_DIR = 201,
  FT_DXF = 202,
  FT_WMF = 203,
  FT_EMF = 204,
  FT_CND = 205,
  FT_PLT = 206,
  // Images.
  FT_BMP = 1000,
  FT_GIF = 1001,
  FT_PCX = 1002,
  FT_TGA = 1003,
  FT_TIF = 1004,
  FT_JPG = 1005,
  // Quilting (NC) machines.
  FT_NC = 2000,
  FT_QUILT_DAT = 2001,
  FT_QUI = 2002,
  FT_QLT = 2003,
  FT_HFD = 2004,
  // Schiffli machines.
  FT_PAT = 2100,
  FT_SAS = 2101,
  FT_DP = 2102,
  FT_F1 = 2103,
  FT_SCHIFFLI_DAT = 2104,
  FT_MST = 2105,
  FT_MST_DAT = 2106,
  FT_CAP = 2107,
  FT_ZSS = 2108,
  FT_MIC = 2109,
  FT_MIG = 2110,
  FT_WEMS_DAT = 2111,
  // Embroidery machines.
  FT_DST = 2200,
  FT_DSB = 2201,
  FT_DSZ = 2202,
  FT_FDR = 2203,
  FT_FMC = 2204,
  FT_ZSK = 2205,
  FT_EXP = 2206,
  FT_REC = 2207,
  FT_ARC = 2208,
  FT_E80 = 2209,
  FT_E00 = 2210,
  FT_PLS = 2211,
};

// Machine kinds of the output file kinds.
enum : int { MACHINE_NONE = -1, MACHINE_EMBROIDERY = 0, MACHINE_SCHIFFLI = 1, MACHINE_QUILTING = 2 };

// The extension without its dot ("DST"); empty for a code outside the table.
CString GetFileTypeExt(int type);
// The display name; its string-table part is empty in the library build, so only literal parts remain there.
CString GetFileTypeName(int type);

// Splits a path into its drive ("C:"), folder (up to and including the last separator), name and extension
// (without its dot). Either separator is accepted; any output may be null.
void EmptyHook(const CString& path, CString* drive, CString* folder, CString* name, CString* extension);

// The kind whose extension equals the path's, compared upper-cased; -1 without a match. DAT is never matched:
// the callers tell the four DAT kinds apart themselves.
int GetFileTypeByExt(const CString& path);
// 1 for the extensions DIB, ICO and CUR (any case).
int IsIconOrDibExt(const CString& ext);

// Filter strings are entries of a label and a pattern, each part followed by '|', the whole ended by one more
// '|'. The label of a kind with an extension is "(*.EXT) name"; without one it is the name alone.
CString GetFileFilterText(int type);
// "(*.EXT) name|*.EXT" ("*.*" for a kind without extension); labelOnly drops "|" and the pattern.
CString GetFileFilterEntry(int type, int labelOnly);
// Entry `index` of a filter as label, '|' and pattern; empty for an index past the end or a malformed filter.
CString GetFilterEntryText(const CString& filter, int index);
// The pattern of entry `index` from its last '.' on (without the dot), or the whole pattern without one.
CString GetFilterEntryExt(const CString& filter, int index);
// The kind whose GetFileFilterEntry(type, 0) equals `entry`; -1 for none or an empty text.
int GetFileTypeByFilterEntry(const CString& entry);

CString GetMachineKindName(int kind);
// Appends the filter labels of the machine kind's output file kinds in the order the output dialogs list them.
void AddOutputFilterTexts(int kind, CStringArray& texts);
// The output kind whose filter label equals `label`; -1 when none does.
int GetOutputTypeByFilterText(const CString& label);

// The group of a kind (0 machine output, 1 design, 2-5 vector drawings, 6 images, 7-9 libraries, 10 quilting,
// 11 thread table) with its disk flag and machine kind; -1 with disk 0 and machine -1 for an unknown code. The
// NC kind is in group 0 when plainNc is set, else 10.
int GetFileTypeGroup(int type, int* disk, int* machineKind, int plainNc);
// Whether a needle point's function code (low byte; 255 none) needs the format's own treatment.
int IsFormatSpecialCode(int type, int code, int flag);
// The formats that keep runs of jumps as jumps instead of turning them into a cut.
int IsJumpRunFormat(int type);

}  // namespace plintor
