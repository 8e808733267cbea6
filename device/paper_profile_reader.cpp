#include "device/paper_profile_reader.h"

#include <map>
#include <utility>
#include <vector>

#include "device/device_list_objects.h"
#include "device/engine_presence.h"
#include "device/tray_media_maps.h"

namespace {

using Columns = PdPaperProfileColumns;
// Profile number (as the entry names it, sign-extended) → the entries naming it, in entry order.
using EntriesByProfile_t = std::map<long long, std::vector<PdPaperProfileData::FavoriteSpecialData>>;

// Entry row → entry number, for the entries whose number is 1 to 8.
std::map<std::uint64_t, int> CountedEntries(const PdFavoriteSpecialColumns& columns, const PdAnswerIndex& answers)
{
    std::map<std::uint64_t, int> entries = PdAnsweredNumbers(columns.number, sc_pdMaxFavoriteSpecialEntries, answers);
    for (auto it = entries.begin(); it != entries.end();)
        it = it->second >= 1 && it->second <= static_cast<int>(sc_pdMaxFavoriteSpecialEntries) ? std::next(it)
                                                                                              : entries.erase(it);
    return entries;
}

EntriesByProfile_t EntriesFromAnswers(const PdFavoriteSpecialColumns& columns, const PdAnswerIndex& answers)
{
    EntriesByProfile_t entries;
    for (const auto& [row, number] : CountedEntries(columns, answers)) {
        int profile = 0;
        if (!answers.Get(PdCellOid(columns.profile, number), profile))
            continue;
        std::vector<PdPaperProfileData::FavoriteSpecialData>& named = entries[profile];
        PdPaperProfileData::FavoriteSpecialData entry;
        entry.number = static_cast<std::uint16_t>(number);
        if (PdGetNameCell(PdCellOid(columns.name, number), answers, entry.name, sizeof entry.name))
            named.push_back(entry);
    }
    return entries;
}

// Rows whose number is 1 to 500, with that number.
std::map<std::uint64_t, int> CountedRows(const PdAnswerIndex& answers)
{
    std::map<std::uint64_t, int> rows = PdAnsweredNumbers(Columns::sc_number, sc_pdMaxPaperProfiles, answers);
    for (auto it = rows.begin(); it != rows.end();)
        it = it->second >= 1 && it->second <= static_cast<int>(sc_pdMaxPaperProfiles) ? std::next(it) : rows.erase(it);
    return rows;
}

template <class T>
void ZeroWhenNoChoice(T& value, int noChoice)
{
    if (static_cast<int>(value) == noChoice)
        value = static_cast<T>(0);
}

bool ProfileFromRow(std::uint64_t row, int number, const PdAnswerIndex& answers, PdPaperProfileData& profile)
{
    const auto cell = [row](const char* column) { return FormFullOid(column, row); };
    if (!PdGetNameCell(cell(Columns::sc_name), answers, profile.name, sizeof profile.name))
        return false;
    profile.number = static_cast<std::uint16_t>(number);

    PdMediaData& media = profile.media;
    int value = 0;
    if (answers.Get(cell(Columns::sc_color), value)) {
        media.mediaColor = MapMediaColor(value);
        std::string name;
        if (media.mediaColor == PdMediaColorAuto_Custom &&
            answers.Get(cell(Columns::sc_colorName), Columns::sc_colorNameSize, name))
            TlUtf8Copy(media.customColorName, name.c_str(), sizeof media.customColorName);
    }
    if (answers.Get(cell(Columns::sc_weightUnit), value))
        media.weightUnit = MapWeightUnit(value);
    if (answers.Get(cell(Columns::sc_weight), value))
        media.mediaWeight = MapMediaWeight(value);
    if (answers.Get(cell(Columns::sc_type), value))
        media.mediaType = MapMediaType(value);
    if (answers.Get(cell(Columns::sc_prepunched), value))
        media.prepunched = MapMediaPrepunched(value);
    if (answers.Get(cell(Columns::sc_pageSize), value))
        profile.pageSize = MapPageSize(value);
    // Lengths are micrometres; a negative one is no length and leaves the default 0.
    if (answers.Get(cell(Columns::sc_height), value) && value >= 0)
        profile.height = static_cast<std::uint32_t>(value);
    if (answers.Get(cell(Columns::sc_width), value) && value >= 0)
        profile.width = static_cast<std::uint32_t>(value);

    // The first length runs along the feed. A standard size is held portrait; a custom size keeps
    // the printer's order, which is what the user defined on the printer.
    profile.feedDirection = profile.width < profile.height ? 2 : 1;
    if (profile.width > profile.height && profile.pageSize != sc_customPageSize)
        std::swap(profile.width, profile.height);

    ZeroWhenNoChoice(media.mediaType, PdMediaData::sc_anyMediaType);
    ZeroWhenNoChoice(media.mediaWeight, PdMediaData::sc_anyMediaWeight);
    ZeroWhenNoChoice(media.mediaColor, PdMediaData::sc_anyMediaColor);
    ZeroWhenNoChoice(media.prepunched, PdMediaData::sc_anyPrepunched);
    ZeroWhenNoChoice(media.weightUnit, PdMediaData::sc_anyWeightUnit);
    profile.hidden = false;
    return true;
}

// What the second query asks of each counted row; the colour name of every row, whatever its colour.
struct RowCell {
    const char* column;
    std::uint64_t expectedSize;
};
constexpr RowCell sc_rowCells[] = {
    {Columns::sc_name, Columns::sc_nameSize},   {Columns::sc_color, sc_pdIntegerSize},
    {Columns::sc_colorName, Columns::sc_colorNameSize}, {Columns::sc_weightUnit, sc_pdIntegerSize},
    {Columns::sc_weight, sc_pdIntegerSize},     {Columns::sc_type, sc_pdIntegerSize},
    {Columns::sc_prepunched, sc_pdIntegerSize}, {Columns::sc_pageSize, sc_pdIntegerSize},
    {Columns::sc_height, sc_pdIntegerSize},     {Columns::sc_width, sc_pdIntegerSize},
};

// The entries' first query, then their names and profiles at the entries' numbers.
bool ReadEntries(const PdSnmpHost& host, const PdFavoriteSpecialColumns& columns, PdSnmpBindings_t& answers)
{
    if (!HostManager::GetSNMP(host, PdNumberColumnQuery(columns.number, sc_pdMaxFavoriteSpecialEntries), answers))
        return false;
    PdCellQuery cells;
    for (const auto& [row, number] : CountedEntries(columns, PdAnswerIndex(answers))) {
        cells.Add(PdCellOid(columns.name, number), Columns::sc_nameSize);
        cells.Add(PdCellOid(columns.profile, number), sc_pdIntegerSize);
    }
    return HostManager::GetSNMP(host, cells.Answers(), answers);
}

}  // namespace

