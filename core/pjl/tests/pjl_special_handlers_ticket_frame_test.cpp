#include <gtest/gtest.h>

#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_handlers.h"

namespace {

template <class Dt>
std::string Write(const PdCoreData& record, PdJobTicketLanguage_e language = PdJobTicketLanguage_PostScript)
{
    std::string out;
    HandlePjlCodeSingle<Dt>(nullptr, nullptr, &out, &record, language, PdSetupCodeMode_Filter);
    return out;
}

}  // namespace

TEST(PjlTicketFrameHandlers, OrientationByPerfectBindingThenNUpThenStored)
{
    const std::string port = "@PJL SET ORIENTATION=PORTRAIT\r\n";
    const std::string land = "@PJL SET ORIENTATION=LANDSCAPE\r\n";
    const struct {
        int perfectBindMode;
        int nUp;
        int layout;
        int orientation;
        std::string line;
    } cases[] = {
        {PdPerfectBindMode_1In1Port, PdNUpCount_2, PdLayout_None, PdOrientation_Land, port},
        {PdPerfectBindMode_1In1Land, PdNUpCount_1, PdLayout_None, PdOrientation_Port, land},
        {PdPerfectBindMode_None, PdNUpCount_1, PdLayout_Booklet, PdOrientation_Land, land},  // n-up off: as stored
        {PdPerfectBindMode_Blank, PdNUpCount_1, PdLayout_None, PdOrientation_Port, port},
        {PdPerfectBindMode_None, PdNUpCount_2, PdLayout_None, PdOrientation_Port, land},     // 2-up turns the sheet
        {PdPerfectBindMode_None, PdNUpCount_4, PdLayout_None, PdOrientation_Land, land},     // 4-up does not
        {PdPerfectBindMode_None, PdNUpCount_2, PdLayout_Booklet, PdOrientation_Land, land},
        {PdPerfectBindMode_2In1, PdNUpCount_1, PdLayout_None, 7, port},                      // past the choices
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtPerfectBindMode>().SetVal(static_cast<unsigned char>(c.perfectBindMode));
        record.Member<DtNUpCount>().SetVal(static_cast<unsigned char>(c.nUp));
        record.Member<DtLayout>().SetVal(static_cast<unsigned char>(c.layout));
        record.Member<DtOrientation>().SetVal(static_cast<unsigned char>(c.orientation));
        EXPECT_EQ(Write<DtOrientation>(record), c.line)
            << c.perfectBindMode << " " << c.nUp << " " << c.layout << " " << c.orientation;
        EXPECT_EQ(Write<DtOrientation>(record, PdJobTicketLanguage_None), c.line);  // no relevance test
    }
}

TEST(PjlTicketFrameHandlers, ProfileNumbersOnlyWhenChosen)
{
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_EQ(Write<DtMainPaperProfileIndex>(record), "");
    EXPECT_EQ(Write<DtMainPaperProfileFavoriteSpecial>(record), "");
    record.Member<DtMainPaperProfileIndex>().SetVal(500);
    record.Member<DtMainPaperProfileFavoriteSpecial>().SetVal(65535);
    EXPECT_EQ(Write<DtMainPaperProfileIndex>(record), "@PJL SET PAPERPROFILEID=500\r\n");
    EXPECT_EQ(Write<DtMainPaperProfileFavoriteSpecial>(record, PdJobTicketLanguage_Reserved),
              "@PJL SET FAVORITESPECIALID=65535\r\n");
}

TEST(PjlTicketFrameHandlers, WriteOnly)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdCoreData before = record;
    const PjlParser parser("@PJL SET ORIENTATION=LANDSCAPE\n@PJL SET PAPERPROFILEID=4\n@PJL SET FAVORITESPECIALID=1\n",
                           true, PjlParser::JobType_Unknown);
    HandlePjlCodeSingle<DtOrientation>(&parser, &record, nullptr, nullptr, PdJobTicketLanguage_Other,
                                       PdSetupCodeMode_JobFile);
    HandlePjlCodeSingle<DtMainPaperProfileIndex>(&parser, &record, nullptr, nullptr, PdJobTicketLanguage_Other,
                                                 PdSetupCodeMode_JobFile);
    HandlePjlCodeSingle<DtMainPaperProfileFavoriteSpecial>(&parser, &record, nullptr, nullptr,
                                                           PdJobTicketLanguage_Other, PdSetupCodeMode_JobFile);
    EXPECT_EQ(record.Member<DtOrientation>().Val(), before.Member<DtOrientation>().Val());
    EXPECT_EQ(record.Member<DtMainPaperProfileIndex>().Val(), before.Member<DtMainPaperProfileIndex>().Val());
    EXPECT_EQ(record.Member<DtMainPaperProfileFavoriteSpecial>().Val(), 0);
    // All four pointers: nothing either.
    std::string out;
    record.Member<DtMainPaperProfileIndex>().SetVal(3);
    HandlePjlCodeSingle<DtOrientation>(&parser, &record, &out, &record, PdJobTicketLanguage_Other,
                                       PdSetupCodeMode_JobFile);
    HandlePjlCodeSingle<DtMainPaperProfileIndex>(&parser, &record, &out, &record, PdJobTicketLanguage_Other,
                                                 PdSetupCodeMode_JobFile);
    EXPECT_EQ(out, "");
}
