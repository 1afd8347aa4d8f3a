// Passungsrechner on the Qt backend: the keyboard reaches every input, the answer follows each
// keystroke, the copied table is what passungen-tabelle prints, and pictures of the window
// (light and dark) are written into the build folder for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "Palettes.h"
#include "app/RechnerIdentity.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtWidgetPeer.h"
#include "ui/Rechner.h"
#include "ui/RechnerStartup.h"
#include "ui/Suche.h"

namespace {

class QtRechner : public ::testing::Test {
 protected:
  // The settings of a former run, if any: each test starts with these alone.
  explicit QtRechner(const std::vector<std::pair<QString, QString>>& formerRun = {})
      : backend(argc_, argv_, kRechnerIdentity),
        application(backend, PASSUNGEN_TEST_PROGRAM_DIR "/passungsrechner") {
    backend.OnErrorMessage = [this](const std::string& caption, const MessageText& text) {
      messages.push_back(caption + " | " + ToUtf8(text));
    };
    {
      QSettings settings(QStringLiteral("passungen"), QStringLiteral("passungsrechner"));
      settings.clear();
      for (const auto& [key, value] : formerRun) settings.setValue(key, value);
    }
    StartPassungsrechner(application);
    Rechner->Show();
    QCoreApplication::processEvents();
  }

  template <class W = QWidget>
  static W* WidgetOf(const TControl* control) {
    return qobject_cast<W*>(QtWidgetOf(control));
  }

  static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  static bool SaveScreenshot(const char* name, const TForm* form = Rechner) {
    QDir().mkpath(QStringLiteral(PASSUNGEN_SCREENSHOT_DIR));
    return QtWidgetOf(form)->grab().save(
        QStringLiteral(PASSUNGEN_SCREENSHOT_DIR "/%1.png").arg(name));
  }

  // Processes events until CONDITION holds. The limit is one that only a hang reaches: on a
  // busy machine a button's accelerator (which clicks it once it has been seen pressed, on a
  // timer) or a dialog's opening may take far longer than on a quiet one.
  static void WaitFor(const char* what, const std::function<bool()>& condition) {
    EXPECT_TRUE(QTest::qWaitFor(condition, 60000)) << "waited 60 s in vain for " << what;
  }

  // Alt+U opens the search, which runs modally: the steps run in it once it shows, and must
  // close it. The dialog is made at its first opening.
  static void InSearch(const std::function<void()>& steps) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!Suche || !Suche->IsModal() || QApplication::activeWindow() != QtWidgetOf(Suche)) return;
      poll.stop();
      steps();
      if (Suche->ModalResult == mrNone) {
        ADD_FAILURE() << "the search was still open after the steps";
        Suche->Close();
      }
    });
    poll.start(20);
    Press(Qt::Key_U, Qt::AltModifier);
    WaitFor("the search to open and close again",
            [&] { return !poll.isActive() && !(Suche && Suche->Visible()); });
    EXPECT_FALSE(poll.isActive()) << "the search did not open";
    ASSERT_NE(Suche, nullptr);
    EXPECT_FALSE(Suche->Visible());
  }

  // What passungen-tabelle prints for its arguments.
  static QString TabelleAnswer(const QStringList& arguments) {
    QProcess tabelle;
    tabelle.start(QStringLiteral(PASSUNGEN_TEST_PROGRAM_DIR "/passungen-tabelle"), arguments);
    EXPECT_TRUE(tabelle.waitForFinished(10000));
    return QString::fromUtf8(tabelle.readAllStandardOutput());
  }

  QtBackend backend;
  TApplication application;
  std::vector<std::string> messages;

 private:
  inline static int argc_ = 1;
  inline static char program_[] = "passungen_qt_tests";
  inline static char* argv_[] = {program_, nullptr};
};

