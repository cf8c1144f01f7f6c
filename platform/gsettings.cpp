#include "platform/gsettings.h"

// GLib's headers use "signals" as a name, which Qt defines as a keyword.
#undef signals
#include <gio/gio.h>

namespace platform {

namespace {

// The key's value when the schema has it with the given type.
GVariant* valueOf(GSettings* settings, const char* key, const GVariantType* type)
{
    GSettingsSchema* schema = nullptr;
    g_object_get(settings, "settings-schema", &schema, nullptr);
    const bool known = schema && g_settings_schema_has_key(schema, key);
    GVariant* value = known ? g_settings_get_value(settings, key) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    if (value && !g_variant_is_of_type(value, type)) {
        g_variant_unref(value);
        return nullptr;
    }
    return value;
}

void changedKey(GSettings*, const char*, gpointer watch)
{
    emit static_cast<GSettingsWatch*>(watch)->changed();
}

} // namespace

std::unique_ptr<GSettingsWatch> GSettingsWatch::open(const char* schema)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* found = source ? g_settings_schema_source_lookup(source, schema, TRUE) : nullptr;
    if (!found)
        return nullptr;
    GSettings* settings = g_settings_new_full(found, nullptr, nullptr);
    g_settings_schema_unref(found);
    return std::unique_ptr<GSettingsWatch>(new GSettingsWatch(settings));
}

// Connected before any key is read: GSettings signals a key's change only
// when it was read with a handler in place.
GSettingsWatch::GSettingsWatch(GSettings* settings) : settings_(settings)
{
    g_signal_connect_data(settings_, "changed", reinterpret_cast<GCallback>(&changedKey), this, nullptr,
                          GConnectFlags(0));
}

GSettingsWatch::~GSettingsWatch()
{
    g_signal_handlers_disconnect_by_data(settings_, this);
    g_object_unref(settings_);
}

std::optional<QString> GSettingsWatch::string(const char* key) const
{
    GVariant* value = valueOf(settings_, key, G_VARIANT_TYPE_STRING);
    if (!value)
        return std::nullopt;
    const QString text = QString::fromUtf8(g_variant_get_string(value, nullptr));
    g_variant_unref(value);
    return text;
}

std::optional<bool> GSettingsWatch::boolean(const char* key) const
{
    GVariant* value = valueOf(settings_, key, G_VARIANT_TYPE_BOOLEAN);
    if (!value)
        return std::nullopt;
    const bool result = g_variant_get_boolean(value);
    g_variant_unref(value);
    return result;
}

std::optional<int> GSettingsWatch::integer(const char* key) const
{
    GVariant* value = valueOf(settings_, key, G_VARIANT_TYPE_INT32);
    if (!value)
        return std::nullopt;
    const int result = g_variant_get_int32(value);
    g_variant_unref(value);
    return result;
}

bool GSettingsWatch::setByUser(const char* key) const
{
    if (GVariant* value = valueOf(settings_, key, G_VARIANT_TYPE_ANY)) {
        g_variant_unref(value);
        GVariant* user = g_settings_get_user_value(settings_, key);
        if (user)
            g_variant_unref(user);
        return user != nullptr;
    }
    return false;
}

} // namespace platform
