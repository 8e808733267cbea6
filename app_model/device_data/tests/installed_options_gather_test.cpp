#include "app_model/device_data/installed_options_gather.h"

#include <cstring>

#include "app_model/device_data/tests/device_model_fixture.h"
#include "core/options/check_and_set_io.h"
#include "device/engine_presence.h"
#include "device/installable_options_reader.h"

namespace {

// The options word of a printer with three trays and the bypass unit and no finishing: a valid
// configuration, so that the consistency pass keeps it as it is.
constexpr long long sc_traysOnly = 0xF;

class InstalledOptionsGatherTest : public DeviceModelTest {
protected:
    void SetUp() override
    {
        DeviceModelTest::SetUp();
        PdResetValidCombinationSearch();
        m_seams.OnCall([this](const PdAppSeamCall& call) {
            if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr && !call.changed->empty())
                m_leading.push_back(call.changed->front().Get());
        });
    }
    PdInstallableOptions& Options() { return m_model->GetInstallableOptions(); }
    std::vector<unsigned char> RecordImage() const
    {
        const PdCoreData& record = m_model->GetCoreData();
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        return std::vector<unsigned char>(bytes, bytes + sizeof record);
    }
    std::vector<unsigned char> OptionsImage()
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&Options());
        return std::vector<unsigned char>(bytes, bytes + sizeof(PdInstallableOptions));
    }

    // The option each notification of a Set started with.
    std::vector<const PdDataTrait*> m_leading;
};

TEST_F(InstalledOptionsGatherTest, ChangedOptionsAreSetInRecordOrderForTheWholeHistory)
{
    Serve({{sc_pdEngineObjectOid, sc_traysOnly}});
    Options().Member<DtInstallableOptionsConfigured>().SetVal(0);
    const std::size_t undoSteps = m_model->GetUndoHistory().size();
    ASSERT_TRUE(Communication::GetInstallableOptions(m_model->GetHostData(), m_model->IsPlixMode(), m_model->GetSetOperation()));

    // The default printer's screen types, postcard flag and interpreter come with the trays.
    const PdInstallableOptions& o = Options();
    const std::vector<const PdDataTrait*> expected = {
        &o.Member<DtPaperSources>(),
        &o.Member<DtScreenTypeNameTextGraphicsDot1>(), &o.Member<DtScreenTypeNameTextGraphicsDot2>(),
        &o.Member<DtScreenTypeNameImageDot1>(), &o.Member<DtScreenTypeNameImageDot2>(),
        &o.Member<DtScreenTypeNameImageError>(), &o.Member<DtPostcardFullBleedBit>(),
        &o.Member<DtAppeInterpreterEnabled>(),
    };
    EXPECT_EQ(m_leading, expected);
    EXPECT_EQ(o.Member<DtPaperSources>().Val(), PdPaperSources_ZV_217_217_217_ZV_211);
    EXPECT_EQ(o.Member<DtInstallableOptionsConfigured>().Val(), 1);
    EXPECT_EQ(m_model->GetUndoHistory().size(), undoSteps) << "flag 2 records no undo step";
}

TEST_F(InstalledOptionsGatherTest, AnUnchangedReadSetsNothing)
{
    Serve({{sc_pdEngineObjectOid, sc_traysOnly}});
    ASSERT_TRUE(Communication::GetInstallableOptions(m_model->GetHostData(), m_model->IsPlixMode(), m_model->GetSetOperation()));
    Options().Member<DtInstallableOptionsConfigured>().SetVal(0);
    const std::vector<unsigned char> record = RecordImage();
    const std::vector<unsigned char> options = OptionsImage();
    const std::size_t undoSteps = m_model->GetUndoHistory().size();
    m_leading.clear();
    m_seams.Clear();

    ASSERT_TRUE(Communication::GetInstallableOptions(m_model->GetHostData(), m_model->IsPlixMode(), m_model->GetSetOperation()));
    EXPECT_TRUE(m_leading.empty());
    EXPECT_TRUE(m_seams.CallsOf("UpdateBoundListeners").empty());
    EXPECT_EQ(RecordImage(), record);
    EXPECT_EQ(OptionsImage(), options);
    EXPECT_EQ(m_model->GetUndoHistory().size(), undoSteps);
    EXPECT_EQ(Options().Member<DtInstallableOptionsConfigured>().Val(), 0);
}

TEST_F(InstalledOptionsGatherTest, APrinterWithoutEngineChangesNothing)
{
    Serve({}, {sc_pdEngineObjectOid});
    Options().Member<DtStapler>().SetVal(PdStapler_ZV_207);
    const std::vector<unsigned char> record = RecordImage();
    const std::vector<unsigned char> options = OptionsImage();
    EXPECT_FALSE(Communication::GetInstallableOptions(m_model->GetHostData(), m_model->IsPlixMode(), m_model->GetSetOperation()));
    EXPECT_EQ(RecordImage(), record);
    EXPECT_EQ(OptionsImage(), options);
    EXPECT_TRUE(m_leading.empty());
}

// A stapler without the relay unit every stapler line has is no configuration of the printer: the
// model gets the corrected line, never the raw answer.
TEST_F(InstalledOptionsGatherTest, TheModelReceivesTheCorrectedConfiguration)
{
    Serve({{sc_pdEngineObjectOid, sc_traysOnly | 0x100}});
    ASSERT_TRUE(Communication::GetInstallableOptions(m_model->GetHostData(), m_model->IsPlixMode(), m_model->GetSetOperation()));
    EXPECT_EQ(Options().Member<DtStapler>().Val(), PdStapler_ZV_207);
    EXPECT_EQ(Options().Member<DtRelayUnit>().Val(), PdRelayUnit_ZV_223);
}

TEST_F(InstalledOptionsGatherTest, AScriptedAnswerIsGatheredLikeTheDevicesAndAKeptCallChangesNothing)
{
    PdInstallableOptions scripted = Options();
    scripted.Member<DtBinder>().SetVal(PdBinder_ZV_214);
    {
        AppSeamRecorder answering;
        answering.AnswerInstallableOptions(scripted);
        answering.OnCall([this](const PdAppSeamCall& call) {
            if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr && !call.changed->empty())
                m_leading.push_back(call.changed->front().Get());
        });
        ASSERT_TRUE(Communication::GetInstallableOptions(m_model->GetHostData(), m_model->IsPlixMode(), m_model->GetSetOperation()));
        EXPECT_EQ(Options().Member<DtBinder>().Val(), PdBinder_ZV_214);
        ASSERT_FALSE(m_leading.empty());
        EXPECT_EQ(m_leading.front(), &Options().Member<DtBinder>());
    }
    AppSeamRecorder keeping;
    const std::vector<unsigned char> options = OptionsImage();
    EXPECT_FALSE(Communication::GetInstallableOptions(m_model->GetHostData(), m_model->IsPlixMode(), m_model->GetSetOperation()));
    EXPECT_EQ(OptionsImage(), options);
}

}  // namespace
