#include "device/installable_options_reader.h"

#include <functional>
#include <iterator>
#include <type_traits>

#include "core/defaults/core_defaults.h"
#include "core/options/check_and_set_io.h"
#include "core/record/feature_list.h"
#include "core/record/table_walks.h"
#include "device/engine_presence.h"
#include "device/host_manager.h"
#include "util/threading/critical_section.h"

namespace {

using Answers_t = PdInstalledOptionAnswers;

// The finishing units' tables: function masks and names, units 1 to 8.
constexpr char sc_finishingFunctionPrefix[] = "1.3.6.1.4.1.18334.1.1.1.5.6.4.1.3.";
constexpr char sc_finishingNamePrefix[] = "1.3.6.1.4.1.18334.1.1.1.5.6.4.1.2.";
constexpr std::uint64_t sc_finishingUnits = 8;
// The screen types of images and of text and graphics, by number (text and graphics have no 3).
constexpr char sc_screenImagePrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.12.1.6.1.1.";
constexpr char sc_screenTextGraphicsPrefix[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.12.1.6.1.2.";

// One screen-type object and where its value goes, in the order the query asks for them.
struct ScreenTypeObject {
    const char* prefix;
    std::uint64_t number;
    int Answers_t::*value;
};
constexpr ScreenTypeObject sc_screenTypeObjects[] = {
    {sc_screenImagePrefix, 1, &Answers_t::screenImageDot1},
    {sc_screenTextGraphicsPrefix, 1, &Answers_t::screenTextGraphicsDot1},
    {sc_screenImagePrefix, 2, &Answers_t::screenImageDot2},
    {sc_screenTextGraphicsPrefix, 2, &Answers_t::screenTextGraphicsDot2},
    {sc_screenImagePrefix, 3, &Answers_t::screenImageError},
};

// ---- The decoding rules ----

// The words the rules read, by the letters the rules are written in.
constexpr int Answers_t::*O = &Answers_t::configuration;
constexpr int Answers_t::*X = &Answers_t::extendedConfiguration;
constexpr int Answers_t::*F = &Answers_t::finishingFunctions;
constexpr int Answers_t::*P = &Answers_t::postcardFlags;
constexpr int Answers_t::*K = &Answers_t::constraintFlags;

// Bits are numbered from 0, the least significant; bit 31 is the sign bit of the word.
constexpr bool Bit(int word, unsigned int bit)
{
    return ((static_cast<unsigned int>(word) >> bit) & 1u) != 0;
}
constexpr unsigned char B(bool bit)
{
    return bit ? 1 : 0;
}

// What a rule sees: the answers and the secure-print flag as it was before the read.
struct RuleInput {
    const Answers_t& a;
    PdSecurePrintMandatory_e previousSecurePrint;
};
using Rule_t = unsigned char (*)(const RuleInput&);

// The most common rule: one bit gives choice 1.
template <int Answers_t::*Word, unsigned int N>
unsigned char IfBit(const RuleInput& in)
{
    return B(Bit(in.a.*Word, N));
}

unsigned char NoDeviceObject(const RuleInput&)
{
    return 0;
}

unsigned char MultiFolder(const RuleInput& in)
{
    if (!Bit(in.a.*O, 28))
        return PdMultiFolder_None;
    switch (in.a.*F & 0x60) {
    case 0x20: return PdMultiFolder_ZV_205_23;
    case 0x40: return PdMultiFolder_ZV_205_24;
    // The folder does not tell its hole type: the user's measuring unit decides, as it does
    // wherever the configuration check brings a folder.
    default:
        return PdGetCheckAndSetIoMeasuringUnit() == PdMeasureUnit_Imperial ? PdMultiFolder_ZV_205_23
                                                                           : PdMultiFolder_ZV_205_24;
    }
}

unsigned char Stacker(const RuleInput& in)
{
    // 1 + second stacker + 3 × large-capacity stacker: ZV_210, ZV_210_210, ZV_210_ZV_213, ZV_210_210_ZV_213.
    if (Bit(in.a.*O, 29))
        return static_cast<unsigned char>(1 + B(Bit(in.a.*O, 30)) + 3 * B(Bit(in.a.*X, 16)));
    return Bit(in.a.*X, 16) ? PdStacker_ZV_213 : PdStacker_None;
}

unsigned char SaddleStitcher(const RuleInput& in)
{
    if (Bit(in.a.*O, 12))
        return PdSaddleStitcher_ZV_226;
    return Bit(in.a.*O, 11) ? PdSaddleStitcher_ZV_224 : PdSaddleStitcher_None;
}

unsigned char PunchUnit(const RuleInput& in)
{
    const int f = in.a.*F;
    if (!Bit(in.a.*O, 17))
        return PdPunchUnit_None;
    if (Bit(f, 4)) {
        if (Bit(f, 6))
            return PdPunchUnit_ZV_221_24;
        return Bit(f, 5) ? PdPunchUnit_ZV_221_23 : PdPunchUnit_ZV_221_2;
    }
    return Bit(f, 20) ? PdPunchUnit_ZV_221_4 : PdPunchUnit_None;
}

// The feed units: bit 0 the first kind of tray unit (up to three: bits 1 and 2), bit 4 the second
// kind, bit 5 the large-capacity unit, bit 3 the bypass unit, which adds one to every combination
// that has a variant with it.
unsigned char PaperSources(const RuleInput& in)
{
    const int o = in.a.*O;
    const unsigned char bypass = B(Bit(o, 3));
    if (Bit(o, 5)) {
        if (Bit(o, 0))
            return static_cast<unsigned char>(PdPaperSources_ZV_217_219 + bypass);
        if (Bit(o, 4))
            return static_cast<unsigned char>(PdPaperSources_ZV_218_219 + bypass);
        return static_cast<unsigned char>(PdPaperSources_ZV_219 + bypass);
    }
    if (Bit(o, 0)) {
        if (Bit(o, 2))
            return static_cast<unsigned char>(PdPaperSources_ZV_217_217_217 + bypass);
        if (Bit(o, 1))
            return static_cast<unsigned char>(PdPaperSources_ZV_217_217 + bypass);
        return static_cast<unsigned char>(PdPaperSources_ZV_217 + bypass);
    }
    if (Bit(o, 4)) {
        if (Bit(o, 2))
            return static_cast<unsigned char>(PdPaperSources_ZV_218_217_217 + bypass);
        if (Bit(o, 1))
            return static_cast<unsigned char>(PdPaperSources_ZV_218_217 + bypass);
        // The second kind alone has no variant with the bypass unit.
        return PdPaperSources_ZV_218;
    }
    return PdPaperSources_None;
}

unsigned char RelayUnit(const RuleInput& in)
{
    const int o = in.a.*O;
    const int x = in.a.*X;
    // The second unit: 0 none, 1 a second relay unit, 2 and 3 the two kinds behind a finisher.
    int second = 0;
    if (Bit(o, 22))
        second = Bit(x, 24) ? 2 : (Bit(x, 25) ? 3 : 0);
    else
        second = Bit(x, 24) || Bit(x, 25) ? 1 : 0;
    const bool single = second == 0;
    if (Bit(x, 9)) {
        if (Bit(x, 19) && Bit(x, 5))
            return single ? PdRelayUnit_ZV_208_ZV_230_ZV_222_223_234 : PdRelayUnit_ZV_208_ZV_230_ZV_222_223_223_234;
        if (Bit(x, 19))
            return single ? PdRelayUnit_ZV_208_ZV_222_223 : PdRelayUnit_ZV_208_ZV_222_223_223;
        return single ? PdRelayUnit_ZV_222_223 : PdRelayUnit_ZV_222_223_223;
    }
    if (Bit(x, 23)) {
        if (Bit(x, 19) && Bit(x, 5))
            return single ? PdRelayUnit_ZV_208_ZV_230_ZV_223_234 : PdRelayUnit_ZV_208_ZV_230_ZV_223_223_234;
        if (Bit(x, 19))
            return single ? PdRelayUnit_ZV_208_ZV_223 : PdRelayUnit_ZV_208_ZV_223_223;
        constexpr unsigned char sc_bySecondUnit[] = {PdRelayUnit_ZV_223, PdRelayUnit_ZV_223_223,
                                                     PdRelayUnit_ZV_223_223_TPFM, PdRelayUnit_ZV_223_TPFM_223};
        return sc_bySecondUnit[second];
    }
    return PdRelayUnit_None;
}

unsigned char ThirdPartyFinisher(const RuleInput& in)
{
    const int o = in.a.*O;
    if (Bit(o, 20))
        return PdThirdPartyFinisher_Terminal;
    if (!Bit(o, 22))
        return PdThirdPartyFinisher_None;
    if (Bit(o, 28))
        return static_cast<unsigned char>(PdThirdPartyFinisher_Middle_ZV_205 + B(Bit(in.a.*X, 24)));
    return PdThirdPartyFinisher_Middle;
}

// Dot screens 1 to 6 keep their numbers, 7 to 9 are none the driver offers, the line screens 10
// to 12 follow as 7 to 9.
template <int Answers_t::*Value>
unsigned char ScreenTypeDot(const RuleInput& in)
{
    const int value = in.a.*Value;
    if (value >= 1 && value <= 6)
        return static_cast<unsigned char>(value);
    if (value >= 10 && value <= 12)
        return static_cast<unsigned char>(value - 3);
    return PdScreenTypeNameImageDot1_None;
}

unsigned char ScreenTypeError(const RuleInput& in)
{
    const int value = in.a.screenImageError;
    return value >= 20 && value <= 22 ? static_cast<unsigned char>(value - 19) : PdScreenTypeNameImageError_None;
}

unsigned char SecurePrintMandatory(const RuleInput& in)
{
    if (Bit(in.a.securePrintFlags, 0))
        return PdSecurePrintMandatory_Installed;
    // The printer no longer demands it: a choice the user made, or the demand just lifted, stays
    // the user's.
    if (in.previousSecurePrint == PdSecurePrintMandatory_SetByUser ||
        in.previousSecurePrint == PdSecurePrintMandatory_Installed)
        return PdSecurePrintMandatory_SetByUser;
    return PdSecurePrintMandatory_None;
}

unsigned char FaceUp(const RuleInput& in)
{
    return in.a.faceUpMode == 1 ? PdFactoryDefaultModeFaceUp_Installed : PdFactoryDefaultModeFaceUp_None;
}

unsigned char AppeInterpreter(const RuleInput& in)
{
    switch (in.a.appeState) {
    case 1: return PdAppeInterpreterEnabled_NotInstalled;
    case 2: return PdAppeInterpreterEnabled_Installed;
    default: return PdAppeInterpreterEnabled_None;
    }
}

using Options_t = PdInstallableOptionFeatures_t;

// One option and the rule that decides it; `partial` marks the two a partial read refreshes.
struct OptionRule {
    std::size_t member;
    Rule_t rule;
    bool partial;
};
template <class Dt>
constexpr OptionRule Rule(Rule_t rule, bool partial = false)
{
    return {PdFeatureIndexOf<Dt, Options_t>(), rule, partial};
}

// Every option the printer decides, in record order. Value 0 of each is "None".
constexpr OptionRule sc_optionRules[] = {
    Rule<DtMultiFolder>(&MultiFolder),
    Rule<DtStacker>(&Stacker),
    Rule<DtSaddleStitcher>(&SaddleStitcher),
    Rule<DtCreasingUnit>(&IfBit<X, 13>),
    Rule<DtTrimUnit>(&IfBit<X, 14>),
    Rule<DtSquareFoldUnit>(&IfBit<X, 15>),
    Rule<DtStapler>(&IfBit<O, 8>),
    Rule<DtBinder>(&IfBit<O, 15>),
    Rule<DtMultiHolePunch>(&IfBit<O, 21>),
    Rule<DtPunchUnit>(&PunchUnit),
    Rule<DtPaperSources>(&PaperSources),
    Rule<DtPostInserter>(&IfBit<O, 18>),
    Rule<DtSaddleUnit>(&IfBit<O, 16>),
    Rule<DtScreenTypeNameTextGraphicsDot1>(&ScreenTypeDot<&Answers_t::screenTextGraphicsDot1>),
    Rule<DtScreenTypeNameTextGraphicsDot2>(&ScreenTypeDot<&Answers_t::screenTextGraphicsDot2>),
    Rule<DtScreenTypeNameImageDot1>(&ScreenTypeDot<&Answers_t::screenImageDot1>),
    Rule<DtScreenTypeNameImageDot2>(&ScreenTypeDot<&Answers_t::screenImageDot2>),
    Rule<DtScreenTypeNameImageError>(&ScreenTypeError),
    Rule<DtPostcardFullBleedBit>(&IfBit<P, 1>),
    Rule<DtSecurePrintMandatory>(&SecurePrintMandatory, true),
    Rule<DtFactoryDefaultModeFaceUp>(&FaceUp, true),
    Rule<DtEnvelopeFusingUnit>(&IfBit<X, 2>),
    Rule<DtRelayUnit>(&RelayUnit),
    Rule<DtAppeInterpreterEnabled>(&AppeInterpreter),
    Rule<DtThirdPartyFinisher>(&ThirdPartyFinisher),
    Rule<DtNo2RRStampConstraints>(&IfBit<K, 4>),
    Rule<DtBannerTrayUnit>(&IfBit<X, 26>),
    Rule<DtOutputTrayUnit>(&IfBit<X, 17>),
    Rule<DtScannerUnit>(&IfBit<O, 25>),
    Rule<DtToneCurveAdjustmentPerObject>(&NoDeviceObject),
    Rule<DtNo2CreaseConstraints>(&IfBit<K, 11>),
    Rule<DtNonTackCoatedEnabled>(&IfBit<K, 10>),
    Rule<DtTrimmer>(&IfBit<O, 13>),
    Rule<DtTrimmerSubUnit>(&IfBit<X, 20>),
    Rule<DtCreaserDeboss>(&IfBit<X, 21>),
    Rule<DtCreaserEmboss>(&IfBit<X, 29>),
    Rule<DtJobSeparator>(&IfBit<X, 22>),
    Rule<DtLongPaperUnit>(&IfBit<X, 27>),
    Rule<DtFdPerforationUnit>(&IfBit<X, 30>),
    Rule<DtCdPerforationUnit>(&IfBit<X, 31>),
};
static_assert(std::size(sc_optionRules) == sc_pdDeviceDecidedOptions, "40 options are decided by the printer");
static_assert(Options_t::sc_count == sc_pdDeviceDecidedOptions + 1, "every option but the configured flag");
constexpr bool IsInRecordOrder()
{
    // Row k holds member k + 1: each option once, the configured flag (member 0) never.
    for (std::size_t k = 0; k < std::size(sc_optionRules); ++k)
        if (sc_optionRules[k].member != k + 1)
            return false;
    return true;
}
static_assert(IsInRecordOrder(), "one row per option, in record order");
static_assert(PdCountIf(sc_optionRules, [](const OptionRule& row) { return row.partial; }) == 2,
              "a partial read refreshes the secure-print and face-up flags alone");

// Calls visit(member, row) for each option the printer decides, in record order.
template <class Visitor>
void ForEachDecidedOption(PdInstallableOptions& options, Visitor&& visit)
{
    Options_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (!std::is_same<Dt, DtInstallableOptionsConfigured>::value)
            visit(options.template Member<Dt>(), sc_optionRules[PdFeatureIndexOf<Dt, Options_t>() - 1]);
    });
}

