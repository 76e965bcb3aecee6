// Kuv's entry: the program-wide objects first, then the application object, then the window layer's loop. They go
// in reverse order when the loop ends.
#include "kuv/app/tarvellon_app.h"
#include "kuv/model/program_objects.h"
#include "platform/wx/wx_app.h"

int main(int argc, char** argv) {
  kuv::ProgramObjects programObjects;
  kuv::CTarvellonApp app;
  return plat::wx::RunApplication(app, argc, argv);
}