TEST_F(QtRechner, StartsInTheNominalSizeAndTakesBothClassesByKeyboard) {
  ASSERT_EQ(QApplication::focusWidget(), WidgetOf(Rechner->Nennmass));
  Type(QStringLiteral("25"));
  Press(Qt::Key_B, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), WidgetOf(Rechner->Bohrungen));
  Type(QStringLiteral("H7"));
  Press(Qt::Key_W, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), WidgetOf(Rechner->Wellen));
  Type(QStringLiteral("g6"));

  EXPECT_EQ(Rechner->ChosenFit(), "H7/g6");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(WidgetOf<QPlainTextEdit>(Rechner->Ergebnis)->toPlainText() + "\n",
            TabelleAnswer({QStringLiteral("H7/g6"), QStringLiteral("25")}));
  EXPECT_TRUE(SaveScreenshot("rechner-H7-g6-25"));
  {
    const PaletteSwitch dark(DarkPalette());
    EXPECT_TRUE(SaveScreenshot("rechner-H7-g6-25-dark"));
  }
  const PaletteSwitch highContrast(HighContrastBlackPalette());
  EXPECT_TRUE(SaveScreenshot("rechner-H7-g6-25-high-contrast"));
}

// Under a high-contrast scheme of white on black the edges of the check box, the lists and the
// answer stay visible (Fusion draws them a shade off black), as do the picture's texts.
TEST_F(QtRechner, UnderHighContrastEveryControlKeepsItsEdge) {
  Type(QStringLiteral("25"));
  Press(Qt::Key_B, Qt::AltModifier);
  Type(QStringLiteral("H7"));
  Press(Qt::Key_W, Qt::AltModifier);  // the hole's list without the focus, which has its edge
  Type(QStringLiteral("g6"));
  const PaletteSwitch highContrast(HighContrastBlackPalette());
  QWidget* box = WidgetOf(Rechner->IstmassAnWelle);
  EXPECT_GE(BrightestAgainstBlack(box, QRect(0, 0, 13, box->height())), kVisibleEdge)
      << "the check box";
  for (const TControl* control : {static_cast<const TControl*>(Rechner->Bohrungen),
                                  static_cast<const TControl*>(Rechner->Ergebnis),
                                  static_cast<const TControl*>(Rechner->WerkstoffWelle)}) {
    QWidget* widget = WidgetOf(control);
    // The left edge, beside the lines and the text.
    EXPECT_GE(BrightestAgainstBlack(widget, QRect(0, 2, 1, widget->height() - 4)), kVisibleEdge)
        << control->Name();
  }
  QWidget* picture = WidgetOf(Rechner->Zonenbild);
  EXPECT_GE(BrightestAgainstBlack(picture, QRect(0, 0, 80, picture->height())), 7.0)
      << "the axis's figures";
}

TEST_F(QtRechner, CopiedTableIsWhatTheCompanionPrints) {
  Type(QStringLiteral("40"));
  Press(Qt::Key_B, Qt::AltModifier);
  Type(QStringLiteral("H8"));
  Press(Qt::Key_W, Qt::AltModifier);
  Type(QStringLiteral("f7"));
  const QString table = TabelleAnswer({QStringLiteral("H8/f7"), QStringLiteral("40")});
  Press(Qt::Key_T, Qt::AltModifier);
  WaitFor("the copied table", [&] { return QGuiApplication::clipboard()->text() == table; });
  EXPECT_EQ(QGuiApplication::clipboard()->text(), table);
}

TEST_F(QtRechner, KeepsTheInputsForTheNextRun) {
  Type(QStringLiteral("12,5"));
  Press(Qt::Key_W, Qt::AltModifier);
  Type(QStringLiteral("k6"));
  const QSettings settings(QStringLiteral("passungen"), QStringLiteral("passungsrechner"));
  EXPECT_EQ(settings.value(QStringLiteral("Nennmass")).toString(), QStringLiteral("12,5"));
  EXPECT_EQ(settings.value(QStringLiteral("Bohrung")).toString(), QString());
  EXPECT_EQ(settings.value(QStringLiteral("Welle")).toString(), QStringLiteral("k6"));
}

class QtRechnerAfterARun : public QtRechner {
 protected:
  QtRechnerAfterARun()
      : QtRechner({{QStringLiteral("Nennmass"), QStringLiteral("12,5")},
                   {QStringLiteral("Bohrung"), QStringLiteral("X99")},
                   {QStringLiteral("Welle"), QStringLiteral("k6")}}) {}
};

