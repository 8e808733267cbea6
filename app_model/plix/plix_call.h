#pragma once
// The plug-in call interface: a host calls one of ten functions by name with a dictionary of
// parameters keyed by number and a description of itself. This holds the host's description as
// a PlixData record, the typed wrappers over the dictionary's values, the dispatcher and the
// interface checksum a host compares with its own. Nothing here outlives one call.

#include "platform/plix_values.h"
#include "util/config/plix_config_path.h"
#include "util/text/utf8_converter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The PlixData of one call and the storage its pointers reach: built from the caller's description,
// which is valid with at least 12 items and item 0 the number 48. Items of another kind than the
// interface gives them (a number not fitting its width, a MAC address under six bytes) read as
// missing.
class FillPlixData {
public:
    explicit FillPlixData(const PlixArray* callerArray);
    FillPlixData(const FillPlixData&) = delete;
    FillPlixData& operator=(const FillPlixData&) = delete;

    // Null for a missing or invalid description.
    const PlixData* GetPlixData() const { return m_valid ? &m_data : nullptr; }

private:
    bool m_valid = false;
    PlixData m_data;
    std::vector<std::unique_ptr<TlUtf8Converter>> m_texts;
    unsigned char m_mac[6] = {};
};

namespace PlixCall {

enum ProcessJobDataStatus_e : std::uint32_t {
    ProcessJobDataMore = 0,
    ProcessJobDataComplete = 1,
    ProcessJobDataFailure = 2,
};

// The first and last byte (inclusive) of a range of a job file the host copies unchanged; 16 bytes
// in host byte order in the dictionary.
struct ProcessJobDataPrintRange {
    std::int64_t first;
    std::int64_t last;
};
static_assert(sizeof(ProcessJobDataPrintRange) == 16);

// Accepted for the host's sake and ignored.
struct AllocatorCallBacks;

class ParameterBase {
public:
    virtual ~ParameterBase() = default;
};

class ReadOnlyStringParameter : public ParameterBase {
public:
    explicit ReadOnlyStringParameter(const std::string& utf8) : m_text(utf8) {}
    const wchar_t* GetString() const { return m_text.wc_str(); }

private:
    TlUtf8Converter m_text;
};

// The mutable text is the dictionary's value: what is set here is what the host receives.
class WritableStringParameter : public ParameterBase {
public:
    explicit WritableStringParameter(const std::string& utf8, const AllocatorCallBacks* callBacks = nullptr);
    const wchar_t* GetString() const { return m_text.wc_str(); }
    // False for null; otherwise the whole text is replaced.
    bool SetString(const wchar_t* text);
    const PlixValuePtr& GetCFTypeRef() const { return m_string; }

private:
    TlUtf8Converter m_text;
    PlixValuePtr m_string;
};

class ReadOnlyBufferParameter : public ParameterBase {
public:
    explicit ReadOnlyBufferParameter(const std::vector<unsigned char>& bytes) : m_data(bytes) {}
    const unsigned char* GetData() const { return m_data.data(); }
    std::size_t GetSize() const { return m_data.size(); }

private:
    std::vector<unsigned char> m_data;
};

// The mutable data is the dictionary's value.
class WritableBufferParameter : public ParameterBase {
public:
    explicit WritableBufferParameter(const std::vector<unsigned char>& bytes, const AllocatorCallBacks* callBacks = nullptr);
    const unsigned char* GetData() const { return m_data->bytes.data(); }
    std::size_t GetSize() const { return m_data->bytes.size(); }
    // Null bytes or a length of 0 empty the buffer.
    bool SetData(const void* bytes, std::size_t length);
    bool Reset();
    const PlixValuePtr& GetCFTypeRef() const { return m_data; }

private:
    PlixValuePtr m_data;
};

// One type per parameter of every function, named function_parameter_t: its number and the type of
// its value.
#define PLIX_PARAMETER(function, name, number, type, typeText)     \
    struct function##_##name##_t {                                  \
        static constexpr std::int64_t GetEnum() { return number; } \
        using ParameterType_t = type;                               \
    };
