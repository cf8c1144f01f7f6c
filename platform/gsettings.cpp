/*
 * Reads and watches one GSettings schema through GIO functions looked up at run time, while the
 * GVariant calls come from the linked GLib. Gio::loaded loads gio-2.0 once and resolves every
 * function, or yields null for the whole run if any is missing; open looks the schema up in the
 * default source and makes a watch only when it is found. The watch owns one reference each to its
 * GSettings object and schema, connects its change handler at construction and drops both in the
 * destructor. The typed getters check that the schema has the key and that the value has the asked
 * type before they read it; userMayHaveSet answers from the backend's file alone.
 */
#include "platform/gsettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

// GLib's headers use "signals" as a name, which Qt defines as a keyword.
#undef signals
#include <gio/gio.h>

namespace platform {

namespace {

// The few GIO and GObject functions used here, looked up in the library
// once it is loaded; GLib's own are linked, as Qt's event loop needs GLib.
struct Gio {
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault = nullptr;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup = nullptr;
    decltype(&g_settings_schema_has_key) schemaHasKey = nullptr;
    decltype(&g_settings_schema_unref) schemaUnref = nullptr;
    decltype(&g_settings_new_full) settingsNewFull = nullptr;
    decltype(&g_settings_get_value) getValue = nullptr;
    decltype(&g_settings_get_user_value) getUserValue = nullptr;
    decltype(&g_signal_connect_data) signalConnectData = nullptr;
    decltype(&g_signal_handlers_disconnect_matched) signalHandlersDisconnectMatched = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;

    template <class Function>
    static bool resolve(QLibrary& library, Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    }

    // Null when GIO is not installed or lacks a function.
    static const Gio* loaded()
    {
        // Run once, at the first call; a failure is kept too, so a missing GIO is looked for only
        // once per run.
        static const std::optional<Gio> once = []() -> std::optional<Gio> {
            // Never unloaded: GIO's threads and types stay for the program's life.
            QLibrary library(QStringLiteral("gio-2.0"), 0);
            library.setLoadHints(QLibrary::PreventUnloadHint);
            if (!library.load())
                return std::nullopt;
            Gio gio;
            const bool complete =
                resolve(library, gio.schemaSourceGetDefault, "g_settings_schema_source_get_default") &&
                resolve(library, gio.schemaSourceLookup, "g_settings_schema_source_lookup") &&
                resolve(library, gio.schemaHasKey, "g_settings_schema_has_key") &&
                resolve(library, gio.schemaUnref, "g_settings_schema_unref") &&
                resolve(library, gio.settingsNewFull, "g_settings_new_full") &&
                resolve(library, gio.getValue, "g_settings_get_value") &&
                resolve(library, gio.getUserValue, "g_settings_get_user_value") &&
                resolve(library, gio.signalConnectData, "g_signal_connect_data") &&
                resolve(library, gio.signalHandlersDisconnectMatched, "g_signal_handlers_disconnect_matched") &&
                resolve(library, gio.objectUnref, "g_object_unref");
            // All or nothing: a GIO lacking any one function counts as absent.
            return complete ? std::optional<Gio>(gio) : std::nullopt;
        }();
        return once ? &*once : nullptr;
    }
};

// The key's value when the schema has it with the given type.
GVariant* valueOf(const Gio& gio, GSettings* settings, GSettingsSchema* schema, const char* key,
                  const GVariantType* type)
{
    // The schema is asked first, so a key it lacks gives null without being read through GIO.
    GVariant* value = gio.schemaHasKey(schema, key) ? gio.getValue(settings, key) : nullptr;
    if (value && !g_variant_is_of_type(value, type)) {
        // g_settings_get_value returns a new reference, dropped here when the type does not match.
        g_variant_unref(value);
        return nullptr;
    }
    return value;
}

void changedKey(GSettings*, const char*, gpointer watch)
{
    // The watch is the user data given at connection; every key change raises the one changed(),
    // without naming the key.
    emit static_cast<GSettingsWatch*>(watch)->changed();
}

} // namespace

QString GSettingsWatch::userSettingsFile()
{
    const QByteArray backend = qgetenv("GSETTINGS_BACKEND");
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // With the config location at ~/.config, for example, this gives
    // ~/.config/glib-2.0/settings/keyfile.
    if (backend == "keyfile")
        return config.filePath(QStringLiteral("glib-2.0/settings/keyfile"));
    // An unset GSETTINGS_BACKEND is taken to be dconf.
    if (backend.isEmpty() || backend == "dconf")
        return config.filePath(QStringLiteral("dconf/user"));
    return {};
}

bool GSettingsWatch::userMayHaveSet(const char* key)
{
    const QByteArray backend = qgetenv("GSETTINGS_BACKEND");
    // The memory backend keeps nothing from earlier runs, so the user cannot have set anything.
    if (backend == "memory")
        return false;
    const QString path = userSettingsFile();
    // A backend not known here is left to GIO.
    if (path.isEmpty())
        return true;
    QFile file(path);
    // No file means the user has set nothing in it.
    if (!QFileInfo(file).isFile())
        return false;
    // So is a database too big to look through.
    constexpr qint64 lookedThrough = 4 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > lookedThrough)
        return true;
    // A plain byte search: the key's name appearing in another schema or inside a value also
    // counts, which is why true only means the key may be set.
    return file.read(lookedThrough).contains(key);
}

