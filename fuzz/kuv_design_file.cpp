// The program's own design file read through a document built for reading, quietly or not, and what was read
// written back.
#include "fuzz/fuzz_support.h"
#include "kuv/app/tarvellon_doc.h"
#include "platform/io/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE choice = fuzz::TakeByte(data, size);
  fuzz::Refusing([&] {
    kuv::CTarvellonDoc doc{kuv::CTarvellonDoc::ReaderOnly{}};
    BOOL read = FALSE;
    {
      fuzz::InputFile input(data, size);
      CArchive ar(&input.File(), CArchive::load);
      read = doc.ArchiveDesign(ar, (choice & 1) != 0);
    }
    if (read && (choice & 2)) {
      CMemFile output;
      CArchive ar(&output, CArchive::store);
      doc.ArchiveDesign(ar, FALSE);
      ar.Close();
    }
  });
  return 0;
}
