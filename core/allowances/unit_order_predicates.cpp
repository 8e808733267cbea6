/*
 * Answers questions about installed units and their order from the choices in the options record.
 * Small helpers read one choice as an int and compare it with a list or with 0; the public
 * predicates join such checks. Null options give false, because the first check of each predicate
 * rejects them before the record is dereferenced, so that check has to stay first. Order itself is
 * not stored: it is derived mainly from the position of the external finisher.
 */
#include "core/allowances/unit_order_predicates.h"

#include <initializer_list>

#include "core/definitions/definition_enums.h"

// The relay-unit configurations with a second unit of the later kind, by index.
static_assert(PdRelayUnit_ZV_222_223_223 == 2 && PdRelayUnit_ZV_223_223_TPFM == 4 && PdRelayUnit_ZV_223_TPFM_223 == 5 &&
                  PdRelayUnit_ZV_223_223 == 6 && PdRelayUnit_ZV_208_ZV_222_223_223 == 8 &&
                  PdRelayUnit_ZV_208_ZV_230_ZV_222_223_223_234 == 10 && PdRelayUnit_ZV_208_ZV_223_223 == 12 &&
                  PdRelayUnit_ZV_208_ZV_230_ZV_223_223_234 == 14,
              "relay units 3b sit at 2, 4, 5, 6, 8, 10, 12 and 14");

namespace {

template <class Dt>
int UnitOf(const PdInstallableOptions& options)
{
    return static_cast<int>(options.Member<Dt>().Val());
}

template <class Dt>
bool IsOneOf(const PdInstallableOptions& options, std::initializer_list<int> choices)
{
    const int unit = UnitOf<Dt>(options);
    for (const int choice : choices)
        if (unit == choice)
            return true;
    return false;
}

template <class Dt>
bool IsInstalled(const PdInstallableOptions& options)
{
    // Relies on 0 being the choice for no unit in the enums used with it.
    return UnitOf<Dt>(options) != 0;
}

}  // namespace

bool HasPelion(const PdInstallableOptions* options)
{
    return options != nullptr && IsOneOf<DtMultiHolePunch>(*options, {PdMultiHolePunch_Pelion});
}

bool HasRelayUnit3b(const PdInstallableOptions* options)
{
    return options != nullptr &&
           IsOneOf<DtRelayUnit>(*options, {PdRelayUnit_ZV_222_223_223, PdRelayUnit_ZV_223_223_TPFM,
                                           PdRelayUnit_ZV_223_TPFM_223, PdRelayUnit_ZV_223_223,
                                           PdRelayUnit_ZV_208_ZV_222_223_223,
                                           PdRelayUnit_ZV_208_ZV_230_ZV_222_223_223_234,
                                           PdRelayUnit_ZV_208_ZV_223_223, PdRelayUnit_ZV_208_ZV_230_ZV_223_223_234});
}

bool HasMultiFolderAndRelayUnit3bIsInFront(const PdInstallableOptions* options)
{
    // Without an external finisher, or with it at Middle_ZV_205, the order holds; at
    // ZV_205_Middle, Middle or Terminal it does not.
    return options != nullptr && IsInstalled<DtMultiFolder>(*options) && HasRelayUnit3b(options) &&
           IsOneOf<DtThirdPartyFinisher>(*options, {PdThirdPartyFinisher_Middle_ZV_205, PdThirdPartyFinisher_None});
}

bool HasSaddleStitcherInFrontOfPelion(const PdInstallableOptions* options)
{
    return options != nullptr && IsInstalled<DtSaddleStitcher>(*options) && HasPelion(options) &&
           IsOneOf<DtThirdPartyFinisher>(*options, {PdThirdPartyFinisher_ZV_205_Middle});
}

bool HasStacker1TrayInFrontOfPelion(const PdInstallableOptions* options)
{
    // The accepted stackers are those containing a ZV_210; a ZV_213 alone does not count.
    return options != nullptr &&
           IsOneOf<DtStacker>(*options, {PdStacker_ZV_210, PdStacker_ZV_210_210, PdStacker_ZV_210_210_ZV_213,
                                         PdStacker_ZV_210_ZV_213}) &&
           HasPelion(options) && IsInstalled<DtMultiFolder>(*options);
}

bool HasPelionAndRelayUnit3bIsInFront(const PdInstallableOptions* options)
{
    // HasPelion is false for null, which protects the dereference in the last check.
    return HasPelion(options) && HasRelayUnit3b(options) &&
           IsOneOf<DtThirdPartyFinisher>(*options, {PdThirdPartyFinisher_ZV_205_Middle});
}

bool HasMultiFolderAndPelionIsInFront(const PdInstallableOptions* options)
{
    // Names the two folder models instead of testing for any folder, so a new model has to be
    // added here, while the checks based on IsInstalled accept it at once.
    return options != nullptr && IsOneOf<DtMultiFolder>(*options, {PdMultiFolder_ZV_205_23, PdMultiFolder_ZV_205_24}) &&
           IsOneOf<DtMultiHolePunch>(*options, {PdMultiHolePunch_Pelion}) &&
           IsOneOf<DtThirdPartyFinisher>(*options, {PdThirdPartyFinisher_Middle_ZV_205, PdThirdPartyFinisher_Terminal,
                                                    PdThirdPartyFinisher_None});
}

bool HasExtFinisherMiddleAndRelayUnit3bInFront(const PdInstallableOptions* options)
{
    return HasRelayUnit3b(options) && IsOneOf<DtThirdPartyFinisher>(*options, {PdThirdPartyFinisher_ZV_205_Middle});
}

bool HasSaddleStitcherAndRelayUnit3bIsInFront(const PdInstallableOptions* options)
{
    // The finisher matters only when a folder is installed. With Terminal the answer is true
    // without a folder and false with one.
    return options != nullptr && IsInstalled<DtSaddleStitcher>(*options) && HasRelayUnit3b(options) &&
           (!IsInstalled<DtMultiFolder>(*options) ||
            IsOneOf<DtThirdPartyFinisher>(*options, {PdThirdPartyFinisher_None, PdThirdPartyFinisher_Middle_ZV_205}));
}