// The material boxes are reached by their labels' letters and chosen by typing and arrow keys;
// the answer at temperature follows at once.
TEST_F(QtRechner, MaterialsAreChosenInTheirBoxesByKeyboard) {
  Type(QStringLiteral("40"));
  Press(Qt::Key_B, Qt::AltModifier);
  Type(QStringLiteral("H7"));
  Press(Qt::Key_W, Qt::AltModifier);
  Type(QStringLiteral("s6"));
  Press(Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Rechner->TemperaturBohrung));
  Type(QStringLiteral("80"));
  Press(Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Rechner->WerkstoffBohrung));
  Type(QStringLiteral("a"));
  EXPECT_EQ(TRechnerForm::MaterialKey(*Rechner->WerkstoffBohrung), "aluminium");
  Press(Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Rechner->WerkstoffWelle));
  Press(Qt::Key_Down);
  EXPECT_EQ(TRechnerForm::MaterialKey(*Rechner->WerkstoffWelle), "edelstahl");
  Press(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Rechner->TemperaturWelle));
  Type(QStringLiteral("20"));

  EXPECT_EQ(WidgetOf<QPlainTextEdit>(Rechner->Ergebnis)->toPlainText() + "\n",
            TabelleAnswer({QStringLiteral("H7/s6"), QStringLiteral("40"),
                           QStringLiteral("--temperatur"), QStringLiteral("80/20"),
                           QStringLiteral("--werkstoffe"), QStringLiteral("aluminium/edelstahl")}));
  const QSettings settings(QStringLiteral("passungen"), QStringLiteral("passungsrechner"));
  EXPECT_EQ(settings.value(QStringLiteral("WerkstoffBohrung")).toString(),
            QStringLiteral("aluminium"));
  EXPECT_EQ(settings.value(QStringLiteral("TemperaturWelle")).toString(), QStringLiteral("20"));
  EXPECT_TRUE(SaveScreenshot("rechner-H7-s6-40-warm"));
}

// A class that the data file no longer holds leaves its list at "(keine)".
TEST_F(QtRechnerAfterARun, StartsWithTheLastInputsThatStillFit) {
  EXPECT_EQ(Rechner->Nennmass->Text(), "12,5");
  EXPECT_EQ(Rechner->ChosenFit(), "k6");
  EXPECT_EQ(Rechner->Bohrungen->ItemIndex(), 0);
  EXPECT_FALSE(Rechner->TableAnswer().empty());
}

// A window made larger by the user: the control that takes the room grows by it, the button
// in the lower right corner keeps to it, the status bar to the bottom.
void ExpectToGrowWithTheWindow(const TForm& form, const TControl& growing, const TControl& corner,
                               const TControl& status) {
  QWidget* window = QtWidgetOf(&form);
  const QSize grown = QtWidgetOf(&growing)->size() + QSize(200, 150);
  window->resize(form.Width() + 200, form.Height() + 150);
  QCoreApplication::processEvents();
  EXPECT_EQ(QtWidgetOf(&growing)->width(), grown.width()) << form.Name();
  EXPECT_GT(QtWidgetOf(&growing)->height(), grown.height() - 150) << form.Name();
  EXPECT_EQ(QtWidgetOf(&corner)->geometry().right() + 1 + 8, window->width()) << form.Name();
  EXPECT_EQ(QtWidgetOf(&corner)->geometry().bottom() + 1 + 8, window->height() - 19) << form.Name();
  EXPECT_EQ(QtWidgetOf(&status)->geometry().bottom() + 1, window->height()) << form.Name();
  EXPECT_EQ(QtWidgetOf(&status)->width(), window->width()) << form.Name();
}

TEST_F(QtRechner, GrowsTheAnswerAndThePictureWithTheWindow) {
  ExpectToGrowWithTheWindow(*Rechner, *Rechner->Zonenbild, *Rechner->Schliessen, *Rechner->Status);
  InSearch([] {
    ExpectToGrowWithTheWindow(*Suche, *Suche->Treffer, *Suche->Abbrechen, *Suche->Status);
    Press(Qt::Key_Escape);
  });
}

