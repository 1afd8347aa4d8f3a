#pragma once
// The user's settings of the program, in QSettings' place for the user ("passungen" and the
// program's name), written to their file a moment after a change, not once per change.

#include <QObject>
#include <QSettings>
#include <QTimer>

class QtSettingsFile : public QObject {
 public:
  explicit QtSettingsFile(const QString& program);
  // What is still to be written goes to the file now.
  ~QtSettingsFile() override;

  // Every value set is seen at once, by this object and by any QSettings of the same file in
  // the program; the file follows within the write delay.
  QSettings& Values() { return settings_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSettings settings_;
  QTimer writeTimer_;
};
