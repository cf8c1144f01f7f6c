#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace ui {

// The program's texts are written in Japanese, in the layouts and the string
// table; the translations into other languages are Qt Linguist's, compiled
// into the program as ":/i18n/velmora_<language>.qm".

// The language, of those `shipped` ("de", "zh_TW" …), whose translation
// speaks to a user who reads `uiLanguages` (QLocale::uiLanguages(), the
// first preferred): the first of them that a translation serves, matched by
// language and script. Empty when Japanese comes first, as the texts are
// written; English when none is served, for C and POSIX too.
QString chooseTranslation(const QStringList& uiLanguages, const QStringList& shipped);

// The languages of the translations compiled into the program.
QStringList shippedTranslations();

// The translation chooseTranslation() picks among those shipped.
QString translationFor(const QStringList& uiLanguages);

// The translation into `language`, as translationFor() names it, loaded;
// none for the Japanese texts as written.
std::unique_ptr<QTranslator> loadTranslation(const QString& language);

// Qt's own texts (a text field's menu, say) in `language`, as translationFor()
// names it, Japanese for the texts as written, from the translations Qt
// installs (qt6-translations-l10n); none for English, or when they are not
// installed.
std::unique_ptr<QTranslator> loadQtTranslation(const QString& language);

// `source` of the layout or table `context` in the language installed, or,
// before the application exists, in that of `translator` (none: as written).
QString translated(const QString& context, const QString& source);
// The text as translated for its place; where the translation tells no
// place apart, as translated everywhere.
QString translated(const QString& context, const QString& source, const QString& place);
QString translated(const QTranslator* translator, const QString& context, const QString& source);

} // namespace ui
