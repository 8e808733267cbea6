#include "util/config/config.h"

#include <vector>

#include "util/conversions/string_conversions.h"
#include "util/wx/base64_wx.h"

const wchar_t* const TlConfig::sc_pMagicMarker = L"%%%";
const wchar_t* const TlConfig::sc_pDivider = L"/";
const unsigned long TlConfig::sc_invalidId = static_cast<unsigned long>(-1);

wxString ReplaceMagicMarker(wxString text, unsigned long index)
{
    text.Replace(TlConfig::sc_pMagicMarker, wxString::FromUTF8(TlConvertToString(index).c_str()), true);
    return text;
}

bool TlIsStorableConfigPath(const wxString& path)
{
    std::size_t nameLength = 0;
    wxString name;
    // "." and ".." are steps of the path to wxFileConfig, not names: such a group would be the
    // group it stands in or the one above, and share their values.
    const auto isStep = [&name] { return name == L"." || name == L".."; };
    for (const wxUniChar character : path) {
        const wxUint32 value = character.GetValue();
        if (value < 0x20 || (value >= 0x7F && value <= 0x9F))
            return false;
        if (character == *TlConfig::sc_pDivider) {
            if (isStep())
                return false;
            nameLength = 0;
            name.clear();
            continue;
        }
        ++nameLength;
        if (nameLength > sc_tlConfigMaxNameLength)
            return false;
        if (nameLength <= 3)  // enough to tell a step from a longer name
            name += character;
    }
    return !isStep();
}

wxString TlJoinConfigPath(const wxString& base, const wxString& piece)
{
    wxString joined = base;
    if (!joined.StartsWith(TlConfig::sc_pDivider))
        joined.Prepend(TlConfig::sc_pDivider);
    joined << TlConfig::sc_pDivider << piece;
    // One divider between names, none at the end, so "/" pieces and roots join without gaps.
    while (joined.Replace(L"//", L"/") > 0) {
    }
    if (joined.length() > 1 && joined.EndsWith(TlConfig::sc_pDivider))
        joined.RemoveLast();
    return joined;
}

TlConfig::SubConfigPath::SubConfigPath(const TlConfig* config, const ConfigPath& path, unsigned long groupIndex)
    : m_path(path)
{
    if (config == nullptr || config->GetConfigPtr() == nullptr)
        return;
    m_config = config->GetConfigPtr();
    const wxString group = path.group != nullptr ? ReplaceMagicMarker(path.group, groupIndex) : wxString();
    m_groupPath = TlJoinConfigPath(config->GetRootPath(), group);
}

TlConfig::SubConfigPath::~SubConfigPath() = default;

wxString TlConfig::SubConfigPath::GetPath(unsigned long keyIndex) const
{
    if (m_path.key == nullptr || m_config == nullptr)
        return wxString();
    return TlJoinConfigPath(m_groupPath, ReplaceMagicMarker(m_path.key, keyIndex));
}

wxConfigBase* TlConfig::GetConfigPtr() const
{
    return m_notOwned ? m_plainConfig : m_sharedConfig.get();
}

wxString TlConfig::ResolvePath(const wxString& path) const
{
    if (path.StartsWith(sc_pDivider))
        return path;
    return TlJoinConfigPath(m_rootPath, path);
}

bool TlConfig::Exists(const wxString& path) const
{
    wxConfigBase* config = GetConfigPtr();
    return config != nullptr && config->Exists(ResolvePath(path));
}

