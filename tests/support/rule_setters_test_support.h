#pragma once
// What the rule-setter tests share: a record driven through the public cascade with installed
// options and a device-data view, value sets, the recorded seam calls and a watch on the checks a
// setter makes while it is the running one.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set.h"
#include "core/engine/seam_observer.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "core/procedures/best_matching_paper_size.h"
#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/page_specific_count.h"
#include "core/ranges/tray_list_bytes.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/device_lists.h"
#include "tests/support/record_test.h"

#include <gtest/gtest.h>

namespace pd_rule_test_detail {
template <class Set, class... V, std::size_t... Filler>
Set FillValueSet(std::index_sequence<Filler...>, V... values)
{
    return Set(values..., (static_cast<void>(Filler), nullptr)...);
}
}  // namespace pd_rule_test_detail

// Features requested together in one value set, in slot order; the remaining slots are filler.
template <class... Dt>
PdMultiValsOf<Dt...> RuleValueSet(PdSlotValue_t<Dt>... values)
{
    using Set = PdMultiValsOf<Dt...>;
    return pd_rule_test_detail::FillValueSet<Set>(std::make_index_sequence<Set::sc_slotCount - sizeof...(Dt)>{},
                                                  values...);
}

inline bool IsListed(const std::list<PdDataTraitReference>& list, const PdDataTrait& trait)
{
    return std::find(list.begin(), list.end(), PdDataTraitReference(trait)) != list.end();
}

// The recorded seam calls of one name made on `record` itself; trials report their own copies.
inline std::vector<SeamRecorder::Call> SeamCallsOn(const PdCoreData& record, const std::string& name)
{
    std::vector<SeamRecorder::Call> calls;
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        if (call.record == &record && call.name == name)
            calls.push_back(call);
    return calls;
}

// The names of all recorded seam calls made on `record` itself, in order.
inline std::vector<std::string> SeamCallNamesOn(const PdCoreData& record)
{
    std::vector<std::string> names;
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        if (call.record == &record)
            names.push_back(call.name);
    return names;
}

// The paper-size constraints SetBestMatchingPaperSize was asked about on `record` itself. Which
// table a rule asks the fit for is the rule's own data, and a fit that finds nothing better leaves
// no mark on the record, so rule tests read the request from the call report.
inline std::set<long long> BestSizeConstraintsOn(const PdCoreData& record)
{
    std::set<long long> constraints;
    for (const SeamRecorder::Call& call : SeamCallsOn(record, "SetBestMatchingPaperSize"))
        constraints.insert(call.constraint);
    return constraints;
}

// A record driven through the public cascade. Without Install the cascade runs without installed
// options; with m_withDeviceData it sees a device-data view of m_lists in m_mode.
// "No form" in a form-number feature.
constexpr long long sc_noForm = 0xFFFFFFFFll;

class RuleSetterTest : public RecordTest {
protected:
    void AddTrimmingProfile(unsigned short index, int mode) { m_lists.AddTrimmingProfile(index, mode); }

    // The stored text up to its terminator, bytes unconverted.
    template <class Dt>
    std::string Text() const
    {
        const char* text = m_record.Member<Dt>().Val();
        return std::string(text, strnlen(text, Dt::sc_count));
    }

    template <class Dt>
    void PutText(const char* text)
    {
        m_record.Member<Dt>().SetVal(text);
    }

    // One page-specific form (the given form on pages 2 to 4) stored in the record.
    void PutPageSpecificForm(unsigned int form = 3)
    {
        PdFormRanges_t list;
        list.emplace_back(form, PdPageRanges_t{PdPageRange(2, 4)});
        std::array<unsigned char, DtPageSpecificForms::sc_count> bytes{};
        ASSERT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
        m_record.Member<DtPageSpecificForms>().SetVal(bytes.data());
        ASSERT_EQ(PdGetCount(m_record.Member<DtPageSpecificForms>()), 1u);
    }

