// The settings file keeps what the program set: a moment after the change while the program
// runs, and at once when it ends, even when the moment has not come yet.

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <memory>

#include "platform/qt/QtSettingsFile.h"

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  SettingsFile() {
    const QString name = QSettings(QStringLiteral("passungen"), kProgram).fileName();
    QFile::remove(name);
    file.setFileName(name);
  }

  bool FileHolds(const QByteArray& line) {
    if (!file.open(QIODevice::ReadOnly)) return false;
    const bool holds = file.readAll().contains(line);
    file.close();
    return holds;
  }

  static constexpr QLatin1StringView kProgram{"passungen-settings-test"};
  QFile file;
};

TEST_F(SettingsFile, WritesAChangeAMomentLater) {
  QtSettingsFile settings(kProgram);
  settings.Values().setValue(QStringLiteral("Nennmass"), QStringLiteral("12,5"));
  settings.Values().setValue(QStringLiteral("Welle"), QStringLiteral("k6"));
  EXPECT_EQ(settings.Values().value(QStringLiteral("Nennmass")).toString(), QStringLiteral("12,5"));
  QTRY_VERIFY_WITH_TIMEOUT(FileHolds("Nennmass=\"12,5\"") && FileHolds("Welle=k6"), 5000);
}

TEST_F(SettingsFile, WritesWhatIsPendingWhenTheProgramEnds) {
  auto settings = std::make_unique<QtSettingsFile>(kProgram);
  settings->Values().setValue(QStringLiteral("Welle"), QStringLiteral("k6"));
  settings.reset();  // before the event loop has come round
  EXPECT_TRUE(FileHolds("Welle=k6"));
}

}  // namespace
