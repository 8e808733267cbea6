#pragma once
// The orders of the paper panel's two lists by their columns. The tray list's sorters keep the
// automatic row first in both directions (it is the least row ascending and the greatest
// descending) and order the other rows by the column; the media columns order by the stored
// values of the row's tray in the working record (the order of the feature's choices, not of
// their texts). The profile list's sorters compare fields of the profile a row shows as the
// printer delivered them, signed 32-bit, and ignore the direction: rows without a profile come
// first ascending and last descending.
//
// The list owns a sorter once SetSortMode took it; the media sorters read through a UI context
// they do not own, which outlives the list.

#include <cstdint>

#include "core/paper/paper_profile_data.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/tray_media_attributes.h"

namespace PaperListSorters {

using UserSortData = TlCcListCtrl::UserSort::UserSortData;

// ---- The tray list: the row's item value is its paper source, 0 the automatic row ----

class TraySortExceptAuto : public TlCcListCtrl::UserSort {
public:
    bool IsLess(const UserSortData& a, const UserSortData& b, bool descending) const final;

protected:
    // Neither row is the automatic one.
    virtual bool IsTrayLess(const UserSortData& a, const UserSortData& b) const = 0;
};

// By paper source: Tray 1 to Tray 9, the bypass tray, PI Tray 1, PI Tray 2.
class TraySortExceptAutoTray final : public TraySortExceptAuto {
protected:
    bool IsTrayLess(const UserSortData& a, const UserSortData& b) const override;
};

// By the decimal number the text begins with; a text that begins with none (a tray without
// profile) counts as 0.
class NumberSortExceptAutoTray final : public TraySortExceptAuto {
public:
    // The number at the start of the text, 0 when it begins with none.
    static double LeadingNumber(const wxString& text);

protected:
    bool IsTrayLess(const UserSortData& a, const UserSortData& b) const override;
};

// By text, ignoring case.
class StringSortExceptAutoTray final : public TraySortExceptAuto {
protected:
    bool IsTrayLess(const UserSortData& a, const UserSortData& b) const override;
};

// By the stored value of the attribute's feature of the row's tray, unsigned.
template <class Attribute>
class MediaSort final : public TraySortExceptAuto {
public:
    explicit MediaSort(const PdUiContext* app) : m_app(app) {}

    // The stored value of the source's feature; 0 without a context or for a value that names no
    // paper source.
    static std::uint32_t StoredValue(const PdUiContext* app, unsigned long tray);

protected:
    bool IsTrayLess(const UserSortData& a, const UserSortData& b) const override
    {
        return StoredValue(m_app, a.value) < StoredValue(m_app, b.value);
    }

private:
    const PdUiContext* m_app;
};

using MediaTypeSort = MediaSort<PdTrayAttributeMediaType>;
using MediaWeightSort = MediaSort<PdTrayAttributeMediaWeight>;
using WeightUnitSort = MediaSort<PdTrayAttributeWeightUnit>;
using MediaColorSort = MediaSort<PdTrayAttributeMediaColor>;
using MediaPrepunchedSort = MediaSort<PdTrayAttributeMediaPrepunched>;

// ---- The profile list: the row's item data is its profile, or null ----

class ProfileSort : public TlCcListCtrl::UserSort {
public:
    bool IsLess(const UserSortData& a, const UserSortData& b, bool descending) const final;

protected:
    virtual bool IsProfileLess(const PdPaperProfileData& a, const PdPaperProfileData& b) const = 0;
};

// A profile's field as the list compares it.
using ProfileField_t = std::int32_t (*)(const PdPaperProfileData& profile);

// By one field.
template <ProfileField_t Field>
class ProfileFieldSorter final : public ProfileSort {
protected:
    bool IsProfileLess(const PdPaperProfileData& a, const PdPaperProfileData& b) const override
    {
        return Field(a) < Field(b);
    }
};

std::int32_t PdProfilePageSize(const PdPaperProfileData& profile);
std::int32_t PdProfileMediaType(const PdPaperProfileData& profile);
std::int32_t PdProfileMediaWeight(const PdPaperProfileData& profile);
std::int32_t PdProfileWeightUnit(const PdPaperProfileData& profile);
std::int32_t PdProfileMediaColor(const PdPaperProfileData& profile);
std::int32_t PdProfilePrepunched(const PdPaperProfileData& profile);

using PageSizeSorter = ProfileFieldSorter<PdProfilePageSize>;
using TypeSorter = ProfileFieldSorter<PdProfileMediaType>;
using WeightSorter = ProfileFieldSorter<PdProfileMediaWeight>;
using WeightUnitSorter = ProfileFieldSorter<PdProfileWeightUnit>;
using ColorSorter = ProfileFieldSorter<PdProfileMediaColor>;
using PrepunchedSorter = ProfileFieldSorter<PdProfilePrepunched>;

// By feed direction; of equal directions the larger page size first, so that two profiles equal
// in both count as less than each other.
class FeedDirSorter final : public ProfileSort {
protected:
    bool IsProfileLess(const PdPaperProfileData& a, const PdPaperProfileData& b) const override;
};

// By the colour names' bytes: upper case before lower case.
class CustomMediaColorNameSorter final : public ProfileSort {
protected:
    bool IsProfileLess(const PdPaperProfileData& a, const PdPaperProfileData& b) const override;
};

// ---- The templates ----

template <class Attribute>
std::uint32_t MediaSort<Attribute>::StoredValue(const PdUiContext* app, unsigned long tray)
{
    std::uint32_t value = 0;
    if (app == nullptr)
        return value;
    PdVisitPaperSource(tray, [&](auto source) {
        using Feature = typename Attribute::template Feature_t<decltype(source)>;
        value = static_cast<std::uint32_t>(app->GetCoreData().template Member<Feature>().Val());
    });
    return value;
}

}  // namespace PaperListSorters
