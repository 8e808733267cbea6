#include "core/record/installable_options.h"

PdInstallableOptions::PdInstallableOptions()
{
    ClearImage();
}

PdInstallableOptions::PdInstallableOptions(const PdInstallableOptions& other) : PdFixedRecord(other)
{
    CopyImage(other);
}

PdInstallableOptions& PdInstallableOptions::operator=(const PdInstallableOptions& other)
{
    CopyImage(other);
    return *this;
}
