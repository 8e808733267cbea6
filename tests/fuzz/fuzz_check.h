#pragma once
// The fuzz targets' bodies. Each takes one input and checks the properties its parser promises;
// the libFuzzer entry of a target and the corpus replay test of the normal build call the same
// function, so a finding reproduces in either.

#include <cstddef>
#include <cstdint>
#include <string>

// Reports a broken property. In a fuzzer it aborts, so libFuzzer keeps the input; in the replay
// test the failure is collected and reported for the file at hand.
void PdFuzzFail(const char* file, int line, const char* condition);

// What a failed property does: the default aborts; the replay test collects.
using PdFuzzFailureHandler_t = void (*)(const std::string& message);
void PdSetFuzzFailureHandler(PdFuzzFailureHandler_t handler);

#define PD_FUZZ_REQUIRE(condition)                          \
    do {                                                    \
        if (!(condition)) {                                 \
            PdFuzzFail(__FILE__, __LINE__, #condition);     \
            return;                                         \
        }                                                   \
    } while (false)

// One per target; the name of a target is its function's without "Check".
void CheckSettingsText(const std::uint8_t* data, std::size_t size);
void CheckPjl(const std::uint8_t* data, std::size_t size);
void CheckSchema(const std::uint8_t* data, std::size_t size);
void CheckCodecs(const std::uint8_t* data, std::size_t size);
void CheckPageRanges(const std::uint8_t* data, std::size_t size);
void CheckListCodecs(const std::uint8_t* data, std::size_t size);
void CheckFilterIntake(const std::uint8_t* data, std::size_t size);
void CheckStreamPass(const std::uint8_t* data, std::size_t size);
void CheckHttp(const std::uint8_t* data, std::size_t size);
void CheckPsComments(const std::uint8_t* data, std::size_t size);
void CheckPanelRestore(const std::uint8_t* data, std::size_t size);
void CheckColorProfile(const std::uint8_t* data, std::size_t size);
void CheckColorDefaults(const std::uint8_t* data, std::size_t size);
void CheckCustomPapers(const std::uint8_t* data, std::size_t size);
void CheckJobFile(const std::uint8_t* data, std::size_t size);
void CheckJobLines(const std::uint8_t* data, std::size_t size);
void CheckPpdCodes(const std::uint8_t* data, std::size_t size);
void CheckPaperProfileCache(const std::uint8_t* data, std::size_t size);
void CheckTrimmingProfileCache(const std::uint8_t* data, std::size_t size);
void CheckTargetSettingsCache(const std::uint8_t* data, std::size_t size);
void CheckSavedSettings(const std::uint8_t* data, std::size_t size);
void CheckStoredUserData(const std::uint8_t* data, std::size_t size);
void CheckAuthDescription(const std::uint8_t* data, std::size_t size);
void CheckPeerMessage(const std::uint8_t* data, std::size_t size);
void CheckPlixValues(const std::uint8_t* data, std::size_t size);
void CheckPipeFrames(const std::uint8_t* data, std::size_t size);
void CheckKeyChainRecord(const std::uint8_t* data, std::size_t size);
void CheckWolRequest(const std::uint8_t* data, std::size_t size);
void CheckPlixFunctions(const std::uint8_t* data, std::size_t size);
void CheckAppSettings(const std::uint8_t* data, std::size_t size);
void CheckOsLanguages(const std::uint8_t* data, std::size_t size);
void CheckPageSetup(const std::uint8_t* data, std::size_t size);
void CheckQueuePpd(const std::uint8_t* data, std::size_t size);
void CheckTxtValues(const std::uint8_t* data, std::size_t size);
void CheckPipeOperations(const std::uint8_t* data, std::size_t size);
void CheckHelperStart(const std::uint8_t* data, std::size_t size);
void CheckPeerRequests(const std::uint8_t* data, std::size_t size);
void CheckDeviceText(const std::uint8_t* data, std::size_t size);
void CheckSnmpAnswer(const std::uint8_t* data, std::size_t size);
void CheckSoapAnswer(const std::uint8_t* data, std::size_t size);
void CheckRelayControls(const std::uint8_t* data, std::size_t size);
void CheckDeviceForms(const std::uint8_t* data, std::size_t size);
void CheckInstalledOptionsAndTrays(const std::uint8_t* data, std::size_t size);
void CheckDeviceLists(const std::uint8_t* data, std::size_t size);
void CheckAuthCapabilities(const std::uint8_t* data, std::size_t size);
void CheckRelayServerSettings(const std::uint8_t* data, std::size_t size);
void CheckLoginAnswer(const std::uint8_t* data, std::size_t size);
void CheckGeneralPanelRows(const std::uint8_t* data, std::size_t size);
void CheckSnmpBindings(const std::uint8_t* data, std::size_t size);
void CheckHttpAnswers(const std::uint8_t* data, std::size_t size);
void CheckQueueUnits(const std::uint8_t* data, std::size_t size);
