// The Kuv stitch parameter set as design files hold it (every input style, both forms, style keeping and the
// Midline tail), the default table, and the three parameter blocks of files below 1.95.
#include "fuzz/fuzz_support.h"
#include "fuzz/kuv_versions.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/parm_defaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE choice = fuzz::TakeByte(data, size);
  const BYTE style = fuzz::TakeByte(data, size);
  double version = fuzz::TakeVersion(data, size);
  fuzz::InputFile input(data, size);
  BYTE full = (choice >> 3) & 1;
  fuzz::Refusing([&] {
    CArchive ar(&input.File(), CArchive::load);
    switch (choice % 3) {
      case 0: {
        kuv::tagStitchParmSet set;
        set.m_byInputStyle = BYTE(style % kuv::kInputStyleCount);
        kuv::LoadStitchParmDefaults(set, nullptr);
        kuv::SerializeStitchParmSet(ar, &set, version, full, BYTE((choice >> 4) & 1), BYTE((choice >> 5) & 1));
        break;
      }
      case 1: {
        auto table = std::make_unique<kuv::tagStitchParmDefaultTable>();
        kuv::SerializeStitchParmDefaultTable(table.get(), version, ar);
        break;
      }
      default: {
        kuv::tagGroupParamBlock group;
        kuv::tagStitchParamBlock stitch;
        kuv::tagEffectParamBlock effect;
        kuv::SerializeGroupParamBlock(ar, &group, version, full);
        kuv::SerializeStitchParamBlock(ar, &stitch, version, full);
        kuv::SerializeEffectParamBlock(&effect, full, ar, version);
        // A finished read hands the scheme entries to the caller, as the object's conversion takes them over.
        effect.m_SequinSchemes.m_Schemes.DeleteAll();
        effect.m_RhinestoneSchemes.m_Entries.DeleteAll();
      }
    }
  });
  return 0;
}
