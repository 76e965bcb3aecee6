// The program-wide objects that many parts share, built in a fixed order before the application object and
// destroyed in reverse after it: the run-time classes, the geometry kernel's back-up object, the default
// parameter records, the pens and brushes, the folders, the start-up values and the settings records with their
// built-in values. The program makes one in main() before its application object.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kuv {

class CBackupObj;
class ProgramPens;

class ProgramObjects {
 public:
  ProgramObjects();
  ~ProgramObjects();
  ProgramObjects(const ProgramObjects&) = delete;
  ProgramObjects& operator=(const ProgramObjects&) = delete;

 private:
  std::unique_ptr<CBackupObj> m_pBackup;
  std::unique_ptr<ProgramPens> m_pPens;
};

// Profile names of the framework's registry profile shared by the start-up, the options and the main frame.
inline constexpr const char16_t* kParmSetSection = u"ParmSet";
inline constexpr const char16_t* kParmSetBackupOn = u"Parm1";
inline constexpr const char16_t* kParmSetBackupFolder = u"Parm2";
inline constexpr const char16_t* kParmSetBackupThird = u"Parm3";
inline constexpr const char16_t* kParmSection = u"Parm\\";
inline constexpr const char16_t* kWindowPlacementSection = u"Workspace\\WindowPlacement\\";
inline constexpr const char16_t* kShowCmdEntry = u"ShowCmd";

// The order in which the program-wide objects and the application come and go, for the tests that check it:
// while a recorder is set, each step appends its name.
void SetStartupRecorder(std::vector<std::string>* recorder);
void NoteStartupStep(const char* step);

}  // namespace kuv
