#include "app_model/plix/plix_call.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace PlixCall;

// A valid caller description; tests change single items.
PlixArray CallerArray()
{
    const unsigned char mac[6] = {0x00, 0x80, 0x92, 0x01, 0x02, 0x03};
    return {PlixMakeNumber(48),
            PlixMakeString("Front office"),
            PlixMakeString("X7700_queue"),
            PlixMakeString("printer.example"),
            PlixMakeString("Report.ps"),
            PlixMakeNumber(0x0407),
            PlixMakeString("settings"),
            PlixMakeString("vendor"),
            PlixMakeString("group"),
            PlixMakeNumber(5),
            PlixMakeData(mac, sizeof(mac)),
            PlixMakeString("Dravopress X7700")};
}

std::wstring Wide(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

// What a host computes: zlib's CRC-32 continued from 0xFFFFFFFF over each function's name, four
// zero bytes for a function without result, and its types, every text lowered, blanks made
// underscores and ended by a zero byte.
unsigned int HostChecksum(const std::vector<std::string>& texts)
{
    std::string bytes;
    for (const std::string& text : texts) {
        if (text == "<no result>")
            bytes.append(4, '\0');
        else
            bytes.append(text).push_back('\0');
    }
    return static_cast<unsigned int>(
        crc32(0xFFFFFFFFul, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

const std::vector<std::string> sc_revision0 = {
    "getinterfacerevisioncrc", "uint32_t", "const_uint32_t",
    "showpluginandgetchangedsettings", "bool", "writablebufferparameter", "const_uint32_t",
    "getsettings", "bool", "const_readonlystringparameter", "writablebufferparameter",
    "processjobdata", "processjobdatastatus_e", "const_readonlystringparameter", "const_readonlybufferparameter",
    "processjobdataprintrange", "writablebufferparameter", "writablebufferparameter",
    "beginprint", "<no result>",
    "makefeatureinfostring", "bool", "const_readonlybufferparameter", "writablestringparameter",
    "getsupportedmodelnames", "<no result>", "writablebufferparameter"};
const std::vector<std::string> sc_revision1 = {
    "getsupportedfiletypes", "<no result>", "writablebufferparameter",
    "initialize", "<no result>",
    "uninitialize", "<no result>"};

std::vector<unsigned char> Bytes(unsigned int value)
{
    std::vector<unsigned char> bytes(sizeof(value));
    std::memcpy(bytes.data(), &value, sizeof(value));
    return bytes;
}

unsigned int U32(const PlixValuePtr& value)
{
    unsigned int result = 0;
    EXPECT_TRUE(value && value->IsData() && value->bytes.size() == 4);
    if (value && value->bytes.size() == 4)
        std::memcpy(&result, value->bytes.data(), 4);
    return result;
}

}  // namespace

TEST(FillPlixDataTest, FillsEveryFieldFromAValidDescription)
{
    const PlixArray items = CallerArray();
    const FillPlixData fill(&items);
    const PlixData* data = fill.GetPlixData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->size, 48u);
    EXPECT_EQ(Wide(data->uiPrinterName), L"Front office");
    EXPECT_EQ(Wide(data->realPrinterName), L"X7700_queue");
    EXPECT_EQ(Wide(data->hostName), L"printer.example");
    EXPECT_EQ(Wide(data->jobName), L"Report.ps");
    EXPECT_EQ(data->languageId, 0x0407);
    EXPECT_EQ(Wide(data->configFileName), L"settings");
    EXPECT_EQ(Wide(data->configVendorName), L"vendor");
    EXPECT_EQ(Wide(data->configGroupPrefix), L"group");
    EXPECT_EQ(data->configPathFlags, 5u);
    ASSERT_NE(data->macAddress, nullptr);
    EXPECT_EQ(data->macAddress[1], 0x80);
    EXPECT_EQ(data->macAddress[5], 0x03);
    EXPECT_EQ(Wide(data->modelName), L"Dravopress X7700");
}

TEST(FillPlixDataTest, AnInvalidDescriptionGivesNoRecord)
{
    EXPECT_EQ(FillPlixData(nullptr).GetPlixData(), nullptr);
    PlixArray eleven = CallerArray();
    eleven.pop_back();
    EXPECT_EQ(FillPlixData(&eleven).GetPlixData(), nullptr);
    for (const PlixValuePtr& item0 : {PlixMakeNumber(82), PlixValuePtr(), PlixMakeString("48"), PlixMakeData("0", 1)}) {
        PlixArray items = CallerArray();
        items[0] = item0;
        EXPECT_EQ(FillPlixData(&items).GetPlixData(), nullptr);
    }
    PlixArray longer = CallerArray();
    longer.push_back(PlixMakeString("ignored"));
    EXPECT_NE(FillPlixData(&longer).GetPlixData(), nullptr);
}

TEST(FillPlixDataTest, ItemsOutsideTheInterfaceReadAsMissing)
{
    const unsigned char zeros[6] = {};
    const unsigned char shortMac[5] = {1, 2, 3, 4, 5};
    struct Case {
        std::size_t item;
        PlixValuePtr value;
    };
    const Case cases[] = {
        {10, PlixMakeData(zeros, sizeof(zeros))},   // all zero: no address
        {10, PlixMakeData(shortMac, sizeof(shortMac))},
        {10, PlixMakeString("008092010203")},
        {3, PlixMakeString("")},                    // no host: looked up later
        {3, PlixMakeNumber(7)},
        {5, PlixMakeNumber(0x10000)},
        {5, PlixMakeString("1031")},
        {9, PlixMakeNumber(0x100000000ull)},
        {1, PlixMakeData("Front", 5)},
        {11, PlixValuePtr()},
    };
    for (const Case& c : cases) {
        PlixArray items = CallerArray();
        items[c.item] = c.value;
        const FillPlixData fill(&items);
        const PlixData* data = fill.GetPlixData();
        ASSERT_NE(data, nullptr) << "item " << c.item;
        EXPECT_EQ(c.item == 10 ? static_cast<const void*>(data->macAddress) : static_cast<const void*>(nullptr), nullptr);
        EXPECT_EQ(c.item == 3 ? data->hostName : nullptr, nullptr);
        EXPECT_EQ(c.item == 5 ? data->languageId : 0, 0);
        EXPECT_EQ(c.item == 9 ? data->configPathFlags : 0u, 0u);
        EXPECT_EQ(c.item == 1 ? data->uiPrinterName : nullptr, nullptr);
        EXPECT_EQ(c.item == 11 ? data->modelName : nullptr, nullptr);
        // The other items are untouched by the broken one.
        EXPECT_EQ(Wide(data->realPrinterName), L"X7700_queue");
    }
}

TEST(PlixCallTest, FunctionNumbersAreExactAndCaseSensitive)
{
    const char* const names[] = {"GetInterfaceRevisionCrc", "ShowPluginAndGetChangedSettings", "GetSettings",
                                 "ProcessJobData", "BeginPrint", "MakeFeatureInfoString", "GetSupportedModelNames",
                                 "GetSupportedFileTypes", "Initialize", "Uninitialize"};
    for (unsigned int i = 0; i < 10; ++i)
        EXPECT_EQ(GetEnumFromFunctionName(names[i]), i);
    for (const char* other : {"initialize", "GETSETTINGS", "", "Initialize ", "Unknown"})
        EXPECT_EQ(GetEnumFromFunctionName(other), 10u) << other;
    EXPECT_EQ(GetEnumFromFunctionName(nullptr), 10u);
}

TEST(PlixCallTest, RevisionChecksumsMatchTheHostsComputation)
{
    EXPECT_EQ(GetInterfaceRevisionCrc(0, nullptr), HostChecksum(sc_revision0));
    EXPECT_EQ(GetInterfaceRevisionCrc(1, nullptr), HostChecksum(sc_revision1));
    EXPECT_NE(HostChecksum(sc_revision0), HostChecksum(sc_revision1));
    for (unsigned int revision : {2u, 3u, 0xFFFFFFFFu})
        EXPECT_EQ(GetInterfaceRevisionCrc(revision, nullptr), 0xFFFFFFFFu);
}

TEST(PlixCallTest, ChecksumCallWithoutRevisionAnswersRevisionZeroAndKeepsTheReadValue)
{
    const PlixArray eleven(11, PlixMakeNumber(48));
    for (const PlixArray* caller : {static_cast<const PlixArray*>(nullptr), &eleven}) {
        PlixDictionary out;
        ASSERT_TRUE(PdPlixCallFunction("GetInterfaceRevisionCrc", nullptr, &out, caller));
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[1]->bytes, std::vector<unsigned char>(4, 0));
        EXPECT_EQ(U32(out[0]), HostChecksum(sc_revision0));
    }
}

TEST(PlixCallTest, ChecksumRevisionOutsideTheInterfaceReadsAsMissing)
{
    struct Case {
        PlixValuePtr revision;
        unsigned int expected;
    };
    const std::vector<unsigned char> two = Bytes(2);
    const std::vector<unsigned char> oneLong = {1, 0, 0, 0, 0xEE};
    const Case cases[] = {
        {PlixMakeData(two.data(), two.size()), 0xFFFFFFFFu},
        {PlixMakeData(Bytes(1).data(), 4, true), HostChecksum(sc_revision1)},
        {PlixMakeData(oneLong.data(), oneLong.size()), HostChecksum(sc_revision1)},  // its first four bytes
        {PlixMakeData(two.data(), 3), HostChecksum(sc_revision0)},                   // too short
        {PlixMakeString("2"), HostChecksum(sc_revision0)},
        {PlixValuePtr(), HostChecksum(sc_revision0)},
    };
    for (const Case& c : cases) {
        const PlixDictionary in = {{1, c.revision}};
        PlixDictionary out;
        ASSERT_TRUE(PdPlixCallFunction("GetInterfaceRevisionCrc", &in, &out, nullptr));
        EXPECT_EQ(U32(out[0]), c.expected);
        EXPECT_EQ(out[1]->bytes.size(), 4u);
        EXPECT_EQ(out[1]->kind, PlixValueKind_e::MutableData);
        // The host's input keeps its value.
        EXPECT_TRUE(PlixSameValue(in.at(1), c.revision));
    }
}

TEST(PlixCallTest, InitializeAndUninitializeAnswerWithTheInput)
{
    const PlixDictionary in = {{3, PlixMakeString("kept")}, {7, PlixMakeData("\x01\x02", 2)}};
    for (const char* name : {"Initialize", "Uninitialize", "BeginPrint"}) {
        PlixDictionary out = {{9, PlixMakeString("old")}};
        ASSERT_TRUE(PdPlixCallFunction(name, &in, &out, nullptr)) << name;
        EXPECT_TRUE(PlixSameDictionary(out, in)) << name;
    }
}

TEST(PlixCallTest, FailedCallsLeaveTheOutputAlone)
{
    const PlixArray caller = CallerArray();
    const PlixDictionary in = {{1, PlixMakeData(Bytes(1).data(), 4)}};
    for (const char* name : {"initialize", "getInterfaceRevisionCrc", "", static_cast<const char*>(nullptr)}) {
        PlixDictionary out = {{9, PlixMakeString("old")}};
        EXPECT_FALSE(PdPlixCallFunction(name, &in, &out, &caller));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[9]->Text(), "old");
    }
    EXPECT_FALSE(PdPlixCallFunction("Initialize", &in, nullptr, &caller));
}

