#pragma once
// The framed channel between the print panel and the settings helper over two anonymous pipes:
// the panel writes to the helper's standard input and reads its standard output. Both ends run on
// one machine, so the header's integers are in host byte order:
//   magic (the connection name's bytes, no terminator) | i32 type | u32 length | payload

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

enum PdPipeFrameType_e : std::int32_t {
    PdPipeFrame_WindowLevel = 0,         // panel → helper: i64 level to raise the dialog to
    PdPipeFrame_CoreData = 1,            // helper → panel: the applied record
    PdPipeFrame_GetKeyChainPassword = 2, // helper → panel, answered with the same type
    PdPipeFrame_SetKeyChainPassword = 3, // helper → panel, answered with the same type
    PdPipeFrame_IsAppActive = 4,         // helper → panel, answered with one byte 1 or 0
    PdPipeFrame_PdeWindowLevel = 5,      // helper → panel, answered with the i64 level
    PdPipeFrame_UiProcessId = 6,         // helper → panel: i32 pid of the settings UI process
    PdPipeFrame_None = 7,                // never sent: no answer awaited
};

struct PdPipeFrameTypeInfo {
    PdPipeFrameType_e type;
    const char* name;
    bool panelToHelper;       // sent by the panel unasked (only the window level)
    bool answered;            // the panel answers with a frame of the same type
    std::uint32_t answerSize; // payload of the panel's answer (0: none, or as large as the request)
};

// Every frame type, in type order; the one place that says what each carries.
extern const PdPipeFrameTypeInfo sc_pdPipeFrameTypes[8];
// Null for a type outside the table.
const PdPipeFrameTypeInfo* PdFindPipeFrameType(std::int32_t type);

// Larger frames are read past and dropped, so a peer cannot make the reader hold an arbitrary
// amount of memory; the largest real frame is the record.
constexpr std::uint32_t sc_pdPipeMaxPayload = 1u << 20;

// One complete frame.
std::vector<unsigned char> PdCreatePipeFrame(const std::string& magic, std::int32_t type, const void* payload,
                                             std::size_t size);

// Collects frames from bytes as they come, a header or payload split over any number of reads
// kept until complete. A header with another magic is dropped and the following bytes are taken
// as the next header.
class PdPipeFrameReader {
public:
    using FrameSink_t = std::function<void(std::int32_t type, const std::vector<unsigned char>& payload)>;

    explicit PdPipeFrameReader(std::string magic) : m_magic(std::move(magic)) {}
    void Feed(const unsigned char* data, std::size_t size, const FrameSink_t& sink);

private:
    std::string m_magic;
    std::vector<unsigned char> m_header;
    bool m_inReadMode = false;
    std::int32_t m_dataType = PdPipeFrame_None;
    std::uint32_t m_dataSize = 0;
    std::uint32_t m_skipped = 0;  // bytes of an oversized payload read past so far
    std::vector<unsigned char> m_dataBuffer;
};

// Receives the frames nobody waits for.
class PipeOperationHandler {
public:
    virtual ~PipeOperationHandler() = default;
    virtual void HandlePipeOperation(std::int32_t type, const std::vector<unsigned char>& payload) = 0;
};

// One side of the channel. Writes are serialised and each frame is one write; at most one request
// waits for its answer at a time. The reading end is read by whoever owns it (`DataAvailable`),
// and a request that waits is made from another thread than that reader.
class PipeCommunication {
public:
    static constexpr std::chrono::seconds sc_answerTimeout{30};

    // Takes ownership of `writableEnd` (may be -1). The handler is not owned and may be null.
    PipeCommunication(const std::string& magic, PipeOperationHandler* handler, int writableEnd);
    ~PipeCommunication();
    PipeCommunication(const PipeCommunication&) = delete;
    PipeCommunication& operator=(const PipeCommunication&) = delete;

    // Closes the writing end: later writes send nothing and a later request returns at once.
    void Invalidate();

    const std::string& GetMagic() const { return m_magic; }

    void WriteToPipe(std::int32_t type, const void* payload, std::size_t size);
    // The answer's payload; nothing when the channel is invalid, the write failed (no reader) or
    // no answer came within `timeout`.
    std::optional<std::vector<unsigned char>> WriteToPipeAndWaitForAnswer(std::int32_t type, const void* payload,
                                                                          std::size_t size,
                                                                          std::chrono::milliseconds timeout
                                                                          = sc_answerTimeout);

    // Reads what `readableEnd` has now (one read) and dispatches the frames it completes. False at
    // the end of the pipe or on a read error: the channel then reads no more.
    bool DataAvailable(int readableEnd);
    // The same for bytes read elsewhere.
    void Receive(const unsigned char* data, std::size_t size);

private:
    void Dispatch(std::int32_t type, const std::vector<unsigned char>& payload);
    bool WriteFrame(std::int32_t type, const void* payload, std::size_t size);

    const std::string m_magic;
    PipeOperationHandler* const m_handler;
    PdPipeFrameReader m_reader;

    std::mutex m_pipeLock;  // one writer, one waiting request
    std::mutex m_endLock;   // the writing end, between a write and Invalidate
    int m_writableEnd;

    std::mutex m_conditionLock;
    std::condition_variable m_pipeCondition;
    std::int32_t m_dataTypeForReturn = PdPipeFrame_None;
    bool m_answerStored = false;
    bool m_invalidated = false;
    std::vector<unsigned char> m_returnBuffer;
};
