#include "device/tray_media_reader.h"

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "core/record/feature_traits.h"
#include "core/record/table_walks.h"
#include "device/engine_presence.h"
#include "device/host_manager.h"
#include "device/tray_media_maps.h"
#include "util/base/unit_scaling.h"
#include "util/text/utf8_text.h"

namespace {

using Table_e = PdDeviceTray::Table_e;

constexpr unsigned int Sources(std::initializer_list<int> values)
{
    unsigned int mask = 0;
    for (int value : values)
        mask |= 1u << value;
    return mask;
}

// The paper-source values by the feed units they name: trays 1 to 3 come with any unit, 4 to 6
// with two or three units, 7 to 9 with three, the bypass tray with the bypass unit.
constexpr unsigned int sc_anyUnit = Sources({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
constexpr unsigned int sc_twoOrThreeUnits = Sources({3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15});
constexpr unsigned int sc_threeUnits = Sources({5, 6, 12, 13});
constexpr unsigned int sc_bypassUnit = Sources({2, 4, 6, 8, 11, 13, 15, 17});

constexpr PdDeviceTray sc_trays[] = {
    {"Tray1", Table_e::Input, 5, sc_anyUnit},         {"Tray2", Table_e::Input, 6, sc_anyUnit},
    {"Tray3", Table_e::Input, 7, sc_anyUnit},         {"Tray4", Table_e::Input, 8, sc_twoOrThreeUnits},
    {"Tray5", Table_e::Input, 9, sc_twoOrThreeUnits}, {"Tray6", Table_e::Input, 10, sc_twoOrThreeUnits},
    {"Tray7", Table_e::Input, 11, sc_threeUnits},     {"Tray8", Table_e::Input, 12, sc_threeUnits},
    {"Tray9", Table_e::Input, 13, sc_threeUnits},     {"MBT", Table_e::Input, 20, sc_bypassUnit},
    {"PITray1", Table_e::Expansion, 1, 0},            {"PITray2", Table_e::Expansion, 2, 0},
};
static_assert(std::size(sc_trays) == PdAdditionalTrayData::sc_trayCount, "one row per tray record");
static_assert(PdCountIf(sc_trays, [](const PdDeviceTray& t) { return t.table == Table_e::Input; }) == 10,
              "trays 1 to 9 and the bypass tray are input trays, the post-inserter trays expansion trays");
constexpr std::size_t InputTraysFor(int paperSources)
{
    return PdCountIf(sc_trays, [paperSources](const PdDeviceTray& t) { return ((t.paperSources >> paperSources) & 1u) != 0; });
}
static_assert(InputTraysFor(0) == 0 && InputTraysFor(9) == 3 && InputTraysFor(17) == 4 && InputTraysFor(13) == 10,
              "no unit reads nothing, one unit three trays, three units and the bypass unit all ten");

// ---- The objects of a tray ----

enum class Attribute_e {
    TargetPaperSize,
    DimensionUnit,
    FeedSize,
    CrossFeedSize,
    MediaType,
    MediaWeight,
    MediaColor,
    CustomColorName,
    Prepunched,
    WeightUnit,
    FeedDirection,
    ProfileName,
    ProfileIndex,
};

// One attribute: its query, the group it is asked with (the attributes of a group go tray by
// tray, together), its column in each table (null: that table's trays have none) and the size
// its value is expected to take at most.
struct TrayAttribute {
    Attribute_e attribute;
    PdTrayQuery_e query;
    int group;
    const char* input;
    const char* expansion;
    std::uint64_t expectedSize;
};
constexpr TrayAttribute sc_attributes[] = {
    {Attribute_e::TargetPaperSize, PdTrayQuery_e::Media, 0, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.8.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.8.", 4},
    // The Printer MIB's input table of device 1: prtInputDimUnit, prtInputMediaDimFeedDirChosen,
    // prtInputMediaDimXFeedDirChosen.
    {Attribute_e::DimensionUnit, PdTrayQuery_e::Media, 0, "1.3.6.1.2.1.43.8.2.1.3.1.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.26.", 4},
    {Attribute_e::FeedSize, PdTrayQuery_e::Media, 0, "1.3.6.1.2.1.43.8.2.1.6.1.", "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.27.",
     4},
    {Attribute_e::CrossFeedSize, PdTrayQuery_e::Media, 0, "1.3.6.1.2.1.43.8.2.1.7.1.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.28.", 4},
    {Attribute_e::MediaType, PdTrayQuery_e::Media, 1, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.11.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.11.", 4},
    {Attribute_e::MediaWeight, PdTrayQuery_e::Media, 2, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.14.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.14.", 4},
    // The post-inserter trays have no colour and no punched paper.
    {Attribute_e::MediaColor, PdTrayQuery_e::Media, 3, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.15.", nullptr, 4},
    {Attribute_e::CustomColorName, PdTrayQuery_e::Media, 3, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.24.", nullptr, 20},
    {Attribute_e::Prepunched, PdTrayQuery_e::Media, 4, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.17.", nullptr, 4},
    {Attribute_e::WeightUnit, PdTrayQuery_e::Media, 5, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.20.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.20.", 4},
    {Attribute_e::FeedDirection, PdTrayQuery_e::Media, 6, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.10.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.10.", 4},
    {Attribute_e::ProfileName, PdTrayQuery_e::Profiles, 7, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.21.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.21.", 200},
    {Attribute_e::ProfileIndex, PdTrayQuery_e::Profiles, 7, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.22.",
     "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.22.", 4},
};
constexpr int sc_groups = 8;
constexpr bool IsIndexedByAttribute()
{
    for (std::size_t k = 0; k < std::size(sc_attributes); ++k)
        if (static_cast<std::size_t>(sc_attributes[k].attribute) != k || sc_attributes[k].group >= sc_groups ||
            (k > 0 && sc_attributes[k].group < sc_attributes[k - 1].group))
            return false;
    return true;
}
static_assert(IsIndexedByAttribute(), "one row per attribute, in query order");
// Objects of a query with every tray chosen.
constexpr std::size_t ObjectsOfAllTrays(PdTrayQuery_e query)
{
    return PdSumOver(sc_attributes, [query](const TrayAttribute& a) {
        return a.query != query ? 0 : (a.input != nullptr ? 10 : 0) + (a.expansion != nullptr ? 2 : 0);
    });
}
static_assert(ObjectsOfAllTrays(PdTrayQuery_e::Media) == 126 && ObjectsOfAllTrays(PdTrayQuery_e::Profiles) == 24,
              "twelve trays cost 126 objects in the first query and 24 in the second");

// The OID of a tray's attribute; empty when its table has none.
std::string Oid(Attribute_e attribute, const PdDeviceTray& tray)
{
    const TrayAttribute& row = sc_attributes[static_cast<std::size_t>(attribute)];
    const char* prefix = tray.table == Table_e::Input ? row.input : row.expansion;
    return prefix != nullptr ? FormFullOid(prefix, static_cast<std::uint64_t>(tray.deviceIndex)) : std::string();
}

bool Find(const PdSnmpBindings_t& results, Attribute_e attribute, const PdDeviceTray& tray, int& value)
{
    const std::string oid = Oid(attribute, tray);
    return !oid.empty() && GetFromResult(oid, results, value);
}

bool Find(const PdSnmpBindings_t& results, Attribute_e attribute, const PdDeviceTray& tray, std::string& text)
{
    const std::string oid = Oid(attribute, tray);
    return !oid.empty() &&
           GetFromResult(oid, results, sc_attributes[static_cast<std::size_t>(attribute)].expectedSize, text);
}

// A found value through its map, with its present flag.
template <class E>
bool TakeMapped(const PdSnmpBindings_t& results, Attribute_e attribute, const PdDeviceTray& tray, E (*map)(int),
                PdAdditionalTrayData::Reported_t<std::uint32_t>& field)
{
    int value = 0;
    if (!Find(results, attribute, tray, value))
        return false;
    field = {true, static_cast<std::uint32_t>(map(value))};
    return true;
}

}  // namespace

std::vector<PdChosenTray> PdChooseTrays(const PdInstallableOptions& options)
{
    const unsigned int paperSources = options.Member<DtPaperSources>().Val();
    const unsigned int folder = options.Member<DtMultiFolder>().Val();
    const bool postInserterTrays = options.Member<DtPostInserter>().Val() == PdPostInserter_ZV_220 ||
                                   folder == PdMultiFolder_ZV_205_23 || folder == PdMultiFolder_ZV_205_24;
    std::vector<PdChosenTray> chosen;
    for (std::size_t k = 0; k < std::size(sc_trays); ++k) {
        const PdDeviceTray& tray = sc_trays[k];
        const bool exists = tray.table == Table_e::Expansion
                                ? postInserterTrays
                                : paperSources < 32 && ((tray.paperSources >> paperSources) & 1u) != 0;
        if (exists)
            chosen.push_back({k, &tray});
    }
    return chosen;
}

std::vector<HostManager::SnmpAnswer> PdGetTrayQueryRequests(PdTrayQuery_e query,
                                                            const std::vector<PdChosenTray>& trays)
{
    std::vector<HostManager::SnmpAnswer> requests;
    for (int group = 0; group < sc_groups; ++group) {
        for (const PdChosenTray& chosen : trays) {
            for (const TrayAttribute& row : sc_attributes) {
                if (row.query != query || row.group != group)
                    continue;
                const std::string oid = Oid(row.attribute, *chosen.tray);
                if (!oid.empty())
                    requests.emplace_back(oid, row.expectedSize);
            }
        }
    }
    return requests;
}

void PdTakeTraySides(int unit, int feedSize, int crossFeedSize, PdAdditionalTrayData::TrayData& tray)
{
    tray.sideLength1 = {false, 0};
    tray.sideLength2 = {false, 0};
    if (feedSize <= 0 || crossFeedSize <= 0)
        return;
    long long feed = feedSize;
    long long crossFeed = crossFeedSize;
    // Ten-thousandths of an inch: × 254 / 100, truncated.
    if (unit == 3) {
        feed = TlConvertFactor<long long>(feedSize, 100, 254);
        crossFeed = TlConvertFactor<long long>(crossFeedSize, 100, 254);
    }
    // A side the record cannot hold is no measurement.
    if (feed > INT_MAX || crossFeed > INT_MAX)
        return;
    tray.sideLength1 = {true, static_cast<std::uint32_t>(feed < crossFeed ? feed : crossFeed)};
    tray.sideLength2 = {true, static_cast<std::uint32_t>(feed < crossFeed ? crossFeed : feed)};
}

bool PdTakeTrayMediaResults(const std::vector<PdChosenTray>& trays, const PdSnmpBindings_t& media,
                            const PdSnmpBindings_t& profiles, PdAdditionalTrayData& trayData)
{
    bool any = false;
    for (const PdChosenTray& chosen : trays) {
        if (chosen.record >= PdAdditionalTrayData::sc_trayCount)
            continue;
        const PdDeviceTray& tray = *chosen.tray;
        PdAdditionalTrayData::TrayData& record = trayData.trays[chosen.record];

        int value = 0;
        if (Find(media, Attribute_e::TargetPaperSize, tray, value)) {
            record.targetPaperSize = {true, static_cast<std::uint32_t>(MapTargetPaperSize(value))};
            any = true;
            // The sides count only from a whole measurement; without one they stay as they were.
            int unit = 0;
            int feedSize = 0;
            int crossFeedSize = 0;
            const bool hasUnit = Find(media, Attribute_e::DimensionUnit, tray, unit);
            const bool hasFeed = Find(media, Attribute_e::FeedSize, tray, feedSize);
            const bool hasCrossFeed = Find(media, Attribute_e::CrossFeedSize, tray, crossFeedSize);
            if (hasUnit && hasFeed && hasCrossFeed)
                PdTakeTraySides(unit, feedSize, crossFeedSize, record);
        }
        any |= TakeMapped(media, Attribute_e::MediaType, tray, &MapMediaType, record.mediaType);
        any |= TakeMapped(media, Attribute_e::MediaWeight, tray, &MapMediaWeight, record.mediaWeight);
        any |= TakeMapped(media, Attribute_e::Prepunched, tray, &MapMediaPrepunched, record.mediaPrepunched);
        any |= TakeMapped(media, Attribute_e::WeightUnit, tray, &MapWeightUnit, record.weightUnit);
        any |= TakeMapped(media, Attribute_e::FeedDirection, tray, &MapFeedDir, record.feedDirection);
        if (TakeMapped(media, Attribute_e::MediaColor, tray, &MapMediaColor, record.mediaColor)) {
            any = true;
            // Only a custom colour has a name; another colour's name object is not looked at. The
            // name is cut at a whole character to the tray features' field.
            std::string name;
            if (record.mediaColor.second == PdMediaColorAuto_Custom &&
                Find(media, Attribute_e::CustomColorName, tray, name)) {
                char field[DtCustomMediaColorNameTray1::sc_count] = {};
                record.customMediaColorName = {true, TlUtf8Copy(field, name.c_str(), sizeof field)};
            }
        }

        std::string profileName;
        const bool hasName = Find(profiles, Attribute_e::ProfileName, tray, profileName);
        int profileIndex = 0;
        if (Find(profiles, Attribute_e::ProfileIndex, tray, profileIndex)) {
            // A profile without a name is none, whatever number the printer gave it; the index is
            // kept as its low 16 bits, as the printer's profile numbers are.
            const bool unnamed = hasName && profileName.empty();
            record.paperProfileIndex = {true, unnamed ? std::uint16_t{0} : static_cast<std::uint16_t>(profileIndex)};
            any = true;
        }
    }
    return any;
}

bool PdReadTrayMedia(const PdSnmpHost& host, const PdInstallableOptions& options, PdAdditionalTrayData& trayData)
{
    if (!PdIsEngineAvailable(host))
        return false;
    const std::vector<PdChosenTray> trays = PdChooseTrays(options);
    // Every value counts that came, and only those: a tray's object the printer lacks is simply
    // not reported. A query the printer left unanswered, or only partly, reports nothing at all:
    // the trays it left out would look empty.
    const PdDeviceAccess read;
    PdSnmpBindings_t media;
    HostManager::GetSNMP(host, PdGetTrayQueryRequests(PdTrayQuery_e::Media, trays), media);
    PdSnmpBindings_t profiles;
    if (!read.Failed())
        HostManager::GetSNMP(host, PdGetTrayQueryRequests(PdTrayQuery_e::Profiles, trays), profiles);
    if (read.Failed())
        return false;
    return PdTakeTrayMediaResults(trays, media, profiles, trayData);
}
