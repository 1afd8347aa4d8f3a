#include "platform/qt/QtBackend.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <utility>

#include "platform/NativeBackend.h"
#include "platform/qt/DisplayCheck.h"
#include "platform/qt/FormStyle.h"
#include "platform/qt/QtAccessibleContainers.h"
#include "platform/qt/QtAccessibleLinks.h"
#include "platform/qt/QtAccessibleLists.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtSettingsFile.h"
#include "platform/qt/QtText.h"

namespace {

// The frames of the icon file that title bars and task bars draw. Its largest frame (256
// pixels, stored as PNG) takes some 4 ms to decode and hand to the X server; large icons come
// from the installed icon theme.
QIcon WindowIcon(const QString& iconFile) {
  constexpr int kLargestFrame = 48;
  QIcon icon;
  QImageReader reader(iconFile);
  for (int frame = 0; frame < reader.imageCount() && reader.jumpToImage(frame); ++frame) {
    if (reader.size().width() <= kLargestFrame) icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

// The window icon comes once the first window has painted: decoding its frames (about a
// millisecond) does not stand between the start and the first sight of the window. Title
// bars and task bars take the icon when it is set; every window shown later has it from the
// start.
class IconAfterFirstPaint : public QObject {
 public:
  explicit IconAfterFirstPaint(QString iconFile)
      : QObject(QCoreApplication::instance()), iconFile_(std::move(iconFile)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* widget = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
    if (widget && widget->isWindow()) {
      QCoreApplication::instance()->removeEventFilter(this);
      // After the paint, once the window's picture has gone to the screen.
      QTimer::singleShot(0, this, [this] {
        QApplication::setWindowIcon(WindowIcon(iconFile_));
        deleteLater();
      });
    }
    return false;
  }

 private:
  QString iconFile_;
};

}  // namespace

QtBackend::QtBackend(int& argc, char** argv, const ProgramIdentity& identity) {
  if (!QApplication::instance()) {
    ExitUnlessADisplayIsThere();
    ownApplication_ = std::make_unique<QApplication>(argc, argv);
  }
  LoadGermanQtTexts();
  InstallAccessibleLinks();
  InstallAccessibleContainers();
  InstallAccessibleLists();
  QApplication::setApplicationName(QString::fromStdString(identity.name));
  QApplication::setDesktopFileName(QString::fromStdString(identity.desktopId));
  // The forms end the program themselves: closing the main form, not the last window.
  QApplication::setQuitOnLastWindowClosed(false);
  // The forms are laid out to the pixel: one compact style draws them alike on every desktop.
  QApplication::setStyle(CreateFormStyle());
  new IconAfterFirstPaint(QString::fromStdString(identity.icon));
  // The image peers load "pictures:NAME.bmp".
  QDir::setSearchPaths(QStringLiteral("pictures"), {QString::fromStdString(identity.pictures)});
}

QtBackend::~QtBackend() {
  if (qtTexts_) QCoreApplication::removeTranslator(qtTexts_.get());
}

// Qt's own texts (the edits' context menus, the message box's button) in German, as the whole
// program is: from the Qt translations installed on the system. Without them Qt's English
// stays, and the program runs as ever.
void QtBackend::LoadGermanQtTexts() {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return;
  }
  QCoreApplication::installTranslator(translator.get());
  qtTexts_ = std::move(translator);
}

std::unique_ptr<ControlPeer> QtBackend::CreateKindPeer(std::type_index kind, TControl& control) {
  return PeerFactories<QtBackend>::Instance().Create(*this, kind, control);
}

// As a label shows the text: one line in the font's stand-in face, as far as it is shown.
TextExtent QtBackend::MeasureText(const TFont& font, const std::string& text) {
  const QSize size = QFontMetrics(ToQtFont(font)).size(Qt::TextSingleLine, ToQtShown(text, font));
  return {size.width(), size.height()};
}

// A real event loop (so deferred deletions and nested loops behave as in Qt's own dialogs)
// that looks at done() each time it runs out of events and is about to wait.
void QtBackend::ProcessEventsUntil(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &loop, [&] {
                     if (done()) loop.quit();
                   });
  loop.exec();
}

void QtBackend::ShowErrorMessage(const std::string& caption, const MessageText& text) {
  if (OnErrorMessage) return OnErrorMessage(caption, text);
  QMessageBox box(QMessageBox::Critical, ToQt(caption), QString::fromStdU16String(ToUtf16(text)),
                  QMessageBox::Ok, QApplication::activeWindow());
  // A message names paths and texts from the data file: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// Tolerant parsing percent-encodes what a URL may not hold as it stands (the blanks of the
// mail subject become %20), which is what the desktop's handlers expect.
void QtBackend::ShellOpen(const std::string& link) {
  QDesktopServices::openUrl(QUrl(ToQt(link), QUrl::TolerantMode));
}

// The desktop's clipboard, as text; Qt hands it on to the X server or the compositor.
bool QtBackend::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  return true;
}

std::string QtBackend::ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

// One settings object for the run, made when first asked for: its file is read once, and
// written a moment after the changes (platform/qt/QtSettingsFile.h).
QSettings& QtBackend::Settings() {
  if (!settings_) settings_ = std::make_unique<QtSettingsFile>(QCoreApplication::applicationName());
  return settings_->Values();
}

std::optional<std::string> QtBackend::ReadSetting(const std::string& key) {
  const QVariant value = Settings().value(ToQt(key));
  if (!value.isValid()) return std::nullopt;
  return FromQt(value.toString());
}

void QtBackend::WriteSetting(const std::string& key, const std::string& value) {
  if (ReadSetting(key) == value) return;
  Settings().setValue(ToQt(key), ToQt(value));
}

std::unique_ptr<Backend> CreateNativeBackend(int& argc, char** argv,
                                             const ProgramIdentity& identity) {
  return std::make_unique<QtBackend>(argc, argv, identity);
}
