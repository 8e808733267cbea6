#include "device/color_data_reader.h"

#include <cstddef>
#include <initializer_list>

#include "core/definitions/feature_definitions.h"
#include "device/device_list_objects.h"
#include "device/engine_presence.h"

namespace {

// The kind a colour-management profile's class and colour space give; the empty entry for a pair
// the driver does not use.
PdColorProfileData ProfileOfClass(int profileClass, int colorSpace, const std::string& name)
{
    constexpr int sc_cmyk = 10;
    constexpr int sc_rgb = 6;
    PdColorProfileData profile;
    if (profileClass == 1 && colorSpace == sc_cmyk)
        profile.SetCmykTarget(name.c_str());
    else if (profileClass == 1 && colorSpace == sc_rgb)
        profile.SetRgbSource(name.c_str());
    else if (profileClass == 3)
        profile.SetPrinter(name.c_str());
    else if (profileClass == 4 && colorSpace == sc_cmyk)
        profile.SetCmykDeviceLink(name.c_str());
    else if (profileClass == 4 && colorSpace == sc_rgb)
        profile.SetRgbDeviceLink(name.c_str());
    return profile;
}

void AppendTable(const PdColorTableColumns& table, const PdAnswerIndex& answers, PdColorProfiles_t& profiles)
{
    for (const auto& [row, number] : PdAnsweredNumbers(table.number, table.rows, answers)) {
        std::string name;
        if (!answers.Get(PdCellOid(table.name, number), sc_pdColorNameSize, name))
            continue;
        PdColorProfileData profile;
        if (table.profileClass == nullptr) {
            profile.Set(table.type, name.c_str());
        } else {
            int profileClass = 0;
            int colorSpace = 0;
            if (!answers.Get(PdCellOid(table.profileClass, number), profileClass) ||
                !answers.Get(PdCellOid(table.colorSpace, number), colorSpace))
                continue;
            profile = ProfileOfClass(profileClass, colorSpace, name);
        }
        if (profile.IsValid())
            profiles.push_back(profile);
    }
}

// One default of the printer: its object and how its answer becomes the entry's value.
struct DeviceChoice {
    int device;
    unsigned char stored;
};
struct DefaultObject {
    static constexpr std::size_t sc_maxChoices = 3;
    using ChoiceSetter_t = void (PdColorManagementDefaults::*)(unsigned char);
    using TextSetter_t = void (PdColorManagementDefaults::*)(const std::string&);

    const char* oid;
    std::uint64_t expectedSize;
    ChoiceSetter_t setChoice;  // null for a text
    TextSetter_t setText;
    DeviceChoice choices[sc_maxChoices];
    std::size_t choiceCount;
    // When given, an empty text stands for this feature's default choice, by its code.
    const PdEnumFeature* emptyTextDefault;
};

constexpr DefaultObject Choice(const char* oid, DefaultObject::ChoiceSetter_t setter,
                               std::initializer_list<DeviceChoice> choices)
{
    DefaultObject object{oid, sc_pdIntegerSize, setter, nullptr, {}, 0, nullptr};
    for (const DeviceChoice& choice : choices)
        object.choices[object.choiceCount++] = choice;
    return object;
}

constexpr DefaultObject Text(const char* oid, std::uint64_t expectedSize, DefaultObject::TextSetter_t setter,
                             const PdEnumFeature* emptyTextDefault = nullptr)
{
    return {oid, expectedSize, nullptr, setter, {}, 0, emptyTextDefault};
}

using D = PdColorManagementDefaults;
constexpr DefaultObject sc_defaultObjects[] = {
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.17.1.3.1.51", &D::SetPureBlack, {{1, 0}, {2, 1}, {3, 2}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.17.1.4.1.51", &D::SetSpotColor, {{1, 0}, {2, 1}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.17.1.5.1.51", &D::SetBlackOverprint, {{1, 0}, {2, 1}}),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.17.1.10.1.51", 124, &D::SetAlternativeColorTable, &gc_dfAlternativeColorTable),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.17.1.7.1.51", &D::SetRGBSimulation, {{1, 0}, {2, 1}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.17.1.9.1.51", &D::SetPdfxOutputIntent, {{1, 0}, {2, 1}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.17.1.8.1.51", &D::SetCompositeOverprint, {{1, 0}, {2, 1}, {3, 2}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.22.1.2.1.51.1", &D::SetGrayReplacementRgb, {{1, 0}, {5, 1}, {6, 2}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.22.1.2.1.51.2", &D::SetGrayReplacementCmyk, {{1, 0}, {5, 1}, {6, 2}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.24.1.2.1.51.1", &D::SetUseEmbeddedProfileRgb, {{1, 0}, {2, 1}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.24.1.2.1.51.2", &D::SetUseEmbeddedProfileCmyk, {{1, 0}, {2, 1}}),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.16.3.1.3.1.51.2", 124, &D::SetToneCurveTextGraphics),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.16.3.1.3.1.51.1", 124, &D::SetToneCurveImage),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.6.1.1.1", &D::SetPaperSimulation, {{1, 0}, {2, 1}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.8.1.5.1", &D::SetRGBConversion, {{1, 0}, {2, 1}, {3, 2}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.9.1.5.1", &D::SetCMYKConversion, {{1, 0}, {2, 1}, {4, 2}}),
    // Rendering intents 1 and 2 are the printer's own, which the driver does not offer.
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.8.1.2.1", &D::SetRGBRenderingIntentImage, {{3, 1}, {4, 2}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.8.1.3.1", &D::SetRGBRenderingIntentText, {{3, 1}, {4, 2}}),
    Choice("1.3.6.1.4.1.18334.1.1.1.1.6.5.8.1.4.1", &D::SetRGBRenderingIntentGraphics, {{3, 1}, {4, 2}}),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.7.1.5.1.1.1", 125, &D::SetRGBDeviceLinkProfileImage),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.7.1.5.1.1.2", 125, &D::SetRGBDeviceLinkProfileText),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.7.1.5.1.1.3", 125, &D::SetRGBDeviceLinkProfileGraphics),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.7.1.5.1.2.1", 125, &D::SetCMYKDeviceLinkProfileImage),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.7.1.5.1.2.2", 125, &D::SetCMYKDeviceLinkProfileText),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.7.1.5.1.2.3", 125, &D::SetCMYKDeviceLinkProfileGraphics),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.8.1.1.1", 125, &D::SetRGBSourceProfile),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.9.1.1.1", 125, &D::SetCMYKSimulationProfile),
    Text("1.3.6.1.4.1.18334.1.1.1.1.6.5.10.1.1.1", 125, &D::SetDestinationProfile),
};
// Every entry of the record but the spot-colour table, once.
static_assert(sizeof sc_defaultObjects / sizeof sc_defaultObjects[0] == pd_detail::sc_colorManagementEntryCount - 1,
              "28 defaults");

