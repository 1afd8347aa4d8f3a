// The labelled edit: a line edit with its caption label above it. Every change the user makes
// (typing, deleting, pasting, undo) is reported with the caret; characters that code page 1252
// lacks come back from the control as "?", and the widget then shows that.

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/ExtCtrls.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

class QtEditPeer : public QtWidgetPeer<EditPeer, QLineEdit> {
 public:
  explicit QtEditPeer(TLabeledEdit& edit)
      : QtWidgetPeer(edit, new QLineEdit(ParentWidget(edit)), QPalette::Base),
        edit_(edit),
        caption_(new QLabel(ParentWidget(edit))) {
    caption_->setObjectName(QString::fromStdString(edit.Name() + "Label"));
    caption_->setTextFormat(Qt::PlainText);
    caption_->setText(ToQt(edit.LabelCaption));
    // Screen readers name the edit by its caption; an edit without one (a label of the form's
    // names it) has no empty caption to be read.
    if (!edit.LabelCaption.empty()) caption_->setBuddy(widget_);
    ApplyCaptionLook(*caption_, edit_);
    widget_->setFocusPolicy(edit.TabOrder() >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    ShowText();
    QObject::connect(widget_, &QLineEdit::textEdited, widget_, [this] { ReportEdit(); });
    QObject::connect(widget_, &QLineEdit::selectionChanged, widget_, [this] { ReportSelection(); });
    QObject::connect(widget_, &QLineEdit::cursorPositionChanged, widget_,
                     [this] { ReportSelection(); });
    Place();
  }

  ~QtEditPeer() override { delete caption_.data(); }

  void TextChanged() override { ShowText(); }
  void SelectionChanged() override { ShowSelection(); }

  void BoundsChanged() override {
    QtWidgetPeer::BoundsChanged();
    const QSize size = caption_->sizeHint();
    caption_->setGeometry(edit_.Left(), edit_.Top() - edit_.LabelSpacing - size.height(),
                          size.width(), size.height());
  }

  void VisibleChanged() override {
    QtWidgetPeer::VisibleChanged();
    caption_->setVisible(edit_.Visible() && !edit_.LabelCaption.empty());
  }

  void FontChanged() override {
    QtWidgetPeer::FontChanged();
    ApplyCaptionLook(*caption_, edit_);
    BoundsChanged();
  }

 private:
  void ShowText() {
    {
      const QSignalBlocker blocker(widget_.data());
      widget_->setText(ToQt(edit_.Text()));
    }
    ShowSelection();
  }

  void ShowSelection() {
    const QSignalBlocker blocker(widget_.data());
    if (edit_.SelLength() > 0) {
      widget_->setSelection(edit_.SelStart(), edit_.SelLength());
    } else {
      widget_->setCursorPosition(edit_.SelStart());
    }
  }

  void ReportEdit() {
    const QString shown = widget_->text();
    const QString beforeCaret = shown.left(widget_->cursorPosition());
    edit_.UserChangeText(FromQt(shown), static_cast<int>(FromQt(beforeCaret).size()));
    if (widget_->text() != ToQt(edit_.Text())) ShowText();
  }

  // Once the widget shows the control's text, its positions are the text's byte positions.
  void ReportSelection() {
    if (widget_->text() != ToQt(edit_.Text())) return;
    if (widget_->hasSelectedText()) {
      edit_.UserSelect(widget_->selectionStart(), widget_->selectionLength());
    } else {
      edit_.UserSelect(widget_->cursorPosition(), 0);
    }
  }

  TLabeledEdit& edit_;
  QPointer<QLabel> caption_;
};

}  // namespace

const QtPeerKind<TLabeledEdit> kEditPeers([](QtBackend&,
                                             TLabeledEdit& edit) -> std::unique_ptr<EditPeer> {
  return std::make_unique<QtEditPeer>(edit);
});