std::unique_ptr<GSettingsWatch> GSettingsWatch::open(const char* schema)
{
    const Gio* gio = Gio::loaded();
    GSettingsSchemaSource* source = gio ? gio->schemaSourceGetDefault() : nullptr;
    // TRUE also searches the default source's parents.
    GSettingsSchema* found = source ? gio->schemaSourceLookup(source, schema, TRUE) : nullptr;
    if (!found)
        return nullptr;
    // The watch takes over the schema reference from the lookup; null backend and path give the
    // default backend and the schema's own path.
    return std::unique_ptr<GSettingsWatch>(new GSettingsWatch(gio->settingsNewFull(found, nullptr, nullptr), found));
}

// Connected before any key is read: GSettings signals a key's change only
// when it was read with a handler in place.
GSettingsWatch::GSettingsWatch(GSettings* settings, GSettingsSchema* schema) : settings_(settings), schema_(schema)
{
    // The watch itself is the user data, with no destroy notify; the destructor disconnects by
    // matching this same pointer.
    Gio::loaded()->signalConnectData(settings_, "changed", reinterpret_cast<GCallback>(&changedKey), this, nullptr,
                                     GConnectFlags(0));
}

GSettingsWatch::~GSettingsWatch()
{
    // Never null here: a watch exists only after open found GIO complete.
    const Gio& gio = *Gio::loaded();
    // Disconnected before the unref, so a change can no longer reach this watch once it is gone,
    // even if another reference keeps the settings object alive.
    gio.signalHandlersDisconnectMatched(settings_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    gio.objectUnref(settings_);
    gio.schemaUnref(schema_);
}

std::optional<QString> GSettingsWatch::string(const char* key) const
{
    GVariant* value = valueOf(*Gio::loaded(), settings_, schema_, key, G_VARIANT_TYPE_STRING);
    if (!value)
        return std::nullopt;
    // g_variant_get_string points into the value, so the text is copied before the value is
    // released.
    const QString text = QString::fromUtf8(g_variant_get_string(value, nullptr));
    g_variant_unref(value);
    return text;
}

std::optional<bool> GSettingsWatch::boolean(const char* key) const
{
    GVariant* value = valueOf(*Gio::loaded(), settings_, schema_, key, G_VARIANT_TYPE_BOOLEAN);
    if (!value)
        return std::nullopt;
    const bool result = g_variant_get_boolean(value);
    g_variant_unref(value);
    return result;
}

std::optional<int> GSettingsWatch::integer(const char* key) const
{
    GVariant* value = valueOf(*Gio::loaded(), settings_, schema_, key, G_VARIANT_TYPE_INT32);
    if (!value)
        return std::nullopt;
    const int result = g_variant_get_int32(value);
    g_variant_unref(value);
    return result;
}

bool GSettingsWatch::setByUser(const char* key) const
{
    const Gio& gio = *Gio::loaded();
    // Any type will do: this only checks that the schema has the key before getUserValue is asked
    // for it.
    if (GVariant* value = valueOf(gio, settings_, schema_, key, G_VARIANT_TYPE_ANY)) {
        g_variant_unref(value);
        GVariant* user = gio.getUserValue(settings_, key);
        if (user)
            g_variant_unref(user);
        // Null from getUserValue means the key is at its default.
        return user != nullptr;
    }
    return false;
}

} // namespace platform
