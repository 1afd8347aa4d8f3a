// A multi-line text. Read-only memos can still be scrolled, and their text selected (by mouse
// and keyboard) and copied. Tab always moves on to the next control. A memo with a font of its
// own (a fixed-pitch face that no other control uses) that is blank when its window first
// shows takes that font a moment after the window's first paint: loading the face does not
// keep the window waiting. One that shows text takes it before.

#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <utility>

#include "platform/StdCtrls.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

// Watches the window of a memo whose font waits: shown with text in the memo, the font is
// taken at once; otherwise a moment after the window's first paint.
class FontAfterFirstPaint : public QObject {
 public:
  FontAfterFirstPaint(QWidget& memo, std::function<bool()> showsText, std::function<void()> take)
      : QObject(&memo),
        window_(memo.window()),
        showsText_(std::move(showsText)),
        take_(std::move(take)) {
    window_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show && showsText_()) {
      window_->removeEventFilter(this);
      take_();
    } else if (event->type() == QEvent::Paint) {
      window_->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { take_(); });
    }
    return false;
  }

 private:
  QWidget* window_;
  std::function<bool()> showsText_;
  std::function<void()> take_;
};

class QtMemoPeer : public QtWidgetPeer<MemoPeer, QPlainTextEdit> {
 public:
  explicit QtMemoPeer(TMemo& memo)
      : QtWidgetPeer(memo, new QPlainTextEdit(ParentWidget(memo)), QPalette::Base,
                     !memo.HasOwnFont()),
        memo_(memo),
        fontWaits_(memo.HasOwnFont()) {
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
    if (fontWaits_) {
      new FontAfterFirstPaint(
          *widget_, [this] { return !memo_.ShowsNothing(); }, [this] { TakeFont(); });
    }
    LinesChanged();
    Place();
  }

  void LinesChanged() override {
    if (fontWaits_ && widget_->isVisible() && !memo_.ShowsNothing()) TakeFont();
    QStringList lines;
    const std::vector<std::string> text = memo_.Lines().Strings();
    for (const std::string& line : text) {
      lines << (memo_.Utf8Lines ? QString::fromStdString(line) : ToQt(line, memo_.Font()));
    }
    widget_->setPlainText(lines.join(QLatin1Char('\n')));
    if (memo_.DescribeLines) widget_->setAccessibleDescription(ToQt(memo_.DescribeLines(text)));
  }

  void FontChanged() override {
    fontWaits_ = false;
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

  void TakeFont() {
    if (!std::exchange(fontWaits_, false)) return;
    QtWidgetPeer::FontChanged();
  }

  TMemo& memo_;
  bool fontWaits_;
};

}  // namespace

const QtPeerKind<TMemo> kMemoPeers([](QtBackend&, TMemo& memo) -> std::unique_ptr<MemoPeer> {
  return std::make_unique<QtMemoPeer>(memo);
});
