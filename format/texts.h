#pragma once

#include "format/layout.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace format {

// Named strings and string lists kept among the resources, written in the
// layout format: `object Name: TStringTable` with `Key = 'text'` lines.
class StringTable
{
public:
    static StringTable fromResource(const QString& path);
    static StringTable fromText(const QString& name, const QByteArray& text);

    // The table with each text put through `translate`, which is given the
    // table's name and the text; a list goes as one text, its lines joined
    // by newlines, since a translation may need more or fewer of them.
    using Translate = std::function<QString(const QString& context, const QString& text)>;
    StringTable translated(const Translate& translate) const;

    bool contains(const QString& key) const;
    // Both throw LayoutError when the table has no such entry.
    QString string(const QString& key) const;
    QStringList strings(const QString& key) const;

private:
    const LayoutProperty& entry(const QString& key) const;

    QString name_;
    LayoutObject table_;
};

} // namespace format
