// The colour handlers: mappings, profiles, tables, screening, overprint and colour management.
// Not written yet: each of these slots keeps its place in the ticket and does nothing.

#include "core/pjl/pjl_handlers.h"

template <>
void HandlePjlCodeSingle<DtCyanMapping>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                        const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                        PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtMagentaMapping>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                           const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtYellowMapping>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtBlackMapping>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                         const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                         PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtColorPatch>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                       const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                       PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtColorManagement>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                            std::string* /*output*/, const PdCoreData* /*source*/,
                                            PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtRGBDeviceLinkProfileImage>(const DtRGBDeviceLinkProfileImage::Definition_t& /*definition*/,
                                                     const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                     std::string* /*output*/, const PdCoreData* /*source*/,
                                                     PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtRGBDeviceLinkProfileGraphics>(
    const DtRGBDeviceLinkProfileGraphics::Definition_t& /*definition*/, const PjlParser* /*parser*/,
    PdCoreData* /*target*/, std::string* /*output*/, const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
    PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtRGBDeviceLinkProfileText>(const DtRGBDeviceLinkProfileText::Definition_t& /*definition*/,
                                                    const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                    std::string* /*output*/, const PdCoreData* /*source*/,
                                                    PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtRGBSourceProfile>(const DtRGBSourceProfile::Definition_t& /*definition*/,
                                            const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                            std::string* /*output*/, const PdCoreData* /*source*/,
                                            PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtCMYKDeviceLinkProfileImage>(const DtCMYKDeviceLinkProfileImage::Definition_t& /*definition*/,
                                                      const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                      std::string* /*output*/, const PdCoreData* /*source*/,
                                                      PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtCMYKDeviceLinkProfileGraphics>(
    const DtCMYKDeviceLinkProfileGraphics::Definition_t& /*definition*/, const PjlParser* /*parser*/,
    PdCoreData* /*target*/, std::string* /*output*/, const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
    PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtCMYKDeviceLinkProfileText>(const DtCMYKDeviceLinkProfileText::Definition_t& /*definition*/,
                                                     const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                     std::string* /*output*/, const PdCoreData* /*source*/,
                                                     PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtCMYKSimulationProfile>(const DtCMYKSimulationProfile::Definition_t& /*definition*/,
                                                 const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                 std::string* /*output*/, const PdCoreData* /*source*/,
                                                 PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtDestinationProfile>(const DtDestinationProfile::Definition_t& /*definition*/,
                                              const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                              std::string* /*output*/, const PdCoreData* /*source*/,
                                              PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPureBlack>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                      const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                      PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtGrayReplacementRgb>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                               std::string* /*output*/, const PdCoreData* /*source*/,
                                               PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtGrayReplacementCmyk>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                std::string* /*output*/, const PdCoreData* /*source*/,
                                                PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtBlackOverprint>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                           const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtCompositeOverprint>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                               std::string* /*output*/, const PdCoreData* /*source*/,
                                               PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtSpotColor>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                      const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                      PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtSpotColorTable>(const DtSpotColorTable::Definition_t& /*definition*/,
                                          const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtAlternativeColorTable>(const DtAlternativeColorTable::Definition_t& /*definition*/,
                                                 const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                 std::string* /*output*/, const PdCoreData* /*source*/,
                                                 PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtUseEmbeddedProfileRgb>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                  std::string* /*output*/, const PdCoreData* /*source*/,
                                                  PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtUseEmbeddedProfileCmyk>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                   std::string* /*output*/, const PdCoreData* /*source*/,
                                                   PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtRGBSimulation>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPdfxOutputIntent>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                             std::string* /*output*/, const PdCoreData* /*source*/,
                                             PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtScreenTypeImage>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                            std::string* /*output*/, const PdCoreData* /*source*/,
                                            PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtScreenTypeTextGraphics>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                   std::string* /*output*/, const PdCoreData* /*source*/,
                                                   PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}
