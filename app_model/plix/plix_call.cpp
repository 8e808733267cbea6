#include "app_model/plix/plix_call.h"

#include "app_model/plix/plix_functions.h"
#include "core/record/crc32.h"
#include "util/net/address_checks.h"

#include <cstring>
#include <string>

// ---- FillPlixData ----

namespace {

struct TextItem {
    std::size_t index;
    const wchar_t* PlixData::*field;
};
const TextItem sc_textItems[] = {
    {1, &PlixData::uiPrinterName},  {2, &PlixData::realPrinterName},  {3, &PlixData::hostName},
    {4, &PlixData::jobName},        {6, &PlixData::configFileName},   {7, &PlixData::configVendorName},
    {8, &PlixData::configGroupPrefix}, {11, &PlixData::modelName},
};
constexpr std::size_t sc_callerItems = 12;
constexpr std::size_t sc_languageItem = 5;
constexpr std::size_t sc_pathFlagsItem = 9;
constexpr std::size_t sc_macItem = 10;

// The number when the item is one that fits `maximum`.
bool ReadNumber(const PlixValuePtr& item, std::uint64_t maximum, std::uint64_t& number)
{
    if (!item || !item->IsNumber() || item->number > maximum)
        return false;
    number = item->number;
    return true;
}

}  // namespace

FillPlixData::FillPlixData(const PlixArray* callerArray)
{
    std::uint64_t size = 0;
    if (callerArray == nullptr || callerArray->size() < sc_callerItems ||
        !ReadNumber((*callerArray)[0], 0xFFFFFFFFu, size) || size != PlixData::SizeOf())
        return;
    const PlixArray& items = *callerArray;
    m_valid = true;
    m_data.size = PlixData::SizeOf();
    for (const TextItem& text : sc_textItems) {
        const PlixValuePtr& item = items[text.index];
        if (!item || !item->IsString() || item->bytes.empty())
            continue;
        auto converter = std::make_unique<TlUtf8Converter>(item->Text());
        if (converter->wc_str()[0] == L'\0')  // nothing before an embedded zero
            continue;
        m_data.*text.field = converter->wc_str();
        m_texts.push_back(std::move(converter));
    }
    std::uint64_t number = 0;
    if (ReadNumber(items[sc_languageItem], 0xFFFFu, number))
        m_data.languageId = static_cast<std::uint16_t>(number);
    if (ReadNumber(items[sc_pathFlagsItem], 0xFFFFFFFFu, number))
        m_data.configPathFlags = static_cast<std::uint32_t>(number);
    const PlixValuePtr& mac = items[sc_macItem];
    if (mac && mac->IsData() && mac->bytes.size() >= sizeof(m_mac)) {
        std::memcpy(m_mac, mac->bytes.data(), sizeof(m_mac));
        if (TlIsValidMac(m_mac))
            m_data.macAddress = m_mac;
    }
}

