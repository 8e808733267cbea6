#include "ui/panels/paper_list_sorters.h"

#include <charconv>
#include <cstring>
#include <string>

#include "ui/widgets/text_helpers.h"

namespace PaperListSorters {

namespace {

bool IsAutomaticRow(const UserSortData& row)
{
    return row.value == PdUniversalTray_Auto;
}

}  // namespace

// Against the list's contract (ascending: b before a when IsLess(b, a, false); descending: b
// before a when IsLess(a, b, true)) the automatic row is the least ascending and the greatest
// descending, so it leads both ways.
bool TraySortExceptAuto::IsLess(const UserSortData& a, const UserSortData& b, bool descending) const
{
    if (IsAutomaticRow(a))
        return !descending;
    if (IsAutomaticRow(b))
        return descending;
    return IsTrayLess(a, b);
}

bool TraySortExceptAutoTray::IsTrayLess(const UserSortData& a, const UserSortData& b) const
{
    return a.value < b.value;
}

double NumberSortExceptAutoTray::LeadingNumber(const wxString& text)
{
    // The C locale's number form whatever the process's locale: the cells hold ASCII digits.
    const std::string bytes = text.utf8_string();
    double number = 0.0;
    const std::from_chars_result read = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number);
    return read.ec == std::errc() ? number : 0.0;
}

bool NumberSortExceptAutoTray::IsTrayLess(const UserSortData& a, const UserSortData& b) const
{
    return LeadingNumber(b.text) > LeadingNumber(a.text);
}

bool StringSortExceptAutoTray::IsTrayLess(const UserSortData& a, const UserSortData& b) const
{
    return TlCompareStringIsLessThan(a.text, b.text);
}

bool ProfileSort::IsLess(const UserSortData& a, const UserSortData& b, bool /*descending*/) const
{
    const auto* profileA = static_cast<const PdPaperProfileData*>(a.clientData);
    const auto* profileB = static_cast<const PdPaperProfileData*>(b.clientData);
    if (profileA == nullptr)
        return profileB != nullptr;
    if (profileB == nullptr)
        return false;
    return IsProfileLess(*profileA, *profileB);
}

std::int32_t PdProfilePageSize(const PdPaperProfileData& profile)
{
    return static_cast<std::int32_t>(profile.pageSize);
}

std::int32_t PdProfileMediaType(const PdPaperProfileData& profile)
{
    return static_cast<std::int32_t>(profile.media.mediaType);
}

std::int32_t PdProfileMediaWeight(const PdPaperProfileData& profile)
{
    return static_cast<std::int32_t>(profile.media.mediaWeight);
}

std::int32_t PdProfileWeightUnit(const PdPaperProfileData& profile)
{
    return static_cast<std::int32_t>(profile.media.weightUnit);
}

std::int32_t PdProfileMediaColor(const PdPaperProfileData& profile)
{
    return static_cast<std::int32_t>(profile.media.mediaColor);
}

std::int32_t PdProfilePrepunched(const PdPaperProfileData& profile)
{
    return static_cast<std::int32_t>(profile.media.prepunched);
}

bool FeedDirSorter::IsProfileLess(const PdPaperProfileData& a, const PdPaperProfileData& b) const
{
    const auto directionA = static_cast<std::int32_t>(a.feedDirection);
    const auto directionB = static_cast<std::int32_t>(b.feedDirection);
    if (directionA != directionB)
        return directionA < directionB;
    return PdProfilePageSize(a) >= PdProfilePageSize(b);
}

bool CustomMediaColorNameSorter::IsProfileLess(const PdPaperProfileData& a, const PdPaperProfileData& b) const
{
    // A name field without its terminator is compared to its end, never beyond.
    return std::strncmp(a.media.customColorName, b.media.customColorName, sizeof(a.media.customColorName)) < 0;
}

}  // namespace PaperListSorters
