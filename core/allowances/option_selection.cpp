#include "core/allowances/option_selection.h"

#include <initializer_list>

namespace {

bool IsOneOf(unsigned int value, std::initializer_list<unsigned int> values)
{
    for (unsigned int candidate : values)
        if (value == candidate)
            return true;
    return false;
}

}  // namespace

bool PdOptionTestHolds(PdOptionTest_e test, const PdInstallableOptions* options)
{
    if (test == PdOptionTest_e::Always)
        return true;
    if (options == nullptr)
        return false;
    const unsigned int multiFolder = options->Member<DtMultiFolder>().Val();
    const unsigned int punchUnit = options->Member<DtPunchUnit>().Val();
    const unsigned int saddleStitcher = options->Member<DtSaddleStitcher>().Val();
    const unsigned int saddleUnit = options->Member<DtSaddleUnit>().Val();
    const unsigned int stapler = options->Member<DtStapler>().Val();
    const unsigned int sources = options->Member<DtPaperSources>().Val();
    switch (test) {
    case PdOptionTest_e::MultiFolder:
        return multiFolder != 0;
    case PdOptionTest_e::MultiFolderWithoutPunchUnit:
        return multiFolder != 0 && punchUnit == 0;
    case PdOptionTest_e::PunchUnitWithoutMultiFolder:
        return multiFolder == 0 && punchUnit != 0;
    case PdOptionTest_e::MultiFolderAndPunchUnit:
        return multiFolder != 0 && punchUnit != 0;
    case PdOptionTest_e::PunchUnit:
        return punchUnit != 0;
    case PdOptionTest_e::Pelion:
        return options->Member<DtMultiHolePunch>().Val() == 1;
    case PdOptionTest_e::SaddleUnit:
        return saddleUnit == 1;
    case PdOptionTest_e::SaddleStitcherZV224:
        return saddleStitcher == 1;
    case PdOptionTest_e::SaddleStitcherZV226:
        return saddleStitcher == 2;
    case PdOptionTest_e::SaddleUnitOrSaddleStitcherZV226:
        return saddleUnit == 1 || saddleStitcher == 2;
    case PdOptionTest_e::Stapler:
        return stapler == 1;
    case PdOptionTest_e::PostInserterAndStapler:
        return options->Member<DtPostInserter>().Val() == 1 && stapler == 1;
    case PdOptionTest_e::StackerWithZV210:
        return IsOneOf(options->Member<DtStacker>().Val(), {1, 2, 4, 5});
    case PdOptionTest_e::RelayUnit:
        return options->Member<DtRelayUnit>().Val() != 0;
    case PdOptionTest_e::SingleZV219Source:
        return IsOneOf(sources, {16, 17});
    case PdOptionTest_e::SecondSourceZV217:
        return IsOneOf(sources, {3, 4, 5, 6, 10, 11, 12, 13});
    case PdOptionTest_e::SecondSourceZV219:
        return IsOneOf(sources, {7, 8, 14, 15});
    case PdOptionTest_e::BypassUnit:
        return IsOneOf(sources, {2, 4, 6, 8, 11, 13, 15, 17});
    default:
        return false;
    }
}
