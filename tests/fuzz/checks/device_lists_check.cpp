// The printer's lists as the device layer maps them from an answer: arbitrary accepted bindings
// (OIDs from the real columns at indexes around the tables' limits, typed values) through the
// mapping of every list reader. Whatever the printer sends, every list keeps its bound and every
// entry its promises: counted numbers, terminated non-empty names, choices within their features.
#include <cstring>
#include <string>
#include <vector>

#include "device/color_data_reader.h"
#include "device/device_list_objects.h"
#include "device/numbered_lists_reader.h"
#include "device/paper_profile_reader.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Every column prefix the readers ask, and the colour-management defaults' whole OIDs.
std::vector<std::string> Columns()
{
    using P = PdPaperProfileColumns;
    // These are prefixes: Binding appends a row index to each. The colour-management OIDs are
    // whole already and stay in a list of their own.
    std::vector<std::string> columns = {
        P::sc_number, P::sc_name, P::sc_color, P::sc_colorName, P::sc_weightUnit, P::sc_weight, P::sc_type,
        P::sc_prepunched, P::sc_pageSize, P::sc_height, P::sc_width,
        PdTrimmingColumns::sc_number, PdTrimmingColumns::sc_index, PdTrimmingColumns::sc_name,
        PdTrimmingColumns::sc_mode, PdTargetSettingsColumns::sc_number, PdTargetSettingsColumns::sc_name};
    for (const PdFavoriteSpecialColumns& table : {sc_pdFavoritePaperColumns, sc_pdSpecialPaperColumns})
        columns.insert(columns.end(), {table.number, table.profile, table.name});
    for (const PdColorTableColumns& table : sc_pdColorTables) {
        columns.insert(columns.end(), {table.number, table.name});
        // A table without a profile class has a null pointer here, which must not reach the
        // std::string constructor.
        if (table.profileClass != nullptr)
            columns.insert(columns.end(), {table.profileClass, table.colorSpace});
    }
    return columns;
}

// Small rows, and the rows at and just past each table's limit.
std::uint32_t Index(FuzzInput& input)
{
    // Bytes 240 to 255 pick from these 14 values and wrap: 240 gives 8, 253 gives 65537, 254 gives
    // 8 again. Lower bytes give rows 0 to 11, so row 0, which no numbered entry may keep, comes up
    // often.
    static const std::uint32_t sc_limits[] = {8, 9, 50, 51, 100, 101, 256, 257, 384, 385, 500, 501, 65536, 65537};
    const std::uint8_t byte = input.Byte();
    return byte >= 240 ? sc_limits[(byte - 240) % std::size(sc_limits)] : byte % 12;
}

// Builds one answer from at least four input bytes: the object, the row, the type, then a length
// or a small number. The type is chosen without regard to the column, so the readers also meet
// text where they expect a number and the reverse.
PdSnmpBinding Binding(FuzzInput& input, const std::vector<std::string>& columns,
                      const std::vector<std::string>& defaults)
{
    PdSnmpBinding binding;
    const std::size_t pick = input.Byte() % (columns.size() + defaults.size());
    const std::uint32_t index = Index(input);  // read for every binding, so inputs keep their shape
    // A pick past the columns selects a whole OID and ignores the index: with 40 columns, pick 42
    // is defaults[2].
    binding.oid = pick < columns.size() ? columns[pick] + std::to_string(index) : defaults[pick - columns.size()];
    const std::uint8_t kind = input.Byte();
    static const unsigned char sc_types[] = {0x02, 0x04, 0x42, 0x80};
    binding.type = sc_types[kind % 4];
    // Type 0x04 carries 0 to 39 octets, zero bytes included; the other three types carry a number.
    if (binding.type == 0x04) {
        for (std::size_t length = input.Byte() % 40; length > 0; --length)
            binding.octets += static_cast<char>(input.Byte());
    } else if (const std::uint8_t small = input.Byte(); small < 200) {
        binding.number = small;
    } else {
        // A first byte of 200 or more asks for a full 32-bit value, negative ones included. The
        // upper half is read in its own statement because two reads within one expression have no
        // fixed order, and the same input could then give different numbers.
        const std::uint32_t high = input.Word();
        binding.number = static_cast<std::int32_t>((high << 16) | input.Word());
    }
    return binding;
}

bool Terminated(const char* field, std::size_t size)
{
    return std::memchr(field, '\0', size) != nullptr;
}

bool NamedField(const char* field, std::size_t size)
{
    // The terminator is looked for first, within the field's size; an empty name fails as well.
    return Terminated(field, size) && field[0] != '\0';
}

