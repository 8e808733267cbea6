#include "print_panel/pipe_channel.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

//                                 type                              name                    out    answered answer
const PdPipeFrameTypeInfo sc_pdPipeFrameTypes[8] = {
    {PdPipeFrame_WindowLevel,         "window level",         true,  false, 0},
    {PdPipeFrame_CoreData,            "applied record",       false, false, 0},
    {PdPipeFrame_GetKeyChainPassword, "read keychain",        false, true,  1540},
    {PdPipeFrame_SetKeyChainPassword, "store keychain",       false, true,  1540},
    {PdPipeFrame_IsAppActive,         "is the dialog active", false, true,  1},
    {PdPipeFrame_PdeWindowLevel,      "window level asked",   false, true,  8},
    {PdPipeFrame_UiProcessId,         "UI process id",        false, false, 0},
    {PdPipeFrame_None,                "no answer awaited",    false, false, 0},
};

const PdPipeFrameTypeInfo* PdFindPipeFrameType(std::int32_t type)
{
    for (const PdPipeFrameTypeInfo& info : sc_pdPipeFrameTypes)
        if (info.type == type)
            return &info;
    return nullptr;
}

std::vector<unsigned char> PdCreatePipeFrame(const std::string& magic, std::int32_t type, const void* payload,
                                             std::size_t size)
{
    if (payload == nullptr)
        size = 0;
    const std::uint32_t length = static_cast<std::uint32_t>(std::min<std::size_t>(size, UINT32_MAX));
    std::vector<unsigned char> frame(magic.begin(), magic.end());
    frame.resize(magic.size() + 8 + length);
    std::memcpy(&frame[magic.size()], &type, 4);
    std::memcpy(&frame[magic.size() + 4], &length, 4);
    if (length > 0)
        std::memcpy(&frame[magic.size() + 8], payload, length);
    return frame;
}

void PdPipeFrameReader::Feed(const unsigned char* data, std::size_t size, const FrameSink_t& sink)
{
    const std::size_t headerSize = m_magic.size() + 8;
    while (size > 0) {
        if (!m_inReadMode) {
            const std::size_t take = std::min(size, headerSize - m_header.size());
            m_header.insert(m_header.end(), data, data + take);
            data += take;
            size -= take;
            if (m_header.size() < headerSize)
                return;
            const bool ours = std::memcmp(m_header.data(), m_magic.data(), m_magic.size()) == 0;
            std::memcpy(&m_dataType, &m_header[m_magic.size()], 4);
            std::memcpy(&m_dataSize, &m_header[m_magic.size() + 4], 4);
            m_header.clear();
            if (!ours)
                continue;
            m_dataBuffer.clear();
            m_skipped = 0;
            if (m_dataSize == 0) {
                // A new, empty payload: never the bytes of an earlier frame.
                sink(m_dataType, m_dataBuffer);
                continue;
            }
            m_inReadMode = true;
            continue;
        }
        const bool oversized = m_dataSize > sc_pdPipeMaxPayload;
        const std::size_t have = oversized ? m_skipped : m_dataBuffer.size();
        const std::size_t take = std::min<std::size_t>(size, m_dataSize - have);
        if (oversized)
            m_skipped += static_cast<std::uint32_t>(take);
        else
            m_dataBuffer.insert(m_dataBuffer.end(), data, data + take);
        data += take;
        size -= take;
        if (have + take < m_dataSize)
            return;
        m_inReadMode = false;
        if (!oversized)
            sink(m_dataType, m_dataBuffer);
        m_dataBuffer.clear();
    }
}

PipeCommunication::PipeCommunication(const std::string& magic, PipeOperationHandler* handler, int writableEnd)
    : m_magic(magic), m_handler(handler), m_reader(magic), m_writableEnd(writableEnd)
{
}

PipeCommunication::~PipeCommunication()
{
    Invalidate();
}

void PipeCommunication::Invalidate()
{
    {
        std::lock_guard<std::mutex> end(m_endLock);
        if (m_writableEnd >= 0)
            close(m_writableEnd);
        m_writableEnd = -1;
    }
    std::lock_guard<std::mutex> condition(m_conditionLock);
    m_invalidated = true;
    m_pipeCondition.notify_all();
}

bool PipeCommunication::WriteFrame(std::int32_t type, const void* payload, std::size_t size)
{
    const std::vector<unsigned char> frame = PdCreatePipeFrame(m_magic, type, payload, size);
    std::lock_guard<std::mutex> end(m_endLock);
    if (m_writableEnd < 0)
        return false;
    std::size_t written = 0;
    while (written < frame.size()) {
        // SIGPIPE is ignored by whoever runs the channel, so a pipe without reader fails here.
        const ssize_t result = write(m_writableEnd, frame.data() + written, frame.size() - written);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        written += static_cast<std::size_t>(result);
    }
    return true;
}

void PipeCommunication::WriteToPipe(std::int32_t type, const void* payload, std::size_t size)
{
    std::lock_guard<std::mutex> pipe(m_pipeLock);
    static_cast<void>(WriteFrame(type, payload, size));
}

std::optional<std::vector<unsigned char>> PipeCommunication::WriteToPipeAndWaitForAnswer(
    std::int32_t type, const void* payload, std::size_t size, std::chrono::milliseconds timeout)
{
    std::lock_guard<std::mutex> pipe(m_pipeLock);
    {
        // Set before the write, so that an answer that comes at once is kept for this request.
        std::lock_guard<std::mutex> condition(m_conditionLock);
        if (m_invalidated)
            return std::nullopt;
        m_dataTypeForReturn = type;
        m_answerStored = false;
    }
    if (!WriteFrame(type, payload, size)) {
        std::lock_guard<std::mutex> condition(m_conditionLock);
        m_dataTypeForReturn = PdPipeFrame_None;
        return std::nullopt;
    }
    std::unique_lock<std::mutex> condition(m_conditionLock);
    const bool answered = m_pipeCondition.wait_for(condition, timeout,
                                                   [this] { return m_answerStored || m_invalidated; });
    if (!answered || !m_answerStored) {
        m_dataTypeForReturn = PdPipeFrame_None;
        return std::nullopt;
    }
    m_answerStored = false;
    return std::move(m_returnBuffer);
}

void PipeCommunication::Dispatch(std::int32_t type, const std::vector<unsigned char>& payload)
{
    {
        std::lock_guard<std::mutex> condition(m_conditionLock);
        if (m_dataTypeForReturn != PdPipeFrame_None && type == m_dataTypeForReturn) {
            m_returnBuffer = payload;
            m_dataTypeForReturn = PdPipeFrame_None;
            m_answerStored = true;
            m_pipeCondition.notify_all();
            return;
        }
    }
    if (m_handler != nullptr)
        m_handler->HandlePipeOperation(type, payload);
}

void PipeCommunication::Receive(const unsigned char* data, std::size_t size)
{
    m_reader.Feed(data, size, [this](std::int32_t type, const std::vector<unsigned char>& payload) {
        Dispatch(type, payload);
    });
}

bool PipeCommunication::DataAvailable(int readableEnd)
{
    unsigned char buffer[65536];
    ssize_t result;
    do {
        result = read(readableEnd, buffer, sizeof buffer);
    } while (result < 0 && errno == EINTR);
    if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return true;
    if (result <= 0)
        return false;
    Receive(buffer, static_cast<std::size_t>(result));
    return true;
}
