#include "platform/qt/QtSettingsFile.h"

#include <QEvent>

namespace {

// QSettings writes its file (locked, through a temporary file) as soon as the event loop comes
// round after a change: with the inputs kept as they are typed, that was a write per key, which
// took longer than the repaint of the window. The write waits for this long after a change
// instead, taking every change made in the meantime with it.
constexpr int kWriteDelayMilliseconds = 500;

}  // namespace

QtSettingsFile::QtSettingsFile(const QString& program)
    : settings_(QStringLiteral("passungen"), program) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMilliseconds);
  QObject::connect(&writeTimer_, &QTimer::timeout, &settings_, [this] { settings_.sync(); });
  settings_.installEventFilter(this);
}

QtSettingsFile::~QtSettingsFile() {
  settings_.sync();
}

// QSettings asks itself to write by an update request, once per run of changes; the request
// waits for the timer in its place.
bool QtSettingsFile::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &settings_ || event->type() != QEvent::UpdateRequest) return false;
  if (!writeTimer_.isActive()) writeTimer_.start();
  return true;
}
