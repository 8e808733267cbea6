// The core's hot paths: one constraint cascade for typical changes on the default record and on
// a busy one, the verification of a whole record, and the filter's work per job before the
// stream pass (options, record, its verification, the filter's settings and the job ticket).
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/pjl/pjl_ticket.h"
#include "core/verification/record_verification.h"
#include "filter/job_options.h"
#include "filter/job_setup.h"
#include "util/codecs/base64.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {
// The feature's next choice after the record's, wrapping: a change the cascade has to follow.
template <class Dt>
PdConstrainedSetArg_t<Dt> NextChoice(const PdCoreData& record, unsigned int step = 1)
{
    const unsigned int count = Dt::GetFeatureData().optionCount;
    const unsigned int next = (static_cast<unsigned int>(record.Member<Dt>().Val()) + step) % (count == 0 ? 1 : count);
    return static_cast<PdConstrainedSetArg_t<Dt>>(next);
}

template <class Dt>
void Change(PdCoreData& record, unsigned int step = 1)
{
    PdConstrainedSet<Dt>(record, NextChoice<Dt>(record, step), nullptr, nullptr, PdConstrainedSetFlags_None, nullptr);
}

// Many settings away from their defaults: two-sided booklet, finishing, covers and copies.
const PdCoreData& BusyRecord()
{
    static const PdCoreData record = [] {
        PdCoreData busy = PdGetCoreDefaults();
        Change<DtDuplex>(busy);
        Change<DtLayout>(busy, 2);
        Change<DtStaple>(busy);
        Change<DtPunch>(busy);
        Change<DtFrontCoverTray>(busy);
        Change<DtBackCoverTray>(busy);
        Change<DtMediaTypeTray1>(busy, 3);
        Change<DtColorMode>(busy);
        PdConstrainedSet<DtNumCopies>(busy, 5, nullptr, nullptr, PdConstrainedSetFlags_None, nullptr);
        PdVerifyCoreData(busy);
        return busy;
    }();
    return record;
}

const PdCoreData& Record(int which)
{
    return which == 0 ? PdGetCoreDefaults() : BusyRecord();
}

// One cascade per iteration on a fresh copy of the record (the 27738-byte copy is included).
template <class Dt>
void BM_ConstrainedSet(benchmark::State& state)
{
    const PdCoreData& start = Record(static_cast<int>(state.range(0)));
    const auto value = NextChoice<Dt>(start);
    for (auto _ : state) {
        PdCoreData record = start;
        PdConstrainedSet<Dt>(record, value, nullptr, nullptr, PdConstrainedSetFlags_None, nullptr);
        benchmark::DoNotOptimize(record.GetImage());
    }
    state.SetLabel(state.range(0) == 0 ? "default record" : "busy record");
}
BENCHMARK_TEMPLATE(BM_ConstrainedSet, DtPageSize)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_ConstrainedSet, DtStaple)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_ConstrainedSet, DtLayout)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_ConstrainedSet, DtMediaTypeTray1)->Arg(0)->Arg(1);

void BM_VerifyCoreData(benchmark::State& state)
{
    const PdCoreData& start = Record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PdCoreData record = start;
        benchmark::DoNotOptimize(PdVerifyCoreData(record));
    }
    state.SetLabel(state.range(0) == 0 ? "default record" : "busy record");
}
BENCHMARK(BM_VerifyCoreData)->Arg(0)->Arg(1);

// The options as the print system hands them over: the record in 255-character pieces, media
// and orientation.
std::vector<std::pair<std::string, std::string>> JobOptions(const PdCoreData& record)
{
    std::vector<std::pair<std::string, std::string>> options;
    const std::string text = TlBase64Encode(record.GetImage(), sizeof(PdCoreData));
    for (std::size_t start = 0, n = 0; start < text.size(); start += 255, ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "S_PCD%04zu", n);
        options.emplace_back(name, text.substr(start, 255));
    }
    options.emplace_back("media", "A4");
    options.emplace_back("orientation-requested", "4");
    return options;
}

void BM_FilterJobIntake(benchmark::State& state)
{
    const auto options = JobOptions(Record(static_cast<int>(state.range(0))));
    const PdFilterArguments arguments{"user", "title", "1"};
    for (auto _ : state) {
        const PdFilterJobOptions job = PdReadFilterJobOptions(options, arguments);
        PdCoreData record = PdReadFilterRecord(job);
        const PdPpdCodes_t pairs = PdApplyFilterSettings(record, job, nullptr);
        const std::string ticket = PdGetPjlCode(record, job.jobName.c_str(), job.jobOwner.c_str(), nullptr,
                                                PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
        benchmark::DoNotOptimize(pairs.size());
        benchmark::DoNotOptimize(ticket.data());
    }
    state.SetLabel(state.range(0) == 0 ? "default record" : "busy record");
}
BENCHMARK(BM_FilterJobIntake)->Arg(0)->Arg(1);
}  // namespace

int main(int argc, char** argv)
{
    // As in the filter: no user locale, the metric defaults.
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
