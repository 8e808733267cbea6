#include "app_model/app_model.h"

#include <atomic>

namespace {

// Empty unless a test has put its own model in place.
std::atomic<PdAppModel*> s_testModel{nullptr};

}  // namespace

PdAppModel& PdGetAppModel()
{
    if (PdAppModel* const testModel = s_testModel.load(std::memory_order_acquire))
        return *testModel;
    static PdAppModel s_processModel;
    return s_processModel;
}

PdAppModel* PdSetAppModelForTests(PdAppModel* model)
{
    return s_testModel.exchange(model, std::memory_order_acq_rel);
}
