#include "core/paper/media_data.h"

#include "util/text/utf8_text.h"

#include <cstring>

PdMediaData::PdMediaData(PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight, PdMediaColorAuto_e color,
                         const std::string& colorName, PdMediaPrepunchedAuto_e prepunchedValue,
                         PdWeightUnitAuto_e weightUnitValue)
    : mediaType(type), mediaWeight(weight), mediaColor(color), prepunched(prepunchedValue), weightUnit(weightUnitValue)
{
    TlUtf8Copy(customColorName, colorName.c_str(), sc_customColorNameSize);
}

bool PdMediaData::IsFullyValid() const
{
    return mediaType != 8 && mediaWeight != 14 && mediaColor != 14 && prepunched != 2;
}

bool PdMediaData::operator==(const PdMediaData& other) const
{
    return mediaType == other.mediaType && mediaWeight == other.mediaWeight && mediaColor == other.mediaColor &&
           std::strncmp(customColorName, other.customColorName, sc_customColorNameSize) == 0 &&
           prepunched == other.prepunched && weightUnit == other.weightUnit;
}
