#include "app_model/device_data/device_data_streams.h"

#include <string>
#include <vector>

#include "app_model/device_data/data_stream_fields.h"
#include "util/text/utf8_text.h"

namespace {

using Groups_t = std::vector<PdPaperProfileData::FavoriteSpecialData>;

// Reads the groups into `groups`, whose entries are taken only when the whole profile was read.
void ReadGroups(Groups_t& groups, wxDataInputStream& in)
{
    const wxUint16 count = PdReadStreamU16(in);
    for (wxUint16 k = 0; k < count && in.IsOk(); ++k) {
        PdPaperProfileData::FavoriteSpecialData group;
        group.number = PdReadStreamU16(in);
        TlUtf8Copy(group.name, PdReadStreamText(in).c_str(), sizeof group.name);
        groups.push_back(group);
    }
}

void WriteGroups(const Groups_t& groups, wxDataOutputStream& out)
{
    // The count field holds 65535 groups; no device reports more.
    const std::size_t count = groups.size() < 0xFFFF ? groups.size() : 0xFFFF;
    out.Write16(static_cast<wxUint16>(count));
    for (std::size_t k = 0; k < count; ++k) {
        out.Write16(groups[k].number);
        PdWriteStreamText(groups[k].name, sizeof groups[k].name, out);
    }
}

}  // namespace

bool FromStream(PdPaperProfileData& profile, wxDataInputStream& in)
{
    profile.number = PdReadStreamU16(in);
    const std::string name = PdReadStreamText(in);
    profile.pageSize = static_cast<PdPageSize_e>(PdReadStreamU8(in));
    profile.width = PdReadStreamU32(in);
    profile.height = PdReadStreamU32(in);
    profile.feedDirection = PdReadStreamU8(in);
    profile.media.mediaType = static_cast<PdMediaTypeAuto_e>(PdReadStreamU8(in));
    profile.media.mediaWeight = static_cast<PdMediaWeightAuto_e>(PdReadStreamU8(in));
    profile.media.mediaColor = static_cast<PdMediaColorAuto_e>(PdReadStreamU8(in));
    const std::string colorName = PdReadStreamText(in);
    profile.media.prepunched = static_cast<PdMediaPrepunchedAuto_e>(PdReadStreamU8(in));
    profile.media.weightUnit = static_cast<PdWeightUnitAuto_e>(PdReadStreamU8(in));
    profile.hidden = PdReadStreamU8(in) != 0;
    Groups_t favorites;
    ReadGroups(favorites, in);
    Groups_t specials;
    ReadGroups(specials, in);
    if (!in.IsOk())
        return false;
    TlUtf8Copy(profile.name, name.c_str(), sizeof profile.name);
    TlUtf8Copy(profile.media.customColorName, colorName.c_str(), sizeof profile.media.customColorName);
    profile.favorites = std::move(favorites);
    profile.specials = std::move(specials);
    return true;
}

void ToStream(const PdPaperProfileData& profile, wxDataOutputStream& out)
{
    out.Write16(profile.number);
    PdWriteStreamText(profile.name, sizeof profile.name, out);
    out.Write8(static_cast<wxUint8>(profile.pageSize));
    out.Write32(profile.width);
    out.Write32(profile.height);
    out.Write8(static_cast<wxUint8>(profile.feedDirection));
    out.Write8(static_cast<wxUint8>(profile.media.mediaType));
    out.Write8(static_cast<wxUint8>(profile.media.mediaWeight));
    out.Write8(static_cast<wxUint8>(profile.media.mediaColor));
    PdWriteStreamText(profile.media.customColorName, sizeof profile.media.customColorName, out);
    out.Write8(static_cast<wxUint8>(profile.media.prepunched));
    out.Write8(static_cast<wxUint8>(profile.media.weightUnit));
    out.Write8(profile.hidden ? 1 : 0);
    WriteGroups(profile.favorites, out);
    WriteGroups(profile.specials, out);
}

bool FromStream(PdTrimmingProfile& profile, wxDataInputStream& in)
{
    profile.index = PdReadStreamU16(in);
    const std::string name = PdReadStreamText(in);
    profile.mode = PdTrimmingProfile::ModeOf(PdReadStreamU8(in));
    if (!in.IsOk())
        return false;
    TlUtf8Copy(profile.name, name.c_str(), sizeof profile.name);
    return true;
}

void ToStream(const PdTrimmingProfile& profile, wxDataOutputStream& out)
{
    out.Write16(profile.index);
    PdWriteStreamText(profile.name, sizeof profile.name, out);
    out.Write8(static_cast<wxUint8>(profile.mode));
}

bool FromStream(PdTargetSettings& settings, wxDataInputStream& in)
{
    settings.number = PdReadStreamU16(in);
    const std::string name = PdReadStreamText(in);
    if (!in.IsOk())
        return false;
    TlUtf8Copy(settings.name, name.c_str(), sizeof settings.name);
    return true;
}

void ToStream(const PdTargetSettings& settings, wxDataOutputStream& out)
{
    out.Write16(settings.number);
    PdWriteStreamText(settings.name, sizeof settings.name, out);
}
