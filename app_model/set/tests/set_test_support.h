#pragma once
// What the Set and automatic-undo tests share: a model whose notification pass is recorded (the
// changed features each listener would hear of, with the model's Set state at that moment), a
// listener the test may give to act during a notification, and a cascade whose consequences the
// test writes.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "app_model/tests/app_seam_recorder.h"
#include "core/record/feature_list.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

using Traits = std::list<PdDataTraitReference>;

// One notification pass as the listeners met it.
struct Notification {
    Traits changed;
    long long flags = 0;
    std::uint64_t depth = 0;
};

// Sets the group's valid slots as given, then applies the test's rules, and lists every feature
// that now differs from the record before, in record order.
struct ScriptedCascade {
    std::function<void(PdCoreData&)> rules;
    int runs = 0;

    template <class MV>
    void operator()(PdCoreData& record, const MV& values, Traits& changed, const PdInstallableOptions* options,
                    PdConstrainedSetFlags_e, const VexaPrinterData*)
    {
        ++runs;
        const PdCoreData before = record;
        PdForEachSlot<MV>([&](auto slot) {
            constexpr std::size_t k = decltype(slot)::value;
            using Dt = typename MV::template Trait_t<k>;
            if constexpr (!sc_isFillerTrait<Dt>) {
                if (PdIsMultiValueMemberValid<k>(values, options))
                    record.Member<Dt>().SetVal(PdSlotMemberValue<Dt>(values.template Value<k>()));
            }
        });
        if (rules)
            rules(record);
        PdForEachFeature(record, [&](auto& member) {
            using Dt = std::remove_reference_t<decltype(member)>;
            if (!(member == before.Member<Dt>()))
                changed.push_back(member);
        });
    }
};

// The group of one feature, as the single-feature Set builds it.
template <class Dt>
PdMultiValsOf<Dt> OneValue(PdSlotValue_t<Dt> value)
{
    return pd_detail::SingleValueSet<Dt>(value, std::make_index_sequence<12>{});
}

class SetTestBase : public ::testing::Test {
protected:
    // The settings write through to the configuration: the user's level goes to a temporary folder.
    SetTestBase()
    {
        TlSetUserPreferencesFolder(m_folder.Path());
        m_seams.OnCall([this](const PdAppSeamCall& call) {
            if (std::string(call.name) != "UpdateBoundListeners")
                return;
            Notification notification;
            notification.changed = *call.changed;
            notification.flags = call.value;
            notification.depth = m_model->GetSetDepth();
            m_notifications.push_back(notification);
            if (m_listener)
                m_listener(notification);
        });
    }

    ~SetTestBase() override { TlSetUserPreferencesFolder(std::string()); }

    PdCoreData& Record() { return m_model->GetCoreData(); }
    template <class Dt>
    Dt& Member()
    {
        return m_model->GetCoreData().Member<Dt>();
    }
    const PdAppModel::UpdateData& Newest() const { return m_model->GetUndoHistory().back(); }

    // A scripted change of one feature.
    template <class Dt>
    void Scripted(PdSlotValue_t<Dt> value, PdAppModel::AutoUndoFlag_e flag = PdAppModel::AutoUndoRecord)
    {
        m_model->RunSet(flag, OneValue<Dt>(value), m_cascade);
    }

    TempFolder m_folder;
    std::unique_ptr<PdAppModel> m_model = std::make_unique<PdAppModel>();
    AppSeamRecorder m_seams;
    std::vector<Notification> m_notifications;
    std::function<void(const Notification&)> m_listener;
    ScriptedCascade m_cascade;
};