// Each label that names the control to its right on its line ends clear of it in the face
// that Qt draws it in, which is wider than the face of the window's design.
void ExpectLabelsClearOfTheirControls(const TForm& form) {
  for (const TControl* control : form.Controls()) {
    const auto* label = dynamic_cast<const TLabel*>(control);
    if (!label || !label->FocusControl) continue;
    const QWidget* caption = QtWidgetOf(label);
    const QWidget* named = QtWidgetOf(label->FocusControl);
    const QRect text(caption->pos(), caption->sizeHint());
    const bool besideIt = named->geometry().top() <= text.center().y() &&
                          text.center().y() <= named->geometry().bottom() &&
                          named->x() > text.left();
    if (!besideIt) continue;
    EXPECT_GE(named->x() - (text.right() + 1), 4)
        << form.Name() << ": " << label->Name() << " ends at " << text.right() + 1 << ", "
        << label->FocusControl->Name() << " begins at " << named->x();
  }
}

TEST_F(QtRechner, EveryLabelEndsClearOfTheControlBesideIt) {
  ExpectLabelsClearOfTheirControls(*Rechner);
  InSearch([] {
    for (TRadioButton* question : {Suche->KlasseFrage, Suche->PassungFrage}) {
      question->UserClick();
      ExpectLabelsClearOfTheirControls(*Suche);
    }
    Press(Qt::Key_Escape);
  });
}

// Tab walks a window's inputs in the order of its layout and comes back to the first;
// Shift+Tab walks them backwards.
void ExpectTabToWalk(const std::vector<const TControl*>& order) {
  for (size_t step = 1; step <= order.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), QtWidgetOf(order[step % order.size()]))
        << "Tab number " << step << " should reach " << order[step % order.size()]->Name();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), QtWidgetOf(order.back())) << "Shift+Tab";
}

TEST_F(QtRechner, TabWalksEachWindowInTheOrderOfItsLayout) {
  Type(QStringLiteral("25"));
  Press(Qt::Key_B, Qt::AltModifier);
  Type(QStringLiteral("H7"));  // the copy buttons are enabled with an answer
  Press(Qt::Key_N, Qt::AltModifier);
  ExpectTabToWalk({Rechner->Nennmass, Rechner->Bohrungen, Rechner->Wellen, Rechner->Istmass,
                   Rechner->IstmassAnWelle, Rechner->TemperaturBohrung, Rechner->WerkstoffBohrung,
                   Rechner->TemperaturWelle, Rechner->WerkstoffWelle, Rechner->Ergebnis,
                   Rechner->TabelleKopieren, Rechner->EintragKopieren, Rechner->Suchen,
                   Rechner->Schliessen});
  Press(Qt::Key_N, Qt::AltModifier);
  InSearch([] {
    Press(Qt::Key_P, Qt::AltModifier);  // the fits' question, where every input is enabled
    WaitFor("the fits' question", [] { return Suche->PassungFrage->Checked(); });
    Press(Qt::Key_L, Qt::AltModifier);
    Type(QStringLiteral("5"));
    Press(Qt::Key_G, Qt::AltModifier);
    Type(QStringLiteral("50"));
    Press(Qt::Key_N, Qt::AltModifier);
    ExpectTabToWalk({Suche->Nennmass, Suche->PassungFrage, Suche->Erster, Suche->Zweiter,
                     Suche->FreiePaarungen, Suche->Treffer, Suche->Einzelheiten, Suche->Uebernehmen,
                     Suche->Abbrechen});
    Press(Qt::Key_Escape);
  });
}

TEST_F(QtRechner, SearchFindsAClassByKeyboardAndEnterTakesIt) {
  Type(QStringLiteral("25"));
  InSearch([this] {
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Suche->Erster));
    EXPECT_EQ(Suche->Nennmass->Text(), "25");
    Type(QStringLiteral("+21"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Suche->Zweiter));
    Type(QStringLiteral("0"));
    EXPECT_EQ(Suche->AnswerText(), TabelleAnswer({QStringLiteral("--welche"), QStringLiteral("25"),
                                                  QStringLiteral("+21"), QStringLiteral("0")})
                                       .toStdString());
    EXPECT_EQ(WidgetOf<QPlainTextEdit>(Suche->Einzelheiten)->toPlainText().toStdString() + "\n",
              Suche->AnswerText().substr(0, Suche->AnswerText().find('\n') + 1));
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(Rechner->ChosenFit(), "H7");
  EXPECT_EQ(WidgetOf<QPlainTextEdit>(Rechner->Ergebnis)->toPlainText() + "\n",
            TabelleAnswer({QStringLiteral("H7"), QStringLiteral("25")}));
  EXPECT_TRUE(messages.empty());
}