TEST(PlixCallTest, AFailingFunctionStillAnswersThroughItsReturnParameter)
{
    const PlixArray caller = CallerArray();
    const PlixDictionary in = {{1, PlixMakeString("/tmp/job.ps")}, {2, PlixMakeData("abc", 3)}};
    PlixDictionary out = {{9, PlixMakeString("old")}};
    ASSERT_TRUE(PdPlixCallFunction("ProcessJobData", &in, &out, &caller));
    EXPECT_EQ(out.count(9), 0u);
    EXPECT_EQ(U32(out[0]), static_cast<unsigned int>(ProcessJobDataFailure));
    EXPECT_EQ(out[1]->Text(), "/tmp/job.ps");
    EXPECT_EQ(out[3]->bytes, std::vector<unsigned char>(16, 0));  // the range, zero without one
    EXPECT_EQ(out[4]->kind, PlixValueKind_e::MutableData);
    EXPECT_EQ(out[5]->kind, PlixValueKind_e::MutableData);

    PlixDictionary settings;
    ASSERT_TRUE(PdPlixCallFunction("GetSettings", nullptr, &settings, &caller));
    ASSERT_EQ(settings[0]->bytes.size(), 1u);
    EXPECT_EQ(settings[0]->bytes[0], 0);
}

TEST(PlixCallTest, FunctionsWithParametersNeedABunch)
{
    for (const char* name : {"GetInterfaceRevisionCrc", "GetSettings", "ProcessJobData", "GetSupportedFileTypes"})
        EXPECT_FALSE(PlixCallFunctionEx(name, nullptr, nullptr)) << name;
    for (const char* name : {"BeginPrint", "Initialize", "Uninitialize"})
        EXPECT_TRUE(PlixCallFunctionEx(name, nullptr, nullptr)) << name;
    PlixData wrongSize;
    wrongSize.size = 47;
    ParameterBunch bunch;
    EXPECT_FALSE(PlixCallFunctionEx("Initialize", &bunch, &wrongSize));
}

