// The two windows as Qt shows them: title, place, fixed size, title-bar buttons, every
// control's widget at its control's place, the fonts that stand in for the forms' fonts.

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <vector>

#include "QtProgramFixture.h"
#include "base/CodePages.h"

namespace {

void ExpectWidgetsAtTheirControls(const TWinControl& parent) {
  for (const TControl* control : parent.Controls()) {
    SCOPED_TRACE(control->Name());
    const QWidget* widget = QtWidgetOf(control);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), QtWidgetOf(&parent));
    EXPECT_EQ(widget->pos(), QPoint(control->Left(), control->Top()));
    EXPECT_EQ(widget->isHidden(), !control->Visible());
    const auto* label = dynamic_cast<const TLabel*>(control);
    if (label && label->AutoSize) {
      EXPECT_EQ(widget->size(), widget->sizeHint());  // sized to its text
      // ... as the form measured it to lay it out
      if (!label->Caption().empty()) {
        EXPECT_EQ(widget->size(), QSize(label->Width(), label->Height()));
      }
    } else if (dynamic_cast<const TRadioButton*>(control)) {
      EXPECT_EQ(widget->height(), control->Height());
      EXPECT_GE(widget->width(), control->Width());  // widened where the caption needs it
      EXPECT_LE(widget->geometry().right(), widget->parentWidget()->width() - 1);
    } else {
      EXPECT_EQ(widget->size(), QSize(control->Width(), control->Height()));
    }
    if (const auto* container = dynamic_cast<const TWinControl*>(control)) {
      ExpectWidgetsAtTheirControls(*container);
    }
  }
}

}  // namespace

TEST_F(QtProgram, WindowsAreFixedAtTheirDesignedPlacesWithoutMaximiseButton) {
  struct Window {
    TForm* form;
    QString title;
    QPoint position;
    QSize clientSize;
    bool dialog;
  };
  const Window windows[] = {
      {Form1,
       QStringLiteral("Passungen nach DIN ISO 282-2 1990-11") + QString(35, QLatin1Char(' ')),
       {106, 116},
       {531, 226},
       false},
      {Form2, QStringLiteral("Passungen nach ISO 286-2 1990-11"), {147, 97}, {381, 263}, true},
  };
  const auto expectWindow = [](const Window& expected) {
    SCOPED_TRACE(expected.form->Name());
    const QWidget* window = WidgetOf(expected.form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), expected.title);
    EXPECT_EQ(window->pos(), expected.position);
    EXPECT_EQ(window->minimumSize(), expected.clientSize);
    EXPECT_EQ(window->maximumSize(), expected.clientSize);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->windowType() == Qt::Dialog, expected.dialog);
  };
  expectWindow(windows[0]);
  // The About dialog's window is made when it is first shown.
  WhileAboutDialogShows([&] {
    expectWindow(windows[1]);
    // The About dialog belongs to the main window, so desktops keep it above it.
    EXPECT_EQ(WidgetOf(Form2)->parentWidget(), WidgetOf(Form1));
    Form2->Close();
  });
}

TEST_F(QtProgram, EveryWidgetSitsAtItsControlsPlace) {
  ExpectWidgetsAtTheirControls(*Form1);
  WhileAboutDialogShows([] {
    ExpectWidgetsAtTheirControls(*Form2);
    Form2->Close();
  });
}

// Labels that share a row of the About dialog (a caption and its value) keep apart in the
// face in use, and clear of the button beside them.
TEST_F(QtProgram, AboutLabelsDoNotRunIntoTheirNeighbours) {
  WhileAboutDialogShows([] {
    std::vector<const QWidget*> widgets;
    for (const TControl* control : Form2->Panel1->Controls()) {
      if (dynamic_cast<const TLabel*>(control) || control == Form2->Button1) {
        widgets.push_back(QtWidgetOf(control));
      }
    }
    for (const QWidget* a : widgets) {
      for (const QWidget* b : widgets) {
        const QRect left = a->geometry(), right = b->geometry();
        const int sharedHeight =
            std::min(left.bottom(), right.bottom()) - std::max(left.top(), right.top()) + 1;
        if (a == b || left.x() > right.x() || sharedHeight <= left.height() / 2) continue;
        SCOPED_TRACE((a->objectName() + " and " + b->objectName()).toStdString());
        EXPECT_LT(left.right(), right.left());
      }
    }
    EXPECT_GE(QtWidgetOf(Form2->Label7)->x(), QtWidgetOf(Form2->Label4)->geometry().right() + 5);
    Form2->Close();
  });
}

