// The automatic-undo history has no size limit: each recorded change of another feature than the
// last adds a full record. These measure what that growth costs over long use: a user's change
// (which touches only the newest entry), a value for the whole history (the cascade once per
// entry) and a recorded change of the installed options (every snapshot adapted), each with a
// history of the given length, and the memory the history holds.
#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

// A model whose history holds `entries` entries, made by alternating two features.
std::unique_ptr<PdAppModel> ModelWithHistory(std::int64_t entries)
{
    auto model = std::make_unique<PdAppModel>();
    for (std::int64_t i = 0; i < entries; ++i) {
        if (i % 2 == 0)
            model->Set<DtGutter>(static_cast<int>(i % 50));
        else
            model->Set<DtZoom>(static_cast<unsigned short>(50 + i % 50));
    }
    return model;
}

void SetCounters(benchmark::State& state, const PdAppModel& model)
{
    state.counters["entries"] = static_cast<double>(model.GetUndoHistory().size());
    state.counters["history_bytes"] =
        static_cast<double>(model.GetUndoHistory().size() * sizeof(PdAppModel::UpdateData));
}

void BM_RecordedChangeWithHistory(benchmark::State& state)
{
    const std::unique_ptr<PdAppModel> model = ModelWithHistory(state.range(0));
    int value = 0;
    for (auto _ : state) {
        // The same feature as the newest entry: the history keeps its length.
        model->Set<DtCreep>(value);
        value = (value + 1) % 100;
    }
    SetCounters(state, *model);
}
BENCHMARK(BM_RecordedChangeWithHistory)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

void BM_ValueForTheWholeHistory(benchmark::State& state)
{
    const std::unique_ptr<PdAppModel> model = ModelWithHistory(state.range(0));
    int value = 0;
    for (auto _ : state) {
        model->Set<DtCreep>(value, PdAppModel::AutoUndoApplyToHistory);
        value = (value + 1) % 100;
    }
    SetCounters(state, *model);
}
BENCHMARK(BM_ValueForTheWholeHistory)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

void BM_RecordedOptionChangeWithHistory(benchmark::State& state)
{
    const std::unique_ptr<PdAppModel> model = ModelWithHistory(state.range(0));
    bool installed = false;
    for (auto _ : state) {
        installed = !installed;
        model->Set<DtStapler>(installed ? PdStapler_ZV_207 : PdStapler_None);
    }
    SetCounters(state, *model);
}
BENCHMARK(BM_RecordedOptionChangeWithHistory)->Arg(0)->Arg(100)->Arg(1000);

// Growing the history itself: one recorded change of a new feature per iteration.
void BM_GrowHistory(benchmark::State& state)
{
    auto model = std::make_unique<PdAppModel>();
    std::int64_t i = 0;
    for (auto _ : state) {
        if (i++ % 2 == 0)
            model->Set<DtGutter>(static_cast<int>(i % 50));
        else
            model->Set<DtZoom>(static_cast<unsigned short>(50 + i % 50));
    }
    SetCounters(state, *model);
}
BENCHMARK(BM_GrowHistory)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