// A feature's default choice by its code (the alternative colour table's is "DEVICE").
const char* DefaultChoiceCode(const PdEnumFeature& definition)
{
    if (definition.defaultIndex >= PdEnumFeature::sc_maxOptions)
        return "";
    const char* code = definition.options[definition.defaultIndex].languages.GetFirstAvailablePdlCode();
    return code != nullptr ? code : "";
}

void TakeDefault(const DefaultObject& object, const PdAnswerIndex& answers, PdColorManagementDefaults& defaults)
{
    if (object.setChoice != nullptr) {
        int value = 0;
        if (!answers.Get(object.oid, value))
            return;
        for (std::size_t i = 0; i < object.choiceCount; ++i)
            if (object.choices[i].device == value) {
                (defaults.*object.setChoice)(object.choices[i].stored);
                return;
            }
        return;
    }
    std::string text;
    if (!answers.Get(object.oid, object.expectedSize, text))
        return;
    if (text.empty() && object.emptyTextDefault != nullptr)
        text = DefaultChoiceCode(*object.emptyTextDefault);
    (defaults.*object.setText)(text);
}

}  // namespace

PdColorProfiles_t PdColorProfilesFromAnswers(const PdSnmpBindings_t& bindings)
{
    const PdAnswerIndex answers(bindings);
    PdColorProfiles_t profiles;
    for (const PdColorTableColumns& table : sc_pdColorTables)
        AppendTable(table, answers, profiles);
    if (profiles.empty())
        profiles.push_back(PdColorProfileData());
    return profiles;
}

std::vector<std::string> PdColorManagementDefaultObjects()
{
    std::vector<std::string> oids;
    for (const DefaultObject& object : sc_defaultObjects)
        oids.emplace_back(object.oid);
    return oids;
}

PdColorManagementDefaults PdColorManagementDefaultsFromAnswers(const PdSnmpBindings_t& bindings)
{
    const PdAnswerIndex answers(bindings);
    PdColorManagementDefaults defaults;
    for (const DefaultObject& object : sc_defaultObjects)
        TakeDefault(object, answers, defaults);
    return defaults;
}

bool PdReadColorProfiles(const PdSnmpHost& host, PdColorProfiles_t& profiles)
{
    if (!PdIsEngineAvailable(host))
        return false;
    const PdDeviceAccess read;
    PdSnmpBindings_t answers;
    for (const PdColorTableColumns& table : sc_pdColorTables) {
        if (!HostManager::GetSNMP(host, PdNumberColumnQuery(table.number, table.rows), answers))
            return false;
        PdCellQuery cells;
        for (const auto& [row, number] : PdAnsweredNumbers(table.number, table.rows, PdAnswerIndex(answers))) {
            cells.Add(PdCellOid(table.name, number), sc_pdColorNameSize);
            if (table.profileClass != nullptr) {
                cells.Add(PdCellOid(table.profileClass, number), sc_pdIntegerSize);
                cells.Add(PdCellOid(table.colorSpace, number), sc_pdIntegerSize);
            }
        }
        if (!HostManager::GetSNMP(host, cells.Answers(), answers))
            return false;
    }
    if (read.Failed())
        return false;
    profiles = PdColorProfilesFromAnswers(answers);
    return true;
}

bool PdReadColorManagementDefaults(const PdSnmpHost& host, PdColorManagementDefaults& defaults)
{
    if (!PdIsEngineAvailable(host))
        return false;
    std::vector<HostManager::SnmpAnswer> query;
    for (const DefaultObject& object : sc_defaultObjects)
        query.emplace_back(object.oid, object.expectedSize);
    PdSnmpBindings_t answers;
    if (!HostManager::GetSNMP(host, query, answers))
        return false;
    defaults = PdColorManagementDefaultsFromAnswers(answers);
    return true;
}
