// The program's identity as the desktop sees it: its windows show the program's icon from the
// program's own resources (it comes right after the main window's first paint).

#include <QIcon>

#include "QtProgramFixture.h"

namespace {

TEST_F(QtProgram, BothWindowsShowTheProgramsIcon) {
  Form2->Show();  // the About dialog's widgets come with its first showing
  for (const TForm* form : {static_cast<const TForm*>(Form1), static_cast<const TForm*>(Form2)}) {
    SCOPED_TRACE(form->Name());
    QTRY_VERIFY(WidgetOf(form)->windowIcon().availableSizes().contains(QSize(32, 32)));
  }
  Form2->Hide();
}

}  // namespace
