#pragma once
// The backend on Qt 6 Widgets: it creates the application object (unless one exists) and
// gives it Qt's German texts, creates the peers, runs the event loops of the forms, shows the
// exception display's message box and hands links to the desktop.

#include <QApplication>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>

#include "platform/Peers.h"
#include "platform/ProgramIdentity.h"

class QSettings;
class QtSettingsFile;

class QtBackend : public Backend {
 public:
  // The application's name, desktop id, icon and pictures come from the identity.
  QtBackend(int& argc, char** argv, const ProgramIdentity& identity);
  ~QtBackend() override;

  // When set, receives each error message in place of the message box (tests must not block).
  std::function<void(const std::string& caption, const MessageText& text)> OnErrorMessage;

  TextExtent MeasureText(const TFont& font, const std::string& text) override;
  void ProcessEventsUntil(const std::function<bool()>& done) override;
  void ShowErrorMessage(const std::string& caption, const MessageText& text) override;
  void ShellOpen(const std::string& link) override;
  bool SetClipboardText(const std::string& text) override;
  // The settings in QSettings' place for the user: "passungen" and the program's name.
  std::optional<std::string> ReadSetting(const std::string& key) override;
  void WriteSetting(const std::string& key, const std::string& value) override;
  std::string ClipboardText() override;

 protected:
  std::unique_ptr<ControlPeer> CreateKindPeer(std::type_index kind, TControl& control) override;

 private:
  void LoadGermanQtTexts();
  QSettings& Settings();

  std::unique_ptr<QApplication> ownApplication_;
  std::unique_ptr<QTranslator> qtTexts_;
  std::unique_ptr<QtSettingsFile> settings_;
};
