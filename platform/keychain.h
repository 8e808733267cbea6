#pragma once
// Generic passwords of one keychain service, kept in the desktop's Secret Service (items found by
// service and account name). Results are keychain status codes; no password ever reaches a log.
// The user is never asked: a locked keyring, or no default keyring to store into, fails the call at
// once rather than have the service prompt for a password and the call wait for the answer.
// The wxString forms are templates so that builds without wxWidgets (the print-dialog extension)
// use this header as it is.

#include <cstdint>
#include <string>
#include <type_traits>

class wxString;

using OSStatus = std::int32_t;

constexpr OSStatus errSecSuccess = 0;
constexpr OSStatus errSecUserCanceled = -128;
constexpr OSStatus errSecItemNotFound = -25300;
// Authorization failed (also what a keychain reached through a peer reports without an answer).
constexpr OSStatus errSecAuthFailed = -25293;
// No Secret Service on the session bus (or no session bus); nothing is stored anywhere else.
constexpr OSStatus errSecNotAvailable = -25291;
// The keyring is locked and could not be unlocked without the user.
constexpr OSStatus errSecInteractionNotAllowed = -25308;
// Any other failure of the service.
constexpr OSStatus errSecInternalComponent = -2070;

// One found keychain item; the holder releases it with PdReleaseKeychainItem.
struct OpaqueSecKeychainItemRef;
using SecKeychainItemRef = OpaqueSecKeychainItemRef*;
void PdReleaseKeychainItem(SecKeychainItemRef item);

class TlMacKeyChain {
    template <class S>
    using IfWxString_t = typename std::enable_if<std::is_same<S, wxString>::value, int>::type;

public:
    explicit TlMacKeyChain(const char* serviceName) : m_serviceName(serviceName != nullptr ? serviceName : "") {}
    template <class S, IfWxString_t<S> = 0>
    explicit TlMacKeyChain(const S& serviceName) : m_serviceName(ToUtf8(serviceName))
    {
    }
    TlMacKeyChain(const TlMacKeyChain&) = delete;
    TlMacKeyChain& operator=(const TlMacKeyChain&) = delete;

    template <class S = wxString>
    S GetServiceName() const
    {
        return S::FromUTF8(m_serviceName.data(), m_serviceName.size());
    }
    const std::string& GetServiceNameUtf8() const { return m_serviceName; }

    // -25300 without asking the service for an empty service or account name; -25308 for an item
    // in a locked keyring. The password is replaced only on success, by exactly the stored bytes. A
    // non-null `item` receives the found item on success.
    OSStatus GetPassword(const std::string& account, std::string& password, SecKeychainItemRef* item = nullptr) const;
    // As above, but the output is always assigned: empty after a failure or for bytes that are
    // not UTF-8.
    template <class S, IfWxString_t<S> = 0>
    OSStatus GetPassword(const S& account, S& password, SecKeychainItemRef* item = nullptr) const
    {
        std::string scratch;
        const OSStatus status = GetPassword(ToUtf8(account), scratch, item);
        password = S::FromUTF8(scratch.data(), scratch.size());
        return status;
    }

    // Adds the item, or replaces the password of the existing one; an existing password is never
    // replaced by an empty one. False for an empty account or a null pointer, and while the keyring
    // is locked or missing.
    bool SetPassword(const std::string& account, const std::string& password) const;
    bool SetPassword(const char* account, const char* password) const;
    template <class S, IfWxString_t<S> = 0>
    bool SetPassword(const S& account, const S& password) const
    {
        return SetPassword(ToUtf8(account), ToUtf8(password));
    }

    // Replaces the password of a found item; false for a null item or an empty password.
    bool ChangePasswordKeyChain(SecKeychainItemRef* item, const std::string& password) const;
    // Adds an item to the default keyring; false for an empty service or account name, and when
    // there is no default keyring or it is locked. An empty password is stored.
    bool StorePasswordKeyChain(const std::string& account, const std::string& password) const;

    // Removes the account's item: errSecSuccess when one was removed, errSecItemNotFound when there
    // was none (also for an empty service or account name), errSecInteractionNotAllowed while its
    // keyring is locked, else the service's failure.
    OSStatus RemovePassword(const std::string& account) const;
    template <class S, IfWxString_t<S> = 0>
    OSStatus RemovePassword(const S& account) const
    {
        return RemovePassword(ToUtf8(account));
    }

private:
    template <class S>
    static std::string ToUtf8(const S& text)
    {
        const auto utf8 = text.utf8_str();
        return std::string(utf8.data(), utf8.length());
    }

    std::string m_serviceName;
};
