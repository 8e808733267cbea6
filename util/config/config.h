#pragma once
// Handles on INI-style preference files. One wxFileConfig per application, vendor and place is
// shared by every live handle; each handle holds the store's process-wide lock for its whole life,
// so another thread asking for any configuration waits until all handles of this one are gone.

#include <wx/fileconf.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <string>

#include "util/base/shared_pointer.h"
#include "util/base/value_helpers.h"

class TlCriticalSectionLocker;

class TlConfig {
public:
    // Any value outside 0..3 is taken as PlaceUserFolder.
    enum ConfigPlace_e : int {
        PlaceSystemFolder = 0,
        PlaceUserFolder = 1,
        PlaceSystemSubFolder = 2,
        PlaceUserSubFolder = 3,
    };

    static const wchar_t* const sc_pMagicMarker;  // "%%%", replaced by an index
    static const wchar_t* const sc_pDivider;      // "/"
    static const unsigned long sc_invalidId;      // index of a piece without a marker

    // A group piece and a key piece, either possibly null; callers keep them as static constants.
    struct ConfigPath {
        const wchar_t* group;
        const wchar_t* key;
    };

    // The path of one group of a handle, for the lifetime of this object.
    class SubConfigPath {
    public:
        SubConfigPath(const TlConfig* config, const ConfigPath& path, unsigned long groupIndex);
        ~SubConfigPath();
        SubConfigPath(const SubConfigPath&) = delete;
        SubConfigPath& operator=(const SubConfigPath&) = delete;

        // The full entry path of the key piece; empty without a key piece or a configuration.
        wxString GetPath(unsigned long keyIndex) const;

    private:
        ConfigPath m_path;
        wxString m_groupPath;
        wxConfigBase* m_config = nullptr;
    };

    // Never empty. With `fileConfig` the handle works on that object without owning it. A root path
    // the file cannot hold (TlIsStorableConfigPath) gives a handle without a configuration.
    static TlSharedPointer<TlConfig> GetLockedConfig(const wxString& appName, const wxString& vendorName,
                                                     ConfigPlace_e place, const wxString& rootPath,
                                                     wxFileConfig* fileConfig = nullptr);
    // The shared file configuration of that key, from the cache or opened now.
    static TlSharedPointer<wxConfigBase> MakeGlobalOrLocalConfig(const wxString& appName, const wxString& vendorName,
                                                                 ConfigPlace_e place);

    TlConfig(TlSharedPointer<wxConfigBase>& config, const wxString& rootPath);
    TlConfig(wxConfigBase* config, const wxString& rootPath);  // not owned
    ~TlConfig();
    TlConfig(const TlConfig&) = delete;
    TlConfig& operator=(const TlConfig&) = delete;

    const wxString& GetRootPath() const { return m_rootPath; }
    wxConfigBase* GetConfigPtr() const;

    // A plain path that does not start with "/" is taken relative to this handle's root path.
    bool Exists(const wxString& path) const;
    bool Exists(const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const;
    bool Delete(const wxString& path) const;
    bool Delete(const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const;

    bool Read(bool defaultValue, const wxString& path) const;
    bool Read(bool defaultValue, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const;
    long Read(long defaultValue, const wxString& path) const;
    long Read(long defaultValue, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const;
    wxString Read(const wxString& defaultValue, const wxString& path, bool encoded) const;
    wxString Read(const wxString& defaultValue, const ConfigPath& path, unsigned long groupIndex,
                  unsigned long keyIndex, bool encoded) const;

    void Write(bool value, const wxString& path) const;
    void Write(bool value, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const;
    void Write(long value, const wxString& path) const;
    void Write(long value, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const;
    void Write(const wxString& value, const wxString& path, bool encoded) const;
    void Write(const wxString& value, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex,
               bool encoded) const;
    void Write(const std::string& utf8Value, const ConfigPath& path, unsigned long groupIndex,
               unsigned long keyIndex, bool encoded) const;

    // Integers and enumerations pass through long, rounded both ways.
    template <class T>
    T Read(T defaultValue, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const
    {
        const long stored = Read(TlRound<long>(static_cast<double>(defaultValue)), path, groupIndex, keyIndex);
        return static_cast<T>(TlRound<IntegerOf_t<T>>(static_cast<double>(stored)));
    }
    template <class T>
    void Write(T value, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const
    {
        Write(TlRound<long>(static_cast<double>(value)), path, groupIndex, keyIndex);
    }

    // Base64 of the UTF-8 text; the empty text stays empty. Text that is not Base64 decodes to "".
    static wxString EncodeString(const wxString& text);
    static wxString DecodeString(const wxString& text);

private:
    template <class T, bool = std::is_enum<T>::value>
    struct IntegerOf { using type = T; };
    template <class T>
    struct IntegerOf<T, true> { using type = typename std::underlying_type<T>::type; };
    template <class T>
    using IntegerOf_t = typename IntegerOf<T>::type;

    wxString ResolvePath(const wxString& path) const;

    TlSharedPointer<TlCriticalSectionLocker> m_lockHolder;
    TlSharedPointer<wxConfigBase> m_sharedConfig;
    wxString m_rootPath;
    bool m_notOwned = false;
    wxConfigBase* m_plainConfig = nullptr;
};

// The longest name of one group in a path: a printer's group is named after its queue, which comes
// from outside.
constexpr std::size_t sc_tlConfigMaxNameLength = 255;

// True when the file can hold `path` as it stands: no control character (a line break would end
// the group's line in the file and let the rest of the name pass for entries), no name longer
// than the bound, and no name "." or ".." (the file takes them as steps to the group itself or
// the one above, whose values it would share). Brackets need nothing: the file escapes them. A
// handle whose root path fails this works on no configuration: reads give their defaults and
// writes do nothing.
bool TlIsStorableConfigPath(const wxString& path);

// Every "%%%" of the text replaced by the decimal index.
wxString ReplaceMagicMarker(wxString text, unsigned long index);

// Joins a group path and a piece with exactly one "/" between them; "/" pieces add nothing.
wxString TlJoinConfigPath(const wxString& base, const wxString& piece);
