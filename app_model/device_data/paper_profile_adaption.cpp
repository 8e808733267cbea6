// The automatic adaption of the paper-profile selections to the trays: secondary listeners that
// follow value changes only, never a refresh of the whole record or of the device lists.

#include "app_model/device_data/paper_profile_adaption.h"

#include <cstring>

#include "app_model/device_data/app_model_seams.h"
#include "core/definitions/tray_table.h"

std::list<PdDataTraitReference>& operator+=(std::list<PdDataTraitReference>& list, const PdDataTraitReference& trait)
{
    list.push_back(trait);
    return list;
}

std::list<PdDataTraitReference> operator+(std::list<PdDataTraitReference> list, const PdDataTraitReference& trait)
{
    list += trait;
    return list;
}

namespace {

bool PassesGate(CoreDataUpdateFlags_t flags, const PdAppModel* app)
{
    return app != nullptr && flags.IsSet(CoreDataValueChanged) && !flags.IsSet(CoreDataExternalRefresh) &&
           !flags.IsSet(CoreDataFullRefresh);
}

// The tray the feature chooses takes its profile into the selection.
template <class Selection>
void PaperProfileAutoAdaption(CoreDataUpdateFlags_t flags, PdAppModel* app)
{
    using Index = typename Selection::Index;
    if (!PassesGate(flags, app))
        return;
    const PdCoreData& record = app->GetCoreData();
    const PdUniversalTray_e tray = PdConvertTray(record.Member<typename Selection::Tray>().Enum());
    const PdPaperProfileData* profile = nullptr;
    if (!GetPaperProfileData(record, app->GetPaperProfiles(), tray, &profile))
        return;
    if (profile != nullptr && (profile->hidden || !IsPaperProfileAllowed(Index::GetFeatureData(), *profile)))
        return;
    const unsigned int number = profile != nullptr ? profile->number : 0;
    if (number == record.Member<Index>().Val())
        return;
    app->SetPaperProfile<Index>(profile, 0, 0, PdAppModel::AutoUndoApplyToHistory);
}

// The page-specific entries printed from the tray take the tray's profile.
template <class Tray>
void PaperProfileAutoAdaption4Pps(CoreDataUpdateFlags_t flags, PdAppModel* app)
{
    if (!PassesGate(flags, app))
        return;
    const PdCoreData& record = app->GetCoreData();
    const PdPaperProfileData* profile = nullptr;
    if (!GetPaperProfileData(record, app->GetPaperProfiles(), Tray::sc_key, &profile))
        return;
    if (profile != nullptr && profile->hidden)
        return;
    PdTrayRanges_t entries;
    static_cast<void>(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count,
                                     entries, record.Member<DtTabImageShift>().Val() == 1, false));
    const PdTrayRanges_t original = entries;
    bool changed = false;
    for (PdRangeOf<PdTrayData>& entry : entries) {
        PdTrayData& data = entry.value;
        if (data.IsTab() || PdConvertTray(static_cast<PdPPSInputSlot_e>(data.inputSlot)) != Tray::sc_key)
            continue;
        if (profile != nullptr && profile->number != 0) {
            if (!data.IsPageSizeByPaperProfile() || data.paperProfileIndex != profile->number) {
                data.SetToPaperProfile(profile);
                changed = true;
            }
        } else if (!data.IsPageSizeSameAsBody()) {
            data.SetPageSizeToSameAsBody(DeselectPaperProfile_Deselect);
            changed = true;
        }
    }
    if (!changed)
        return;
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    unsigned char before[DtPageSpecificTrays::sc_count];
    // A list that no longer fits whole is not stored back: a part would lose entries. An entry given
    // again a profile without page size ends as it was; such a list is not set again.
    if (PdEncodePageSpecificTrays(entries, bytes) &&
        !(PdEncodePageSpecificTrays(original, before) && std::memcmp(before, bytes, sizeof bytes) == 0))
        app->Set<DtPageSpecificTrays>(&bytes, PdAppModel::AutoUndoApplyToHistory);
}

}  // namespace

void PdAppModel::InitializePaperProfileAutoAdaption()
{
    // Start-up's tests follow its steps by the calls reported.
    PdReportAppSeamCall("InitializePaperProfileAutoAdaption");
    std::list<PdDataTraitReference> trayProfiles;
    PdForEachMember(PdTrays_t{}, [&](auto tray) {
        trayProfiles += m_coreData.Member<typename decltype(tray)::PaperProfileIndex>();
    });
    // The main selection first, then the covers in the order of their bindings.
    const auto bindSelection = [&](auto selection) {
        using Selection = decltype(selection);
        m_deviceLists.paperProfileAdaptionIds.push_back(BindSecondary(
            trayProfiles + m_coreData.Member<typename Selection::Tray>(),
            PdNewFunctionListener<SecondaryCoreDataListener>(&PaperProfileAutoAdaption<Selection>, this)));
    };
    PdForEachMember(PdPaperProfileAdaptionOrder_t{}, bindSelection);
    PdForEachMember(PdTrays_t{}, [&](auto tray) {
        using Tray = decltype(tray);
        m_deviceLists.paperProfileAdaptionIds.push_back(
            BindSecondary(m_coreData.Member<typename Tray::PaperProfileIndex>(),
                          PdNewFunctionListener<SecondaryCoreDataListener>(&PaperProfileAutoAdaption4Pps<Tray>, this)));
    });
}

void PdAppModel::UninitializePaperProfileAutoAdaption()
{
    PdReportAppSeamCall("UninitializePaperProfileAutoAdaption");
    for (const unsigned long id : m_deviceLists.paperProfileAdaptionIds)
        Unbind(id);
    m_deviceLists.paperProfileAdaptionIds.clear();
}

void PdDeviceLists::SetPpsPaperProfile(PdRangeOf<PdTrayData>& entry, unsigned long number) const
{
    PdTrayData& data = entry.value;
    if (number != 0) {
        const PdPaperProfileData* const profile = FindPaperProfile(number);
        if (profile == nullptr)
            return;
        if (!PdIsPageSizeInPaperProfileRequired() && profile->IsPaperProfileWithoutPageSize() &&
            data.IsPageSizeByPaperProfile())
            data.SetPageSizeToSameAsBody(DeselectPaperProfile_Keep);
        data.SetToPaperProfile(profile);
        return;
    }
    if (data.IsPageSizeByPaperProfile())
        data.SetPageSizeToSameAsBody(DeselectPaperProfile_Deselect);
    data.SetToPaperProfile(nullptr);
}
