#pragma once
// Installed options for tests, written as a list of changes: Options({Set<DtStapler>(PdStapler_ZV_207)}),
// and the printer with every unit installed that a rule asks for, which a case changes from.

#include <functional>
#include <initializer_list>

#include "core/definitions/definition_enums.h"
#include "core/record/installable_options.h"

namespace pd_option_test {

using OptionSetter = std::function<void(PdInstallableOptions&)>;

template <class Opt, class E>
OptionSetter Set(E choice)
{
    return [choice](PdInstallableOptions& o) { o.Member<Opt>().SetVal(static_cast<unsigned char>(choice)); };
}

inline PdInstallableOptions Options(std::initializer_list<OptionSetter> setters = {})
{
    PdInstallableOptions options;
    for (const OptionSetter& set : setters)
        set(options);
    return options;
}

// Every unit installed that a rule asks for, then the changes.
inline PdInstallableOptions FullyEquipped(std::initializer_list<OptionSetter> changes = {})
{
    PdInstallableOptions options = Options(
        {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtStacker>(PdStacker_ZV_210_210_ZV_213),
         Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226), Set<DtCreasingUnit>(PdCreasingUnit_ZV_201),
         Set<DtTrimUnit>(PdTrimUnit_ZV_227), Set<DtSquareFoldUnit>(PdSquareFoldUnit_ZV_206),
         Set<DtStapler>(PdStapler_ZV_207), Set<DtBinder>(PdBinder_ZV_214),
         Set<DtMultiHolePunch>(PdMultiHolePunch_Pelion), Set<DtPunchUnit>(PdPunchUnit_ZV_221_24),
         Set<DtPaperSources>(PdPaperSources_ZV_218_217_217_ZV_211), Set<DtPostInserter>(PdPostInserter_ZV_220),
         Set<DtPostcardFullBleedBit>(PdPostcardFullBleedBit_Installed), Set<DtRelayUnit>(PdRelayUnit_ZV_208_ZV_223_223),
         Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_Installed),
         Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_Terminal), Set<DtTrimmer>(PdTrimmer_ZV_229)});
    for (const OptionSetter& set : changes)
        set(options);
    return options;
}

}  // namespace pd_option_test