TEST_F(QtProgram, NominalSizeCaptionSitsThreePixelsAboveTheEdit) {
  const QWidget* edit = WidgetOf(Form1->Eingabe);
  const auto* caption = edit->parentWidget()->findChild<QLabel*>(QStringLiteral("EingabeLabel"),
                                                                 Qt::FindDirectChildrenOnly);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QStringLiteral("Nennmaß"));
  EXPECT_EQ(caption->x(), edit->x());
  EXPECT_EQ(caption->geometry().bottom() + 1 + 3, edit->y());
}

TEST_F(QtProgram, FontsStandInForTheFormsFontsAndTheOutputShowsBoxDrawing) {
  const QFontInfo window(WidgetOf(Form1->Beenden)->font());
  EXPECT_EQ(window.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(window.pixelSize(), 11);

  // Blank at the start, the output memo takes its font a moment after the first paint.
  QTRY_COMPARE(QFontInfo(WidgetOf(Form1->Ausgabe)->font()).family(),
               QStringLiteral("DejaVu Sans Mono"));
  const QFont outputFont = WidgetOf(Form1->Ausgabe)->font();
  const QFontInfo output(outputFont);
  EXPECT_EQ(output.family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(output.pixelSize(), 12);
  EXPECT_TRUE(output.fixedPitch());
  // The table's box bytes 0xC4, 0xB3 and 0xC5 through code page 437, and real glyphs for them.
  const QFontMetrics metrics(outputFont);
  for (const unsigned char byte : {0xC4, 0xB3, 0xC5}) {
    const char32_t glyph = Cp437ToUnicode(byte);
    EXPECT_TRUE(metrics.inFontUcs4(glyph)) << std::hex << static_cast<unsigned>(glyph);
  }
}

TEST_F(QtProgram, LinkLabelsShowTheFixedBlueAndTheOthersTheWindowText) {
  EXPECT_EQ(WidgetOf(Form1->Ausgabe)->palette().color(QPalette::Base), QColor(192, 192, 192));
  WhileAboutDialogShows([this] {
    const QColor link = WidgetOf(Form2->Label7)->palette().color(QPalette::WindowText);
    EXPECT_EQ(link, QColor(kGradientActiveCaptionBlue));
    EXPECT_EQ(WidgetOf(Form2->Label8)->palette().color(QPalette::WindowText), link);
    EXPECT_NE(WidgetOf(Form2->Label4)->palette().color(QPalette::WindowText), link);
    Form2->Close();
  });
}

TEST_F(QtProgram, AboutPictureIsDrawnAtItsOwnSizeClippedByTheImage) {
  WhileAboutDialogShows([this] {
    const auto* image = WidgetOf<QLabel>(Form2->Image1);
    Form2->Close();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixmap().size(), QSize(113, 127));
    EXPECT_EQ(image->size(), QSize(111, 126));
    EXPECT_FALSE(image->hasScaledContents());
    EXPECT_EQ(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
  });
}

TEST_F(QtProgram, MemosAreReadOnlyWithTheirScrollBars) {
  const auto* output = WidgetOf<QPlainTextEdit>(Form1->Ausgabe);
  EXPECT_TRUE(output->isReadOnly());
  EXPECT_EQ(output->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  WhileAboutDialogShows([this] {
    const auto* notice = WidgetOf<QPlainTextEdit>(Form2->Memo1);
    Form2->Close();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isReadOnly());
    EXPECT_EQ(notice->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(notice->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_TRUE(notice->toPlainText().startsWith(QStringLiteral("Passungen zeigt für")));
  });
}

// A memo's own fixed font waits for the window's first paint only while the memo is blank: one
// that shows text when its window shows has the font before the window paints.
TEST_F(QtProgram, AMemoThatShowsTextHasItsFontBeforeItsWindowPaints) {
  for (const char* line : {" ", "Bohrung H7"}) {
    SCOPED_TRACE(line);
    auto* form = new TForm(&application, "Form");
    form->SetBounds(40, 40, 200, 100);
    auto* memo = new TMemo(form, "Memo");
    memo->SetParent(form);
    memo->SetBounds(8, 8, 180, 80);
    memo->SetFont(TFont{.Name = "Terminal", .PixelHeight = 12, .PointSize = 9});
    memo->Lines().Add(line);
    form->Realize(backend);
    form->Show();
    const auto family = [memo] { return QFontInfo(WidgetOf(memo)->font()).family(); };
    EXPECT_EQ(family() == QStringLiteral("DejaVu Sans Mono"), *line != ' ');
    QTRY_COMPARE(family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(family(), QStringLiteral("DejaVu Sans Mono"));
    form->Hide();
  }
}
