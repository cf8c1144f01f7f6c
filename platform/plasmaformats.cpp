/*
 * Reads LC_TIME and LANG from the [Formats] group of each plasma-localerc in the generic
 * configuration folders, a later file's keys overriding an earlier one's. refresh() takes a stat
 * stamp of every file and rereads them all only when the list of stamps differs from the last one.
 * read() parses one file line by line into the two fields.
 */
#include "platform/plasmaformats.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <sys/stat.h>

#include <algorithm>

namespace platform {

namespace {

const QString formatsFile = QStringLiteral("plasma-localerc");

} // namespace

PlasmaFormatsFiles::Stamp PlasmaFormatsFiles::Stamp::of(const QString& path)
{
    Stamp stamp;
    stamp.path = path;
    struct stat status = {};
    // A file that cannot be stat'ed keeps size -1 and zeros, so a file that appears or vanishes
    // still changes the list of stamps.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    // Nanoseconds tell apart two writes of the same size within one second.
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    return stamp;
}

bool PlasmaFormatsFiles::refresh()
{
    // The system's files first, so that the user's own overrides them.
    QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, formatsFile);
    std::reverse(files.begin(), files.end());
    QList<Stamp> stamps;
    for (const QString& file : files)
        stamps.append(Stamp::of(file));
    // With no files, the first call's empty list equals the empty stamps_; readOnce_ makes that
    // first call read and return true anyway.
    if (readOnce_ && stamps == stamps_)
        return false;
    readOnce_ = true;
    stamps_ = stamps;
    // Cleared first, so a key taken out of every file goes back to empty instead of keeping its
    // old value.
    time_.clear();
    language_.clear();
    for (const Stamp& stamp : std::as_const(stamps_))
        read(stamp.path);
    return true;
}

// The [Formats] group of one file, into the keys read so far.
void PlasmaFormatsFiles::read(const QString& path)
{
    QFile file(path);
    // Not a FIFO or a device, which could block the reading or never end.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    // One byte past the limit tells a file of exactly sizeLimit, which is read, from a larger one,
    // which is refused. The warning comes again only after the stamp changes.
    const QByteArray text = file.read(sizeLimit + 1);
    if (text.size() > sizeLimit) {
        qWarning().noquote() << QStringLiteral("%1 is larger than %2 KiB and is not read: no settings file is that big")
                                    .arg(path)
                                    .arg(sizeLimit / 1024);
        return;
    }
    bool inFormats = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            // Any other group header ends the section; a later [Formats] header starts it again.
            inFormats = line == u"[Formats]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inFormats || equals < 0)
            continue;
        // A key may carry flags, as in "LC_TIME[$i]".
        const QString key = line.left(equals).section(u'[', 0, 0).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // Later lines and later files overwrite: a system LC_TIME=de_DE followed by the user's
        // LC_TIME=en_GB leaves en_GB.
        if (key == u"LC_TIME")
            time_ = value;
        else if (key == u"LANG")
            language_ = value;
    }
}

} // namespace platform
