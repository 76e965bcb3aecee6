// The library's visible texts: string-table texts by id, their prompt and tip halves, "%1" substitution, and the
// clean-up of menu texts. The library build shows no texts at all.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

class CStringArray;

namespace plintor {

// Set in the shared library that a host loads (the default here, since that is what this library is); the texts
// of this file then come back empty and the window effects that test it are skipped. Tests may clear it.
extern BYTE g_bLibraryBuild;

// Registers the library's string table with the platform's resources. Safe to call more than once.
void RegisterStringTable();

// Text `id` of the string table; part 1 is what stands before its first newline, part 2 what follows it, any other
// part (or a text without a newline) the whole text. Empty in the library build and for an id the table lacks.
CString LoadResStringPart(int id, int part);
// Replaces every "%1" of text `id` by the current `text` and stores the result there: 1. In the library build or
// for a missing id: 0, and `text` keeps what the caller put in it.
int FormatResString1(CString& text, int id);

// A menu text loses its shortcut part: everything from the first tab on.
void StripTabSuffix(CString& text);
// A menu text loses its mnemonic: the first '&', or the bracketed "(&X)" around it.
void StripAccelerator(CString& text);

// Sorts ignoring case by selection: of equal entries the one found first comes first.
void SortStringsNoCase(CStringArray& texts);

}  // namespace plintor
