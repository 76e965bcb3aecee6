// The DXF reader and the flattening of what it read (block references expanded, curves sampled), as the import
// runs them.
#include "fuzz/fuzz_support.h"
#include "kuv/cad/read_dxf_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CString path = fuzz::WriteScratchFile("drawing.dxf", data, size);
  fuzz::Refusing([&] {
    kuv::CReadDxfData drawing;
    drawing.Read(path, 0, 0);
  });
  return 0;
}
