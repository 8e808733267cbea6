#include "platform/cf_string.h"

#include "platform/utf8_scalar.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <utility>

struct CfString {
    // The constant empty string: never counted, never freed.
    constexpr CfString() = default;
    CfString(std::unique_ptr<char[]> bytes, std::size_t byteCount, CfIndex utf16Length)
        : references(1), owned(std::move(bytes)), text(owned.get()), size(byteCount), length(utf16Length)
    {
    }

    bool IsConstant() const { return owned == nullptr; }

    mutable std::atomic<long> references{0};
    std::unique_ptr<char[]> owned;
    const char* text = "";
    std::size_t size = 0;
    CfIndex length = 0;
};

// Constant-initialised, so it is usable before any static constructor runs.
const CfString sc_cfEmptyString{};

CfStringRef CfStringCreateWithCString(const char* utf8)
{
    if (utf8 == nullptr)
        return nullptr;
    const std::size_t size = std::strlen(utf8);
    CfIndex length = 0;
    for (std::size_t position = 0; position < size;) {
        char32_t scalar = 0;
        if (!platform::NextUtf8Scalar(utf8, size, position, scalar))
            return nullptr;
        length += scalar > 0xFFFF ? 2 : 1;  // a surrogate pair beyond the basic plane
    }
    auto bytes = std::make_unique<char[]>(size + 1);
    std::memcpy(bytes.get(), utf8, size + 1);
    return std::make_unique<CfString>(std::move(bytes), size, length).release();
}

CfIndex CfStringGetLength(CfStringRef string)
{
    return string ? string->length : 0;
}

CfIndex CfStringGetMaximumSizeForUtf8(CfIndex length)
{
    return length > 0 ? length * 3 : 0;
}

bool CfStringGetCString(CfStringRef string, char* buffer, CfIndex bufferSize)
{
    if (string == nullptr || buffer == nullptr || bufferSize <= 0 ||
        static_cast<std::size_t>(bufferSize) < string->size + 1)
        return false;
    std::memcpy(buffer, string->text, string->size + 1);
    return true;
}

const char* CfStringGetCStringPtr(CfStringRef string)
{
    return string ? string->text : nullptr;
}

CfStringRef CfRetain(CfStringRef string)
{
    if (string && !string->IsConstant())
        string->references.fetch_add(1, std::memory_order_relaxed);
    return string;
}

void CfRelease(CfStringRef string)
{
    if (string == nullptr || string->IsConstant())
        return;
    if (string->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::unique_ptr<const CfString> last(string);  // freed at the end of this scope
    }
}

CfIndex CfGetRetainCount(CfStringRef string)
{
    if (string == nullptr)
        return 0;
    return string->IsConstant() ? 1 : string->references.load(std::memory_order_relaxed);
}
