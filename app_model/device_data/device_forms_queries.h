#pragma once
// The model's calls for the overlay forms the queue's printer keeps: the list, a page's thumbnail
// and the delete. Each first asks whether the printer's engine answers, so that a printer that is
// off costs one time-out and is then skipped; every failure is a false result and leaves what it
// was given untouched.

#include <cstdint>
#include <vector>

#include "app_model/stored/host_data.h"
#include "device/device_forms.h"

namespace Communication {

using FormData = PdDeviceForm;
// Ascending by id after every successful read.
using FormDatas = std::vector<FormData>;
// The thumbnail of the forms preview (0) or of a page copied to the clipboard (any other value).
using eFormSize = PdFormThumbnailSize_e;

// True when the list page was read: `forms` is then replaced, maybe by an empty list. A null list
// asks nothing.
bool GetFormsList(const PdHostData& host, FormDatas* forms);

// The thumbnail of page `page` (from 1) of form `id`, undecoded; page 0 or a null image asks
// nothing.
bool GetImage(const PdHostData& host, std::uint32_t id, std::uint32_t page, eFormSize size,
              PdDeviceImage* image);

// Deletes form `id`, authorised by the form password as the hexadecimal text of the driver's
// password cipher; it travels only over verified TLS (device/device_forms.h). True only when the
// printer accepted the request.
bool DeleteForm(const PdHostData& host, std::uint32_t id, const wxString& passwordHex);

}  // namespace Communication
