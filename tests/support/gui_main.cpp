// main() for the GUI tests: one QApplication for the whole run, on the
// offscreen platform unless the caller chose another. The settings (the
// recent documents) go to a folder of the run's own, never the user's.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("GnolvaneTests"));
    QApplication::setApplicationName(QStringLiteral("GnolvaneTests"));
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 2;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
