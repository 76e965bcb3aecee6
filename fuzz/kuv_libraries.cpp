// The resource libraries: an index file (profile format) and one data file, read through each library's listing
// and entry readers. The input is the index's length (two bytes, little-endian), the index, then the data file
// (stored as "d.dat": seeds name it in their FileName keys).
#include <cstdlib>
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "kuv/resources/cross_stitch_library.h"
#include "kuv/resources/library_entries.h"
#include "kuv/resources/library_index.h"
#include "kuv/resources/pattern_library.h"
#include "kuv/resources/rhinestone_library.h"
#include "kuv/resources/sequin_form_library.h"
#include "kuv/resources/sequin_thread_library.h"
#include "kuv/resources/texture_library.h"
#include "kuv/resources/vector_motif_library.h"

namespace {

using ReadEntry = int (*)(const CString&, const CString&, BYTE*&, INT&);

int ReadPatternEntry(const CString& index, const CString& name, BYTE*& buffer, INT& length) {
  double stitches = 0;
  return kuv::ReadPattern(index, name, buffer, length, stitches);
}

struct Library {
  const char* folder;
  int (*list)(const CString&, CStringList&);
  ReadEntry read;
};

const Library kLibraries[] = {
    {"Pattern", kuv::ListPatterns, ReadPatternEntry},
    {"Texture", kuv::ListTextures, kuv::ReadTexture},
    {"VMotif", kuv::ListVectorMotifs, kuv::ReadVectorMotif},
    {"Rhinestone", kuv::ListRhinestones, kuv::ReadRhinestone},
    {"SQForm", kuv::ListSequinForms, kuv::ReadSequinForm},
    {"Cross", kuv::ListCrossPatterns, kuv::ReadCrossPattern},
    {"SQThread", kuv::ListSequinThreads, nullptr},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Library& library = kLibraries[fuzz::TakeByte(data, size) % std::size(kLibraries)];
  size_t indexSize = fuzz::TakeByte(data, size);
  indexSize |= size_t(fuzz::TakeByte(data, size)) << 8;
  if (indexSize > size) indexSize = size;
  const std::string folder = library.folder;
  fuzz::WriteScratchFile(folder + "/f.inx", data, indexSize);
  fuzz::WriteScratchFile(folder + "/d.dat", data + indexSize, size - indexSize);
  fuzz::Refusing([&] {
    CStringList names;
    library.list(u"f", names);
    // The first one listed, as a user picks one (each read walks the slots again).
    while (names.GetCount() > 1) names.RemoveTail();
    for (POSITION pos = names.GetHeadPosition(); pos;) {
      const CString name = names.GetNext(pos);
      if (library.read) {
        BYTE* buffer = nullptr;
        INT length = 0;
        library.read(u"f", name, buffer, length);
        std::free(buffer);
      } else {
        kuv::tagSequinThread thread;
        thread.strName = name;
        kuv::LoadLibraryIndexFile(u"f", thread);
      }
    }
  });
  return 0;
}
