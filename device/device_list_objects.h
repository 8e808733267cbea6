#pragma once
// Where the printer keeps the lists the settings dialog offers (paper, colour and trimming
// profiles, target settings), all under its enterprise arc: each table's object, its columns and
// how many rows are asked. Column 1 of every table holds the entry's number; a column prefix with
// an index appended names one cell. Also the small steps every list read shares.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/paper/device_data_lists.h"
#include "device/snmp_answer.h"

// Paper profiles: 500 rows, the other columns asked at the row.
constexpr std::uint32_t sc_pdMaxPaperProfiles = 500;
struct PdPaperProfileColumns {
    static constexpr char sc_table[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1";
    static constexpr char sc_number[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.1.1.";
    static constexpr char sc_name[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.2.1.";
    static constexpr char sc_color[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.3.1.";
    static constexpr char sc_colorName[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.11.1.";
    static constexpr char sc_weightUnit[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.4.1.";
    static constexpr char sc_weight[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.5.1.";
    static constexpr char sc_type[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.6.1.";
    static constexpr char sc_prepunched[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.7.1.";
    static constexpr char sc_pageSize[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.8.1.";
    static constexpr char sc_height[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.9.1.";
    static constexpr char sc_width[] = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1.1.10.1.";
    static constexpr std::uint64_t sc_nameSize = 201;
    static constexpr std::uint64_t sc_colorNameSize = 20;
};

// Favourite and special papers: 8 entries each, the other columns asked at the entry's number.
constexpr std::uint32_t sc_pdMaxFavoriteSpecialEntries = 8;
struct PdFavoriteSpecialColumns {
    const char* number;
    const char* profile;
    const char* name;
};
constexpr PdFavoriteSpecialColumns sc_pdFavoritePaperColumns = {
    "1.3.6.1.4.1.18334.1.1.1.1.6.24.1.1.1.1.", "1.3.6.1.4.1.18334.1.1.1.1.6.24.1.1.2.1.",
    "1.3.6.1.4.1.18334.1.1.1.1.6.24.1.1.3.1."};
constexpr PdFavoriteSpecialColumns sc_pdSpecialPaperColumns = {
    "1.3.6.1.4.1.18334.1.1.1.1.6.25.1.1.1.1.", "1.3.6.1.4.1.18334.1.1.1.1.6.25.1.1.2.1.",
    "1.3.6.1.4.1.18334.1.1.1.1.6.25.1.1.3.1."};

// Colour tables, read in this order; the other columns are asked at the entry's number. A table
// with class and colour-space columns holds colour-management profiles, whose kind those two give.
constexpr std::uint64_t sc_nMaxToneCurves = 100;
constexpr std::uint64_t sc_nMaxAlternativeColorTables = 50;
constexpr std::uint64_t sc_nMaxSpotColorTables = 50;
constexpr std::uint64_t sc_nMaxCMTableEntries = 384;
struct PdColorTableColumns {
    const char* number;
    std::uint64_t rows;
    const char* name;
    PdColorProfileData::ProfileType_e type;  // of a named table's entries
    const char* profileClass;                // null for a named table
    const char* colorSpace;
};
constexpr std::uint64_t sc_pdColorNameSize = 124;
constexpr PdColorTableColumns sc_pdColorTables[] = {
    {"1.3.6.1.4.1.18334.1.1.1.1.6.16.1.1.1.1.", sc_nMaxToneCurves, "1.3.6.1.4.1.18334.1.1.1.1.6.16.1.1.2.1.",
     PdColorProfileData::ProfileType_ToneCurve, nullptr, nullptr},
    {"1.3.6.1.4.1.18334.1.1.1.1.6.19.1.1.1.1.", sc_nMaxAlternativeColorTables,
     "1.3.6.1.4.1.18334.1.1.1.1.6.19.1.1.2.1.", PdColorProfileData::ProfileType_AlternativeColorTable, nullptr,
     nullptr},
    {"1.3.6.1.4.1.18334.1.1.1.1.6.20.1.1.1.1.", sc_nMaxSpotColorTables, "1.3.6.1.4.1.18334.1.1.1.1.6.20.1.1.2.1.",
     PdColorProfileData::ProfileType_SpotColorTable, nullptr, nullptr},
    {"1.3.6.1.4.1.18334.1.1.1.1.6.13.1.1.1.1.", sc_nMaxCMTableEntries, "1.3.6.1.4.1.18334.1.1.1.1.6.13.1.1.3.1.",
     PdColorProfileData::ProfileType_None, "1.3.6.1.4.1.18334.1.1.1.1.6.13.1.1.5.1.",
     "1.3.6.1.4.1.18334.1.1.1.1.6.13.1.1.6.1."},
};

// Trimming profiles: 100 rows, the other columns asked at the entry's number.
constexpr std::uint32_t sc_pdMaxTrimmingProfiles = 100;
struct PdTrimmingColumns {
    static constexpr char sc_table[] = "1.3.6.1.4.1.18334.1.1.1.1.6.21.1";
    static constexpr char sc_number[] = "1.3.6.1.4.1.18334.1.1.1.1.6.21.1.1.1.1.";
    static constexpr char sc_index[] = "1.3.6.1.4.1.18334.1.1.1.1.6.21.1.1.2.1.";
    static constexpr char sc_name[] = "1.3.6.1.4.1.18334.1.1.1.1.6.21.1.1.3.1.";
    static constexpr char sc_mode[] = "1.3.6.1.4.1.18334.1.1.1.1.6.21.1.1.4.1.";
    static constexpr std::uint64_t sc_nameSize = 201;
};

// Target settings: 256 rows, the name asked at the setting's number.
constexpr std::uint32_t sc_pdMaxTargetSettings = 256;
struct PdTargetSettingsColumns {
    static constexpr char sc_table[] = "1.3.6.1.4.1.18334.1.1.1.1.6.22.1";
    static constexpr char sc_number[] = "1.3.6.1.4.1.18334.1.1.1.1.6.22.1.1.1.1.";
    static constexpr char sc_name[] = "1.3.6.1.4.1.18334.1.1.1.1.6.22.1.1.2.1.";
    static constexpr std::uint64_t sc_nameSize = 201;
};

// Integers are asked with this expected size.
constexpr std::uint64_t sc_pdIntegerSize = 4;

// The cell of a column at an index. An index is an OID arc: a negative number stands for the arc
// of its 32-bit pattern, and 0 names a cell that cannot be fetched (it is never asked).
std::string PdCellOid(const char* column, long long index);

// The number column for rows 1 to `rows`.
std::vector<HostManager::SnmpAnswer> PdNumberColumnQuery(const char* column, std::uint64_t rows);

// The accepted bindings of a read by OID, for reads that look up thousands of cells: the values of
// the first binding of each OID, as GetFromResult gives them. It points into the bindings, which
// must outlive it unchanged.
class PdAnswerIndex {
public:
    explicit PdAnswerIndex(const PdSnmpBindings_t& answers);
    bool Get(const std::string& oid, int& value) const;
    bool Get(const std::string& oid, std::uint64_t sizeHint, std::string& text) const;

private:
    std::unordered_map<std::string, const PdSnmpBinding*> m_first;
};

// Row → number for every row 1 to `rows` whose number column was answered, in row order.
std::map<std::uint64_t, int> PdAnsweredNumbers(const char* column, std::uint64_t rows, const PdAnswerIndex& answers);

// The cells of a query. A cell that cannot be fetched, or is already asked, is left out, so that one
// odd answer (a number 0, two rows naming one entry) never costs the whole query.
class PdCellQuery {
public:
    void Add(const std::string& oid, std::uint64_t expectedSize);
    const std::vector<HostManager::SnmpAnswer>& Answers() const { return m_answers; }

private:
    std::vector<HostManager::SnmpAnswer> m_answers;
    std::set<std::string> m_asked;
};

// A table's text cell as a field of `size` bytes, cut at a whole character; false when the cell
// was not answered or its text ends up empty.
bool PdGetNameCell(const std::string& oid, const PdAnswerIndex& answers, char* field, unsigned long size);