TEST(ParameterBunchTest, WritesThroughParametersReachTheDictionary)
{
    const ProcessJobDataPrintRange given = {100, 2000};
    PlixDictionary dictionary = {{3, PlixMakeData(&given, sizeof(given))}, {2, PlixMakeString("start")}};
    {
        const auto bunch = ParameterBunch::Make(dictionary);
        ProcessJobDataPrintRange& range = bunch->GetParameter<ProcessJobData_PrintRange_t>();
        EXPECT_EQ(range.first, 100);
        EXPECT_EQ(range.last, 2000);
        range.last = 4095;
        WritableStringParameter& info = bunch->GetParameter<MakeFeatureInfoString_FeatureInfo_t>();
        EXPECT_EQ(Wide(info.GetString()), L"start");
        EXPECT_FALSE(info.SetString(nullptr));
        EXPECT_TRUE(info.SetString(L"JSIV=10;\u00e9"));
        WritableBufferParameter& buffer = bunch->GetParameter<GetSupportedFileTypes_FileTypes_t>();
        EXPECT_EQ(buffer.GetSize(), 0u);
        EXPECT_TRUE(buffer.SetData("PS", 2));
        EXPECT_EQ(dictionary[0]->Text(), "PS");
        // A result replaces whatever the number held.
        bunch->AddParameter<ProcessJobData_ReturnParam_t>(ProcessJobDataComplete);
    }
    ProcessJobDataPrintRange back = {};
    ASSERT_EQ(dictionary[3]->bytes.size(), sizeof(back));
    std::memcpy(&back, dictionary[3]->bytes.data(), sizeof(back));
    EXPECT_EQ(back.first, 100);
    EXPECT_EQ(back.last, 4095);
    EXPECT_EQ(dictionary[2]->kind, PlixValueKind_e::MutableString);
    EXPECT_EQ(dictionary[2]->Text(), "JSIV=10;\xc3\xa9");
    EXPECT_EQ(U32(dictionary[0]), static_cast<unsigned int>(ProcessJobDataComplete));
}