// ---- The queries ----

void GetInt(const PdSnmpHost& host, const char* oid, int& value)
{
    // A missing answer leaves the value as it is (0): the options it feeds become "None".
    HostManager::GetSNMPInt(host, oid, value);
}

void RunQuery(const PdSnmpHost& host, PdOptionQuery_e query, Answers_t& answers)
{
    PdSnmpBindings_t results;
    const bool delivered = HostManager::GetSNMP(host, PdGetOptionQueryRequests(query), results);
    PdTakeOptionQueryResults(query, delivered, results, answers);
}

}  // namespace

std::vector<HostManager::SnmpAnswer> PdGetOptionQueryRequests(PdOptionQuery_e query)
{
    std::vector<HostManager::SnmpAnswer> requests;
    switch (query) {
    case PdOptionQuery_e::FinishingFunctions:
        for (std::uint64_t unit = 1; unit <= sc_finishingUnits; ++unit)
            requests.emplace_back(FormFullOid(sc_finishingFunctionPrefix, unit), 4);
        break;
    case PdOptionQuery_e::FinishingNames:
        for (std::uint64_t unit = 1; unit <= sc_finishingUnits; ++unit)
            requests.emplace_back(FormFullOid(sc_finishingNamePrefix, unit), 32);
        break;
    case PdOptionQuery_e::ScreenTypes:
        for (const ScreenTypeObject& object : sc_screenTypeObjects)
            requests.emplace_back(FormFullOid(object.prefix, object.number), 4);
        break;
    }
    return requests;
}

