#include "app_model/device_data/device_data_source.h"

#include "app_model/device_data/device_backed_source.h"

namespace {

PdDeviceBackedSource s_device;
PdDeviceDataSource* s_source = nullptr;

}  // namespace

PdDeviceDataSource* PdSetDeviceDataSource(PdDeviceDataSource* source)
{
    PdDeviceDataSource* const previous = s_source;
    s_source = source;
    return previous;
}

PdDeviceDataSource& PdGetDeviceDataSource()
{
    return s_source != nullptr ? *s_source : s_device;
}
