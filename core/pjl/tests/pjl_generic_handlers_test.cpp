#include "core/pjl/pjl_handlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"

namespace {

using L = PdPdlLanguages;

PjlParser Ticket(const std::string& text)
{
    return PjlParser(text, true, PjlParser::JobType_Unknown);
}

template <class Dt>
std::string WriteSingle(const PdCoreData& record, PdJobTicketLanguage_e language = PdJobTicketLanguage_PostScript)
{
    std::string out;
    HandlePjlCodeSingle<Dt>(nullptr, nullptr, &out, &record, language, PdSetupCodeMode_Filter);
    return out;
}

// A definition whose codes exercise the matching rules: an empty code, a missing one, a repeat.
constexpr PdEnumFeature sc_testChoices = PdMakeEnumFeature(
    L::Pjl("TESTKEY"), 0, 1,
    {{0, "Empty", L::Pjl("")}, {0, "X", L::Pjl("X")}, {0, "None", L::NoLanguage()}, {0, "XAgain", L::Pjl("X")},
     {0, "Y", L::Pjl("Y")}});

// Lengths in 1/10000 mm written in 1/1000 mm, to see rounding.
template <class T>
PdRangeFeature<T> ScaledDefinition(unsigned int pjlFactor, unsigned int unitValue)
{
    return PdRangeFeature<T>{L::Pjl("TESTNUM"), sc_noTextId, PdPdlFactors(pjlFactor), unitValue, T{}, T{}, T{}, {},
                             PdRangeOptions::NoUi()};
}

template <class Dt, class Definition>
std::string WriteRange(const Definition& definition, typename Dt::CoreData_t value)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<Dt>().SetVal(value);
    std::string out;
    HandlePjlCodeRangeWith<Dt>(definition, nullptr, nullptr, &out, &record, PdJobTicketLanguage_PostScript,
                               PdSetupCodeMode_Filter);
    return out;
}

template <class Dt, class Definition>
typename Dt::CoreData_t ReadRange(const Definition& definition, const std::string& ticket,
                                  typename Dt::CoreData_t before)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<Dt>().SetVal(before);
    const PjlParser parser = Ticket(ticket);
    HandlePjlCodeRangeWith<Dt>(definition, &parser, &record, nullptr, nullptr, PdJobTicketLanguage_Other,
                               PdSetupCodeMode_Filter);
    return record.Member<Dt>().Val();
}

}  // namespace

TEST(PjlGenericHandlers, EnumeratedWritesTheStoredChoicesCodeOrTheDefaultsPastTheChoices)
{
    PdCoreData record = PdGetCoreDefaults();
    const struct {
        unsigned char value;
        const char* line;
    } cases[] = {
        {PdInputSlot_Tray1, "@PJL SET MEDIASOURCE=TRAY1\r\n"},
        {PdInputSlot_Auto, "@PJL SET MEDIASOURCE=AUTO\r\n"},
        {200, "@PJL SET MEDIASOURCE=AUTO\r\n"},
    };
    for (const auto& c : cases) {
        record.Member<DtInputSlot>().SetVal(c.value);
        EXPECT_EQ(WriteSingle<DtInputSlot>(record), c.line) << int(c.value);
    }
}

TEST(PjlGenericHandlers, EnumeratedWritesNothingWithoutCodeOrWhenNotRelevant)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNUpCount>().Set(PdNUpCount_1);  // no PJL code
    EXPECT_EQ(WriteSingle<DtNUpCount>(record), "");
    record.Member<DtNUpCount>().Set(PdNUpCount_2);
    EXPECT_EQ(WriteSingle<DtNUpCount>(record), "@PJL SET INFONIN1=N2\r\n");
    EXPECT_EQ(WriteSingle<DtNUpCount>(record, PdJobTicketLanguage_Other), "");  // PostScript jobs only
    EXPECT_EQ(WriteSingle<DtInputSlot>(record, PdJobTicketLanguage_None), "");
    EXPECT_EQ(WriteSingle<DtInputSlot>(record, PdJobTicketLanguage_Reserved), "");
    EXPECT_EQ(WriteSingle<DtPageRange>(record), "");  // no keyword
}

TEST(PjlGenericHandlers, EnumeratedEmptyCodeGivesAnEmptyValue)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtInputSlot>().SetVal(0);
    std::string out;
    HandlePjlCodeSingleWith<DtInputSlot>(sc_testChoices, nullptr, nullptr, &out, &record,
                                         PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
    EXPECT_EQ(out, "@PJL SET TESTKEY=\r\n");
}

