// The keychain on libsecret: one item per service and account name in the default collection.
// Nothing here asks the Secret Service for a prompt: a locked keyring, or none to store into, is a
// failure the caller reports, so that no call waits for a user who is not asked on our window
// (each call is bounded by the bus's own timeout).

#include <libsecret/secret.h>

#include <cstring>
#include <memory>

#include "platform/keychain.h"

struct OpaqueSecKeychainItemRef {
    SecretItem* item = nullptr;
    ~OpaqueSecKeychainItemRef()
    {
        if (item != nullptr)
            g_object_unref(item);
    }
};

void PdReleaseKeychainItem(SecKeychainItemRef item)
{
    std::unique_ptr<OpaqueSecKeychainItemRef> owned(item);
}

namespace {

const SecretSchema* PasswordSchema()
{
    static const SecretSchema s_schema = [] {
        SecretSchema schema;
        std::memset(&schema, 0, sizeof(schema));
        schema.name = "com.orvanti.printerdriver.GenericPassword";
        schema.flags = SECRET_SCHEMA_NONE;
        schema.attributes[0].name = "service";
        schema.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        schema.attributes[1].name = "account";
        schema.attributes[1].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return schema;
    }();
    return &s_schema;
}

struct GErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct HashTableDeleter {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct SecretValueDeleter {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
struct ItemListDeleter {
    void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorDeleter>;
using ServicePtr = std::unique_ptr<SecretService, GObjectDeleter>;
using CollectionPtr = std::unique_ptr<SecretCollection, GObjectDeleter>;
using ItemListPtr = std::unique_ptr<GList, ItemListDeleter>;
using AttributesPtr = std::unique_ptr<GHashTable, HashTableDeleter>;
using ValuePtr = std::unique_ptr<SecretValue, SecretValueDeleter>;

// Messages of the service are never passed on: they might quote what was sent.
OSStatus StatusOf(const GError* error)
{
    if (error == nullptr)
        return errSecSuccess;
    if (error->domain == G_IO_ERROR && error->code == G_IO_ERROR_CANCELLED)
        return errSecUserCanceled;
    if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED)
        return errSecInteractionNotAllowed;
    if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_NO_SUCH_OBJECT)
        return errSecItemNotFound;
    return errSecInternalComponent;
}

OSStatus ConnectService(ServicePtr& service)
{
    GError* error = nullptr;
    service.reset(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error));
    const ErrorPtr owned(error);
    return service ? errSecSuccess : errSecNotAvailable;
}

AttributesPtr AttributesOf(const std::string& service, const std::string& account)
{
    return AttributesPtr(secret_attributes_build(PasswordSchema(), "service", service.c_str(), "account",
                                                 account.c_str(), nullptr));
}

ValuePtr ValueOf(const std::string& password)
{
    return ValuePtr(secret_value_new(password.data(), static_cast<gssize>(password.size()), "text/plain"));
}

// What every call on one item starts with: the connected service and the item's attributes.
struct ItemQuery {
    ServicePtr service;
    AttributesPtr attributes;
};

// errSecItemNotFound without a service or account name, errSecNotAvailable while the Secret
// Service cannot be reached.
OSStatus OpenItemQuery(const std::string& serviceName, const std::string& account, ItemQuery& query)
{
    if (serviceName.empty() || account.empty())
        return errSecItemNotFound;
    if (ConnectService(query.service) != errSecSuccess)
        return errSecNotAvailable;
    query.attributes = AttributesOf(serviceName, account);
    return errSecSuccess;
}

// The read and remove paths' query: the account's items, locked ones too, without unlocking
// anything (`secrets` loads the secrets of the unlocked ones), found through `query`.
// errSecItemNotFound without a service or account name and when the account has no item,
// errSecNotAvailable while the Secret Service cannot be reached, else the search's status.
OSStatus FindItems(const std::string& serviceName, const std::string& account, bool secrets, ItemQuery& query,
                   ItemListPtr& items)
{
    const OSStatus opened = OpenItemQuery(serviceName, account, query);
    if (opened != errSecSuccess)
        return opened;
    GError* error = nullptr;
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | (secrets ? SECRET_SEARCH_LOAD_SECRETS : 0));
    items.reset(secret_service_search_sync(query.service.get(), PasswordSchema(), query.attributes.get(), flags,
                                           nullptr, &error));
    const ErrorPtr owned(error);
    const OSStatus searched = StatusOf(owned.get());
    if (searched != errSecSuccess)
        return searched;
    return items ? errSecSuccess : errSecItemNotFound;
}

