// Records stored with another build's schema description: the description (as stored, Base64)
// and the image both come from the input; once verified, the converted record verifies unchanged a
// second time.
#include "core/conversion/record_conversion.h"
#include "core/defaults/core_defaults.h"
#include "core/schema/description_parser.h"
#include "core/verification/record_verification.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/codecs/base64.h"

#include <cstring>
#include <string>
#include <vector>

void CheckSchema(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choices = input.Byte();
    const std::size_t split = input.Word();
    const std::size_t descriptionSize = split < input.RestSize() ? split : input.RestSize();
    const std::string descriptionText(reinterpret_cast<const char*>(input.Rest()), descriptionSize);
    const std::uint8_t* image = input.Rest() + descriptionSize;
    const std::size_t imageSize = input.RestSize() - descriptionSize;

    // The parser on its own, over the entries as the conversion splits them.
    std::vector<PdDescriptionData> entries;
    bool succeeded = true;
    DescriptionParser parser(entries, succeeded);
    for (const std::string& token : Tokenize(descriptionText, " "))
        parser(token);
    PD_FUZZ_REQUIRE(entries.size() <= descriptionText.size());

    // The description as stored: Base64 of the text and its NUL, or the input as it is.
    const std::string stored =
        (choices & 1) != 0 ? descriptionText
                           : TlBase64Encode(reinterpret_cast<const unsigned char*>(descriptionText.c_str()),
                                            descriptionText.size() + 1);
    // A record of this build's layout comes back unverified (false) too: the bytes are from
    // outside, so the record is always verified, as the job-file reader does.
    PdCoreData record = PdGetCoreDefaults();
    PdConvertCoreData(record, image, imageSize, stored);
    PdVerifyCoreData(record);
    PdCoreData verified = record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
    PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);
}
