// A multi-line text. Read-only memos can still be scrolled, and their text selected (by mouse
// and keyboard) and copied. Tab always moves on to the next control.

#include <QGuiApplication>
#include <QPlainTextEdit>

#include "platform/StdCtrls.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

class QtMemoPeer : public QtWidgetPeer<MemoPeer, QPlainTextEdit> {
 public:
  explicit QtMemoPeer(TMemo& memo)
      : QtWidgetPeer(memo, new QPlainTextEdit(ParentWidget(memo)), QPalette::Base), memo_(memo) {
    widget_->setReadOnly(memo.ReadOnly);
    if (memo.ReadOnly) {
      widget_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    widget_->setTabChangesFocus(true);
    widget_->setLineWrapMode(memo.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    widget_->setVerticalScrollBarPolicy(memo.VerticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
    // Lines that are not wrapped may be scrolled to.
    widget_->setHorizontalScrollBarPolicy(memo.WordWrap ? Qt::ScrollBarAlwaysOff
                                                        : Qt::ScrollBarAsNeeded);
    // The lines start close to the frame, as in the system's edit control: six lines of the
    // 12-pixel fixed font fill an 89-pixel memo.
    widget_->document()->setDocumentMargin(1);
    widget_->setFocusPolicy(memo.TabOrder() >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    ApplyScheme();
    LinesChanged();
    Place();
  }

  void LinesChanged() override {
    QStringList lines;
    const std::vector<std::string> text = memo_.Lines().Strings();
    for (const std::string& line : text) {
      lines << (memo_.Utf8Lines ? QString::fromStdString(line) : ToQt(line, memo_.Font()));
    }
    widget_->setPlainText(lines.join(QLatin1Char('\n')));
    if (memo_.DescribeLines) widget_->setAccessibleDescription(ToQt(memo_.DescribeLines(text)));
  }

  void FontChanged() override {
    QtWidgetPeer::FontChanged();
    ApplyScheme();
    LinesChanged();  // the font decides the code page of the glyphs
  }

 private:
  // In a high-contrast scheme the memo is drawn in the scheme's window colours: a fixed ground
  // such as the table's silver would stand out of it.
  void ApplyScheme() {
    if (IsHighContrast(QGuiApplication::palette())) ApplySchemeWindowColours(*widget_);
  }

  TMemo& memo_;
};

}  // namespace

const QtPeerKind<TMemo> kMemoPeers([](QtBackend&, TMemo& memo) -> std::unique_ptr<MemoPeer> {
  return std::make_unique<QtMemoPeer>(memo);
});