bool AnyLocked(const GList* items)
{
    for (const GList* entry = items; entry != nullptr; entry = entry->next)
        if (secret_item_get_locked(SECRET_ITEM(entry->data)))
            return true;
    return false;
}

}  // namespace

OSStatus TlMacKeyChain::GetPassword(const std::string& account, std::string& password, SecKeychainItemRef* item) const
{
    ItemQuery query;
    ItemListPtr items;
    const OSStatus found = FindItems(m_serviceName, account, true, query, items);
    if (found != errSecSuccess)
        return found;
    SecretItem* first = SECRET_ITEM(items->data);
    // Its keyring would have to be unlocked by the user first.
    if (secret_item_get_locked(first))
        return errSecInteractionNotAllowed;
    if (item != nullptr) {
        auto reference = std::make_unique<OpaqueSecKeychainItemRef>();
        reference->item = SECRET_ITEM(g_object_ref(first));
        *item = reference.release();
    }
    const ValuePtr value(secret_item_get_secret(first));
    if (!value)
        return errSecSuccess;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    password.assign(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
    return errSecSuccess;
}

bool TlMacKeyChain::SetPassword(const std::string& account, const std::string& password) const
{
    if (account.empty())
        return false;
    std::string scratch;
    SecKeychainItemRef item = nullptr;
    const OSStatus status = GetPassword(account, scratch, &item);
    const std::unique_ptr<OpaqueSecKeychainItemRef> owned(item);
    if (status == errSecItemNotFound)
        return StorePasswordKeyChain(account, password);
    // A locked or unreachable keyring takes no password either.
    return status == errSecSuccess && ChangePasswordKeyChain(&item, password);
}

bool TlMacKeyChain::SetPassword(const char* account, const char* password) const
{
    if (account == nullptr || password == nullptr)
        return false;
    return SetPassword(std::string(account), std::string(password));
}

bool TlMacKeyChain::ChangePasswordKeyChain(SecKeychainItemRef* item, const std::string& password) const
{
    if (item == nullptr || *item == nullptr || (*item)->item == nullptr || password.empty() ||
        secret_item_get_locked((*item)->item))
        return false;
    const ValuePtr value = ValueOf(password);
    GError* error = nullptr;
    const gboolean changed = secret_item_set_secret_sync((*item)->item, value.get(), nullptr, &error);
    const ErrorPtr owned(error);
    return changed && !owned;
}

bool TlMacKeyChain::StorePasswordKeyChain(const std::string& account, const std::string& password) const
{
    ItemQuery query;
    if (OpenItemQuery(m_serviceName, account, query) != errSecSuccess)
        return false;
    // The default keyring must exist and be open: storing into the default alias would have the
    // service ask the user for a new keyring's password, or to unlock it.
    GError* error = nullptr;
    const CollectionPtr collection(secret_collection_for_alias_sync(query.service.get(), SECRET_COLLECTION_DEFAULT,
                                                                    SECRET_COLLECTION_NONE, nullptr, &error));
    const ErrorPtr lookupError(error);
    if (lookupError || !collection || secret_collection_get_locked(collection.get()))
        return false;
    const ValuePtr value = ValueOf(password);
    error = nullptr;
    const gboolean stored = secret_service_store_sync(
        query.service.get(), PasswordSchema(), query.attributes.get(),
        g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection.get())), m_serviceName.c_str(), value.get(), nullptr,
        &error);
    const ErrorPtr owned(error);
    return stored && !owned;
}

OSStatus TlMacKeyChain::RemovePassword(const std::string& account) const
{
    ItemQuery query;
    ItemListPtr items;
    const OSStatus found = FindItems(m_serviceName, account, false, query, items);
    if (found != errSecSuccess)
        return found;
    // A locked item could only go after the user unlocked its keyring.
    if (AnyLocked(items.get()))
        return errSecInteractionNotAllowed;
    GError* error = nullptr;
    const gboolean removed =
        secret_service_clear_sync(query.service.get(), PasswordSchema(), query.attributes.get(), nullptr, &error);
    const ErrorPtr owned(error);
    if (owned)
        return StatusOf(owned.get());
    return removed ? errSecSuccess : errSecItemNotFound;
}
