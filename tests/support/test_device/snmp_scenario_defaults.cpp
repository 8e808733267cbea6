// The printer the test device describes by default. Every object the device queries read is here,
// so that a test starts from a complete machine and takes away or changes what its case needs.

#include "tests/support/test_device/snmp_scenario.h"

namespace {

// The printer maker's objects all lie under this arc.
const std::string sc_e = "1.3.6.1.4.1.18334.1.1.1.";

// The prefix has to end with a dot, or the index would run into the last arc: "1.1" and 5 would
// give "1.15".
std::string At(const std::string& prefix, std::uint32_t index)
{
    return prefix + std::to_string(index);
}

// Installed options: three paper feed units with the bypass unit (bits 0 to 3), a stapler (8), a
// punch (17) and a post inserter (18); the extended word adds nothing.
void AddInstalledOptions(PdSnmpScenario& s)
{
    // 0x6010F is 0xF (bits 0 to 3) + 0x100 (bit 8) + 0x20000 (bit 17) + 0x40000 (bit 18).
    s.SetInteger(sc_e + "5.6.1.0", 0x6010F);
    s.SetInteger(sc_e + "5.6.9.0", 0);
    // Units 2 to 8 get a row with the value 0 rather than no row, so reading them still finds an
    // object.
    for (std::uint32_t n = 1; n <= 8; ++n) {
        s.SetInteger(At(sc_e + "5.6.4.1.3.", n), n == 1 ? 0x10 : 0);  // bit 4: the two-hole punch
        s.SetText(At(sc_e + "5.6.4.1.2.", n), "Finishing unit " + std::to_string(n));
    }
    s.SetInteger(sc_e + "1.6.5.1.1.12.1", 2);  // postcards with full bleed
    s.SetInteger(sc_e + "1.6.5.1.1.11.1", 0);  // secure print not mandatory
    s.SetInteger(sc_e + "5.2.11.0", 0);        // factory default face down
    s.SetInteger(sc_e + "1.6.5.1.1.14.1", 2);  // APPE interpreter installed
    s.SetInteger(sc_e + "5.2.9.0", 0);         // constraint flags
    // Screen types: image dot 1 and 2, image error, text/graphics dot 1 and 2.
    s.SetInteger(sc_e + "1.6.5.12.1.6.1.1.1", 1);
    s.SetInteger(sc_e + "1.6.5.12.1.6.1.1.2", 2);
    s.SetInteger(sc_e + "1.6.5.12.1.6.1.1.3", 20);
    // The arc before the last changes from 1 (image) to 2 (text/graphics), and the last arc starts
    // again at 1.
    s.SetInteger(sc_e + "1.6.5.12.1.6.1.2.1", 3);
    s.SetInteger(sc_e + "1.6.5.12.1.6.1.2.2", 10);
}

// One row of either tray table. 297000 by 210000 is a sheet of 297 by 210 mm. A profileIndex of 0
// goes with an empty profileName; any other index and name should match a row that
// SetPaperProfiles writes, as 2 and "Profile 2" do. AddTrays does not write the two colour fields
// for expansion trays.
struct TrayMedia {
    std::uint32_t index;
    int paperSize;  // the device's page-size code
    int feedSize;   // micrometres
    int crossFeedSize;
    int mediaType;
    int mediaWeight;
    int mediaColor;
    const char* customColorName;
    int profileIndex;
    const char* profileName;
};

// Input trays 1 to 9 (device indexes 5 to 13) and the bypass tray (20).
constexpr TrayMedia sc_inputTrays[] = {
    {5, 260, 297000, 210000, 1, 0, 1, "", 0, ""},
    {6, 259, 420000, 297000, 1, 33, 1, "", 2, "Profile 2"},
    {7, 1551, 279400, 215900, 24, 0, 12, "Sky", 0, ""},
    {8, 2323, 450000, 320000, 113, 35, 1, "", 0, ""},
    {9, 260, 297000, 210000, 1, 17, 3, "", 0, ""},
    {10, 517, 257000, 182000, 1, 0, 1, "", 0, ""},
    {11, 260, 297000, 210000, 25, 0, 1, "", 0, ""},
    {12, 1547, 355600, 215900, 1, 0, 1, "", 0, ""},
    {13, 260, 297000, 210000, 1, 0, 1, "", 3, "Profile 3"},
    {20, 2, 300000, 200000, 1, 65, 1, "", 0, ""},
};
// The post-inserter trays of the expansion-tray table.
constexpr TrayMedia sc_expansionTrays[] = {
    {1, 260, 297000, 210000, 1, 0, 0, "", 0, ""},
    {2, 259, 420000, 297000, 113, 34, 0, "", 1, "Profile 1"},
};

// Spreads each input tray over two tables that share the tray's index as their last arc: the
// maker's table holds the paper and profile settings, the Printer MIB's input table the unit and
// the dimensions. Expansion trays have all their values, dimensions included, in one maker's
// table.
void AddTrays(PdSnmpScenario& s)
{
    const std::string input = sc_e + "5.6.2.1.";
    const std::string prtInput = "1.3.6.1.2.1.43.8.2.1.";
    for (const TrayMedia& tray : sc_inputTrays) {
        const std::uint32_t i = tray.index;
        s.SetInteger(At(input + "8.", i), tray.paperSize);
        // In the Printer MIB the 1 before the tray index is the device index. The feed length of
        // tray 6 is thus at 1.3.6.1.2.1.43.8.2.1.6.1.6 and reads 420000.
        s.SetInteger(At(prtInput + "3.1.", i), 4);  // micrometres
        s.SetInteger(At(prtInput + "6.1.", i), tray.feedSize);
        s.SetInteger(At(prtInput + "7.1.", i), tray.crossFeedSize);
        s.SetInteger(At(input + "11.", i), tray.mediaType);
        s.SetInteger(At(input + "14.", i), tray.mediaWeight);
        s.SetInteger(At(input + "15.", i), tray.mediaColor);
        // An empty name is still stored as an object, so a get answers with an empty string
        // instead of finding nothing.
        s.SetText(At(input + "24.", i), tray.customColorName);
        s.SetInteger(At(input + "17.", i), 0);
        s.SetInteger(At(input + "20.", i), 0);
        s.SetInteger(At(input + "10.", i), 2);
        s.SetText(At(input + "21.", i), tray.profileName);
        s.SetInteger(At(input + "22.", i), tray.profileIndex);
    }
    const std::string expansion = sc_e + "5.6.7.1.";
    for (const TrayMedia& tray : sc_expansionTrays) {
        const std::uint32_t i = tray.index;
        s.SetInteger(At(expansion + "8.", i), tray.paperSize);
        s.SetInteger(At(expansion + "26.", i), 4);
        s.SetInteger(At(expansion + "27.", i), tray.feedSize);
        s.SetInteger(At(expansion + "28.", i), tray.crossFeedSize);
        s.SetInteger(At(expansion + "11.", i), tray.mediaType);
        s.SetInteger(At(expansion + "14.", i), tray.mediaWeight);
        s.SetInteger(At(expansion + "20.", i), 0);
        s.SetInteger(At(expansion + "10.", i), 3);
        s.SetText(At(expansion + "21.", i), tray.profileName);
        s.SetInteger(At(expansion + "22.", i), tray.profileIndex);
    }
}

// Favourite and special papers: entries naming profiles of the profile table.
void AddFavoritesAndSpecials(PdSnmpScenario& s)
{
    struct Entry {
        const char* table;
        std::uint32_t number;
        int profile;
        const char* name;
    };
    // Numbers start at 1 in each table and form the last arc of the row. Two favourites share
    // profile 1, so a profile does not identify an entry. The profiles named here have to be among
    // those Default creates.
    const Entry entries[] = {
        {"1.6.24.1.1.", 1, 1, "Favourite 1"},
        {"1.6.24.1.1.", 2, 1, "Favourite 2"},
        {"1.6.25.1.1.", 1, 2, "Special 1"},
    };
    for (const Entry& entry : entries) {
        const std::string table = sc_e + entry.table;
        s.SetInteger(At(table + "1.1.", entry.number), entry.number);
        s.SetInteger(At(table + "2.1.", entry.number), entry.profile);
        s.SetText(At(table + "3.1.", entry.number), entry.name);
    }
}

// Writes rows 1 to `rows`, with the row's own number in column 1 and its name in column 2. `table`
// is relative to the maker's arc and ends with a dot: for "1.6.16.1.1." and row 2, the name "Tone
// curve 2" lands at 1.6.16.1.1.2.1.2 under that arc.
void AddNamedRows(PdSnmpScenario& s, const std::string& table, std::uint32_t rows, const std::string& name)
{
    for (std::uint32_t n = 1; n <= rows; ++n) {
        s.SetInteger(At(sc_e + table + "1.1.", n), n);
        s.SetText(At(sc_e + table + "2.1.", n), name + " " + std::to_string(n));
    }
}

// Colour-management profiles, one of every class and colour-space pair the driver names.
void AddColorTables(PdSnmpScenario& s)
{
    // AddColorManagementDefaults refers to "Tone curve 1", "Tone curve 2" and "Alternative table
    // 1" by text, so renaming a table here or lowering its row count leaves defaults that name no
    // row.
    AddNamedRows(s, "1.6.16.1.1.", 2, "Tone curve");
    AddNamedRows(s, "1.6.19.1.1.", 1, "Alternative table");
    AddNamedRows(s, "1.6.20.1.1.", 1, "Spot table");
    struct Profile {
        int profileClass;
        int colorSpace;
        const char* name;
    };
    // The position in the array gives the row number, so "RGB source" is row 2 and "RGB link" row
    // 5. The colour-management defaults select these profiles by name, not by row.
    const Profile profiles[] = {
        {1, 10, "CMYK target"}, {1, 6, "RGB source"}, {3, 10, "Printer"}, {4, 10, "CMYK link"}, {4, 6, "RGB link"},
    };
    std::uint32_t n = 1;
    for (const Profile& profile : profiles) {
        const std::string table = sc_e + "1.6.13.1.1.";
        s.SetInteger(At(table + "1.1.", n), n);
        s.SetText(At(table + "3.1.", n), profile.name);
        s.SetInteger(At(table + "5.1.", n), profile.profileClass);
        s.SetInteger(At(table + "6.1.", n), profile.colorSpace);
        ++n;
    }
}

// The 28 colour-management defaults, in the order the device reads them.
void AddColorManagementDefaults(PdSnmpScenario& s)
{
    const std::string d = sc_e + "1.6.5.";
    // Sixteen integers here and twelve texts below make up the 28. The scenario's map sorts them,
    // so their order in these arrays does not affect what is served.
    const std::pair<std::string, long long> integers[] = {
        {d + "17.1.3.1.51", 2},   {d + "17.1.4.1.51", 2}, {d + "17.1.5.1.51", 1},   {d + "17.1.7.1.51", 2},
        {d + "17.1.9.1.51", 1},   {d + "17.1.8.1.51", 3}, {d + "22.1.2.1.51.1", 5}, {d + "22.1.2.1.51.2", 6},
        {d + "24.1.2.1.51.1", 2}, {d + "24.1.2.1.51.2", 1}, {d + "6.1.1.1", 2},     {d + "8.1.5.1", 3},
        {d + "9.1.5.1", 4},       {d + "8.1.2.1", 3},     {d + "8.1.3.1", 4},       {d + "8.1.4.1", 3},
    };
    for (const auto& [oid, value] : integers)
        s.SetInteger(oid, value);
    const std::pair<std::string, const char*> texts[] = {
        {d + "17.1.10.1.51", "Alternative table 1"},
        {sc_e + "1.6.16.3.1.3.1.51.2", "Tone curve 1"},
        {sc_e + "1.6.16.3.1.3.1.51.1", "Tone curve 2"},
        {d + "7.1.5.1.1.1", "RGB link"},
        {d + "7.1.5.1.1.2", "RGB link"},
        {d + "7.1.5.1.1.3", ""},
        {d + "7.1.5.1.2.1", "CMYK link"},
        {d + "7.1.5.1.2.2", ""},
        {d + "7.1.5.1.2.3", "CMYK link"},
        {d + "8.1.1.1", "RGB source"},
        {d + "9.1.1.1", "CMYK target"},
        {d + "10.1.1.1", "Printer"},
    };
    for (const auto& [oid, text] : texts)
        s.SetText(oid, text);
}

// The trimming rows cannot come from AddNamedRows, because their name is in column 3 and columns 2
// and 4 hold numbers. Those numbers equal the row number, which tells the two rows apart.
void AddTrimmingAndTargets(PdSnmpScenario& s)
{
    const std::string trimming = sc_e + "1.6.21.1.1.";
    for (std::uint32_t n = 1; n <= 2; ++n) {
        s.SetInteger(At(trimming + "1.1.", n), n);
        s.SetInteger(At(trimming + "2.1.", n), n);
        s.SetText(At(trimming + "3.1.", n), "Trimming " + std::to_string(n));
        s.SetInteger(At(trimming + "4.1.", n), n);
    }
    AddNamedRows(s, "1.6.22.1.1.", 2, "Target");
}

// Three interfaces: the loopback interface (type 24, no address) and two Ethernet interfaces.
void AddInterfaces(PdSnmpScenario& s)
{
    const std::string table = "1.3.6.1.2.1.2.2.1.";
    // The number of interfaces is a separate object and has to match the array below; an interface
    // added there needs a higher count here.
    s.SetInteger("1.3.6.1.2.1.2.1.0", 3);
    const std::pair<int, std::vector<std::uint8_t>> interfaces[] = {
        {24, {}},
        {6, {0x00, 0x20, 0x6B, 0x11, 0x22, 0x33}},
        {6, {0x00, 0x20, 0x6B, 0x44, 0x55, 0x66}},
    };
    std::uint32_t index = 1;
    for (const auto& [type, address] : interfaces) {
        s.SetInteger(At(table + "1.", index), index);
        s.SetInteger(At(table + "3.", index), type);
        // The loopback interface's empty address becomes an empty octet string, so its row has the
        // same three columns as the others.
        s.Set(At(table + "6.", index), PdSnmpValue::Octets(address));
        ++index;
    }
}

}  // namespace

