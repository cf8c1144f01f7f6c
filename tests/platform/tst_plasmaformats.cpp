/*
 * Checks PlasmaFormatsFiles, which reads LC_TIME and LANG from the Formats group of
 * plasma-localerc in the user's and the system's config folders. ConfigHome points XDG_CONFIG_HOME
 * and XDG_CONFIG_DIRS into a temporary folder, and the tests write files there. Each test calls
 * refresh(), which is true when something was read anew, and then reads time() and language(). The
 * cases cover which changes make refresh() read again, the refusal of a file over sizeLimit, and
 * which folder's key wins.
 */
#include "platform/plasmaformats.h"
#include "support/warnings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <utime.h>

using namespace platform;

namespace {

// A home of its own for KDE's formats file, with the system's folders
// "system1" and "system2" (the first of them first) inside it, empty unless
// a test writes there.
struct ConfigHome {
    // Removed with its contents when the ConfigHome goes, which is QTemporaryDir's default.
    QTemporaryDir home;

    ConfigHome()
    {
        // The variables are set before the test makes its PlasmaFormatsFiles. They are unset, not
        // restored, on destruction.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        // system1 is listed first, so it outranks system2, as theUsersFileOverTheSystems checks.
        qputenv(
            "XDG_CONFIG_DIRS",
            QFile::encodeName(path(QStringLiteral("system1")) + QLatin1Char(':') + path(QStringLiteral("system2"))));
    }
    ~ConfigHome()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
    }

    QString path(const QString& name) const { return home.filePath(name); }

    void write(const QString& name, const QByteArray& text) const
    {
        // The parent folder is made first, so names such as system1/plasma-localerc can be
        // written.
        QVERIFY(QDir().mkpath(QFileInfo(path(name)).path()));
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
    }

    // Puts a file's modification time back, as a copy that keeps times does.
    void setTime(const QString& name, qint64 seconds) const
    {
        // Access and modification times are both set to the given seconds since the epoch.
        const utimbuf times{seconds, seconds};
        QCOMPARE(::utime(QFile::encodeName(path(name)).constData(), &times), 0);
    }
};

const QString formatsFile = QStringLiteral("plasma-localerc");
const QByteArray german = "[Formats]\nLC_TIME=de_DE.UTF-8\nLANG=de_DE.UTF-8\n";
const QByteArray japanese = "[Formats]\nLC_TIME=ja_JP.UTF-8\nLANG=ja_JP.UTF-8\n";

} // namespace

class PlasmaFormatsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void readsOnlyAChangedFile_data();
    void readsOnlyAChangedFile();
    void oversizedFileIsNotRead();
    void theUsersFileOverTheSystems_data();
    void theUsersFileOverTheSystems();
};

void PlasmaFormatsTest::readsOnlyAChangedFile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("readAgain");
    QTest::addColumn<QString>("time");
    QTest::newRow("nothing changed") << "none" << false << "de_DE.UTF-8";
    QTest::newRow("an unrelated file written in the folder") << "unrelated" << false << "de_DE.UTF-8";
    QTest::newRow("the file written in place") << "in place" << true << "ja_JP.UTF-8";
    QTest::newRow("the file replaced by a rename, its time kept") << "renamed" << true << "ja_JP.UTF-8";
    QTest::newRow("the file deleted") << "deleted" << true << "";
}

