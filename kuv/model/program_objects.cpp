#include "kuv/model/program_objects.h"

#include "kuv/geometry/backup_obj.h"
#include "kuv/model/class_registry.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/style_records.h"
#include "kuv/model/program_fonts.h"
#include "kuv/model/program_pens.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/print_sheet_options.h"
#include "kuv/resources/stitch_parm_settings.h"
#include "kuv/resources/thread_palette.h"

namespace kuv {
namespace {
std::vector<std::string>* g_pRecorder = nullptr;
}  // namespace

void SetStartupRecorder(std::vector<std::string>* recorder) { g_pRecorder = recorder; }

void NoteStartupStep(const char* step) {
  if (g_pRecorder) g_pRecorder->emplace_back(step);
}

ProgramObjects::ProgramObjects() {
  RegisterClasses();
  NoteStartupStep("classes");
  m_pBackup = std::make_unique<CBackupObj>();
  NoteStartupStep("backup object");
  ProgramParmDefaultTable();
  NoteStartupStep("default parameters");
  m_pPens = std::make_unique<ProgramPens>();
  NoteStartupStep("pens and brushes");
  InitTextParm(g_DefaultTextParm);
  NoteStartupStep("default text parameters");
  for (FontLibrary& library : g_FontLibraries) library.path.Empty();
  g_strProgramFolder.Empty();
  g_strPaletteFolder.Empty();
  g_ThreadPaletteState = tagThreadPaletteState{};
  NoteStartupStep("folders");
  g_PrintSheetOptions = tagPrintSheetOptions{};
  g_strMainClassName.Empty();
  g_strRegKeyPath.Empty();
  g_strRegKeyPathBig.Empty();
  g_strRegKey.Empty();
  g_strRegKeyBig.Empty();
  g_StitchParm = StitchParmSettings{};
  g_PublicParm = PublicParmSettings{};
  g_nMarkEnlargement = 4;
  NoteStartupStep("settings");
}

ProgramObjects::~ProgramObjects() {
  NoteStartupStep("~settings");
  m_pPens.reset();
  NoteStartupStep("~pens and brushes");
  m_pBackup.reset();
  NoteStartupStep("~backup object");
}

}  // namespace kuv
