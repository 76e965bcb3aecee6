#include "kuv/resources/locked_accessors.h"

#include <utility>

#include "kuv/resources/shared_lock.h"

namespace kuv {
namespace {

// Text arguments reach the operation as copies of their own; everything else as it was passed.
inline CString Own(const CString& text) { return text; }
template <class T>
T&& Own(T&& value) {
  return std::forward<T>(value);
}

template <class Operation, class... Args>
decltype(auto) Guarded(Operation&& operation, Args&&... args) {
  SharedLock::Guard lock;
  return operation(Own(std::forward<Args>(args))...);
}

}  // namespace

#define KUV_LOCKED(result, name, params, args) \
  result Locked##name params { return Guarded(name, args); }
#define KUV_ARGS(...) __VA_ARGS__

// Sequin threads.
KUV_LOCKED(int, CreateSequinThreadIndex, (const CString& indexName), indexName)
KUV_LOCKED(int, AddSequinThread, (const CString& indexName, const tagSequinThread& thread), KUV_ARGS(indexName, thread))
KUV_LOCKED(int, DeleteSequinThread, (const CString& indexName, const CString& name), KUV_ARGS(indexName, name))
int LoadLibraryIndexUnderLock(const CString& indexName, tagSequinThread& thread) {
  return Guarded(LoadLibraryIndexFile, indexName, thread);
}
KUV_LOCKED(int, ListSequinThreads, (const CString& indexName, CStringList& names), KUV_ARGS(indexName, names))

// Sequin forms.
KUV_LOCKED(int, CreateSequinFormIndex, (const CString& indexName), indexName)
KUV_LOCKED(int, ListSequinForms, (const CString& indexName, CStringList& names), KUV_ARGS(indexName, names))
KUV_LOCKED(int, AddSequinForm, (const CString& indexName, const CString& name, INT length, const BYTE* data),
           KUV_ARGS(indexName, name, length, data))
KUV_LOCKED(int, DeleteSequinForm, (const CString& indexName, const CString& name), KUV_ARGS(indexName, name))
KUV_LOCKED(int, ReadSequinForm, (const CString& indexName, const CString& name, BYTE*& buffer, INT& length),
           KUV_ARGS(indexName, name, buffer, length))

// Rhinestones.
KUV_LOCKED(int, CreateRhinestoneIndex, (const CString& indexName), indexName)
KUV_LOCKED(int, ListRhinestones, (const CString& indexName, CStringList& names), KUV_ARGS(indexName, names))
KUV_LOCKED(int, AddRhinestone, (const CString& indexName, const CString& name, INT length, const BYTE* data),
           KUV_ARGS(indexName, name, length, data))
KUV_LOCKED(int, ReadRhinestone, (const CString& indexName, const CString& name, BYTE*& buffer, INT& length),
           KUV_ARGS(indexName, name, buffer, length))

// Textures.
KUV_LOCKED(int, CreateTextureIndex, (const CString& indexName), indexName)
KUV_LOCKED(int, ListTextures, (const CString& indexName, CStringList& names), KUV_ARGS(indexName, names))
KUV_LOCKED(int, AddTexture, (const CString& indexName, const CString& name, INT length, const BYTE* data),
           KUV_ARGS(indexName, name, length, data))
KUV_LOCKED(int, ReadTexture, (const CString& indexName, const CString& name, BYTE*& buffer, INT& length),
           KUV_ARGS(indexName, name, buffer, length))
KUV_LOCKED(int, SetTextureCurName, (const CString& name), name)
KUV_LOCKED(int, GetTextureCurName, (CString& name), name)

// Cross-stitch patterns.
KUV_LOCKED(int, ListCrossPatterns, (const CString& indexName, CStringList& names), KUV_ARGS(indexName, names))
KUV_LOCKED(int, AddCrossPattern, (const CString& indexName, const CString& name, INT length, const BYTE* data),
           KUV_ARGS(indexName, name, length, data))
KUV_LOCKED(int, ReadCrossPattern, (const CString& indexName, const CString& name, BYTE*& buffer, INT& length),
           KUV_ARGS(indexName, name, buffer, length))
KUV_LOCKED(int, SetCrossCurName, (const CString& name), name)
KUV_LOCKED(int, GetCrossCurName, (CString& name), name)

// Vector motifs.
KUV_LOCKED(int, CreateVectorMotifIndex, (const CString& indexName), indexName)
KUV_LOCKED(int, ListVectorMotifs, (const CString& indexName, CStringList& names), KUV_ARGS(indexName, names))
KUV_LOCKED(int, AddVectorMotif, (const CString& indexName, const CString& name, INT length, const BYTE* data),
           KUV_ARGS(indexName, name, length, data))
KUV_LOCKED(int, DeleteVectorMotif, (const CString& indexName, const CString& name), KUV_ARGS(indexName, name))
KUV_LOCKED(int, ReadVectorMotif, (const CString& indexName, const CString& name, BYTE*& buffer, INT& length),
           KUV_ARGS(indexName, name, buffer, length))
KUV_LOCKED(int, SetVectorMotifCurName, (const CString& name), name)
KUV_LOCKED(int, GetVectorMotifCurName, (CString& name), name)

// Stitch patterns.
KUV_LOCKED(int, SetPatternCurName, (const CString& indexName, const CString& name), KUV_ARGS(indexName, name))
KUV_LOCKED(int, GetPatternCurName, (CString& name), name)
KUV_LOCKED(int, ListPatterns, (const CString& indexName, CStringList& names), KUV_ARGS(indexName, names))
KUV_LOCKED(int, AddPattern,
           (const CString& indexName, const CString& name, INT length, const BYTE* data, double stitchCount),
           KUV_ARGS(indexName, name, length, data, stitchCount))
KUV_LOCKED(int, DeletePattern, (const CString& indexName, const CString& name), KUV_ARGS(indexName, name))
KUV_LOCKED(int, ReadPattern,
           (const CString& indexName, const CString& name, BYTE*& buffer, INT& length, double& stitchCount),
           KUV_ARGS(indexName, name, buffer, length, stitchCount))

// Input styles.
KUV_LOCKED(int, CreateInputStyleIndex, (const CString& indexName), indexName)
KUV_LOCKED(int, ListInputStyles, (const CString& indexName, CStringList& names), KUV_ARGS(indexName, names))
KUV_LOCKED(int, SaveInputStyle, (const tagDocEditState& state, const CString& indexName, const CString& styleName),
           KUV_ARGS(state, indexName, styleName))
KUV_LOCKED(int, LoadInputStyle,
           (tagDocEditState& state, const CString& indexName, const CString& styleName, bool loadKeptTable),
           KUV_ARGS(state, indexName, styleName, loadKeptTable))
KUV_LOCKED(int, DeleteInputStyle, (const CString& indexName, const CString& styleName),
           KUV_ARGS(indexName, styleName))
KUV_LOCKED(int, SetCurrentInputStyle, (const CString& indexName, const CString& styleName),
           KUV_ARGS(indexName, styleName))
KUV_LOCKED(int, GetCurrentInputStyle, (const CString& indexName, CString& styleName), KUV_ARGS(indexName, styleName))

// Thread palettes and colour ways.
KUV_LOCKED(int, GetPaletteColorCount, (const tagThread_Para& para), para)
KUV_LOCKED(int, FindPaletteByName, (tagThread_Para& para), para)
KUV_LOCKED(int, ReadPaletteColor, (tagThread_Para& para, int k), KUV_ARGS(para, k))
KUV_LOCKED(int, AddPalette, (const CString& name), name)
KUV_LOCKED(void, DeletePalette, (const CString& name), name)
KUV_LOCKED(BOOL, SetCurrentColorway, (const CString& name), name)
KUV_LOCKED(int, GetCurrentColorway, (CString& name), name)

// Vector fonts.
KUV_LOCKED(int, CreateVectorFont, (const CString& fontName), fontName)
KUV_LOCKED(int, ListFontCharacters, (const CString& fontName, CList<UINT, UINT>& codes), KUV_ARGS(fontName, codes))
KUV_LOCKED(int, SaveFontGlyph, (const CString& fontName, UINT code, INT length, const BYTE* data),
           KUV_ARGS(fontName, code, length, data))
KUV_LOCKED(int, LoadFontGlyph, (const CString& fontName, UINT code, INT& length, BYTE*& data),
           KUV_ARGS(fontName, code, length, data))

// Print header.
KUV_LOCKED(int, SavePrintHeader, (const tagPrintHeader& header), header)

#undef KUV_ARGS
#undef KUV_LOCKED

}  // namespace kuv