void PlasmaFormatsTest::readsOnlyAChangedFile()
{
    QFETCH(QString, change);
    QFETCH(bool, readAgain);
    QFETCH(QString, time);
    const ConfigHome config;
    config.write(formatsFile, german);
    // The time is set back so that the renamed file below can match it. Because the German and
    // Japanese texts are of equal length, that file then also has the same size as the one it
    // replaces.
    config.setTime(formatsFile, 1'700'000'000);
    PlasmaFormatsFiles files;
    QVERIFY(files.refresh());
    QCOMPARE(files.time(), QStringLiteral("de_DE.UTF-8"));

    if (change == u"unrelated") {
        config.write(QStringLiteral("kdeglobals"), "[General]\nColorScheme=Breeze\n");
    } else if (change == u"in place") {
        config.write(formatsFile, japanese);
    } else if (change == u"renamed") {
        config.write(QStringLiteral("plasma-localerc.new"), japanese);
        config.setTime(QStringLiteral("plasma-localerc.new"), 1'700'000'000);
        QCOMPARE(::rename(QFile::encodeName(config.path(QStringLiteral("plasma-localerc.new"))).constData(),
                          QFile::encodeName(config.path(formatsFile)).constData()),
                 0);
    } else if (change == u"deleted") {
        QVERIFY(QFile::remove(config.path(formatsFile)));
    }
    // A deleted file counts as a change: it is read again and leaves both values empty.
    QCOMPARE(files.refresh(), readAgain);
    QCOMPARE(files.time(), time);
    // Both texts give LANG as they give LC_TIME: the two keys go together.
    QCOMPARE(files.language(), time);
    // A second refresh with nothing changed reads nothing.
    QVERIFY(!files.refresh());
}

// Read whole, a file of hundreds of megabytes took seconds and as much
// memory; it is refused with one warning, once for that version of it.
void PlasmaFormatsTest::oversizedFileIsNotRead()
{
    const ConfigHome config;
    QByteArray huge = german;
    // The size limit in filler plus the German text puts the file over the limit by the text's
    // length.
    huge.append(QByteArray(PlasmaFormatsFiles::sizeLimit, '#'));
    config.write(formatsFile, huge);
    PlasmaFormatsFiles files;
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(config.path(formatsFile) +
                   QStringLiteral(" is larger than 1024 KiB and is not read: no settings file is that big")));
    // A refused file still counts as read: refresh() is true and both values are empty.
    QVERIFY(files.refresh());
    QCOMPARE(files.time(), QString());
    QCOMPARE(files.language(), QString());
    QVERIFY(!files.refresh());

    // Rewriting the file at a normal size makes it readable again.
    config.write(formatsFile, german);
    QVERIFY(files.refresh());
    QCOMPARE(files.time(), QStringLiteral("de_DE.UTF-8"));
}

void PlasmaFormatsTest::theUsersFileOverTheSystems_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("system1");
    QTest::addColumn<QByteArray>("system2");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("language");

    // An empty text means that file is not written at all.
    const QByteArray none;
    QTest::newRow("the system's alone") << none << japanese << none << "ja_JP.UTF-8"
                                        << "ja_JP.UTF-8";
    QTest::newRow("the user's key over the system's, the system's where the user has none")
        << QByteArray("[Formats]\nLC_TIME=de_DE.UTF-8\n")
        << QByteArray("[Formats]\nLC_TIME=ja_JP.UTF-8\nLANG=fr_FR.UTF-8\n") << none << "de_DE.UTF-8"
        << "fr_FR.UTF-8";
    QTest::newRow("the first system folder over a later one") << none << german << japanese << "de_DE.UTF-8"
                                                              << "de_DE.UTF-8";
    // LANG appears only under another group, so language stays empty.
    QTest::newRow("keys of another group are not the formats'")
        << QByteArray("[Translations]\nLANG=fr_FR.UTF-8\n[Formats]\nLC_TIME=de_DE.UTF-8\n") << none << none
        << "de_DE.UTF-8"
        << "";
    // The filler is the limit less the German text's length, so the file is exactly sizeLimit
    // bytes.
    QTest::newRow("a file of exactly the size limit is read")
        << german + QByteArray(PlasmaFormatsFiles::sizeLimit - german.size(), '#') << none << none << "de_DE.UTF-8"
        << "de_DE.UTF-8";
}

void PlasmaFormatsTest::theUsersFileOverTheSystems()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system1);
    QFETCH(QByteArray, system2);
    QFETCH(QString, time);
    QFETCH(QString, language);
    const ConfigHome config;
    const QList<std::pair<QString, QByteArray>> files{{formatsFile, user},
                                                      {QStringLiteral("system1/") + formatsFile, system1},
                                                      {QStringLiteral("system2/") + formatsFile, system2}};
    for (const auto& [name, text] : files) {
        // Skips the empty texts, so only the files of the row exist.
        if (!text.isEmpty())
            config.write(name, text);
    }
    PlasmaFormatsFiles read;
    QVERIFY(read.refresh());
    QCOMPARE(read.time(), time);
    QCOMPARE(read.language(), language);
}

QTEST_GUILESS_MAIN(PlasmaFormatsTest)
#include "tst_plasmaformats.moc"