// Maps the answers once and tests each profile on its own. Duplicate numbers are not ruled out
// here, only numbers outside 1 to the limit.
void CheckPaperProfiles(const PdSnmpBindings_t& answers)
{
    const PdPaperProfiles_t profiles = PdPaperProfilesFromAnswers(answers);
    PD_FUZZ_REQUIRE(profiles.size() <= sc_pdMaxPaperProfiles);
    for (const PdPaperProfileData& profile : profiles) {
        PD_FUZZ_REQUIRE(profile.number >= 1 && profile.number <= sc_pdMaxPaperProfiles);
        PD_FUZZ_REQUIRE(NamedField(profile.name, sizeof profile.name));
        PD_FUZZ_REQUIRE(!profile.hidden);
        PD_FUZZ_REQUIRE(profile.pageSize >= 0 && profile.pageSize <= sc_customPageSize);
        PD_FUZZ_REQUIRE(profile.feedDirection == 1 || profile.feedDirection == 2);
        // Direction 2 needs a width strictly below the height, and a listed size is never wider
        // than high. So 210 x 297 may have either direction, while 297 x 210 passes only as a
        // custom size with direction 1.
        PD_FUZZ_REQUIRE(profile.feedDirection == 1 || profile.width < profile.height);
        PD_FUZZ_REQUIRE(profile.pageSize == sc_customPageSize || profile.width <= profile.height);
        const PdMediaData& media = profile.media;
        // The upper bounds are exclusive: the "any" values are not allowed in a profile that comes
        // from the printer.
        PD_FUZZ_REQUIRE(media.mediaType >= 0 && media.mediaType < PdMediaData::sc_anyMediaType);
        PD_FUZZ_REQUIRE(media.mediaWeight >= 0 && media.mediaWeight < PdMediaData::sc_anyMediaWeight);
        PD_FUZZ_REQUIRE(media.mediaColor >= 0 && media.mediaColor < PdMediaData::sc_anyMediaColor);
        PD_FUZZ_REQUIRE(media.prepunched >= 0 && media.prepunched < PdMediaData::sc_anyPrepunched);
        PD_FUZZ_REQUIRE(media.weightUnit >= 0 && media.weightUnit < PdMediaData::sc_anyWeightUnit);
        PD_FUZZ_REQUIRE(Terminated(media.customColorName, sizeof media.customColorName));
        // A colour name may accompany only the custom colour; with any other colour the field must
        // be empty.
        PD_FUZZ_REQUIRE(media.mediaColor == PdMediaColorAuto_Custom || media.customColorName[0] == '\0');
        for (const auto* entries : {&profile.favorites, &profile.specials}) {
            PD_FUZZ_REQUIRE(entries->size() <= sc_pdMaxFavoriteSpecialEntries);
            for (const PdPaperProfileData::FavoriteSpecialData& entry : *entries) {
                PD_FUZZ_REQUIRE(entry.number >= 1 && entry.number <= sc_pdMaxFavoriteSpecialEntries);
                PD_FUZZ_REQUIRE(NamedField(entry.name, sizeof entry.name));
            }
        }
    }
}

void CheckColorData(const PdSnmpBindings_t& answers)
{
    const PdColorProfiles_t profiles = PdColorProfilesFromAnswers(answers);
    // Holds for an empty answer list too, so the mapping has to supply at least one profile by
    // itself.
    PD_FUZZ_REQUIRE(!profiles.empty());
    PD_FUZZ_REQUIRE(profiles.size() <= sc_nMaxToneCurves + sc_nMaxAlternativeColorTables + sc_nMaxSpotColorTables +
                                           sc_nMaxCMTableEntries);
    for (const PdColorProfileData& profile : profiles)
        PD_FUZZ_REQUIRE(profile.IsValid() && Terminated(profile.name, sizeof profile.name));

    const PdColorManagementDefaults defaults = PdColorManagementDefaultsFromAnswers(answers);
    bool withinChoices = true;
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        // The entry's type comes from the info object, so one lambda covers choices and names. A
        // name's strnlen equal to sc_count means no terminator was found; an empty name is
        // accepted here.
        const auto& entry = defaults.Entry<typename Info::Trait_t>();
        if constexpr (Info::sc_isChoice)
            withinChoices = withinChoices && entry.value.Val() < Info::sc_optionCount;
        else
            withinChoices = withinChoices && strnlen(entry.value.Val(), Info::Trait_t::sc_count) < Info::Trait_t::sc_count;
    });
    PD_FUZZ_REQUIRE(withinChoices);
    // Whatever was answered, the spot colour table's default must not be marked as coming from the
    // device.
    PD_FUZZ_REQUIRE(!defaults.SpotColorTable.flags.IsSet(ColorManagementFeatureFlags_e::FromDevice));
}

void CheckNumberedLists(const PdSnmpBindings_t& answers)
{
    const std::list<PdTrimmingProfile> profiles = PdTrimmingProfilesFromAnswers(answers);
    PD_FUZZ_REQUIRE(profiles.size() <= sc_pdMaxTrimmingProfiles);
    for (const PdTrimmingProfile& profile : profiles) {
        // Mode 0 to 4 is inclusive at both ends; the index only has to be non-zero.
        PD_FUZZ_REQUIRE(profile.index != 0 && profile.mode >= 0 && profile.mode <= 4);
        PD_FUZZ_REQUIRE(NamedField(profile.name, sizeof profile.name));
    }
    const std::list<PdTargetSettings> settings = PdTargetSettingsFromAnswers(answers);
    PD_FUZZ_REQUIRE(settings.size() <= sc_pdMaxTargetSettings);
    for (const PdTargetSettings& setting : settings) {
        PD_FUZZ_REQUIRE(setting.number >= 1 && setting.number <= sc_pdMaxTargetSettings);
        PD_FUZZ_REQUIRE(NamedField(setting.name, sizeof setting.name));
    }
}

}  // namespace

void CheckDeviceLists(const std::uint8_t* data, std::size_t size)
{
    // Both lists are built on the first call and then kept, so a given pick byte means the same
    // object in each later run.
    static const std::vector<std::string> sc_columns = Columns();
    static const std::vector<std::string> sc_defaults = PdColorManagementDefaultObjects();
    FuzzInput input(data, size);
    PdSnmpBindings_t answers;
    // Each binding consumes input, so the loop ends; 2000 caps the work for long inputs. The
    // remaining size is tested only between bindings, so the last one may ask for more bytes than
    // are left.
    while (input.RestSize() > 0 && answers.size() < 2000)
        answers.push_back(Binding(input, sc_columns, sc_defaults));
    // All mappings get the same answers, so each must also pass over rows of the other tables,
    // repeated OIDs and any order.
    CheckPaperProfiles(answers);
    CheckColorData(answers);
    CheckNumberedLists(answers);
}
