#include "kuv/geometry/backup_obj.h"

namespace kuv {
namespace {
CBackupObj* g_pInstance = nullptr;
}  // namespace

CBackupObj::CBackupObj() { g_pInstance = this; }

CBackupObj::~CBackupObj() {
  if (g_pInstance == this) g_pInstance = nullptr;
}

CBackupObj* CBackupObj::Instance() { return g_pInstance; }

}  // namespace kuv