void PdSnmpScenario::SetPaperProfiles(std::uint32_t count)
{
    // No dot at the end: RemoveSubtree would refuse the empty arc and remove nothing, leaving old
    // rows behind when the count shrinks.
    const std::string table = sc_e + "1.6.17.1";
    RemoveSubtree(table);
    // Applied before the loop, so a larger count gives exactly 500 rows; a count of 0 leaves the
    // table empty.
    if (count > 500)
        count = 500;
    const std::string column = table + ".1.";
    for (std::uint32_t r = 1; r <= count; ++r) {
        SetInteger(At(column + "1.1.", r), r);
        SetText(At(column + "2.1.", r), "Profile " + std::to_string(r));
        // Every third profile has colour 12 and the custom name "Sky", the pair input tray 7 also
        // uses; the others have 1 and an empty name. The same condition picks the name below, so
        // the two stay in step.
        SetInteger(At(column + "3.1.", r), r % 3 == 0 ? 12 : 1);
        SetText(At(column + "11.1.", r), r % 3 == 0 ? "Sky" : "");
        SetInteger(At(column + "4.1.", r), 0);
        // Even rows get 33. Of the three default profiles, 1 has 0 and no name, 2 has 33 and no
        // name, and 3 has 0 and "Sky".
        SetInteger(At(column + "5.1.", r), r % 2 == 0 ? 33 : 0);
        SetInteger(At(column + "6.1.", r), 1);
        SetInteger(At(column + "7.1.", r), 0);
        SetInteger(At(column + "8.1.", r), 260);
        SetInteger(At(column + "9.1.", r), 297000);
        SetInteger(At(column + "10.1.", r), 210000);
    }
}

// Builds on an empty scenario. The steps write separate objects and SetPaperProfiles clears only
// its own table, so their order does not change the result.
PdSnmpScenario PdSnmpScenario::Default()
{
    PdSnmpScenario s;
    AddInstalledOptions(s);
    AddTrays(s);
    // Input tray 13 names profile 3, the highest one used by the trays, favourites and specials; a
    // lower count would leave it without a row.
    s.SetPaperProfiles(3);
    AddFavoritesAndSpecials(s);
    AddColorTables(s);
    AddColorManagementDefaults(s);
    AddTrimmingAndTargets(s);
    AddInterfaces(s);
    return s;
}