bool TlConfig::Exists(const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const
{
    const SubConfigPath sub(this, path, groupIndex);
    return Exists(sub.GetPath(keyIndex));
}

bool TlConfig::Delete(const wxString& path) const
{
    wxConfigBase* config = GetConfigPtr();
    return config != nullptr && config->DeleteEntry(ResolvePath(path), true);
}

bool TlConfig::Delete(const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const
{
    const SubConfigPath sub(this, path, groupIndex);
    return Delete(sub.GetPath(keyIndex));
}

bool TlConfig::Read(bool defaultValue, const wxString& path) const
{
    wxConfigBase* config = GetConfigPtr();
    return config != nullptr ? config->ReadBool(ResolvePath(path), defaultValue) : defaultValue;
}

bool TlConfig::Read(bool defaultValue, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const
{
    const SubConfigPath sub(this, path, groupIndex);
    return Read(defaultValue, sub.GetPath(keyIndex));
}

long TlConfig::Read(long defaultValue, const wxString& path) const
{
    wxConfigBase* config = GetConfigPtr();
    return config != nullptr ? config->ReadLong(ResolvePath(path), defaultValue) : defaultValue;
}

long TlConfig::Read(long defaultValue, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const
{
    const SubConfigPath sub(this, path, groupIndex);
    return Read(defaultValue, sub.GetPath(keyIndex));
}

wxString TlConfig::Read(const wxString& defaultValue, const wxString& path, bool encoded) const
{
    wxConfigBase* config = GetConfigPtr();
    if (config == nullptr)
        return defaultValue;
    const wxString stored = config->Read(ResolvePath(path), encoded ? EncodeString(defaultValue) : defaultValue);
    return encoded ? DecodeString(stored) : stored;
}

wxString TlConfig::Read(const wxString& defaultValue, const ConfigPath& path, unsigned long groupIndex,
                        unsigned long keyIndex, bool encoded) const
{
    const SubConfigPath sub(this, path, groupIndex);
    return Read(defaultValue, sub.GetPath(keyIndex), encoded);
}

void TlConfig::Write(bool value, const wxString& path) const
{
    if (wxConfigBase* config = GetConfigPtr())
        config->Write(ResolvePath(path), value);
}

void TlConfig::Write(bool value, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const
{
    const SubConfigPath sub(this, path, groupIndex);
    Write(value, sub.GetPath(keyIndex));
}

void TlConfig::Write(long value, const wxString& path) const
{
    if (wxConfigBase* config = GetConfigPtr())
        config->Write(ResolvePath(path), value);
}

void TlConfig::Write(long value, const ConfigPath& path, unsigned long groupIndex, unsigned long keyIndex) const
{
    const SubConfigPath sub(this, path, groupIndex);
    Write(value, sub.GetPath(keyIndex));
}

void TlConfig::Write(const wxString& value, const wxString& path, bool encoded) const
{
    if (wxConfigBase* config = GetConfigPtr())
        config->Write(ResolvePath(path), encoded ? EncodeString(value) : value);
}

void TlConfig::Write(const wxString& value, const ConfigPath& path, unsigned long groupIndex,
                     unsigned long keyIndex, bool encoded) const
{
    const SubConfigPath sub(this, path, groupIndex);
    Write(value, sub.GetPath(keyIndex), encoded);
}

void TlConfig::Write(const std::string& utf8Value, const ConfigPath& path, unsigned long groupIndex,
                     unsigned long keyIndex, bool encoded) const
{
    Write(wxString::FromUTF8(utf8Value.data(), utf8Value.size()), path, groupIndex, keyIndex, encoded);
}

wxString TlConfig::EncodeString(const wxString& text)
{
    if (text.empty())
        return wxString();
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const std::string bytes(utf8.data());  // up to the first zero character
    return TlBase64EncodeX(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

wxString TlConfig::DecodeString(const wxString& text)
{
    if (text.empty())
        return wxString();
    unsigned long length = 0;
    if (!TlBase64DecodeX(text, nullptr, 0, &length) || length == 0)
        return wxString();
    std::vector<unsigned char> buffer(length + 1, 0);
    unsigned long decoded = 0;
    if (!TlBase64DecodeX(text, buffer.data(), buffer.size(), &decoded) || decoded >= buffer.size())
        return wxString();
    return wxString::FromUTF8(reinterpret_cast<const char*>(buffer.data()));
}