void PdTakeOptionQueryResults(PdOptionQuery_e query, bool delivered, const PdSnmpBindings_t& results,
                              PdInstalledOptionAnswers& answers)
{
    switch (query) {
    case PdOptionQuery_e::FinishingFunctions:
        answers.finishingFunctions = 0;
        for (std::uint64_t unit = 1; delivered && unit <= sc_finishingUnits; ++unit) {
            int mask = 0;
            if (GetFromResult(FormFullOid(sc_finishingFunctionPrefix, unit), results, mask))
                answers.finishingFunctions |= mask;
        }
        break;
    case PdOptionQuery_e::FinishingNames:
        answers.finishingNames.clear();
        for (std::uint64_t unit = 1; delivered && unit <= sc_finishingUnits; ++unit) {
            std::string name;
            if (GetFromResult(FormFullOid(sc_finishingNamePrefix, unit), results, 32, name))
                answers.finishingNames.push_back(name);
        }
        break;
    case PdOptionQuery_e::ScreenTypes:
        for (const ScreenTypeObject& object : sc_screenTypeObjects) {
            int value = 0;
            GetFromResult(FormFullOid(object.prefix, object.number), results, value);
            answers.*object.value = value;
        }
        break;
    }
}

bool PdReadInstalledOptionAnswers(const PdSnmpHost& host, PdOptionsRead_e mode, bool plixMode,
                                  PdInstalledOptionAnswers& answers)
{
    answers = PdInstalledOptionAnswers();
    if (host.host.empty())
        return false;
    // An object the printer lacks is an answer; a request it left unanswered is not: the read has
    // then told only part of the hardware, and the units of the words it did not give would all
    // become "None".
    const PdDeviceAccess read;
    if (plixMode)
        GetInt(host, sc_pdFaceUpModeOid, answers.faceUpMode);
    if (!read.Failed())
        GetInt(host, sc_pdSecurePrintFlagsOid, answers.securePrintFlags);
    if (mode == PdOptionsRead_e::Partial)
        return !read.Failed();
    // The engine object decides: a printer that does not give it has told nothing.
    if (read.Failed() || !HostManager::GetSNMPInt(host, sc_pdEngineObjectOid, answers.configuration))
        return false;
    // Once a request has gone unanswered the read has failed: the rest is not asked.
    const std::function<void()> steps[] = {
        [&] { RunQuery(host, PdOptionQuery_e::FinishingFunctions, answers); },
        [&] { RunQuery(host, PdOptionQuery_e::FinishingNames, answers); },
        [&] { GetInt(host, sc_pdExtendedConfigurationOid, answers.extendedConfiguration); },
        [&] { GetInt(host, sc_pdPostcardFlagsOid, answers.postcardFlags); },
        [&] { GetInt(host, sc_pdAppeStateOid, answers.appeState); },
        [&] { GetInt(host, sc_pdConstraintFlagsOid, answers.constraintFlags); },
        [&] { RunQuery(host, PdOptionQuery_e::ScreenTypes, answers); },
    };
    for (const std::function<void()>& step : steps) {
        step();
        if (read.Failed())
            return false;
    }
    return true;
}

