// Plintor's drawing objects through the archive (curves of every kind, vector patterns and shapes, with their class
// tags and references), and the signature and version at the head of a design file.
#include "fuzz/fuzz_support.h"
#include "plintor/base/file_signatures.h"
#include "plintor/objects/object_classes.h"
#include "platform/io/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (plintor::RegisterObjectClasses(), true);
  (void)registered;
  const BYTE choice = fuzz::TakeByte(data, size);
  fuzz::InputFile input(data, size);
  if (choice & 1) {
    fuzz::Refusing([&] {
      int version = 0;
      plintor::ReadDesignFileVersion(input.File(), version);
    });
    return 0;
  }
  // One object per input: what it reads inside itself is its own to free.
  CObject* object = nullptr;
  fuzz::Refusing([&] {
    CArchive ar(&input.File(), CArchive::load);
    object = ar.ReadObject(nullptr);
  });
  delete object;
  return 0;
}
