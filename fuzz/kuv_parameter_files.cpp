// The program-wide parameter files: the StitchParm section of systemPara.opt, PublicParm.opt, Info.opt's print
// and cursor options and the default text parameters of ObjectParm.opt, each read by its loader from the bytes
// written where the loader looks.
#include "fuzz/fuzz_support.h"
#include "kuv/resources/parameter_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchFolder();  // the program folder, before any path below it is asked for
  const BYTE choice = fuzz::TakeByte(data, size);
  fuzz::Refusing([&] {
    switch (choice % 4) {
      case 0:
        fuzz::WriteScratchFile("Option/systemPara.opt", data, size);
        kuv::SerializeStitchParm(true);
        break;
      case 1:
        fuzz::WriteScratchFile("Parm/PublicParm.opt", data, size);
        kuv::SerializePublicParm(true);
        break;
      case 2:
        fuzz::WriteScratchFile("Option/Info.opt", data, size);
        kuv::LoadPrintOptions();
        break;
      default:
        fuzz::WriteScratchFile("Parm/ObjectParm.opt", data, size);
        kuv::SerializeObjectParm(true);
    }
  });
  return 0;
}
