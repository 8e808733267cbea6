#pragma once
// The settings dialog's model, free of window code: the working settings record, the printer's
// installed options, the one-byte application settings and the per-queue host data. The
// application settings are traits listed in app_settings.def; their definitions come from the
// rows of the definition tables that name them as application settings.

#include <type_traits>

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "core/record/definition_records.h"
#include "core/record/feature_traits.h"
#include "core/record/fixed_record.h"
#include "core/record/installable_options.h"

// The application settings' traits sit beside the record's: no record feature or installed option
// has the name of an application setting, and a clash would not compile.
#define PD_APP_SETTING(Name, Kind, N) \
    PD_DECLARE_TRAIT(Name, PD_TRAIT_STORAGE(Name, Kind, N), PdDefinitionOf_t<PdKindCode_e::Kind>)
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
#include "app_model/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING

class PdAppModel {
public:
    // The host data of the queue: how the target device is found and how it is asked over SNMP.
    // Fields are reached by trait class: host.Member<DtTargetRipMode>().
    class HostData : public PdFixedRecord<HostData> {
    private:
        template <class Record, class Dt>
        friend struct PdMemberOf;

#define PD_APP_HOST_SETTING(Name, Kind, N) Dt##Name m_##Name;
#include "app_model/app_settings.def"
#undef PD_APP_HOST_SETTING
    };

    PdAppModel() = default;
    // The program works on the one model PdGetAppModel() reaches; what it holds is copied out
    // through the getters.
    PdAppModel(const PdAppModel&) = delete;
    PdAppModel& operator=(const PdAppModel&) = delete;
    ~PdAppModel() = default;

    const PdCoreData& GetCoreData() const { return m_coreData; }
    PdCoreData& GetCoreData() { return m_coreData; }
    const PdInstallableOptions& GetInstallableOptions() const { return m_installableOptions; }
    PdInstallableOptions& GetInstallableOptions() { return m_installableOptions; }
    const HostData& GetHostData() const { return m_hostData; }
    HostData& GetHostData() { return m_hostData; }

    const DtLanguage& GetCurrentLanguage() const { return m_Language; }
    DtLanguage& GetCurrentLanguage() { return m_Language; }
    const DtMeasureUnit& GetCurrentMeasureUnit() const { return m_MeasureUnit; }
    DtMeasureUnit& GetCurrentMeasureUnit() { return m_MeasureUnit; }
    const DtKeyChain& GetKeyChain() const { return m_KeyChain; }
    DtKeyChain& GetKeyChain() { return m_KeyChain; }
    const DtSecurePrintPwDialog& GetSecurePrintPwDialog() const { return m_SecurePrintPwDialog; }
    DtSecurePrintPwDialog& GetSecurePrintPwDialog() { return m_SecurePrintPwDialog; }
    const DtAllowChangeUserName& GetAllowChangeUserName() const { return m_AllowChangeUserName; }
    DtAllowChangeUserName& GetAllowChangeUserName() { return m_AllowChangeUserName; }
    const DtAllowChangeAuthPw& GetAllowChangeAuthPw() const { return m_AllowChangeAuthPw; }
    DtAllowChangeAuthPw& GetAllowChangeAuthPw() { return m_AllowChangeAuthPw; }
    const DtGatherOnStartup& GetGatherOnStartup() const { return m_GatherOnStartup; }
    DtGatherOnStartup& GetGatherOnStartup() { return m_GatherOnStartup; }
    const DtKeepAuthSettings& GetKeepAuthSettings() const { return m_KeepAuthSettings; }
    DtKeepAuthSettings& GetKeepAuthSettings() { return m_KeepAuthSettings; }

private:
    PdCoreData m_coreData;
    PdInstallableOptions m_installableOptions;
    // The one-byte settings, consecutive in the order of app_settings.def.
#define PD_APP_SETTING(Name, Kind, N) Dt##Name m_##Name;
#include "app_model/app_settings.def"
#undef PD_APP_SETTING
    HostData m_hostData;
};

#define PD_APP_HOST_SETTING(Name, Kind, N) PD_RECORD_MEMBER_OF(PdAppModel::HostData, Name)
#include "app_model/app_settings.def"
#undef PD_APP_HOST_SETTING

template <class Dt>
using PdHostDataMemberOf = PdMemberOf<PdAppModel::HostData, Dt>;

static_assert(sizeof(PdAppModel::HostData) == 697, "the host data is 697 bytes");
static_assert(alignof(PdAppModel::HostData) == 1, "host-data fields pack back to back");
static_assert(std::is_standard_layout_v<PdAppModel::HostData>, "offsets of the host data are valid");
static_assert(PdHostDataMemberOf<DtTargetRipMode>::offset == 0, "the rip mode is the first byte");
static_assert(PdHostDataMemberOf<DtSnmpVersion>::offset == 696, "the SNMP version is the last byte");

// The model the program works on: one per process, made on first use, safely from any thread.
PdAppModel& PdGetAppModel();

// The test seam behind tests/support/scoped_app_model.h, not for program code: from now on
// PdGetAppModel() reaches `model`, or the process-wide model again for nullptr. Returns what was
// set before (nullptr for the process-wide model), so that a setter can put it back and setters
// nest.
PdAppModel* PdSetAppModelForTests(PdAppModel* model);
