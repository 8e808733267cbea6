// The keychain library's functions the keychain calls, each resolved from the library the first
// time it is called. Linked in place of the library itself, it keeps the library (whose
// initialisers and tables a process pays for as it loads) out of every start that never reaches
// the keychain: the settings dialog asks for a secret only when a user opens what needs one. A
// program that also links the library finds these first and they pass on to the library's own.

#include "platform/library_on_demand.h"

#include <libsecret/secret.h>

#include <cstdarg>

namespace {

// The library's file name of its ABI version 0, which every libsecret 0.x installation has.
PdLibraryOnDemand s_library("libsecret-1.so.0", "the keychain library");

}  // namespace

// Each definition must match the library's declaration (a C function of another type does not
// compile), and is resolved once, thread-safely.
#define PD_SECRET_FORWARD(Result, name, parameters, arguments) \
    PD_FORWARD_ON_DEMAND(s_library, Result, name, parameters, arguments)

PD_SECRET_FORWARD(GQuark, secret_error_get_quark, (void), ())
PD_SECRET_FORWARD(GType, secret_item_get_type, (void), ())
PD_SECRET_FORWARD(SecretService*, secret_service_get_sync,
                  (SecretServiceFlags flags, GCancellable* cancellable, GError** error), (flags, cancellable, error))
PD_SECRET_FORWARD(GHashTable*, secret_attributes_buildv, (const SecretSchema* schema, va_list va), (schema, va))
PD_SECRET_FORWARD(SecretValue*, secret_value_new, (const gchar* secret, gssize length, const gchar* content_type),
                  (secret, length, content_type))
PD_SECRET_FORWARD(void, secret_value_unref, (gpointer value), (value))
PD_SECRET_FORWARD(const gchar*, secret_value_get, (SecretValue * value, gsize* length), (value, length))
PD_SECRET_FORWARD(GList*, secret_service_search_sync,
                  (SecretService * service, const SecretSchema* schema, GHashTable* attributes,
                   SecretSearchFlags flags, GCancellable* cancellable, GError** error),
                  (service, schema, attributes, flags, cancellable, error))
PD_SECRET_FORWARD(gboolean, secret_item_get_locked, (SecretItem * self), (self))
PD_SECRET_FORWARD(SecretValue*, secret_item_get_secret, (SecretItem * self), (self))
PD_SECRET_FORWARD(gboolean, secret_item_set_secret_sync,
                  (SecretItem * self, SecretValue* value, GCancellable* cancellable, GError** error),
                  (self, value, cancellable, error))
PD_SECRET_FORWARD(SecretCollection*, secret_collection_for_alias_sync,
                  (SecretService * service, const gchar* alias, SecretCollectionFlags flags,
                   GCancellable* cancellable, GError** error),
                  (service, alias, flags, cancellable, error))
PD_SECRET_FORWARD(gboolean, secret_collection_get_locked, (SecretCollection * self), (self))
PD_SECRET_FORWARD(gboolean, secret_service_store_sync,
                  (SecretService * service, const SecretSchema* schema, GHashTable* attributes,
                   const gchar* collection, const gchar* label, SecretValue* value, GCancellable* cancellable,
                   GError** error),
                  (service, schema, attributes, collection, label, value, cancellable, error))
PD_SECRET_FORWARD(gboolean, secret_service_clear_sync,
                  (SecretService * service, const SecretSchema* schema, GHashTable* attributes,
                   GCancellable* cancellable, GError** error),
                  (service, schema, attributes, cancellable, error))

// The variadic form cannot be passed on as it stands: it goes to the library's va_list form.
extern "C" GHashTable* secret_attributes_build(const SecretSchema* schema, ...)
{
    va_list va;
    va_start(va, schema);
    GHashTable* const attributes = secret_attributes_buildv(schema, va);
    va_end(va);
    return attributes;
}