TEST(PjlGenericHandlers, EnumeratedReadsTheFirstExactCodeMatchNeverANameOrCase)
{
    const struct {
        const char* ticket;
        unsigned char expected;
    } cases[] = {
        {"@PJL SET TESTKEY=X", 1},      {"@PJL SET TESTKEY=Y", 4},
        {"@PJL SET TESTKEY=XAgain", 2}, {"@PJL SET TESTKEY=x", 2},
        {"@PJL SET TESTKEY=", 2},       {"@PJL SET TESTKEY=\"\"", 2},
        {"@PJL SET OTHER=X", 2},        {"@PJL SET TESTKEY=Empty", 2},
        {"@PJL SET TESTKEY=X \r\n@PJL SET TESTKEY=Y", 1},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtInputSlot>().SetVal(2);
        const PjlParser parser = Ticket(c.ticket);
        HandlePjlCodeSingleWith<DtInputSlot>(sc_testChoices, &parser, &record, nullptr, nullptr,
                                             PdJobTicketLanguage_Other, PdSetupCodeMode_Filter);
        EXPECT_EQ(record.Member<DtInputSlot>().Val(), c.expected) << c.ticket;
    }
}

TEST(PjlGenericHandlers, EnumeratedReadOfARealFeature)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdCoreData before = record;
    const PjlParser parser = Ticket("@PJL SET MEDIASOURCE=TRAY3\r\n@PJL SET INFONIN1=N4\r\n@PJL SET ORIENTATION=x\r\n");
    HandlePjlCodeSingle<DtInputSlot>(&parser, &record, nullptr, nullptr, PdJobTicketLanguage_Other,
                                     PdSetupCodeMode_JobFile);
    HandlePjlCodeSingle<DtNUpCount>(&parser, &record, nullptr, nullptr, PdJobTicketLanguage_Other,
                                    PdSetupCodeMode_JobFile);
    EXPECT_EQ(record.Member<DtInputSlot>().Val(), PdInputSlot_Tray3);
    EXPECT_EQ(record.Member<DtNUpCount>().Val(), PdNUpCount_4);  // first of "4" and "4Reverse"
    // Nothing else moved.
    record.Member<DtInputSlot>() = before.Member<DtInputSlot>();
    record.Member<DtNUpCount>() = before.Member<DtNUpCount>();
    EXPECT_EQ(std::memcmp(record.GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);
}

TEST(PjlGenericHandlers, NumericScalingRoundsHalvesAwayFromZero)
{
    const auto signedDefinition = ScaledDefinition<int>(1000, 10000);
    const auto unsignedDefinition = ScaledDefinition<unsigned int>(1000, 10000);
    const struct {
        int value;
        const char* line;
    } signedCases[] = {
        {25, "@PJL SET TESTNUM=3\r\n"},  {24, "@PJL SET TESTNUM=2\r\n"},   {-25, "@PJL SET TESTNUM=-3\r\n"},
        {-24, "@PJL SET TESTNUM=-2\r\n"}, {0, "@PJL SET TESTNUM=0\r\n"},   {-120, "@PJL SET TESTNUM=-12\r\n"},
    };
    for (const auto& c : signedCases)
        EXPECT_EQ(WriteRange<DtZektColorPatchPosition>(signedDefinition, c.value), c.line) << c.value;
    EXPECT_EQ(WriteRange<DtPerfectBindTrimSpine>(unsignedDefinition, 25u), "@PJL SET TESTNUM=3\r\n");
    EXPECT_EQ(WriteRange<DtPerfectBindTrimSpine>(unsignedDefinition, 24u), "@PJL SET TESTNUM=2\r\n");
    EXPECT_EQ(WriteRange<DtOffsetCopiesCount>(unsignedDefinition, static_cast<unsigned short>(25)),
              "@PJL SET TESTNUM=3\r\n");
    // Equal factor and unit leave the value alone; scaling up multiplies.
    EXPECT_EQ(WriteRange<DtPerfectBindTrimSpine>(ScaledDefinition<unsigned int>(7, 7), 4000000000u),
              "@PJL SET TESTNUM=4000000000\r\n");
    EXPECT_EQ(WriteRange<DtOffsetCopiesCount>(ScaledDefinition<unsigned int>(10, 1), static_cast<unsigned short>(7)),
              "@PJL SET TESTNUM=70\r\n");
}

