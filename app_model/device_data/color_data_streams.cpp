#include "app_model/device_data/color_data_streams.h"

#include <string>

#include "app_model/device_data/data_stream_fields.h"

bool FromStream(PdColorProfileData& profile, wxDataInputStream& in)
{
    profile.type = static_cast<PdColorProfileData::ProfileType_e>(PdReadStreamU32(in));
    const std::string name = PdReadStreamText(in);
    if (!in.IsOk())
        return false;
    TlUtf8Copy(profile.name, name.c_str(), sizeof profile.name);
    return profile.IsValid();
}

void ToStream(const PdColorProfileData& profile, wxDataOutputStream& out)
{
    out.Write32(profile.type);
    PdWriteStreamText(profile.name, out);
}

bool FromStream(PdColorManagementDefaults& defaults, wxDataInputStream& in)
{
    bool failed = false;
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        using Dt = typename Info::Trait_t;
        if (failed)
            return;
        PdColorManagementEntry<Dt>& entry = defaults.Entry<Dt>();
        const wxUint32 flags = PdReadStreamU32(in);
        if constexpr (Info::sc_isChoice) {
            const wxUint32 value = PdReadStreamU32(in);
            if (value >= Info::sc_optionCount) {
                failed = true;
                return;
            }
            entry.value.SetVal(static_cast<unsigned char>(value));
        } else {
            const std::string name = PdReadStreamText(in);
            // Empty as it will be stored: a name that starts with a NUL byte is no name either.
            if (flags != 0 && name.c_str()[0] == '\0') {
                failed = true;
                return;
            }
            PdStoreColorManagementName(entry.value, name.c_str());
        }
        entry.flags.SetTo(static_cast<ColorManagementFeatureFlags_e>(flags));
    });
    return !failed && in.IsOk();
}

void ToStream(const PdColorManagementDefaults& defaults, wxDataOutputStream& out)
{
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        using Dt = typename Info::Trait_t;
        const PdColorManagementEntry<Dt>& entry = defaults.Entry<Dt>();
        out.Write32(entry.flags.Get());
        if constexpr (Info::sc_isChoice)
            out.Write32(entry.value.Val());
        else
            PdWriteStreamText(entry.value.Val(), out);
    });
}
