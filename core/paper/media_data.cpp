/*
 * Builds a media description from a full set of values, tests whether it is complete and compares
 * two of them.
 */
#include "core/paper/media_data.h"

#include "util/text/utf8_text.h"

PdMediaData::PdMediaData(PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight, PdMediaColorAuto_e color,
                         const std::string& colorName, PdMediaPrepunchedAuto_e prepunchedValue,
                         PdWeightUnitAuto_e weightUnitValue)
    : mediaType(type), mediaWeight(weight), mediaColor(color), prepunched(prepunchedValue), weightUnit(weightUnitValue)
{
    // The limit counts the terminator, so at most 20 bytes of the name are kept.
    TlUtf8Copy(customColorName, colorName.c_str(), sc_customColorNameSize);
}

bool PdMediaData::IsFullyValid() const
{
    // The weight unit isn't examined: data whose unit is still any can count as fully valid.
    return mediaType != sc_anyMediaType && mediaWeight != sc_anyMediaWeight && mediaColor != sc_anyMediaColor &&
           prepunched != sc_anyPrepunched;
}

bool PdMediaData::operator==(const PdMediaData& other) const
{
    return mediaType == other.mediaType && mediaWeight == other.mediaWeight && mediaColor == other.mediaColor &&
           prepunched == other.prepunched;
}
