#include "device/numbered_lists_reader.h"

#include <functional>
#include <vector>

#include "device/device_list_objects.h"
#include "device/engine_presence.h"

namespace {

// What PdTrimmingProfile::ModeOf gives for a code outside 0 to 4.
constexpr std::int32_t sc_noTrimmingMode = 5;

// The entry numbers of a table that count (1 to `rows`), in row order.
std::vector<int> CountedNumbers(const char* numberColumn, std::uint32_t rows, const PdAnswerIndex& answers)
{
    std::vector<int> numbers;
    for (const auto& [row, number] : PdAnsweredNumbers(numberColumn, rows, answers))
        if (number >= 1 && number <= static_cast<int>(rows))
            numbers.push_back(number);
    return numbers;
}

// The table test, the number column, then `cellsOf` each counted number's cells. A missing table is
// an answer (no entries); a table test that went unanswered is not.
bool ReadNumberedTable(const PdSnmpHost& host, const char* table, const char* numberColumn, std::uint32_t rows,
                       const std::function<void(PdCellQuery&, int)>& cellsOf, PdSnmpBindings_t& answers)
{
    const PdDeviceAccess test;
    if (!HostManager::IsSnmpTableAvailable(host, table))
        return !test.Failed();
    if (!HostManager::GetSNMP(host, PdNumberColumnQuery(numberColumn, rows), answers))
        return false;
    PdCellQuery cells;
    for (const int number : CountedNumbers(numberColumn, rows, PdAnswerIndex(answers)))
        cellsOf(cells, number);
    return HostManager::GetSNMP(host, cells.Answers(), answers);
}

}  // namespace

std::list<PdTrimmingProfile> PdTrimmingProfilesFromAnswers(const PdSnmpBindings_t& bindings)
{
    const PdAnswerIndex answers(bindings);
    using Columns = PdTrimmingColumns;
    std::list<PdTrimmingProfile> profiles;
    for (const int number : CountedNumbers(Columns::sc_number, sc_pdMaxTrimmingProfiles, answers)) {
        PdTrimmingProfile profile;
        int index = 0;
        int mode = 0;
        if (!answers.Get(PdCellOid(Columns::sc_index, number), index) ||
            static_cast<std::uint16_t>(index) == 0)
            continue;
        profile.index = static_cast<std::uint16_t>(index);
        if (!PdGetNameCell(PdCellOid(Columns::sc_name, number), answers, profile.name, sizeof profile.name))
            continue;
        if (!answers.Get(PdCellOid(Columns::sc_mode, number), mode))
            continue;
        profile.mode = PdTrimmingProfile::ModeOf(static_cast<unsigned int>(mode));
        if (profile.mode == sc_noTrimmingMode)
            continue;
        profiles.push_back(profile);
    }
    return profiles;
}

std::list<PdTargetSettings> PdTargetSettingsFromAnswers(const PdSnmpBindings_t& bindings)
{
    const PdAnswerIndex answers(bindings);
    using Columns = PdTargetSettingsColumns;
    std::list<PdTargetSettings> settings;
    for (const int number : CountedNumbers(Columns::sc_number, sc_pdMaxTargetSettings, answers)) {
        PdTargetSettings setting;
        setting.number = static_cast<std::uint16_t>(number);
        if (PdGetNameCell(PdCellOid(Columns::sc_name, number), answers, setting.name, sizeof setting.name))
            settings.push_back(setting);
    }
    return settings;
}

bool PdReadTrimmingProfiles(const PdSnmpHost& host, std::list<PdTrimmingProfile>& profiles)
{
    using Columns = PdTrimmingColumns;
    if (!PdIsEngineAvailable(host))
        return false;
    PdSnmpBindings_t answers;
    const auto cellsOf = [](PdCellQuery& cells, int number) {
        cells.Add(PdCellOid(Columns::sc_index, number), sc_pdIntegerSize);
        cells.Add(PdCellOid(Columns::sc_name, number), Columns::sc_nameSize);
        cells.Add(PdCellOid(Columns::sc_mode, number), sc_pdIntegerSize);
    };
    if (!ReadNumberedTable(host, Columns::sc_table, Columns::sc_number, sc_pdMaxTrimmingProfiles, cellsOf, answers))
        return false;
    profiles = PdTrimmingProfilesFromAnswers(answers);
    return true;
}

bool PdReadTargetSettings(const PdSnmpHost& host, std::list<PdTargetSettings>& settings)
{
    using Columns = PdTargetSettingsColumns;
    if (!PdIsEngineAvailable(host))
        return false;
    PdSnmpBindings_t answers;
    const auto cellsOf = [](PdCellQuery& cells, int number) {
        cells.Add(PdCellOid(Columns::sc_name, number), Columns::sc_nameSize);
    };
    if (!ReadNumberedTable(host, Columns::sc_table, Columns::sc_number, sc_pdMaxTargetSettings, cellsOf, answers))
        return false;
    settings = PdTargetSettingsFromAnswers(answers);
    return true;
}
