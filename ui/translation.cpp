/*
 * Picks, lists, loads and looks up translations of the program's Japanese texts. chooseTranslation
 * scores each shipped translation against the user's languages in order, and shippedTranslations
 * reads the shipped names from the resource folder's file names. loadTranslation and
 * loadQtTranslation load the program's and Qt's own translation for the chosen name, where an
 * empty name stands for Japanese. The translated overloads look text up through the installed
 * translators or through a given one.
 */
#include "ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

constexpr QLatin1StringView folder(":/i18n");
constexpr QLatin1StringView prefix("velmora_");
constexpr QLatin1StringView suffix(".qm");

// How well a translation for `language` serves a reader of `wanted`: not at
// all in another language or script, best in the same territory.
int fit(const QLocale& wanted, const QString& language)
{
    const QLocale offered(language);
    if (offered.language() != wanted.language() || offered.script() != wanted.script())
        return 0;
    // Wanted "de_AT" against "de" scores 1, because QLocale("de") takes Germany; "zh_TW" against
    // "zh_CN" scores 0, because their scripts differ.
    return offered.territory() == wanted.territory() ? 2 : 1;
}

} // namespace

QString chooseTranslation(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (const QString& name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::Japanese)
            return {};
        QString best;
        int bestFit = 0;
        for (const QString& language : shipped) {
            // The comparison is strict, so on a tie the translation listed first is kept. With
            // uiLanguages ["fr_CA", "de"] and shipped ["de", "fr"], the result is "fr".
            if (const int f = fit(wanted, language); f > bestFit) {
                best = language;
                bestFit = f;
            }
        }
        if (!best.isEmpty())
            return best;
    }
    // English is returned even when no English file is shipped.
    return QStringLiteral("en");
}

QStringList shippedTranslations()
{
    // Matched by hand: a name filter would wake the regular expression engine.
    QStringList languages;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.startsWith(prefix) && file.endsWith(suffix))
            languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    return languages;
}

QString translationFor(const QStringList& uiLanguages)
{
    return chooseTranslation(uiLanguages, shippedTranslations());
}

std::unique_ptr<QTranslator> loadTranslation(const QString& language)
{
    if (language.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // Empty search delimiters stop QTranslator from falling back from "zh_TW" to "zh", so only the
    // exact file loads.
    if (!translator->load(prefix + language, folder, {}, suffix))
        return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> loadQtTranslation(const QString& language)
{
    if (language == u"en")
        return nullptr;
    // An empty name means the texts are left in Japanese, so Qt's own texts use its "ja" file.
    const QString qtLanguage = language.isEmpty() ? QStringLiteral("ja") : language;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + qtLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

QString translated(const QString& context, const QString& source)
{
    return QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
}

QString translated(const QString& context, const QString& source, const QString& place)
{
    // Qt falls back to the text translated without a place.
    return QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                       place.toUtf8().constData());
}

QString translated(const QTranslator* translator, const QString& context, const QString& source)
{
    const QString text =
        translator ? translator->translate(context.toUtf8().constData(), source.toUtf8().constData()) : QString();
    // An empty result means the translator has no entry, so the source text stands.
    return text.isEmpty() ? source : text;
}

} // namespace ui
