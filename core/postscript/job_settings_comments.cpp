#include "core/postscript/job_settings_comments.h"

#include "core/record/password_features.h"
#include "core/schema/description_writer.h"
#include "util/codecs/base64.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char sc_continuationPrefix[] = "%%+ ";
constexpr std::string::size_type sc_continuationPrefixSize = sizeof sc_continuationPrefix - 1;

// Lays a value out as one comment while it is handed over in parts, so that a value made piece by
// piece (the record's Base64) never has to exist whole beside the comment.
class CommentLines {
public:
    // Room for a value of `valueSize` characters. An empty value, or a key too long to leave room
    // for any value, makes no comment: parts are then ignored.
    CommentLines(const std::string& key, std::string::size_type valueSize)
    {
        const std::string::size_type firstPrefixSize = 2 + key.size() + 2;  // "%%" key ": "
        if (valueSize == 0 || firstPrefixSize >= sc_commentLineLength)
            return;
        m_firstRoom = sc_commentLineLength - firstPrefixSize;
        const std::string::size_type continuations =
            valueSize < m_firstRoom ? 0 : (valueSize - m_firstRoom) / sc_continuationRoom + 1;
        m_code.reserve(firstPrefixSize + valueSize + continuations * sc_continuationPrefixSize +
                       2 * (continuations + 1));
        m_code.append("%%").append(key).append(": ");
        m_lineRoom = m_firstRoom;
    }

    void Append(const char* part, std::string::size_type size)
    {
        if (m_code.empty())
            return;
        while (size > 0) {
            if (m_lineUsed == m_lineRoom) {
                m_code.append("\r\n").append(sc_continuationPrefix);
                m_lineRoom = sc_continuationRoom;
                m_lineUsed = 0;
            }
            const std::string::size_type fits = std::min(size, m_lineRoom - m_lineUsed);
            m_code.append(part, fits);
            m_lineUsed += fits;
            part += fits;
            size -= fits;
        }
    }

    std::string Finish()
    {
        if (m_code.empty())
            return std::string();
        // A value that fills its last line is followed by a line of its own, empty.
        if (m_lineUsed == m_lineRoom)
            m_code.append("\r\n").append(sc_continuationPrefix);
        m_code.append("\r\n");
        return std::move(m_code);
    }

private:
    static constexpr std::string::size_type sc_continuationRoom = sc_commentLineLength - sc_continuationPrefixSize;

    std::string m_code;
    std::string::size_type m_firstRoom = 0;
    std::string::size_type m_lineRoom = 0;
    std::string::size_type m_lineUsed = 0;
};

}  // namespace

std::string MakeCommentsCode(const std::string& key, const std::string& value)
{
    CommentLines comment(key, value.size());
    comment.Append(value.data(), value.size());
    return comment.Finish();
}

std::string PdGetSettingsCommentCode(const PdCoreData& record)
{
    // The image goes out a few groups at a time, each piece with its passwords emptied: every job
    // writes this comment, and neither a whole copy of the record nor its whole Base64 text is
    // worth the fresh memory at the start of a job.
    constexpr std::size_t sc_imageSize = sizeof(PdCoreData);
    unsigned char piece[3 * 1024];
    char encoded[TlBase64EncodedLength(sizeof piece)];
    CommentLines comment(sc_jobSettingsKey, TlBase64EncodedLength(sc_imageSize));
    for (std::size_t offset = 0; offset < sc_imageSize; offset += sizeof piece) {
        const std::size_t size = std::min(sizeof piece, sc_imageSize - offset);
        std::memcpy(piece, record.GetImage() + offset, size);
        PdPasswordFeatures_t::ClearInWindow(piece, offset, size);
        comment.Append(encoded, TlBase64EncodeInto(piece, static_cast<unsigned long>(size), encoded));
    }
    return comment.Finish();
}

std::string PdGetCommentsCode(const PdCoreData& record)
{
    return PdGetSettingsCommentCode(record) +
           MakeCommentsCode(sc_jobSettingsDescriptionKey, PdGetCoreDataDescription());
}