    // One page-specific tray entry (two-sided from Tray2 on page 2) in a job of high imposition
    // quality, which prints every page as the body does: the page-specific check, when it runs on
    // the record, turns the entry's print type to the body's. The entry's print type afterwards
    // shows whether the check ran.
    void PutPageSpecificTrayToRepair()
    {
        Put<DtImposQuality>(PdImposQuality_High);
        PdRangeOf<PdTrayData> entry;
        entry.value.printType = PdPPSPrintType_PrintDoubleSided;
        entry.value.inputSlot = PdPPSInputSlot_Tray2;
        entry.ranges.push_back(PdPageRange(2));
        std::array<unsigned char, DtPageSpecificTrays::sc_count> bytes{};
        ASSERT_TRUE(PdEncodeFromList(PdTrayRanges_t{entry}, bytes.data(), bytes.size(), nullptr));
        m_record.Member<DtPageSpecificTrays>().SetVal(bytes.data());
    }

    // The print type of the one page-specific tray entry; -1 for a list of another count.
    long long PageSpecificTrayPrintType() const
    {
        PdTrayRanges_t list;
        if (!PdDecodeToList(m_record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list, false,
                            false) ||
            list.size() != 1)
            return -1;
        return list.front().value.printType;
    }

    // Whether the one page-specific tray entry now prints as the body does.
    bool PageSpecificTrayRepaired() const { return PageSpecificTrayPrintType() == PdPPSPrintType_SameAsBody; }

    unsigned short PageSpecificFormCount() const { return PdGetCount(m_record.Member<DtPageSpecificForms>()); }

    // Emptied page-specific forms are all zero bytes, not a list with no entry.
    bool PageSpecificFormsAreEmptyBuffer() const
    {
        const std::array<unsigned char, DtPageSpecificForms::sc_count> zeros{};
        return std::memcmp(m_record.Member<DtPageSpecificForms>().Val(), zeros.data(), zeros.size()) == 0;
    }

    // A fresh default record on A4 paper, nothing changed and no seam calls; installed options stay.
    void Reset()
    {
        m_record = PdGetCoreDefaults();
        m_changed.clear();
        SeamRecorder::Calls().clear();
        Put<DtPageSize>(PdPageSize_A4);
    }

    // Reset, and without installed options.
    void ResetWithoutOptions()
    {
        Reset();
        m_options = PdInstallableOptions();
        m_withOptions = false;
    }

    // One feature requested, with device data as m_withDeviceData and m_mode say.
    template <class Dt, class V>
    void Request(V value)
    {
        Run<Dt>(static_cast<typename Dt::ConstMember_t>(value), m_withDeviceData, m_mode);
    }

    // One feature requested in the given constraints mode; mode 0 runs without device data.
    template <class Dt, class V>
    void Request(V value, PdConstraintsMode_e mode)
    {
        Run<Dt>(static_cast<typename Dt::ConstMember_t>(value), mode != PdConstraintsMode_Normal, mode);
    }

    // Features requested together in one value set, in slot order.
    template <class... Dt, class... V>
    void RequestTogether(V... values)
    {
        static_assert(sizeof...(Dt) == sizeof...(V), "one value per feature");
        Run<PdMultiValsOf<Dt...>>(RuleValueSet<Dt...>(static_cast<PdSlotValue_t<Dt>>(values)...), m_withDeviceData,
                                  m_mode);
    }

    // As RequestTogether, in the given constraints mode; mode 0 runs without device data.
    template <class... Dt, class... V>
    void RequestTogetherIn(PdConstraintsMode_e mode, V... values)
    {
        static_assert(sizeof...(Dt) == sizeof...(V), "one value per feature");
        Run<PdMultiValsOf<Dt...>>(RuleValueSet<Dt...>(static_cast<PdSlotValue_t<Dt>>(values)...),
                                  mode != PdConstraintsMode_Normal, mode);
    }

    bool Lists(const PdDataTrait& trait) const { return IsListed(m_changed, trait); }

    template <class Dt>
    std::size_t ChangedCount() const
    {
        return static_cast<std::size_t>(
            std::count(m_changed.begin(), m_changed.end(), PdDataTraitReference(m_record.Member<Dt>())));
    }

