#include "kuv/resources/execution_log.h"

#include "kuv/resources/option_files.h"
#include "kuv/resources/program_version.h"
#include "kuv/resources/shared_lock.h"
#include "platform/base/fsx.h"
#include "platform/base/timex.h"

namespace kuv {

void WriteExecutionLog(BYTE kind) {
  if (kind != kLogStart && kind != kLogExit) return;
  const CString path = plat::ProgramPath(u"Option\\ExeInfo.opt");
  if (!CanOpenForReading(path)) return;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  CString key, line;
  if (kind == kLogStart) {
    CString fileVersion, productVersion;
    GetFileVersions(fileVersion, productVersion);
    g_nExecutionStartStamp = now.wMinute * 60 + now.wSecond;
    const int run = ReadProfileInt(u"ExeInPut", u"Count:", path) + 1;
    WriteProfileInt(u"ExeInPut", u"Count:", path, run);
    key.Format(u"Index[In  ]%d", run);
    line.Format(u"[%d-%d-%d]:[%2d:%2d:%2d][%4d][%d:%s]", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                now.wSecond, g_nExecutionStartStamp, g_byProgramEdition, fileVersion.GetString());
  } else {
    const int run = ReadProfileInt(u"ExeInPut", u"Count:", path);
    key.Format(u"Index[Exit]%d", run);
    line.Format(u"[%d-%d-%d]:[%2d:%2d:%2d][%4d]", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                now.wSecond, g_nExecutionStartStamp);
  }
  WriteProfileText(u"ExeInPut", key, path, line);
}

}  // namespace kuv