PdPaperProfiles_t PdPaperProfilesFromAnswers(const PdSnmpBindings_t& bindings)
{
    const PdAnswerIndex answers(bindings);
    const EntriesByProfile_t favorites = EntriesFromAnswers(sc_pdFavoritePaperColumns, answers);
    const EntriesByProfile_t specials = EntriesFromAnswers(sc_pdSpecialPaperColumns, answers);
    PdPaperProfiles_t profiles;
    for (const auto& [row, number] : CountedRows(answers)) {
        PdPaperProfileData profile;
        if (!ProfileFromRow(row, number, answers, profile))
            continue;
        if (const auto it = favorites.find(profile.number); it != favorites.end())
            profile.favorites = it->second;
        if (const auto it = specials.find(profile.number); it != specials.end())
            profile.specials = it->second;
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

bool PdReadPaperProfiles(const PdSnmpHost& host, PdPaperProfiles_t& profiles)
{
    if (!PdIsEngineAvailable(host))
        return false;
    const PdDeviceAccess read;
    PdSnmpBindings_t answers;
    if (!ReadEntries(host, sc_pdFavoritePaperColumns, answers) || !ReadEntries(host, sc_pdSpecialPaperColumns, answers))
        return false;
    if (HostManager::IsSnmpTableAvailable(host, Columns::sc_table)) {
        if (!HostManager::GetSNMP(host, PdNumberColumnQuery(Columns::sc_number, sc_pdMaxPaperProfiles), answers))
            return false;
        PdCellQuery cells;
        for (const auto& [row, number] : CountedRows(PdAnswerIndex(answers)))
            for (const RowCell& cell : sc_rowCells)
                cells.Add(FormFullOid(cell.column, row), cell.expectedSize);
        if (!HostManager::GetSNMP(host, cells.Answers(), answers))
            return false;
    }
    // A table test that went unanswered is not the same as a printer without profiles.
    if (read.Failed())
        return false;
    profiles = PdPaperProfilesFromAnswers(answers);
    return true;
}