TEST(PjlGenericHandlers, NumericReadsLeadingDigitsAndScalesBack)
{
    const auto definition = ScaledDefinition<int>(1000, 10000);
    const struct {
        const char* ticket;
        int expected;
    } cases[] = {
        {"@PJL SET TESTNUM=3", 30},     {"@PJL SET TESTNUM=12mm", 120}, {"@PJL SET TESTNUM=mm", 5},
        {"@PJL SET TESTNUM=-3", -30},   {"@PJL SET TESTNUM=\"4\"", 40}, {"@PJL SET TESTNUM=", 5},
        {"@PJL SET OTHER=3", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadRange<DtZektColorPatchPosition>(definition, c.ticket, 5), c.expected) << c.ticket;
    const auto unsignedDefinition = ScaledDefinition<unsigned int>(1000, 10000);
    EXPECT_EQ(ReadRange<DtPerfectBindTrimSpine>(unsignedDefinition, "@PJL SET TESTNUM=12mm", 5u), 120u);
    EXPECT_EQ(ReadRange<DtOffsetCopiesCount>(unsignedDefinition, "@PJL SET TESTNUM=3", 5), 30);
    // A negative number read into an unsigned feature saturates; limits are not checked.
    const auto plain = ScaledDefinition<unsigned int>(1, 1);
    EXPECT_EQ(ReadRange<DtPerfectBindTrimSpine>(plain, "@PJL SET TESTNUM=-5", 5u), 4294967295u);
    EXPECT_EQ(ReadRange<DtOffsetCopiesCount>(plain, "@PJL SET TESTNUM=-5", 5), 65535);
}

TEST(PjlGenericHandlers, NumericRealFeatureInTenthsOfAMillimetre)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtZektColorPatchPosition>().SetVal(-15000);
    std::string out;
    HandlePjlCodeRange<DtZektColorPatchPosition>(nullptr, nullptr, &out, &record, PdJobTicketLanguage_Other,
                                                 PdSetupCodeMode_Filter);
    EXPECT_EQ(out, "@PJL SET ZEKTCOLORPATCHPOSITION=-15\r\n");
    const PjlParser parser = Ticket(out);
    PdCoreData target = PdGetCoreDefaults();
    HandlePjlCodeRange<DtZektColorPatchPosition>(&parser, &target, nullptr, nullptr, PdJobTicketLanguage_Other,
                                                 PdSetupCodeMode_Filter);
    EXPECT_EQ(target.Member<DtZektColorPatchPosition>().Val(), -15000);
}

TEST(PjlGenericHandlers, TextIsAlwaysQuoted)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdStringFeature& definition = DtCustomMediaColorNamePBTray::GetFeatureData();
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"Sky Blue", "@PJL SET MEDIACOLORNAME=\"Sky Blue\"\r\n"},
        {"Red", "@PJL SET MEDIACOLORNAME=\"Red\"\r\n"},
        {"", "@PJL SET MEDIACOLORNAME=\"\"\r\n"},
        {"a\"b\r\nc", "@PJL SET MEDIACOLORNAME=\"a'bc\"\r\n"},
    };
    for (const auto& c : cases) {
        record.Member<DtCustomMediaColorNamePBTray>().Set(c.text);
        std::string out;
        HandlePjlCodeArray<DtCustomMediaColorNamePBTray>(definition, nullptr, nullptr, &out, &record,
                                                         PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
        EXPECT_EQ(out, c.line) << c.text;
    }
    std::string out;
    HandlePjlCodeArray<DtCustomMediaColorNamePBTray>(definition, nullptr, nullptr, &out, &record,
                                                     PdJobTicketLanguage_None, PdSetupCodeMode_Filter);
    EXPECT_EQ(out, "");
}

TEST(PjlGenericHandlers, TextWithoutTerminatorInAForeignRecordStaysWithinTheFeature)
{
    PdCoreData record = PdGetCoreDefaults();
    const std::size_t offset = PdCoreDataMemberOf<DtCustomMediaColorNamePBTray>::offset;
    std::memset(record.GetImage() + offset, 'A', DtCustomMediaColorNamePBTray::sc_count);
    std::string out;
    HandlePjlCodeArray<DtCustomMediaColorNamePBTray>(DtCustomMediaColorNamePBTray::GetFeatureData(), nullptr, nullptr,
                                                     &out, &record, PdJobTicketLanguage_PostScript,
                                                     PdSetupCodeMode_Filter);
    EXPECT_EQ(out, "@PJL SET MEDIACOLORNAME=\"" + std::string(DtCustomMediaColorNamePBTray::sc_count, 'A') + "\"\r\n");
}

