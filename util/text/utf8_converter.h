#pragma once
// One text held at once as UTF-8, as wide text (32-bit wchar_t, one element per character) and as
// a platform string, with the converter's own lenient UTF-8 codec: malformed bytes become '?'
// instead of failing, so every text yields a wide form.

#include "platform/cf_string.h"

#include <memory>
#include <string>

class wxString;

class TlUtf8Converter {
public:
    // Stand-ins for absent forms.
    static const char* const sc_pFallBack1;
    static const wchar_t* const sc_pFallBack2;
    static const CfStringRef sc_pFallBack3;

    TlUtf8Converter() = default;
    explicit TlUtf8Converter(const char* utf8) { MakeBoth(utf8); }
    explicit TlUtf8Converter(const std::string& utf8) { MakeBoth(utf8.c_str()); }
    explicit TlUtf8Converter(const wchar_t* wide) { MakeBoth(wide); }
    // Settings dialog only: defined in util/wx (tl_util_wx).
    explicit TlUtf8Converter(const wxString& text);
    // The string is only read: neither retained nor released. Null leaves every form absent.
    explicit TlUtf8Converter(CfStringRef string);

    // Copies are made from the other converter's wide form.
    TlUtf8Converter(const TlUtf8Converter& other);
    TlUtf8Converter& operator=(const TlUtf8Converter& other);
    TlUtf8Converter& operator=(const wchar_t* wide);
    ~TlUtf8Converter() { CleanUp(); }

    // Replace every form; the text may point into this converter's own forms. Null leaves the
    // converter empty.
    void MakeBoth(const char* utf8);
    void MakeBoth(const wchar_t* wide);
    void CleanUp();

    // Both the UTF-8 and the wide form are present.
    bool IsValid() const { return m_utf8 != nullptr && m_wide != nullptr; }

    const char* c_str() const { return m_utf8 ? m_utf8.get() : sc_pFallBack1; }
    const wchar_t* wc_str() const { return m_wide ? m_wide.get() : sc_pFallBack2; }
    // Owned by the converter; absent when the platform refused the UTF-8 bytes.
    CfStringRef cf_str() const { return m_platform ? m_platform.get() : sc_pFallBack3; }
    operator const char*() const { return c_str(); }
    operator const wchar_t*() const { return wc_str(); }

    // UTF-8 to wide. Counting mode (out null, capacity 0) returns the elements the text needs with
    // its terminator; writing mode stores characters while two elements remain and returns the
    // elements used with the terminator. A mixed pair, or null input, gives 0.
    static unsigned long DecodeFromUtf8(wchar_t* out, const char* in, unsigned long capacity);
    // Wide to UTF-8, the same conventions in bytes. Values above U+10FFFF become '?'.
    static unsigned long EncodeToUtf8(char* out, const wchar_t* in, unsigned long capacity);

private:
    struct PlatformRelease {
        void operator()(CfStringRef string) const { CfRelease(string); }
    };
    using PlatformString = std::unique_ptr<const CfString, PlatformRelease>;

    void Adopt(std::unique_ptr<char[]> utf8, std::unique_ptr<wchar_t[]> wide);

    std::unique_ptr<char[]> m_utf8;
    std::unique_ptr<wchar_t[]> m_wide;
    PlatformString m_platform;
};
