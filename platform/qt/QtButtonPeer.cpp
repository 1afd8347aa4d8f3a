// A push button. Enter presses it while it has the focus, as Space does; Enter elsewhere goes
// to the form, which presses its DefaultButton, drawn as the default one.

#include <QPushButton>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

class QtButtonPeer : public QtWidgetPeer<ButtonPeer, QPushButton> {
 public:
  explicit QtButtonPeer(TButton& button)
      : QtWidgetPeer(button, new QPushButton(ParentWidget(button)), QPalette::Button) {
    widget_->setAutoDefault(true);
    const TForm* form = button.ParentForm();
    widget_->setDefault(form && form->DefaultButton == &button);
    widget_->setFocusPolicy(button.TabOrder() >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    TextChanged();
    QObject::connect(widget_, &QPushButton::clicked, widget_, [&button] { button.UserClick(); });
    Place();
  }

  void TextChanged() override { widget_->setText(ToQt(control_.Caption())); }
};

}  // namespace

const QtPeerKind<TButton> kButtonPeers([](QtBackend&,
                                          TButton& button) -> std::unique_ptr<ButtonPeer> {
  return std::make_unique<QtButtonPeer>(button);
});
