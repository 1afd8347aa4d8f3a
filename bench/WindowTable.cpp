// passungen-bench-window-table: the window program's start-up on a data file and one fit
// table, on the headless backend, as a process of its own: the floor of passungen-tabelle on
// the same file, which loads the same notes.
//
//   passungen-bench-window-table DATA_FILE CLASS SIZE

#include <cstdio>
#include <string>

#include "bench/BenchProgram.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::unique_ptr<BenchProgram> program = StartHeadlessProgram(argv[1]);
  TForm1& form = program->Form();
  form.Einheitsbohrung->UserClick();
  const std::string size = argv[3];
  form.Eingabe->UserChangeText(size, static_cast<int>(size.size()));
  const TStrings& classes = form.Toleranzklassen->Items();
  for (int i = 0; i < classes.Count(); ++i)
    if (classes[i] == argv[2]) form.Toleranzklassen->UserClick(i);
  const TStrings& lines = form.Ausgabe->Lines();
  for (int i = 0; i < lines.Count(); ++i)
    std::fputs((std::string(lines[i]) + "\n").c_str(), stdout);
  return lines.Count() == 6 ? 0 : 1;
}
