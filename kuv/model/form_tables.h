// The program-wide sequin and bead form tables as the program's parameter file stores them: the current sequin
// forms (g_SequinForms) and the program's form table (the one of ProgramParmDefaultTable()).
#pragma once

class CArchive;

namespace kuv {

// The 15 forms of g_SequinForms in order, each a form record of `version`.
void SerializeSequinForms(CArchive& ar, double version);

// The program's form table behind its own version: written at g_dDesignFileVersion, read at the version stored.
void SerializeGlobalParmTable(CArchive& ar);

}  // namespace kuv
