#include "kuv/model/form_tables.h"

#include "kuv/model/globals.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/sequin.h"

namespace kuv {

void SerializeSequinForms(CArchive& ar, double version) {
  for (tagSequinForm& form : g_SequinForms) SerializeSequinForm(&form, ar, version);
}

void SerializeGlobalParmTable(CArchive& ar) {
  tagSequinFormTable& table = ProgramParmDefaultTable().m_SequinForms;
  double version = g_dDesignFileVersion;
  if (ar.IsStoring())
    ar << version;
  else
    ar >> version;
  SerializeSequinFormTable(&table, ar, version);
}

}  // namespace kuv
