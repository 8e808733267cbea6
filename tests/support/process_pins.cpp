#include "tests/support/process_pins.h"

#include <cstdlib>
#include <memory>

#include "core/defaults/locale_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/localization/localization.h"

namespace {

PdTestPins s_pins;

std::string PinnedMeasurementSystem()
{
    return PdGetPinnedMeasurementSystem();
}

// A text source without texts that reports Japanese as the user's language.
class JapaneseDetected : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e, unsigned long) const override { return std::string(); }
    PdLanguage_e GetAutoDetectedLanguage() const override { return PdLanguage_Japanese; }
};

class ProcessPinsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string error;
        PdTestPins pins;
        if (!PdReadTestPins(pins, error)) {
            // Fails the whole program rather than testing under pins nobody asked for.
            FAIL() << "PD_TEST_PINS names no pin: \"" << error << "\"";
        }
        s_pins = pins;
        PdSetMeasurementSystemProvider(&PinnedMeasurementSystem);
        if (pins.japaneseDetected)
            m_previousSource = PdInstallLocalizationSource(&m_japanese);
    }

    void TearDown() override
    {
        if (s_pins.japaneseDetected)
            PdInstallLocalizationSource(m_previousSource);
    }

private:
    JapaneseDetected m_japanese;
    const PdLocalizationSource* m_previousSource = nullptr;
};

}  // namespace

bool PdReadTestPins(PdTestPins& pins, std::string& error)
{
    pins = PdTestPins();
    const char* variable = std::getenv("PD_TEST_PINS");
    const std::string text = variable != nullptr ? variable : "";
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const std::string::size_type comma = text.find(',', start);
        const std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (word == "us") {
            pins.usMeasurement = true;
        } else if (word == "japanese") {
            pins.japaneseDetected = true;
        } else if (!word.empty()) {
            error = word;
            return false;
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

const PdTestPins& PdGetTestPins()
{
    return s_pins;
}

std::string PdGetPinnedMeasurementSystem()
{
    return s_pins.usMeasurement ? "U.S." : PdGetFixedMeasurementSystem();
}

::testing::Environment* PdMakeProcessPinsEnvironment()
{
    return std::make_unique<ProcessPinsEnvironment>().release();  // GoogleTest owns its environments
}
