/*
 * Loads a string table, which is a layout whose root is a TStringTable holding only property
 * lines, and looks its entries up by key. fromResource reads the file and hands it to fromText,
 * which parses it and checks its shape. translated copies the table with its texts replaced.
 * string and strings find an entry through entry and turn a PropertyError from the value readers
 * into a LayoutError naming the table and the entry's line.
 */
#include "format/texts.h"

#include "format/layouterror.h"
#include "format/propertyvalue.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace format {

namespace {

QByteArray readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(QFileInfo(path).fileName(), 0, {}, QStringLiteral("cannot read the resource"));
    return file.readAll();
}

} // namespace

StringTable StringTable::fromResource(const QString& path)
{
    return fromText(QFileInfo(path).fileName(), readResource(path));
}

StringTable StringTable::fromText(const QString& name, const QByteArray& text)
{
    StringTable table;
    table.name_ = name;
    table.table_ = parseLayout(name, text);
    if (table.table_.className != u"TStringTable")
        throw LayoutError(name, table.table_.line, table.table_.name,
                          QStringLiteral("expected a TStringTable, not %1").arg(table.table_.className));
    if (!table.table_.children.empty())
        throw LayoutError(name, table.table_.children.front().line, table.table_.children.front().name,
                          QStringLiteral("a string table holds no objects"));
    return table;
}

StringTable StringTable::translated(const Translate& translate) const
{
    // Works on a copy, so the table asked stays untranslated; the context passed is the root
    // object's name, not the file name held in name_.
    StringTable table = *this;
    for (LayoutProperty& property : table.table_.properties) {
        LayoutValue& value = property.value;
        if (value.kind == LayoutValue::Kind::String)
            value.text = translate(table_.name, value.text);
        else if (value.kind == LayoutValue::Kind::StringList)
            value.items = translate(table_.name, value.items.join(u'\n')).split(u'\n');
    }
    return table;
}

bool StringTable::contains(const QString& key) const
{
    return std::any_of(table_.properties.begin(), table_.properties.end(),
                       [&key](const LayoutProperty& property) { return property.name == key; });
}

const LayoutProperty& StringTable::entry(const QString& key) const
{
    // A linear search; with a key listed twice, the first entry is the one used.
    for (const LayoutProperty& property : table_.properties) {
        if (property.name == key)
            return property;
    }
    throw LayoutError(name_, table_.line, table_.name, QStringLiteral("no entry '%1'").arg(key));
}

QString StringTable::string(const QString& key) const
{
    const LayoutProperty& property = entry(key);
    try {
        return stringValue(property);
    } catch (const PropertyError& error) {
        throw LayoutError(name_, property.line, table_.name, error.message());
    }
}

QStringList StringTable::strings(const QString& key) const
{
    const LayoutProperty& property = entry(key);
    try {
        return stringListValue(property);
    } catch (const PropertyError& error) {
        throw LayoutError(name_, property.line, table_.name, error.message());
    }
}

} // namespace format
