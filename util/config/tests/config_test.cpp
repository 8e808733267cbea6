#include "util/config/config.h"

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <gtest/gtest.h>

namespace {

enum TestChoice_e : unsigned char { TestChoiceA, TestChoiceB, TestChoiceC };

const TlConfig::ConfigPath sc_customFeature = {L"CustomPanel", L"Feature%%%"};
const TlConfig::ConfigPath sc_language = {L"/", L"Language"};

// A configuration in memory, handed in as a plain pointer.
class ConfigTest : public ::testing::Test {
protected:
    wxStringInputStream m_empty{wxString()};
    wxFileConfig m_file{m_empty};
};

TEST_F(ConfigTest, GroupPieceIsASubGroupOfTheRoot)
{
    const TlSharedPointer<TlConfig> office = TlConfig::GetLockedConfig(L"a", L"b", TlConfig::PlaceUserFolder,
                                                                       L"/Office", &m_file);
    EXPECT_EQ(TlConfig::SubConfigPath(office.get(), sc_customFeature, TlConfig::sc_invalidId).GetPath(3),
              L"/Office/CustomPanel/Feature3");
    EXPECT_EQ(TlConfig::SubConfigPath(office.get(), sc_language, TlConfig::sc_invalidId).GetPath(7),
              L"/Office/Language");
    const TlSharedPointer<TlConfig> top = TlConfig::GetLockedConfig(L"a", L"b", TlConfig::PlaceUserFolder, L"/",
                                                                    &m_file);
    EXPECT_EQ(TlConfig::SubConfigPath(top.get(), sc_language, 0).GetPath(0), L"/Language");
    const TlConfig::ConfigPath noKey = {L"G", nullptr};
    EXPECT_EQ(TlConfig::SubConfigPath(top.get(), noKey, 0).GetPath(0), L"");
    EXPECT_EQ(TlConfig::SubConfigPath(nullptr, sc_language, 0).GetPath(0), L"");
}

TEST(ConfigMarkerTest, EveryMarkerIsReplaced)
{
    EXPECT_EQ(ReplaceMagicMarker(L"Name%%%_%%%", 12), L"Name12_12");
    EXPECT_EQ(ReplaceMagicMarker(L"Count", 5), L"Count");
    EXPECT_EQ(ReplaceMagicMarker(L"F%%%", TlConfig::sc_invalidId), L"F18446744073709551615");
}

TEST(ConfigCodecTest, EncodeAndDecode)
{
    EXPECT_EQ(TlConfig::EncodeString(L"abc"), L"YWJj");
    EXPECT_EQ(TlConfig::DecodeString(L"YWJj"), L"abc");
    EXPECT_EQ(TlConfig::EncodeString(L""), L"");
    EXPECT_EQ(TlConfig::DecodeString(L""), L"");
    EXPECT_EQ(TlConfig::DecodeString(L"!"), L"");
    EXPECT_EQ(TlConfig::DecodeString(L"YW"), L"");
    const wxString text = wxString::FromUTF8("Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac");
    EXPECT_EQ(TlConfig::DecodeString(TlConfig::EncodeString(text)), text);
}

TEST_F(ConfigTest, TypedValuesRoundTripAtEntryPaths)
{
    const TlSharedPointer<TlConfig> config = TlConfig::GetLockedConfig(L"a", L"b", TlConfig::PlaceUserFolder,
                                                                       L"/Office", &m_file);
    config->Write(true, sc_customFeature, 0, 1);
    config->Write(-42L, L"Number");
    config->Write(wxString(L"Text"), L"Plain", false);
    config->Write(wxString(L"abc"), L"Encoded", true);
    config->Write(std::string("\xc3\xa4"), sc_customFeature, 0, 2, false);
    config->Write(7u, sc_customFeature, 0, 3);

    EXPECT_TRUE(m_file.ReadBool(L"/Office/CustomPanel/Feature1", false));
    EXPECT_EQ(m_file.ReadLong(L"/Office/Number", 0), -42);
    EXPECT_EQ(m_file.Read(L"/Office/Encoded", wxString()), L"YWJj");
    EXPECT_EQ(config->Read(wxString(), L"Encoded", true), L"abc");
    EXPECT_EQ(config->Read(wxString(), L"Plain", false), L"Text");
    EXPECT_EQ(config->Read(wxString(), sc_customFeature, 0, 2, false), wxString::FromUTF8("\xc3\xa4"));
    EXPECT_EQ(config->Read(0u, sc_customFeature, 0, 3), 7u);
    config->Write(TestChoiceC, sc_customFeature, 0, 4);
    EXPECT_EQ(m_file.ReadLong(L"/Office/CustomPanel/Feature4", 0), 2);
    EXPECT_EQ(config->Read(TestChoiceA, sc_customFeature, 0, 4), TestChoiceC);
    EXPECT_EQ(config->Read(-3, sc_customFeature, 0, 9), -3);
    EXPECT_TRUE(config->Exists(sc_customFeature, 0, 1));
    EXPECT_TRUE(config->Exists(L"/Office/CustomPanel"));

    EXPECT_TRUE(config->Delete(sc_customFeature, 0, 1));
    EXPECT_FALSE(config->Exists(sc_customFeature, 0, 1));
}

TEST_F(ConfigTest, MissingEntriesGiveTheDefaults)
{
    const TlSharedPointer<TlConfig> config = TlConfig::GetLockedConfig(L"a", L"b", TlConfig::PlaceUserFolder,
                                                                       L"/Office", &m_file);
    EXPECT_EQ(config->Read(wxString(L"dflt"), L"Missing", true), L"dflt");
    EXPECT_EQ(config->Read(wxString(), L"Missing", true), L"");
    EXPECT_EQ(config->Read(5L, L"Missing"), 5);
    EXPECT_TRUE(config->Read(true, sc_language, 0, 0));
    m_file.Write(L"/Office/Bad", L"%%not base64");
    EXPECT_EQ(config->Read(wxString(L"dflt"), L"Bad", true), L"");
}

TEST_F(ConfigTest, RelativePathsFollowTheHandlesOwnRoot)
{
    const TlSharedPointer<TlConfig> office = TlConfig::GetLockedConfig(L"a", L"b", TlConfig::PlaceUserFolder,
                                                                       L"/Office", &m_file);
    const TlSharedPointer<TlConfig> top = TlConfig::GetLockedConfig(L"a", L"b", TlConfig::PlaceUserFolder, L"/",
                                                                    &m_file);
    office->Write(1L, L"Key");
    top->Write(2L, L"Key");
    EXPECT_EQ(m_file.ReadLong(L"/Office/Key", 0), 1);
    EXPECT_EQ(m_file.ReadLong(L"/Key", 0), 2);
}

TEST(ConfigWithoutFileTest, EveryOperationIsInert)
{
    TlConfig config(static_cast<wxConfigBase*>(nullptr), L"/Office");
    config.Write(1L, L"Key");
    EXPECT_EQ(config.Read(9L, L"Key"), 9);
    EXPECT_EQ(config.Read(wxString(L"d"), L"Key", true), L"d");
    EXPECT_FALSE(config.Exists(L"Key"));
    EXPECT_FALSE(config.Delete(L"Key"));
    EXPECT_EQ(config.GetConfigPtr(), nullptr);
}

TEST_F(ConfigTest, HandedInObjectOutlivesTheHandle)
{
    {
        const TlSharedPointer<TlConfig> config = TlConfig::GetLockedConfig(L"a", L"b", TlConfig::PlaceUserFolder,
                                                                           L"/G", &m_file);
        config->Write(3L, L"Key");
        EXPECT_EQ(config->GetConfigPtr(), &m_file);
    }
    EXPECT_EQ(m_file.ReadLong(L"/G/Key", 0), 3);
}

}  // namespace