void PdMapInstalledOptionAnswers(PdInstallableOptions& options, const PdInstalledOptionAnswers& answers,
                                 PdOptionsRead_e mode)
{
    const RuleInput input{answers, static_cast<PdSecurePrintMandatory_e>(
                                       options.Member<DtSecurePrintMandatory>().Val())};
    ForEachDecidedOption(options, [&](auto& member, const OptionRule& row) {
        if (mode == PdOptionsRead_e::Full || row.partial)
            member.SetVal(row.rule(input));
    });
}

void PdMakeInstalledOptionsConsistent(PdInstallableOptions& options)
{
    // The search for the closest configuration keeps one position for the whole process.
    TlCriticalSectionLocker lock(PdGetCheckAndSetIoLock());
    PdCoreData scratch = PdGetCoreDefaults();
    ForEachDecidedOption(options, [&](auto& member, const OptionRule&) {
        CheckAndSetIO(scratch, options, member, nullptr);
    });
}

bool PdReadInstalledOptions(const PdSnmpHost& host, PdInstallableOptions& options, PdOptionsRead_e mode,
                            bool plixMode)
{
    PdInstalledOptionAnswers answers;
    if (!PdReadInstalledOptionAnswers(host, mode, plixMode, answers))
        return false;
    PdMapInstalledOptionAnswers(options, answers, mode);
    if (mode == PdOptionsRead_e::Full)
        PdMakeInstalledOptionsConsistent(options);
    return true;
}
