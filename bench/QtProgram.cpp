#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "app/Identity.h"
#include "bench/BareQtControls.h"
#include "bench/BenchProgram.h"
#include "platform/Forms.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtWidgetPeer.h"
#include "ui/Startup.h"
#include "ui/Unit2.h"

std::string ProgramPathFor(const std::string& dataFilePath);

namespace {

std::unique_ptr<QApplication> application;
int applicationArgc = 1;
char applicationName[] = "passungen-bench";
char* applicationArgv[] = {applicationName, nullptr};

template <class Widget>
Widget* QtWidgetAs(const TControl* control) {
  return qobject_cast<Widget*>(QtWidgetOf(control));
}

// What the main window shows in the controls whose texts change, as Qt holds it: the class
// list by the rows in sight and its scroll bar.
struct ShownTexts {
  std::vector<bool> checkedSystems;
  QString sizeRange, table, status, size;
  std::vector<QString> rowsInSight;
  int currentRowInSight = -1;
  int scrollMaximum = 0, scrollValue = 0, scrollPage = 0;
};

ShownTexts ShownBy(const TForm1& form) {
  ShownTexts shown;
  for (const TRadioButton* radio : {form.Einheitsbohrung, form.Einheitswelle, form.Normteil})
    shown.checkedSystems.push_back(QtWidgetAs<QAbstractButton>(radio)->isChecked());
  shown.sizeRange = QtWidgetAs<QLabel>(form.Label1)->text();
  shown.table = QtWidgetAs<QPlainTextEdit>(form.Ausgabe)->toPlainText();
  shown.status = QtWidgetOf(form.StatusBar1)->findChild<QLabel*>()->text();
  shown.size = QtWidgetAs<QLineEdit>(form.Eingabe)->text();
  const auto* list = QtWidgetAs<QListView>(form.Toleranzklassen);
  const QRect sight = list->viewport()->rect();
  for (QModelIndex row = list->indexAt(sight.topLeft());
       row.isValid() && list->visualRect(row).top() <= sight.bottom();
       row = row.sibling(row.row() + 1, 0)) {
    if (row == list->currentIndex())
      shown.currentRowInSight = static_cast<int>(shown.rowsInSight.size());
    shown.rowsInSight.push_back(row.data().toString());
  }
  const QScrollBar* bar = list->verticalScrollBar();
  shown.scrollMaximum = bar->maximum();
  shown.scrollValue = bar->value();
  shown.scrollPage = bar->pageStep();
  return shown;
}

// The main window's controls as bare Qt widgets (bench/BareQtControls.h) in the program's
// fonts, shown beside the program's window, each where it stands in the window but without
// the group boxes around them: Fusion's group box takes several times as long to paint as the
// program's etched frame does, and a change beneath it would paint it again. Each text is set
// only when it differs from the one shown, as the class library does.
class BareMainWindow {
 public:
  explicit BareMainWindow(const TForm1& form) : controls_(AddPassungenControls(window_)) {
    window_.resize(531, 226);
    for (QGroupBox* box : window_.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
      for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QPoint place = control->mapTo(&window_, QPoint());
        control->setParent(&window_);
        control->move(place);
      }
      box->hide();
    }
    window_.setFont(QtWidgetOf(&form)->font());
    controls_.table->setFont(QtWidgetOf(form.Ausgabe)->font());
    controls_.table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // as the program's
    controls_.classes->setFont(QtWidgetOf(form.Toleranzklassen)->font());
    controls_.classes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The program's window stays the active one, as its figures were taken.
    window_.setAttribute(Qt::WA_ShowWithoutActivating);
    window_.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    window_.show();
    Settle();
  }

  void Show(const ShownTexts& shown) {
    for (size_t i = 0; i < shown.checkedSystems.size(); ++i)
      if (shown.checkedSystems[i]) controls_.systems[i]->setChecked(true);
    if (controls_.sizeRange->text() != shown.sizeRange) {
      controls_.sizeRange->setText(shown.sizeRange);
      controls_.sizeRange->adjustSize();
    }
    if (controls_.table->toPlainText() != shown.table) controls_.table->setPlainText(shown.table);
    if (controls_.status->currentMessage() != shown.status)
      controls_.status->showMessage(shown.status);
    if (controls_.size->text() != shown.size) controls_.size->setText(shown.size);
    ShowRows(shown);
  }

  void Settle() {
    QCoreApplication::processEvents();
    window_.repaint();
  }

 private:
  void ShowRows(const ShownTexts& shown) {
    QListWidget& list = *controls_.classes;
    const int rows = static_cast<int>(shown.rowsInSight.size());
    while (list.count() > rows) delete list.takeItem(list.count() - 1);
    while (list.count() < rows) list.addItem(QString());
    for (int row = 0; row < rows; ++row)
      if (list.item(row)->text() != shown.rowsInSight[row])
        list.item(row)->setText(shown.rowsInSight[row]);
    list.setCurrentRow(shown.currentRowInSight);
    QScrollBar& bar = *list.verticalScrollBar();
    bar.setRange(0, shown.scrollMaximum);
    bar.setPageStep(shown.scrollPage);
    bar.setValue(shown.scrollValue);
  }

  QWidget window_;
  BarePassungenControls controls_;
};

class QtProgram : public BenchProgram {
 public:
  explicit QtProgram(const std::string& dataFilePath)
      : backend_(applicationArgc, applicationArgv, kProgramIdentity) {
    backend_.OnErrorMessage = [this](const std::string&, const MessageText& text) {
      errors_.push_back(ToUtf8(text));
    };
    application_ = std::make_unique<TApplication>(backend_, ProgramPathFor(dataFilePath));
    StartPassungen(*application_);
    Form1->Show();
    Settle();
  }

  ~QtProgram() override {
    application_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
  }

  void Settle() override {
    QCoreApplication::processEvents();
    QtWidgetOf(Form1)->repaint();
  }

  std::function<void()> ShowingNowInBareWindow() override {
    if (!bare_) bare_ = std::make_shared<BareMainWindow>(Form());
    return [bare = bare_, shown = ShownBy(Form())] {
      bare->Show(shown);
      bare->Settle();
    };
  }

 private:
  QtBackend backend_;
  std::unique_ptr<TApplication> application_;
  std::shared_ptr<BareMainWindow> bare_;
};

}  // namespace

std::unique_ptr<BenchProgram> StartQtProgram(const std::string& dataFilePath) {
  return std::make_unique<QtProgram>(dataFilePath);
}

QtToolkit::QtToolkit(int&, char**) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  application = std::make_unique<QApplication>(applicationArgc, applicationArgv);
}

QtToolkit::~QtToolkit() {
  application.reset();
}

bool QtToolkit::Available() {
  return true;
}
