// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/app/crash_dumps.h"
#include "kuv/app/language_list.h"

namespace kuv {

// Stand-in: no language is listed.
void BuildLanguageList() {}

// Stand-in: failures end the program as the system ends it.
void InstallCrashFilter() {}

}  // namespace kuv
