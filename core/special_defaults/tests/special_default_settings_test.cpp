#include "core/special_defaults/special_default_settings.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A PPD holding only the default-duplex option, as the tests need it.
class TestPpd {
public:
    explicit TestPpd(const std::string& option)
    {
        char path[] = "/tmp/special_defaults_XXXXXX";
        const int fd = mkstemp(path);
        m_path = path;
        const std::string text = "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n"
                                 "*LanguageEncoding: ISOLatin1\n*ModelName: \"Test\"\n*NickName: \"Test\"\n" +
                                 option;
        if (fd >= 0) {
            EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
            close(fd);
        }
        m_ppd = ppdOpenFile(m_path.c_str());
        if (m_ppd != nullptr)
            ppdMarkDefaults(m_ppd);
    }
    ~TestPpd()
    {
        if (m_ppd != nullptr)
            ppdClose(m_ppd);
        std::remove(m_path.c_str());
    }
    TestPpd(const TestPpd&) = delete;
    TestPpd& operator=(const TestPpd&) = delete;

    ppd_file_t* Get() const { return m_ppd; }

private:
    std::string m_path;
    ppd_file_t* m_ppd = nullptr;
};

std::string DuplexOption(const char* ui, const char* defaultChoice)
{
    return std::string("*OpenUI *QXOpDefaultDuplex: ") + ui + "\n*DefaultQXOpDefaultDuplex: " + defaultChoice +
           "\n*QXOpDefaultDuplex On: \"\"\n*QXOpDefaultDuplex Off: \"\"\n*CloseUI: *QXOpDefaultDuplex\n";
}

TEST(SpecialDefaultSettingsTest, DefaultDuplexNeedsExactlyOneMarkedChoice)
{
    bool on = false;
    EXPECT_FALSE(GetDefaultDuplex(on, nullptr));
    {
        TestPpd ppd(DuplexOption("PickOne", "Off"));
        ASSERT_NE(ppd.Get(), nullptr);
        on = true;
        EXPECT_TRUE(GetDefaultDuplex(on, ppd.Get()));
        EXPECT_FALSE(on);
    }
    {
        TestPpd ppd(DuplexOption("PickOne", "On"));
        ASSERT_NE(ppd.Get(), nullptr);
        EXPECT_TRUE(GetDefaultDuplex(on, ppd.Get()));
        EXPECT_TRUE(on);
    }
    {
        TestPpd ppd("");
        ASSERT_NE(ppd.Get(), nullptr);
        EXPECT_FALSE(GetDefaultDuplex(on, ppd.Get()));
    }
}

TEST(SpecialDefaultSettingsTest, ReferenceRecordFollowsThePpdAndStaysUnmarked)
{
    TestPpd ppd(DuplexOption("PickOne", "Off"));
    PdCoreData record = PdGetCoreDefaults();
    ASSERT_EQ(record.Member<DtDuplex>(), PdDuplex_True);
    std::list<PdDataTraitReference> changed;
    EXPECT_TRUE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_Reference,
                                               ppd.Get(), &changed));
    EXPECT_EQ(record.Member<DtDuplex>(), PdDuplex_False);
    EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_False);
    EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_False);
    EXPECT_NE(std::find(changed.begin(), changed.end(), PdDataTraitReference(record.Member<DtDuplex>())),
              changed.end());
    // Not refused a second time, but nothing more to do.
    EXPECT_FALSE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_Reference,
                                                ppd.Get(), nullptr));
}

TEST(SpecialDefaultSettingsTest, MarkedRecordIsNeverTouched)
{
    TestPpd ppd(DuplexOption("PickOne", "Off"));
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    EXPECT_FALSE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_Plix, ppd.Get(),
                                                nullptr));
    EXPECT_EQ(record.Member<DtDuplex>(), PdDuplex_True);
    EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_False);
}

TEST(SpecialDefaultSettingsTest, PlixRecordGetsFaceUpAndFullBleed)
{
    PdInstallableOptions options;
    options.Member<DtFactoryDefaultModeFaceUp>().SetVal(1);
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_TRUE(PdUpdateSpecialDefaultSettings(record, &options, PdUpdateSpecialDefaultSettingSource_Plix, nullptr,
                                               nullptr));
    EXPECT_EQ(record.Member<DtFaceUp>(), PdFaceUp_True);
    EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_True);
    EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_True);
    EXPECT_EQ(record.Member<DtDuplex>(), PdDuplex_True);  // no PPD: duplex unchanged

    PdCoreData dialogRecord = PdGetCoreDefaults();
    EXPECT_FALSE(PdUpdateSpecialDefaultSettings(dialogRecord, &options, PdUpdateSpecialDefaultSettingSource_PrintDialog,
                                                nullptr, nullptr));
    EXPECT_EQ(dialogRecord.Member<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(dialogRecord.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_True);
}

}  // namespace