#include "app_model/plix/plix_interface.def"
#undef PLIX_PARAMETER

// The parameters of one call over a dictionary; the wrappers it makes live as long as it does.
class ParameterBunch {
public:
    // Over an empty dictionary of its own.
    ParameterBunch() : m_dictionary(&m_own) {}
    ParameterBunch(const ParameterBunch&) = delete;
    ParameterBunch& operator=(const ParameterBunch&) = delete;
    // Over the caller's dictionary, which must outlive the bunch.
    static std::unique_ptr<ParameterBunch> Make(PlixDictionary& dictionary);

    // The parameter's value, made on first use (below); a missing or unusable value reads as its
    // default: 0, an empty text or buffer, a zero range.
    template <class P>
    typename P::ParameterType_t& GetParameter()
    {
        return CreateFromCfType<std::remove_const_t<typename P::ParameterType_t>>(P::GetEnum());
    }
    // Stores a result under the parameter's number, replacing what was there.
    template <class P>
    void AddParameter(const typename P::ParameterType_t& value)
    {
        (*m_dictionary)[P::GetEnum()] = CreateCfType(value);
    }

    // Numbers and ranges: a mutable copy of the value's bytes (zeros without one) goes into the
    // dictionary, and the reference reaches into it, so writes through it reach the host.
    template <class T>
    T& CreateFromCfType(std::int64_t key);
    template <class T>
    static PlixValuePtr CreateCfType(const T& value)
    {
        return PlixMakeData(&value, sizeof(value));
    }
    // No value type is const in the dictionary's sense: a const number is copied in all the same.
    template <class T>
    static constexpr bool IsConst()
    {
        return false;
    }

    const PlixDictionary& Dictionary() const { return *m_dictionary; }

private:
    // The dictionary's value under the key when it is data of at least `width` bytes, else null.
    PlixValuePtr FindData(std::int64_t key, std::size_t width) const;
    PlixValuePtr FindString(std::int64_t key) const;
    template <class W>
    W& Keep(std::unique_ptr<W> wrapper);

    PlixDictionary m_own;
    PlixDictionary* m_dictionary;
    std::vector<std::unique_ptr<ParameterBase>> m_wrappers;
};

template <>
unsigned int& ParameterBunch::CreateFromCfType<unsigned int>(std::int64_t key);
template <>
ProcessJobDataPrintRange& ParameterBunch::CreateFromCfType<ProcessJobDataPrintRange>(std::int64_t key);
template <>
ReadOnlyStringParameter& ParameterBunch::CreateFromCfType<ReadOnlyStringParameter>(std::int64_t key);
template <>
WritableStringParameter& ParameterBunch::CreateFromCfType<WritableStringParameter>(std::int64_t key);
template <>
ReadOnlyBufferParameter& ParameterBunch::CreateFromCfType<ReadOnlyBufferParameter>(std::int64_t key);
template <>
WritableBufferParameter& ParameterBunch::CreateFromCfType<WritableBufferParameter>(std::int64_t key);

// 0 to 9 by exact name, 10 for an unknown, null or empty name.
unsigned int GetEnumFromFunctionName(const char* name);
// Runs the named function. False for an unknown name, a record whose size is not 48, or a function
// with parameters called without a bunch; a function's own failure goes into its return parameter.
bool PlixCallFunctionEx(const char* name, ParameterBunch* bunch, const PlixData* plixData);
// A CRC-32 over the names and parameter types of the functions the revision added; 0xFFFFFFFF for
// a revision that added none.
unsigned int GetInterfaceRevisionCrc(const unsigned int& revision, const PlixData* plixData);

}  // namespace PlixCall

// The UI object's entry: runs the function on a copy of `paramsIn` (none: empty) with the caller's
// description. On success `paramsOut`'s old entries go and it receives the copy's; on failure, or
// without an output dictionary, it stays as it was and the answer is false.
bool PdPlixCallFunction(const char* name, const PlixDictionary* paramsIn, PlixDictionary* paramsOut,
                        const PlixArray* callerArray);
