// Thread palettes (colour ways): lists of embroidery threads kept as profile files in the folder `Palette` below
// the program folder. The index "ThreadIndex.ini" lists the palettes and names the current colour way:
//   [para]       count = slots ever given out, Name = the current colour way ("Colorway1" when absent or empty)
//   [thread<n>]  designfile = "<n>.tdb", threadname = the palette's name, isvalide = 1 while the slot is in use
// Each palette file "<n>.tdb" (profile format too) holds its entries:
//   [para]       count = entries (the highest entry number)
//   [color<k>]   code, type, thickness, red, green, blue, isvalide (1 valid, 0 deleted)
// Slots and entries count from 1. Nothing is cached and nothing here takes the shared lock: callers hold it
// around each operation.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

class CArchive;

namespace kuv {

// One palette and one of its threads.
struct tagThread_Para {
  INT nNumber = 0;         // the palette's slot in the index
  CString strFolder;       // the palette folder, with a trailing separator
  CString strFileName;     // the palette file ("designfile")
  CString strName;         // the palette's name ("threadname")
  INT nValid = 0;          // the slot's "isvalide"
  INT nColorIndex = 0;     // entry number of a thread found by its code
  INT nCode = 0;           // thread code
  CString strType;         // thread type
  double dThickness = 0;   // thread thickness
  INT nRed = 0;
  INT nGreen = 0;
  INT nBlue = 0;
  INT nColorValid = 0;     // the entry's "isvalide"
};

// A design's threads, as the design file stores them.
using ThreadEntryList = CList<tagThread_Para, const tagThread_Para&>;

// A fresh entry: number 0, no texts, valid 0, colour index 0, code 1, thickness 0.5, green.
void ResetThreadEntry(tagThread_Para& entry);
// Stores or loads one entry of a design file's thread palette at the current design file version. The folder and
// the colour index are not stored: a loaded entry keeps its own.
void ArchiveThreadEntry(tagThread_Para& entry, CArchive& ar);
// Copies the entries into `out` one after the other and stops after the one whose colour index is `id`: without
// a match `out` holds the last entry, and for an empty list it is left as it was.
void FindThreadEntryById(const ThreadEntryList& entries, tagThread_Para& out, INT id);

// --- Palettes of a folder (the record's folder) ---
// 1 with the file name, name and valid fields of slot `nNumber` when it is in use; else 0 with only valid set.
int ReadPaletteSlot(tagThread_Para& para);
// "count" of the index.
int GetPaletteSlotCount(const CString& folder);
// The first slot named `strName` (exact), with the file name and valid fields; 0 when none.
int FindPaletteByName(tagThread_Para& para);
// The first palette named `strName` holding an entry with `code`: its slot, with the colour index and the colour
// fields of its first such entry; -1 when none.
int FindColorInNamedPalette(tagThread_Para& para, int code);

// --- Entries of one palette (the record's folder and file name) ---
int GetPaletteColorCount(const tagThread_Para& para);
// Appends the record's thread: 1; 0 when the palette file does not exist (it is not created).
int AppendPaletteColor(const tagThread_Para& para);
// Overwrites entry `k`'s thread (not its "isvalide"): 1; 0 when the palette file does not exist.
int WritePaletteColor(const tagThread_Para& para, int k);
// Removes entry `k`, moving the later entries down: 1; 0, changing nothing, when the palette has one entry or
// none, or when `k` names no entry.
int DeletePaletteColor(const tagThread_Para& para, int k);
// 1 with the colour fields of entry `k` when it is valid; else 0 with only the colour valid field set.
int ReadPaletteColor(tagThread_Para& para, int k);
// The first entry (deleted ones included) whose code is the record's code; -1 when none.
int FindPaletteColorByCode(const tagThread_Para& para);

// --- Operations on the program's own palette folder ---
// Creates an empty palette in the lowest free slot (or a new one): 1; 0 when its file cannot be created or the
// name cannot be stored.
int AddPalette(const CString& name);
// Removes the palette of that name, moving the later slots and their files down; nothing happens for the current
// colour way or a name that no slot has.
void DeletePalette(const CString& name);
// Stores the current colour way ("Colorway1" for an empty name); the result is the write's success.
BOOL SetCurrentColorway(const CString& name);
// 1 with the stored name; 0 with "Colorway1" when none is stored.
int GetCurrentColorway(CString& name);

// The program's palette folder, with a trailing separator.
CString ProgramPaletteFolder();

// The thread-palette settings in force: the current colour way and sixteen library availability flags (1 when
// a library may be used), all 1 until start-up reads the settings.
struct tagThreadPaletteState {
  static constexpr int kFlagCount = 16;
  CString m_strName;
  INT m_nFlags[kFlagCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

inline tagThreadPaletteState g_ThreadPaletteState;

// Reads the current colour way of the program's ThreadIndex.ini into the state; the flags stay as they are.
void ReadThreadPaletteSettings(tagThreadPaletteState& state);

}  // namespace kuv