// Every label and button of the search has its accelerator; the list of fits is walked with
// the arrow keys and Enter takes the row there.
TEST_F(QtRechner, SearchForFitsByAcceleratorsAndArrowKeys) {
  Type(QStringLiteral("40"));
  InSearch([this] {
    Press(Qt::Key_P, Qt::AltModifier);
    WaitFor("the fits' question", [] { return Suche->PassungFrage->Checked(); });
    EXPECT_EQ(WidgetOf(Suche->Erster)->accessibleName(), QStringLiteral("Kleinstes Spiel in µm"));
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Suche->Erster));
    Type(QStringLiteral("5"));
    Press(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Suche->Zweiter));
    Type(QStringLiteral("50"));
    EXPECT_EQ(Suche->Status->SimpleText(), "");
    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Suche->Treffer));
    Press(Qt::Key_Down);
    EXPECT_EQ(Suche->Treffer->ItemIndex(), 1);
    Press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Suche->Einzelheiten));
    EXPECT_TRUE(SaveScreenshot("suche-40-5-50", Suche));
    {
      const PaletteSwitch dark(DarkPalette());
      EXPECT_TRUE(SaveScreenshot("suche-40-5-50-dark", Suche));
    }
    Press(Qt::Key_B, Qt::AltModifier);
    WaitFor("the search to take the fit", [] { return Suche->ModalResult != mrNone; });
  });
  EXPECT_EQ(Rechner->Nennmass->Text(), "40");
  EXPECT_EQ(Rechner->ChosenFit(), "G7/h6");
}

TEST_F(QtRechner, EscapeCancelsTheSearchAndKeepsTheWindowAsItWas) {
  Type(QStringLiteral("30"));
  Press(Qt::Key_B, Qt::AltModifier);
  Type(QStringLiteral("H8"));
  InSearch([] {
    Type(QStringLiteral("0"));
    Press(Qt::Key_Tab);
    Type(QStringLiteral("+21"));  // upper below lower: refused, with the companion's words
    EXPECT_FALSE(Suche->Uebernehmen->Enabled());
    EXPECT_NE(Suche->Status->SimpleText().find("liegt unter dem unteren"), std::string::npos);
    Press(Qt::Key_Return);  // takes nothing
    EXPECT_TRUE(Suche->Visible());
    Press(Qt::Key_Escape);
  });
  EXPECT_EQ(Rechner->Nennmass->Text(), "30");
  EXPECT_EQ(Rechner->ChosenFit(), "H8");
  EXPECT_TRUE(Rechner->Visible());
  EXPECT_FALSE(application.Terminated());
}

TEST_F(QtRechner, EscapeClosesTheWindow) {
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Rechner->Visible());
  EXPECT_TRUE(application.Terminated());
}

}  // namespace

namespace {

// The settings of a version that took both parts' temperatures and materials in one text each;
// a material that the table does not know is steel.
class QtRechnerAfterAnOlderRun : public QtRechner {
 protected:
  QtRechnerAfterAnOlderRun()
      : QtRechner({{QStringLiteral("Temperatur"), QStringLiteral("80/20")},
                   {QStringLiteral("Werkstoffe"), QStringLiteral("Aluminium/holz")}}) {}
};

TEST_F(QtRechnerAfterAnOlderRun, TakesEachPartsTemperatureAndMaterialFromTheOldSettings) {
  EXPECT_EQ(Rechner->TemperaturBohrung->Text(), "80");
  EXPECT_EQ(Rechner->TemperaturWelle->Text(), "20");
  EXPECT_EQ(TRechnerForm::MaterialKey(*Rechner->WerkstoffBohrung), "aluminium");
  EXPECT_EQ(TRechnerForm::MaterialKey(*Rechner->WerkstoffWelle), "stahl");
  EXPECT_EQ(WidgetOf<QComboBox>(Rechner->WerkstoffWelle)->currentText(), QStringLiteral("Stahl"));
}

}  // namespace
