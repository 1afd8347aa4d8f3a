// passungen-tabelle: the fit table, clearances and a picture of the zones on the command line.

#include "platform/Console.h"
#include "platform/ProgramPath.h"
#include "tabelle/Tabelle.h"

int main(int argc, char** argv) {
  const TabelleSystem system{
      RunningProgramPath(),
      ProgramNamesHaveExtension() ? ProgramNaming::WithExtension : ProgramNaming::WithoutExtension,
      ReadStandardInput, WriteStandardOutput};
  const TabelleRun run = RunTabelle(CommandLineArguments(argc, argv), system);
  WriteStandardError(ErrorText(run));
  return run.exitCode;
}
