// The printer's answers to the installed-options read and the tray media read, as the device layer
// takes them: answer lists built from the input (OIDs from the objects each query asks for and a
// few others, so that matches happen), then the decoding, the consistency pass and the tray
// records. Every option stays a choice of its definition, a partial read touches its two flags
// alone, and every tray value is a choice of its feature or the documented no-choice value.
#include <cstring>
#include <iterator>
#include <vector>

#include "core/definitions/feature_definitions.h"
#include "device/installable_options_reader.h"
#include "device/tray_media_reader.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The high half is read in its own statement because the operands of | have no fixed order; two
// reads in one expression could swap halves between compilers. The result covers the whole int
// range, negatives included.
int Number(FuzzInput& input)
{
    const std::uint32_t high = input.Word();
    return static_cast<int>((high << 16) | input.Word());
}

// Bindings naming the requested objects, the objects of another query or nothing known, with any
// type and value.
PdSnmpBindings_t Bindings(FuzzInput& input, const std::vector<HostManager::SnmpAnswer>& requests)
{
    static const char* const sc_others[] = {"", "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.15.7", "1.3.6.1.2.1.43.8.2.1.3.1.5",
                                            "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.24.1"};
    static const unsigned char sc_types[] = {2, 4, 0x41, 0x42, 0x43, 0x80, 5};
    PdSnmpBindings_t bindings;
    // Zero to 63 bindings, so an empty answer list occurs too, and the same object may be answered
    // more than once.
    for (int i = input.Byte() % 64; i > 0; --i) {
        PdSnmpBinding binding;
        const std::uint8_t pick = input.Byte();
        // With three requests, a pick of 100 names requests[1] (100 % 3), while 201 names
        // sc_others[1] (201 % 4). Testing for an empty request list first also keeps the modulo
        // from dividing by zero.
        binding.oid = pick < 200 && !requests.empty() ? requests[pick % requests.size()].Request().requested
                                                      : sc_others[pick % std::size(sc_others)];
        binding.type = sc_types[input.Byte() % std::size(sc_types)];
        // Widening comes before the multiplication, so the product can leave the 32-bit range
        // (2147483647 * 3 = 6442450941) without overflowing. Number and octets are both filled
        // whatever the type says, so a binding may contradict its own type.
        binding.number = input.Byte() % 2 != 0 ? static_cast<long long>(Number(input)) * 3 : input.Byte();
        for (std::size_t k = input.Byte() % 24; k > 0; --k)
            binding.octets += static_cast<char>(input.Byte());
        bindings.push_back(binding);
    }
    return bindings;
}

// Whether every option holds a choice of its definition.
bool EveryOptionIsAChoice(const PdInstallableOptions& options)
{
    bool valid = true;
// Expands once for each entry of the .def list, so an option added there is checked without a
// change here. Choices count from 0, hence the strict comparison with optionCount.
#define PD_INSTALLABLE_OPTION(Name) valid = valid && options.Member<Dt##Name>().Val() < gc_df##Name.optionCount;
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
    return valid;
}

// Copies the object's bytes as they lie in memory, so member offsets index straight into the
// result.
std::vector<unsigned char> Image(const PdInstallableOptions& options)
{
    std::vector<unsigned char> image(sizeof options);
    std::memcpy(image.data(), &options, sizeof options);
    return image;
}

void CheckOptions(FuzzInput& input)
{
    PdInstalledOptionAnswers answers;
    for (const PdOptionQuery_e query :
         {PdOptionQuery_e::FinishingFunctions, PdOptionQuery_e::FinishingNames, PdOptionQuery_e::ScreenTypes}) {
        // Read before the call, since argument evaluation order is unspecified. An undelivered
        // query still gets bindings, so the decoder meets that combination as well.
        const bool delivered = input.Byte() % 2 != 0;
        PdTakeOptionQueryResults(query, delivered, Bindings(input, PdGetOptionQueryRequests(query)), answers);
    }
    PD_FUZZ_REQUIRE(answers.finishingNames.size() <= 8);
    // Overwrites the decoded words after the queries, so the mapping also meets values that no
    // binding produced. A quarter of the selector bytes give a small value of 0 to 255, the others
    // any int. The finishing names stay as decoded.
    for (int* word : {&answers.configuration, &answers.postcardFlags, &answers.securePrintFlags, &answers.faceUpMode,
                      &answers.extendedConfiguration, &answers.appeState, &answers.constraintFlags})
        *word = input.Byte() % 4 == 0 ? input.Byte() : Number(input);

    // Options as an earlier read left them.
    PdInstallableOptions options;
    // Non-default values give the partial read something to preserve; with defaults alone, a
    // wrongly reset option could go unnoticed.
    options.Member<DtSecurePrintMandatory>().SetVal(input.Byte() % 3);
    options.Member<DtStapler>().SetVal(input.Byte() % 2);
    options.Member<DtRelayUnit>().SetVal(input.Byte() % 15);
    const PdInstallableOptions before = options;
    PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Partial);
    std::vector<unsigned char> kept = Image(before);
    std::vector<unsigned char> got = Image(options);
    // Clears the one byte at each flag's offset in both images, so the comparison covers
    // everything except the two flags a partial read may change.
    for (const std::size_t flag : {PdInstallableOptionsMemberOf<DtSecurePrintMandatory>::offset,
                                   PdInstallableOptionsMemberOf<DtFactoryDefaultModeFaceUp>::offset})
        kept[flag] = got[flag] = 0;
    PD_FUZZ_REQUIRE(kept == got);
    PD_FUZZ_REQUIRE(EveryOptionIsAChoice(options));

    // Runs on the options the partial read left, not on fresh ones.
    PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Full);
    PD_FUZZ_REQUIRE(EveryOptionIsAChoice(options));
    PD_FUZZ_REQUIRE(options.Member<DtInstallableOptionsConfigured>().Val() == 0);
    // The full read's result has already been checked by itself, so a failure after this point
    // belongs to the consistency pass.
    if (input.Byte() % 4 == 0) {
        PdMakeInstalledOptionsConsistent(options);
        PD_FUZZ_REQUIRE(EveryOptionIsAChoice(options));
    }
}

