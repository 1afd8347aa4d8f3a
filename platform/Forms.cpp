#include "platform/Forms.h"

#include <new>
#include <type_traits>
#include <utility>

#include "platform/StdCtrls.h"

TApplication* Application = nullptr;

TForm::TForm(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name)), application_(dynamic_cast<TApplication*>(owner)) {
  SetVisible(false);
}

void TForm::Show() {
  if (Backend* backend = std::exchange(peersPending_, nullptr)) {
    SettleLayout();
    CreatePeers(*backend);
    PeersComplete();
  }
  SetVisible(true);
}

TextExtent TForm::MeasureText(const TFont& font, const std::string& text) const {
  if (!application_) return EstimatedTextExtent(font, text);
  return application_->GetBackend().MeasureText(font, text);
}

void TForm::BringToFront() {
  if (auto* peer = PeerAs<FormPeer>()) peer->BringToFront();
}

void TForm::Close() {
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
  Hide();
  if (application_ && application_->MainForm == this) application_->Terminate();
}

int TForm::ShowModal() {
  if (!application_) return mrNone;
  ModalResult = mrNone;
  modal_ = true;
  Show();
  if (auto* peer = PeerAs<FormPeer>()) peer->ModalStarted();
  application_->GetBackend().ProcessEventsUntil(
      [this] { return ModalResult != mrNone || application_->Terminated(); });
  if (auto* peer = PeerAs<FormPeer>()) peer->ModalEnded();
  Hide();
  modal_ = false;
  return ModalResult;
}

void TForm::Realize(Backend& backend) {
  SettleLayout();
  CreatePeers(backend);
  PeersComplete();
  RunOnCreate();
}

namespace {

// The control and every control within it.
template <class Visit>
void ForEachControl(TControl& control, const Visit& visit) {
  visit(control);
  if (auto* container = dynamic_cast<TWinControl*>(&control)) {
    for (TControl* child : container->Controls()) ForEachControl(*child, visit);
  }
}

}  // namespace

void TForm::ArrangeBeforeUse(std::function<void()> arrange) {
  if (arrangement_) {
    arrange = [first = std::move(arrangement_), then = std::move(arrange)] {
      first();
      then();
    };
  }
  arrangement_ = std::move(arrange);
  ForEachControl(*this, [](TControl& control) { control.arrangementPending_ = true; });
}

void TForm::Arrange() {
  if (!arrangement_) return;
  ForEachControl(*this, [](TControl& control) { control.arrangementPending_ = false; });
  std::exchange(arrangement_, nullptr)();
}

void TForm::SettleLayout() {
  Arrange();
  SettleSizes();
}

void TForm::UserCancel() {
  if (CancelButton && CancelButton->Enabled()) CancelButton->UserClick();
}

void TForm::UserDefault() {
  if (DefaultButton && DefaultButton->Enabled()) DefaultButton->UserClick();
}

void TForm::UserResize(int width, int height) {
  if (width == Width() && height == Height()) return;
  TakeBounds(Left(), Top(), width, height);
  if (OnResize) Dispatch([this] { OnResize(this); });
}

void TForm::RealizeWhenShown(Backend& backend) {
  peersPending_ = &backend;
  RunOnCreate();
}

void TForm::RunOnCreate() {
  if (OnCreate) Dispatch([this] { OnCreate(this); });
}

void TForm::Dispatch(const std::function<void()>& handler) {
  if (application_) {
    application_->Dispatch(handler);
  } else {
    handler();
  }
}

TApplication::TApplication(Backend& backend, std::filesystem::path exeName)
    : TComponent(nullptr), backend_(backend), exeName_(std::move(exeName)) {
  Application = this;
}

// The forms go with the application (the owner destroys them after this body): the
// references to them go first.
TApplication::~TApplication() {
  for (const auto& clear : formReferences_) clear();
  if (Application == this) Application = nullptr;
}

void TApplication::Run() {
  if (!MainForm) return;
  MainForm->Show();
  backend_.ProcessEventsUntil([this] { return terminated_; });
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& error) {
    ShowException(error);
  } catch (const std::bad_alloc&) {
    ShowException(EOutOfMemory());
  }
}

void TApplication::ShowException(const Exception& error) {
  backend_.ShowErrorMessage(Title, ExceptionDisplayText(error.Message));
}

namespace {

// The code of a text's last character: a byte of the program's words or of a typed text, a
// unit of a path.
template <class Text>
unsigned LastCode(const Text& text) {
  using Unit = std::make_unsigned_t<typename Text::value_type>;
  return text.empty() ? 0 : static_cast<Unit>(text.back());
}

unsigned LastCode(const MessageText& message) {
  if (message.Pieces().empty()) return 0;
  const MessageText::Piece& last = message.Pieces().back();
  if (const auto* words = std::get_if<std::string>(&last)) return LastCode(*words);
  if (const auto* typed = std::get_if<TypedText>(&last)) return LastCode(typed->utf8);
  return LastCode(std::get<std::filesystem::path>(last).native());
}

}  // namespace

MessageText ExceptionDisplayText(const MessageText& message) {
  if (LastCode(message) > '.') return message + ".";
  return message;
}
