/*
 * Checks GSettingsWatch::userMayHaveSet for clock-format by pointing XDG_CONFIG_HOME at a fresh
 * temporary directory, choosing a GSETTINGS_BACKEND, optionally writing a keyfile or dconf
 * database under it, and comparing the answer. Each row is one backend and one file content. An
 * empty backend with a dconf file counts like dconf, an unknown backend answers true, and the
 * memory backend answers false even with the key written.
 */
#include "platform/gsettings.h"
#include "support/warnings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

// Outside GNOME and Cinnamon, GIO is loaded only where the user's settings
// may hold GNOME's hour cycle: a look at the file decides, without GIO.
class UserSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void cleanup()
    {
        // Unset after every row so that neither the row's temporary directory, deleted with it,
        // nor its backend leaks into the next row.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("GSETTINGS_BACKEND");
    }
    void mayHoldTheKey_data();
    void mayHoldTheKey();
};

void UserSettingsTest::mayHoldTheKey_data()
{
    QTest::addColumn<QByteArray>("backend");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("mayHold");
    const QByteArray set = "[org/gnome/desktop/interface]\nclock-format='24h'\n";
    const QByteArray other = "[org/gnome/desktop/interface]\nenable-animations=false\n";
    const QString keyfile = QStringLiteral("glib-2.0/settings/keyfile");
    const QString dconf = QStringLiteral("dconf/user");
    QTest::newRow("keyfile holding the key") << QByteArray("keyfile") << keyfile << set << true;
    QTest::newRow("keyfile without it") << QByteArray("keyfile") << keyfile << other << false;
    QTest::newRow("dconf's database holding the key")
        << QByteArray() << dconf << QByteArray("\0\0clock-format\0", 16) << true;
    QTest::newRow("dconf's database without it")
        << QByteArray("dconf") << dconf << QByteArray("\0\0region\0", 10) << false;
    // A database is looked through up to 4 MiB; a larger one may hold anything.
    const QByteArray without = QByteArray("\0\0region\0", 10);
    const qsizetype mebibytes4 = 4 * 1024 * 1024;
    QTest::newRow("dconf's database of 4 MiB is looked through")
        << QByteArray("dconf") << dconf << without + QByteArray(mebibytes4 - without.size(), '\0') << false;
    QTest::newRow("one byte more is too big to look through")
        << QByteArray("dconf") << dconf << without + QByteArray(mebibytes4 + 1 - without.size(), '\0') << true;
    QTest::newRow("no settings saved yet") << QByteArray() << QString() << QByteArray() << false;
    QTest::newRow("settings kept in memory") << QByteArray("memory") << dconf << set << false;
    QTest::newRow("a backend not known here is left to GIO")
        << QByteArray("other") << QString() << QByteArray() << true;
}

void UserSettingsTest::mayHoldTheKey()
{
    QFETCH(QByteArray, backend);
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(bool, mayHold);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("GSETTINGS_BACKEND", backend);
    if (!file.isEmpty()) {
        // Creates the file's parent directories, such as glib-2.0/settings for the keyfile.
        QVERIFY(QDir(config.path()).mkpath(QFileInfo(config.filePath(file)).path()));
        QFile settings(config.filePath(file));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(text);
    }
    QCOMPARE(GSettingsWatch::userMayHaveSet("clock-format"), mayHold);
}

QTEST_GUILESS_MAIN(UserSettingsTest)
#include "tst_usersettings.moc"