// An unreported value passes whatever its second part holds; the limit itself is allowed.
template <class T>
bool IsAtMost(const PdAdditionalTrayData::Reported_t<T>& value, std::uint32_t limit)
{
    return !value.first || value.second <= limit;
}

void CheckTrays(FuzzInput& input)
{
    PdInstallableOptions options;
    options.Member<DtPaperSources>().SetVal(input.Byte() % 20);
    options.Member<DtPostInserter>().SetVal(input.Byte() % 3);
    options.Member<DtMultiFolder>().SetVal(input.Byte() % 4);
    const std::vector<PdChosenTray> trays = PdChooseTrays(options);
    PD_FUZZ_REQUIRE(trays.size() <= PdAdditionalTrayData::sc_trayCount);
    // Media and profiles are built in separate statements so that they take their input bytes in a
    // fixed order.
    const PdSnmpBindings_t media = Bindings(input, PdGetTrayQueryRequests(PdTrayQuery_e::Media, trays));
    const PdSnmpBindings_t profiles = Bindings(input, PdGetTrayQueryRequests(PdTrayQuery_e::Profiles, trays));

    PdAdditionalTrayData data;
    const bool any = PdTakeTrayMediaResults(trays, media, profiles, data);
    bool present = false;
    // Index of the next chosen tray. It moves on only when its record equals k, so this walk
    // relies on PdChooseTrays giving ascending records without duplicates: for records 0 and 2 it
    // matches at k = 0, waits at k = 1 and matches again at k = 2.
    std::size_t chosen = 0;
    for (std::size_t k = 0; k < PdAdditionalTrayData::sc_trayCount; ++k) {
        const PdAdditionalTrayData::TrayData& tray = data.trays[k];
        const bool isChosen = chosen < trays.size() && trays[chosen].record == k;
        chosen += isChosen ? 1 : 0;
        // sideLength2 is left out because it must be reported exactly when sideLength1 is, as
        // required below.
        const bool anyHere = tray.paperProfileIndex.first || tray.targetPaperSize.first || tray.sideLength1.first ||
                             tray.feedDirection.first || tray.mediaType.first || tray.mediaWeight.first ||
                             tray.mediaColor.first || tray.customMediaColorName.first || tray.mediaPrepunched.first ||
                             tray.weightUnit.first;
        // A record that no chosen tray names must stay wholly unreported.
        PD_FUZZ_REQUIRE(isChosen || !anyHere);
        present = present || anyHere;

        PD_FUZZ_REQUIRE(IsAtMost(tray.targetPaperSize, 28) && IsAtMost(tray.mediaType, 8) &&
                        IsAtMost(tray.mediaWeight, 14) && IsAtMost(tray.mediaColor, 14) &&
                        IsAtMost(tray.mediaPrepunched, 2) && IsAtMost(tray.weightUnit, 11) &&
                        IsAtMost(tray.feedDirection, 3));
        PD_FUZZ_REQUIRE(tray.sideLength1.first == tray.sideLength2.first);
        // The sides are ordered, shorter first, nonzero, and small enough for a signed 32-bit
        // integer.
        if (tray.sideLength1.first)
            PD_FUZZ_REQUIRE(tray.sideLength1.second > 0 && tray.sideLength1.second <= tray.sideLength2.second &&
                            tray.sideLength2.second <= 0x7FFFFFFFu);
        // One direction only: a paper size may be reported without side lengths.
        PD_FUZZ_REQUIRE(!tray.sideLength1.first || tray.targetPaperSize.first);
        PD_FUZZ_REQUIRE(!tray.customMediaColorName.first ||
                        (tray.mediaColor.first && tray.mediaColor.second == PdMediaColorAuto_Custom));
        // Checked even when the name is unreported. The generated octets can contain zero bytes,
        // which must not reach the name.
        PD_FUZZ_REQUIRE(tray.customMediaColorName.second.find('\0') == std::string::npos);
        // Records from index 10 on never report colour, custom colour name or prepunching; their
        // other values remain possible.
        if (k >= 10)
            PD_FUZZ_REQUIRE(!tray.mediaColor.first && !tray.customMediaColorName.first && !tray.mediaPrepunched.first);
    }
    // The return value must agree both ways: true with nothing reported fails just as false with
    // something reported does.
    PD_FUZZ_REQUIRE(any == present);
}

}  // namespace

void CheckInstalledOptionsAndTrays(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // An even first byte checks the options, an odd one the trays; the following bytes feed only
    // that half.
    if (input.Byte() % 2 == 0)
        CheckOptions(input);
    else
        CheckTrays(input);
}