    // The seam calls of one name, on any record, as (value, constraint) pairs.
    static std::list<std::pair<long long, long long>> SeamCalls(const char* name)
    {
        std::list<std::pair<long long, long long>> calls;
        for (const SeamRecorder::Call& call : SeamRecorder::Calls())
            if (call.name == name)
                calls.emplace_back(call.value, call.constraint);
        return calls;
    }

    static std::size_t SeamCallCount(const std::string& name)
    {
        return static_cast<std::size_t>(
            std::count_if(SeamRecorder::Calls().begin(), SeamRecorder::Calls().end(),
                          [&name](const SeamRecorder::Call& call) { return call.name == name; }));
    }

    std::list<PdDataTraitReference> m_changed;
    DeviceLists m_lists;
    bool m_withDeviceData = false;
    PdConstraintsMode_e m_mode = PdConstraintsMode_Normal;
    SeamRecorder m_seams;

private:
    template <class Dt, class Value>
    void Run(const Value& value, bool withDeviceData, PdConstraintsMode_e mode)
    {
        const VexaPrinterData view = m_lists.View(mode);
        PdConstrainedSet<Dt>(m_record, value, &m_changed, Options(), PdConstrainedSetFlags_None,
                             withDeviceData ? &view : nullptr);
    }
};

// The cover tests' start: plain A4 paper from the automatic tray; each Reset drops installed options.
class CoverRuleTest : public RuleSetterTest {
protected:
    CoverRuleTest() { Reset(); }

    void Reset()
    {
        ResetWithoutOptions();
        Put<DtInputSlot>(PdInputSlot_Auto);
    }
};

// The checks called while a given rule setter was the running one (its entry last on the touched
// list), with how often a watched feature stood on the touched list and its value at that moment.
// A setter's own end checks are told so from those of setters it nested and of trials.
class RunningSetterChecks {
public:
    struct Call {
        std::string name;
        long long watchedValue;
        long long watchedTouched;
    };

    template <class Running, class Watched = Running>
    static RunningSetterChecks For(const PdCoreData& record)
    {
        return RunningSetterChecks(record.Member<Running>(), record.Member<Watched>(), [](const PdCoreData& r) {
            return static_cast<long long>(r.Member<Watched>().Val());
        });
    }

    ~RunningSetterChecks() { PdSetSeamObserver(nullptr); }
    RunningSetterChecks(RunningSetterChecks&&) = delete;
    RunningSetterChecks(const RunningSetterChecks&) = delete;
    RunningSetterChecks& operator=(const RunningSetterChecks&) = delete;

    const std::vector<Call>& Calls() const { return State().calls; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Call& call : State().calls)
            names.push_back(call.name);
        return names;
    }

private:
    using Read_t = long long (*)(const PdCoreData& record);
    struct Watch {
        const PdDataTrait* running = nullptr;
        const PdDataTrait* watched = nullptr;
        Read_t read = nullptr;
        std::vector<Call> calls;
    };

    RunningSetterChecks(const PdDataTrait& running, const PdDataTrait& watched, Read_t read)
    {
        State() = Watch{&running, &watched, read, {}};
        PdSetSeamObserver(&Observe);
    }

    static Watch& State()
    {
        static Watch s_watch;
        return s_watch;
    }

    static void Observe(const PdSeamCall& call)
    {
        const Watch& watch = State();
        if (call.params == nullptr || call.record == nullptr || call.params->m_touched.empty() ||
            call.params->m_touched.back() != PdDataTraitReference(*watch.running))
            return;
        const std::list<PdDataTraitReference>& touched = call.params->m_touched;
        const long long count = std::count(touched.begin(), touched.end(), PdDataTraitReference(*watch.watched));
        State().calls.push_back({call.name != nullptr ? call.name : "", watch.read(*call.record), count});
    }
};

// A case name for table-driven tests.
inline std::string RuleCase(int index)
{
    return "case " + std::to_string(index);
}