TEST(PjlGenericHandlers, TextReadIsCutToTheFeatureSize)
{
    const struct {
        const char* ticket;
        const char* expected;
    } cases[] = {
        {"@PJL SET MEDIACOLORNAME=\"Sky Blue\"", "Sky Blue"},
        {"@PJL SET MEDIACOLORNAME=ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
        {"@PJL SET MEDIACOLORNAME=", "Old"},
        {"@PJL SET MEDIACOLORNAME=\"\"", "Old"},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtCustomMediaColorNamePBTray>().Set("Old");
        const PjlParser parser = Ticket(c.ticket);
        HandlePjlCodeArray<DtCustomMediaColorNamePBTray>(DtCustomMediaColorNamePBTray::GetFeatureData(), &parser,
                                                         &record, nullptr, nullptr, PdJobTicketLanguage_Other,
                                                         PdSetupCodeMode_Filter);
        EXPECT_STREQ(record.Member<DtCustomMediaColorNamePBTray>().Val(), c.expected) << c.ticket;
    }
}

TEST(PjlGenericHandlers, DirectionNeedsExactlyOnePairOfPointers)
{
    PdCoreData source = PdGetCoreDefaults();
    source.Member<DtInputSlot>().Set(PdInputSlot_Tray2);
    source.Member<DtCustomMediaColorNamePBTray>().Set("Red");
    source.Member<DtZektColorPatchPosition>().SetVal(20000);
    const PjlParser parser =
        Ticket("@PJL SET MEDIASOURCE=TRAY5\n@PJL SET MEDIACOLORNAME=Blue\n@PJL SET ZEKTCOLORPATCHPOSITION=7\n");
    const auto callAll = [&](const PjlParser* p, PdCoreData* target, std::string* out, const PdCoreData* src) {
        HandlePjlCodeSingle<DtInputSlot>(p, target, out, src, PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
        HandlePjlCodeRange<DtZektColorPatchPosition>(p, target, out, src, PdJobTicketLanguage_PostScript,
                                                     PdSetupCodeMode_Filter);
        HandlePjlCodeArray<DtCustomMediaColorNamePBTray>(DtCustomMediaColorNamePBTray::GetFeatureData(), p, target,
                                                         out, src, PdJobTicketLanguage_PostScript,
                                                         PdSetupCodeMode_Filter);
    };
    // All four given, or none: nothing.
    PdCoreData target = PdGetCoreDefaults();
    const PdCoreData untouched = target;
    std::string out;
    callAll(&parser, &target, &out, &source);
    callAll(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(std::memcmp(target.GetImage(), untouched.GetImage(), sizeof(PdCoreData)), 0);
    // Writing with a parser but no target still writes.
    callAll(&parser, nullptr, &out, &source);
    EXPECT_EQ(out,
              "@PJL SET MEDIASOURCE=TRAY2\r\n@PJL SET ZEKTCOLORPATCHPOSITION=20\r\n"
              "@PJL SET MEDIACOLORNAME=\"Red\"\r\n");
    // Reading writes no line.
    out.clear();
    callAll(&parser, &target, nullptr, &source);
    EXPECT_EQ(out, "");
    EXPECT_EQ(target.Member<DtInputSlot>().Val(), PdInputSlot_Tray5);
    EXPECT_EQ(target.Member<DtZektColorPatchPosition>().Val(), 7000);
    EXPECT_STREQ(target.Member<DtCustomMediaColorNamePBTray>().Val(), "Blue");
}

TEST(PjlGenericHandlers, NoKeywordMeansNothingInEitherDirection)
{
    const PdEnumFeature withoutKey = PdMakeEnumFeature(L::NoLanguage(), 0, 0, {{0, "X", L::Pjl("X")}});
    PdEnumFeature emptyKey = withoutKey;
    emptyKey.languages = L::Pjl("");
    const PdEnumFeature* const definitions[] = {&withoutKey, &emptyKey};
    for (const PdEnumFeature* definition : definitions) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtInputSlot>().SetVal(3);
        std::string out;
        HandlePjlCodeSingleWith<DtInputSlot>(*definition, nullptr, nullptr, &out, &record,
                                             PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
        EXPECT_EQ(out, "");
        const PjlParser parser = Ticket("@PJL SET=X\n");
        HandlePjlCodeSingleWith<DtInputSlot>(*definition, &parser, &record, nullptr, nullptr,
                                             PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
        EXPECT_EQ(record.Member<DtInputSlot>().Val(), 3);
    }
}
