#include "kuv/model/editstate.h"
#include "kuv/resources/locked_accessors.h"

namespace kuv {

void tagDocEditState::RebuildSequinSettingList() {
  if (!m_pSequinSettings) m_pSequinSettings = std::make_unique<SequinSettingList>();
  m_pSequinSettings->RemoveAll();
  CStringList names;
  LockedListSequinThreads(u"SequinThread", names);
  POSITION name = names.GetHeadPosition();
  for (INT code : kStandardSequinCodes) {
    tagSequinSetting setting;
    setting.nCode = code;
    if (name != nullptr) setting.strThreadName = names.GetNext(name);
    m_pSequinSettings->AddTail(setting);
  }
}

}  // namespace kuv