namespace PlixCall {

// ---- Wrappers ----

WritableStringParameter::WritableStringParameter(const std::string& utf8, const AllocatorCallBacks* /*callBacks*/)
    : m_text(utf8), m_string(PlixMakeString(utf8, true))
{
}

bool WritableStringParameter::SetString(const wchar_t* text)
{
    if (text == nullptr)
        return false;
    m_text.MakeBoth(text);
    const char* const utf8 = m_text.c_str();
    m_string->bytes.assign(utf8, utf8 + std::strlen(utf8));
    return true;
}

WritableBufferParameter::WritableBufferParameter(const std::vector<unsigned char>& bytes,
                                                 const AllocatorCallBacks* /*callBacks*/)
    : m_data(PlixMakeData(bytes.data(), bytes.size(), true))
{
}

bool WritableBufferParameter::SetData(const void* bytes, std::size_t length)
{
    if (bytes == nullptr || length == 0)
        return Reset();
    const auto* first = static_cast<const unsigned char*>(bytes);
    m_data->bytes.assign(first, first + length);
    return true;
}

bool WritableBufferParameter::Reset()
{
    m_data->bytes.clear();
    return true;
}

// ---- ParameterBunch ----

std::unique_ptr<ParameterBunch> ParameterBunch::Make(PlixDictionary& dictionary)
{
    auto bunch = std::make_unique<ParameterBunch>();
    bunch->m_dictionary = &dictionary;
    return bunch;
}

PlixValuePtr ParameterBunch::FindData(std::int64_t key, std::size_t width) const
{
    const auto found = m_dictionary->find(key);
    if (found == m_dictionary->end() || !found->second || !found->second->IsData() ||
        found->second->bytes.size() < width)
        return nullptr;
    return found->second;
}

PlixValuePtr ParameterBunch::FindString(std::int64_t key) const
{
    const auto found = m_dictionary->find(key);
    if (found == m_dictionary->end() || !found->second || !found->second->IsString())
        return nullptr;
    return found->second;
}

template <class W>
W& ParameterBunch::Keep(std::unique_ptr<W> wrapper)
{
    W& kept = *wrapper;
    m_wrappers.push_back(std::move(wrapper));
    return kept;
}

namespace {

// The bytes of a fixed-width value: the dictionary's first `width` (shorter data reads as none),
// else zeros; a mutable copy that replaces the dictionary's value.
template <class T>
T& NumericInPlace(PlixDictionary& dictionary, std::int64_t key, const PlixValuePtr& found)
{
    std::vector<unsigned char> bytes(sizeof(T), 0);
    if (found)
        std::memcpy(bytes.data(), found->bytes.data(), sizeof(T));
    PlixValuePtr copy = PlixMakeData(bytes.data(), bytes.size(), true);
    dictionary[key] = copy;
    // The vector's storage is aligned for any fundamental type and lives as long as the copy,
    // which the dictionary holds.
    return *reinterpret_cast<T*>(copy->bytes.data());
}

}  // namespace

template <>
unsigned int& ParameterBunch::CreateFromCfType<unsigned int>(std::int64_t key)
{
    return NumericInPlace<unsigned int>(*m_dictionary, key, FindData(key, sizeof(unsigned int)));
}

template <>
ProcessJobDataPrintRange& ParameterBunch::CreateFromCfType<ProcessJobDataPrintRange>(std::int64_t key)
{
    return NumericInPlace<ProcessJobDataPrintRange>(*m_dictionary, key,
                                                    FindData(key, sizeof(ProcessJobDataPrintRange)));
}

template <>
ReadOnlyStringParameter& ParameterBunch::CreateFromCfType<ReadOnlyStringParameter>(std::int64_t key)
{
    const PlixValuePtr found = FindString(key);
    return Keep(std::make_unique<ReadOnlyStringParameter>(found ? found->Text() : std::string()));
}

template <>
WritableStringParameter& ParameterBunch::CreateFromCfType<WritableStringParameter>(std::int64_t key)
{
    const PlixValuePtr found = FindString(key);
    auto& kept = Keep(std::make_unique<WritableStringParameter>(found ? found->Text() : std::string()));
    (*m_dictionary)[key] = kept.GetCFTypeRef();
    return kept;
}

template <>
ReadOnlyBufferParameter& ParameterBunch::CreateFromCfType<ReadOnlyBufferParameter>(std::int64_t key)
{
    const PlixValuePtr found = FindData(key, 0);
    return Keep(std::make_unique<ReadOnlyBufferParameter>(found ? found->bytes : std::vector<unsigned char>()));
}

template <>
WritableBufferParameter& ParameterBunch::CreateFromCfType<WritableBufferParameter>(std::int64_t key)
{
    const PlixValuePtr found = FindData(key, 0);
    auto& kept = Keep(std::make_unique<WritableBufferParameter>(found ? found->bytes : std::vector<unsigned char>()));
    (*m_dictionary)[key] = kept.GetCFTypeRef();
    return kept;
}

// ---- Dispatcher and checksum ----

namespace {

struct FunctionRow {
    unsigned int number;
    const char* name;
    unsigned int revision;
};
const FunctionRow sc_functions[] = {
#define PLIX_FUNCTION(number, name, revision) {number, #name, revision},
#include "app_model/plix/plix_interface.def"
#undef PLIX_FUNCTION
};
constexpr unsigned int sc_functionCount = sizeof(sc_functions) / sizeof(sc_functions[0]);
static_assert(sc_functionCount == 10);

struct ParameterRow {
    const char* function;
    const char* name;
    const char* typeText;
};
const ParameterRow sc_parameters[] = {
#define PLIX_PARAMETER(function, name, number, type, typeText) {#function, #name, typeText},
#include "app_model/plix/plix_interface.def"
#undef PLIX_PARAMETER
};

bool SameName(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

}  // namespace

unsigned int GetEnumFromFunctionName(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return sc_functionCount;
    for (const FunctionRow& row : sc_functions) {
        if (SameName(row.name, name))
            return row.number;
    }
    return sc_functionCount;
}

unsigned int GetInterfaceRevisionCrc(const unsigned int& revision, const PlixData* /*plixData*/)
{
    unsigned int crc = 0xFFFFFFFFu;
    for (const FunctionRow& function : sc_functions) {
        if (function.revision != revision)
            continue;
        PdCalcCrcLowerCase(crc, function.name);
        bool hasResult = false;
        for (const ParameterRow& parameter : sc_parameters)
            hasResult |= SameName(parameter.function, function.name) && SameName(parameter.name, "ReturnParam");
        if (!hasResult)
            crc32ex(crc, 0u);  // a function without result adds the value 0 as four bytes
        for (const ParameterRow& parameter : sc_parameters) {
            if (!SameName(parameter.function, function.name))
                continue;
            std::string text = parameter.typeText;
            for (char& c : text) {
                if (c == ' ')
                    c = '_';
            }
            PdCalcCrcLowerCase(crc, text.c_str());
        }
    }
    return crc;
}

bool PlixCallFunctionEx(const char* name, ParameterBunch* bunch, const PlixData* plixData)
{
    if (plixData != nullptr && plixData->size != PlixData::SizeOf())
        return false;
    const unsigned int function = GetEnumFromFunctionName(name);
    if (function >= sc_functionCount)
        return false;
    if (function == 4) {
        BeginPrint(plixData);
        return true;
    }
    if (function == 8 || function == 9)
        return true;
    if (bunch == nullptr)
        return false;
    ParameterBunch& b = *bunch;
    switch (function) {
    case 0: {
        const unsigned int& revision = b.GetParameter<GetInterfaceRevisionCrc_Revision_t>();
        b.AddParameter<GetInterfaceRevisionCrc_ReturnParam_t>(GetInterfaceRevisionCrc(revision, plixData));
        return true;
    }
    case 1: {
        auto& data = b.GetParameter<ShowPluginAndGetChangedSettings_PrinterDriverData_t>();
        const unsigned int& flags = b.GetParameter<ShowPluginAndGetChangedSettings_Flags_t>();
        b.AddParameter<ShowPluginAndGetChangedSettings_ReturnParam_t>(
            ShowPluginAndGetChangedSettings(data, flags, plixData));
        return true;
    }
    case 2: {
        const auto& fileName = b.GetParameter<GetSettings_FileName_t>();
        auto& data = b.GetParameter<GetSettings_PrinterDriverData_t>();
        b.AddParameter<GetSettings_ReturnParam_t>(GetSettings(fileName, data, plixData));
        return true;
    }
    case 3: {
        const auto& fileName = b.GetParameter<ProcessJobData_FileName_t>();
        const auto& data = b.GetParameter<ProcessJobData_PrinterDriverData_t>();
        auto& range = b.GetParameter<ProcessJobData_PrintRange_t>();
        auto& jobData = b.GetParameter<ProcessJobData_JobData_t>();
        auto& info = b.GetParameter<ProcessJobData_ProcessJobDataInfo_t>();
        b.AddParameter<ProcessJobData_ReturnParam_t>(ProcessJobData(fileName, data, range, jobData, info, plixData));
        return true;
    }
    case 5: {
        const auto& data = b.GetParameter<MakeFeatureInfoString_PrinterDriverData_t>();
        auto& info = b.GetParameter<MakeFeatureInfoString_FeatureInfo_t>();
        b.AddParameter<MakeFeatureInfoString_ReturnParam_t>(MakeFeatureInfoString(data, info, plixData));
        return true;
    }
    case 6:
        GetSupportedModelNames(b.GetParameter<GetSupportedModelNames_ModelNames_t>(), plixData);
        return true;
    case 7:
        GetSupportedFileTypes(b.GetParameter<GetSupportedFileTypes_FileTypes_t>(), plixData);
        return true;
    default:
        return false;
    }
}

}  // namespace PlixCall

bool PdPlixCallFunction(const char* name, const PlixDictionary* paramsIn, PlixDictionary* paramsOut,
                        const PlixArray* callerArray)
{
    const FillPlixData plixData(callerArray);
    // Only the working copy is touched; the host's input keeps its values.
    PlixDictionary working;
    if (paramsIn != nullptr) {
        for (const auto& [key, value] : *paramsIn)
            working[key] = value ? std::make_shared<PlixValue>(*value) : nullptr;
    }
    bool called = false;
    {
        const std::unique_ptr<PlixCall::ParameterBunch> bunch = PlixCall::ParameterBunch::Make(working);
        called = PlixCall::PlixCallFunctionEx(name, bunch.get(), plixData.GetPlixData());
    }
    if (!called || paramsOut == nullptr)
        return false;
    *paramsOut = std::move(working);
    return true;
}
