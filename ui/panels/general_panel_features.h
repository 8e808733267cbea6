#pragma once
// The ids that name the rows of the general panel, shared by every settings panel: 1 to 4 are the
// general panel's own rows, 5 to 517 the features of the settings record in record order. The
// flags with which a panel is asked for its rows, one row entry, and an id's display name.

#include <cstdint>
#include <list>

#include <wx/string.h>

#include "core/record/core_data.h"
#include "core/record/definition_records.h"
#include "core/record/trait_reference.h"
#include "util/base/flag_set.h"

class PdAppModel;

enum CustomGeneralPanelFeature_e : std::uint32_t {
    GeneralPanelFeature_QuickPrintButtons = 1,
    GeneralPanelFeature_EnvelopeOnly = 2,
    GeneralPanelFeature_Reserved3 = 3,  // no panel offers it and no row is made for it
    GeneralPanelFeature_Reserved4 = 4,
#define PD_FEATURE(Name, Kind, N) GeneralPanelFeature_##Name,
#include "core/record/features.def"
#undef PD_FEATURE
    GeneralPanelFeature_End
};

constexpr std::uint32_t sc_firstGeneralPanelRecordFeature = GeneralPanelFeature_PageSize;
constexpr std::uint32_t sc_lastGeneralPanelFeature = GeneralPanelFeature_End - 1;

static_assert(GeneralPanelFeature_PageSize == 5, "id 5 is the record's first feature");
static_assert(GeneralPanelFeature_Orientation == 10 && GeneralPanelFeature_InputSlot == 11);
static_assert(GeneralPanelFeature_Layout == 24 && GeneralPanelFeature_Duplex == 25);
static_assert(GeneralPanelFeature_CustomMediaColorNameTray1 == 100);
static_assert(GeneralPanelFeature_MediaPrepunchedMBT == 200);
static_assert(GeneralPanelFeature_TabImageShiftRange == 300);
static_assert(GeneralPanelFeature_ScreenDotCyan == 400);
static_assert(GeneralPanelFeature_OutputMethodFolderNamePassword == 500);
static_assert(GeneralPanelFeature_UserAuthentication == 510);
static_assert(GeneralPanelFeature_RelayServerScreenId == 516);
static_assert(GeneralPanelFeature_CoreDataLoadedFromPdUi == 517, "id 517 is the record's last feature");

// What a panel is asked for: the rows it offers the general panel, the rows of its own page.
enum PrepareFeatureFlags_e : unsigned int {
    PrepareFeatureFlag_GeneralPanel = 1,
    PrepareFeatureFlag_OwnPanel = 2,
};
using PrepareFeatureFlags_t = TlFlagSet<PrepareFeatureFlags_e, 0>;

// The member of `record` that id names; null for the ids 1 to 4 and for ids outside 1 to 517.
const PdDataTrait* PdGetGeneralPanelFeatureTrait(const PdCoreData& record, std::uint32_t id);

// One row entry: the owning panel's class name, the id, and whether its feature was shown when
// the entry was made.
class CustomGeneralPanelControlData {
public:
    CustomGeneralPanelControlData(const wxString& panelName, CustomGeneralPanelFeature_e id, bool shown)
        : m_panelName(panelName), m_id(id), m_shown(shown)
    {
    }

    const wxString& GetPanelName() const { return m_panelName; }
    CustomGeneralPanelFeature_e GetFeature() const { return m_id; }
    bool IsShown() const { return m_shown; }

    bool operator==(const CustomGeneralPanelControlData& other) const
    {
        return m_panelName == other.m_panelName && m_id == other.m_id && m_shown == other.m_shown;
    }
    bool operator!=(const CustomGeneralPanelControlData& other) const { return !(*this == other); }
    // By id, then panel name, then shown (false first).
    bool operator<(const CustomGeneralPanelControlData& other) const;

    // The text id that names a row: 677 for id 1, 1766 for id 2, the label of the feature's
    // definition for ids 5 to 517, none otherwise; the customised variant of that text when the
    // table has one.
    static PdTextId_t GetLocalization(std::uint32_t id);

private:
    wxString m_panelName;
    CustomGeneralPanelFeature_e m_id;
    bool m_shown;
};

using CustomGeneralPanelControlDatas_t = std::list<CustomGeneralPanelControlData>;

// The name of a row in the model's current language; empty for an id without text.
wxString PdGetGeneralPanelFeatureName(const PdAppModel& model, std::uint32_t id);

// Appends, in entry order, the member of `record` behind each entry's id; ids 1 to 4 add nothing
// and duplicates stay.
void PdAppendFeaturesOfEntries(const CustomGeneralPanelControlDatas_t& entries, const PdCoreData& record,
                               std::list<PdDataTraitReference>& features);

// Whether the row of id would be shown now: id 1 always; id 2 when the envelope fusing unit is
// installed; ids 5 to 517 unless the model's UI state hides the whole feature; never any other id.
bool PdIsGeneralPanelFeatureShown(const PdAppModel& model, std::uint32_t id);
