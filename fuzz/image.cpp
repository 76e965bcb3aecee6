// Image files by content: BMP, PNG, JPEG, GIF and TIFF through plat::Image.
#include "fuzz/fuzz_support.h"
#include "platform/gfx/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Refusing([&] { plat::Image::LoadFromMemory(std::span<const BYTE>(data, size)); });
  return 0;
}
