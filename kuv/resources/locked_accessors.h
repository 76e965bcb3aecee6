// The library, palette, font and print-header operations under the shared lock: each accessor takes the lock,
// hands its own copies of the text arguments to exactly one operation, and gives the lock back (also when the
// operation throws; the exception then passes on). Arguments and results are the operation's own. The sequin form
// accessors are declared with their library.
#pragma once

#include "kuv/resources/cross_stitch_library.h"
#include "kuv/resources/input_style_library.h"
#include "kuv/resources/pattern_library.h"
#include "kuv/resources/print_header.h"
#include "kuv/resources/rhinestone_library.h"
#include "kuv/resources/sequin_form_library.h"
#include "kuv/resources/sequin_thread_library.h"
#include "kuv/resources/texture_library.h"
#include "kuv/resources/thread_palette.h"
#include "kuv/resources/vector_font.h"
#include "kuv/resources/vector_motif_library.h"

namespace kuv {

// Sequin threads.
int LockedCreateSequinThreadIndex(const CString& indexName);
int LockedAddSequinThread(const CString& indexName, const tagSequinThread& thread);
int LockedDeleteSequinThread(const CString& indexName, const CString& name);
int LoadLibraryIndexUnderLock(const CString& indexName, tagSequinThread& thread);
int LockedListSequinThreads(const CString& indexName, CStringList& names);

// Sequin forms (LockedListSequinForms, LockedReadSequinForm: sequin_form_library.h).
int LockedCreateSequinFormIndex(const CString& indexName);
int LockedAddSequinForm(const CString& indexName, const CString& name, INT length, const BYTE* data);
int LockedDeleteSequinForm(const CString& indexName, const CString& name);

// Rhinestones.
int LockedCreateRhinestoneIndex(const CString& indexName);
int LockedListRhinestones(const CString& indexName, CStringList& names);
int LockedAddRhinestone(const CString& indexName, const CString& name, INT length, const BYTE* data);
int LockedReadRhinestone(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);

// Textures.
int LockedCreateTextureIndex(const CString& indexName);
int LockedListTextures(const CString& indexName, CStringList& names);
int LockedAddTexture(const CString& indexName, const CString& name, INT length, const BYTE* data);
int LockedReadTexture(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);
int LockedSetTextureCurName(const CString& name);
int LockedGetTextureCurName(CString& name);

// Cross-stitch patterns.
int LockedListCrossPatterns(const CString& indexName, CStringList& names);
int LockedAddCrossPattern(const CString& indexName, const CString& name, INT length, const BYTE* data);
int LockedReadCrossPattern(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);
int LockedSetCrossCurName(const CString& name);
int LockedGetCrossCurName(CString& name);

// Vector motifs.
int LockedCreateVectorMotifIndex(const CString& indexName);
int LockedListVectorMotifs(const CString& indexName, CStringList& names);
int LockedAddVectorMotif(const CString& indexName, const CString& name, INT length, const BYTE* data);
int LockedDeleteVectorMotif(const CString& indexName, const CString& name);
int LockedReadVectorMotif(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);
int LockedSetVectorMotifCurName(const CString& name);
int LockedGetVectorMotifCurName(CString& name);

// Stitch patterns.
int LockedSetPatternCurName(const CString& indexName, const CString& name);
int LockedGetPatternCurName(CString& name);
int LockedListPatterns(const CString& indexName, CStringList& names);
int LockedAddPattern(const CString& indexName, const CString& name, INT length, const BYTE* data, double stitchCount);
int LockedDeletePattern(const CString& indexName, const CString& name);
int LockedReadPattern(const CString& indexName, const CString& name, BYTE*& buffer, INT& length,
                      double& stitchCount);

// Input styles.
int LockedCreateInputStyleIndex(const CString& indexName);
int LockedListInputStyles(const CString& indexName, CStringList& names);
int LockedSaveInputStyle(const tagDocEditState& state, const CString& indexName, const CString& styleName);
int LockedLoadInputStyle(tagDocEditState& state, const CString& indexName, const CString& styleName,
                         bool loadKeptTable);
int LockedDeleteInputStyle(const CString& indexName, const CString& styleName);
int LockedSetCurrentInputStyle(const CString& indexName, const CString& styleName);
int LockedGetCurrentInputStyle(const CString& indexName, CString& styleName);

// Thread palettes and colour ways.
int LockedGetPaletteColorCount(const tagThread_Para& para);
int LockedFindPaletteByName(tagThread_Para& para);
int LockedReadPaletteColor(tagThread_Para& para, int k);
int LockedAddPalette(const CString& name);
void LockedDeletePalette(const CString& name);
BOOL LockedSetCurrentColorway(const CString& name);
int LockedGetCurrentColorway(CString& name);

// Vector fonts.
int LockedCreateVectorFont(const CString& fontName);
int LockedListFontCharacters(const CString& fontName, CList<UINT, UINT>& codes);
int LockedSaveFontGlyph(const CString& fontName, UINT code, INT length, const BYTE* data);
int LockedLoadFontGlyph(const CString& fontName, UINT code, INT& length, BYTE*& data);

// Print header.
int LockedSavePrintHeader(const tagPrintHeader& header);

}  // namespace kuv
