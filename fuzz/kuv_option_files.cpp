// The option files of the Option folder (display options, print header, file dialog memory, shortcut keys) and
// the custom shape files, each read by its loader from the bytes written where the loader looks.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "kuv/model/parm/shape_records.h"
#include "kuv/resources/accelerator_table.h"
#include "kuv/resources/file_dialog_memory.h"
#include "kuv/resources/option_files.h"
#include "kuv/resources/options.h"
#include "kuv/resources/print_header.h"

namespace {

CString Write(const CString& path, const uint8_t* data, size_t size) {
  return fuzz::WriteScratchFile(path.ToUtf8(), data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchFolder();  // the program folder, before any path below it is asked for
  const BYTE choice = fuzz::TakeByte(data, size);
  fuzz::Refusing([&] {
    switch (choice % 5) {
      case 0: {
        Write(kuv::OptionFilePath(kuv::kDisplayOptionFile), data, size);
        kuv::tagDisplayOptions options;
        kuv::LoadDisplayOptions(options);
        break;
      }
      case 1: {
        Write(kuv::OptionFilePath(kuv::kPrintHeaderFile), data, size);
        kuv::tagPrintHeader header;
        kuv::LoadPrintHeader(header);
        break;
      }
      case 2: {
        Write(kuv::OptionFilePath(kuv::kFileDialogMemoryFile), data, size);
        kuv::tagFileDialogMemory memory;
        kuv::LoadVnfParaOptionFile(memory, (choice >> 4) & 3);
        break;
      }
      case 3: {
        Write(kuv::AcceleratorFilePath(), data, size);
        int count = 0;
        ACCEL* table = nullptr;
        if (kuv::LoadAcceleratorTable(count, (choice >> 4) & 1, (choice >> 5) & 1, table)) std::free(table);
        break;
      }
      default: {
        const CString path = fuzz::WriteScratchFile("shapes.dat", data, size);
        kuv::ShapeArray shapes;
        try {
          kuv::LoadShapeArray(path, shapes, nullptr);
        } catch (...) {
          kuv::FreeShapeArray(shapes);
          throw;
        }
        kuv::FreeShapeArray(shapes);
      }
    }
  });
  return 0;
}
