#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// KDE Plasma's formats, from the [Formats] group of plasma-localerc in the
// configuration folders, the user's over the system's. The files are read
// anew only when one of them changed: a change elsewhere in a watched
// folder costs a look at each file's stamp, not a reading.
class PlasmaFormatsFiles
{
public:
    // A file above this is no settings file: it is not read, and a
    // warning says so once for each version of it.
    static constexpr qint64 sizeLimit = 1024 * 1024;

    // Reads the files when one of them came, went or changed since the
    // last reading (the first call always reads); whether it read them.
    bool refresh();

    const QString& time() const { return time_; }         // LC_TIME
    const QString& language() const { return language_; } // LANG

private:
    // What tells one version of a file from another.
    struct Stamp {
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;

        static Stamp of(const QString& path);
        bool operator==(const Stamp&) const = default;
    };

    void read(const QString& path);

    bool readOnce_ = false;
    QList<Stamp> stamps_;
    QString time_;
    QString language_;
};

} // namespace platform
