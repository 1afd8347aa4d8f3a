#include "ui/ProgramDataFile.h"

#include "fitdata/DataFilePath.h"
#include "platform/Forms.h"
#include "platform/ProgramPath.h"

std::filesystem::path DataFileOfProgram() {
  const ProgramNaming naming =
      ProgramNamesHaveExtension() ? ProgramNaming::WithExtension : ProgramNaming::WithoutExtension;
  return DataFilePath(Application->ExeName(), naming);
}
