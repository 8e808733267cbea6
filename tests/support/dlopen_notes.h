#pragma once
// The package notes of a program file (the ELF dlopen metadata: notes of owner "FDO" and type
// 0x407c0c0a in the section .note.dlopen, each a JSON array of objects), read as a packaging tool
// reads them: from the file's section headers, each note by its sizes, each payload by a strict
// JSON reader of the objects' string and string-array members.

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

struct PdDlopenNoteEntry {
    std::map<std::string, std::string> texts;                // "feature", "description", "priority"
    std::map<std::string, std::vector<std::string>> lists;  // "soname"
};

struct PdDlopenNotes {
    bool readable = false;  // a 64-bit ELF file whose notes all parsed
    std::vector<PdDlopenNoteEntry> entries;
};

namespace pd_notes_detail {

class JsonReader {
public:
    explicit JsonReader(const std::string& text) : m_text(text) {}

    // The whole text must be one array of objects, and nothing after it.
    bool ReadArray(std::vector<PdDlopenNoteEntry>& entries)
    {
        if (!Take('['))
            return false;
        if (Take(']'))
            return AtEnd();
        do {
            PdDlopenNoteEntry entry;
            if (!ReadObject(entry))
                return false;
            entries.push_back(entry);
        } while (Take(','));
        return Take(']') && AtEnd();
    }

private:
    bool ReadObject(PdDlopenNoteEntry& entry)
    {
        if (!Take('{'))
            return false;
        do {
            std::string key;
            if (!ReadString(key) || !Take(':') || entry.texts.count(key) != 0 || entry.lists.count(key) != 0)
                return false;
            Skip();
            if (Peek() == '[') {
                Take('[');
                std::vector<std::string>& list = entry.lists[key];
                do {
                    std::string value;
                    if (!ReadString(value))
                        return false;
                    list.push_back(value);
                } while (Take(','));
                if (!Take(']'))
                    return false;
            } else if (!ReadString(entry.texts[key])) {
                return false;
            }
        } while (Take(','));
        return Take('}');
    }

    // No escapes and no control characters: the format allows neither.
    bool ReadString(std::string& value)
    {
        if (!Take('"'))
            return false;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c < 0x20 || c == '\\')
                return false;
            value += m_text[m_at++];
        }
        return Take('"');
    }

    void Skip()
    {
        while (m_at < m_text.size() && std::strchr(" \t\r\n", m_text[m_at]) != nullptr)
            ++m_at;
    }
    char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    bool Take(char c)
    {
        Skip();
        if (Peek() != c)
            return false;
        ++m_at;
        return true;
    }
    bool AtEnd()
    {
        Skip();
        return m_at == m_text.size();
    }

    const std::string& m_text;
    std::size_t m_at = 0;
};

inline std::size_t Padded(std::size_t size)
{
    return (size + 3) / 4 * 4;
}

}  // namespace pd_notes_detail

// Reads `size` bytes at `offset` of the file; false when the file is shorter.
inline bool PdReadFileBytes(std::ifstream& file, std::uint64_t offset, std::uint64_t size, std::vector<char>& bytes)
{
    bytes.assign(static_cast<std::size_t>(size), '\0');
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    return static_cast<std::uint64_t>(file.gcount()) == size;
}

inline PdDlopenNotes PdReadDlopenNotes(const std::string& path)
{
    PdDlopenNotes notes;
    // Only the headers and the one section are read: a test program under the sanitizers is large.
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes;
    Elf64_Ehdr header;
    if (!PdReadFileBytes(file, 0, sizeof header, bytes))
        return notes;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum)
        return notes;
    std::vector<char> table;
    if (!PdReadFileBytes(file, header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(Elf64_Shdr), table))
        return notes;
    const auto section = [&](std::size_t index) {
        Elf64_Shdr result;
        std::memcpy(&result, table.data() + index * sizeof(Elf64_Shdr), sizeof result);
        return result;
    };
    std::vector<char> names;
    const Elf64_Shdr namesSection = section(header.e_shstrndx);
    if (!PdReadFileBytes(file, namesSection.sh_offset, namesSection.sh_size, names) || names.empty())
        return notes;
    names.back() = '\0';
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr candidate = section(i);
        if (candidate.sh_name >= names.size() || std::strcmp(names.data() + candidate.sh_name, ".note.dlopen") != 0)
            continue;
        if (candidate.sh_type != SHT_NOTE || !PdReadFileBytes(file, candidate.sh_offset, candidate.sh_size, bytes))
            return notes;
        std::size_t at = 0;
        const std::size_t end = bytes.size();
        while (at < end) {
            Elf64_Nhdr note;
            if (end - at < sizeof note)
                return notes;
            std::memcpy(&note, bytes.data() + at, sizeof note);
            at += sizeof note;
            const std::size_t owner = pd_notes_detail::Padded(note.n_namesz);
            const std::size_t text = pd_notes_detail::Padded(note.n_descsz);
            if (end - at < owner + text)
                return notes;
            const bool ours = note.n_type == 0x407c0c0a && note.n_namesz == 4 &&
                              std::memcmp(bytes.data() + at, "FDO", 4) == 0;
            if (ours) {
                // A zero-terminated string in its description.
                const char* json = bytes.data() + at + owner;
                if (note.n_descsz == 0 || json[note.n_descsz - 1] != '\0')
                    return notes;
                const std::string payload(json, note.n_descsz - 1);
                if (!pd_notes_detail::JsonReader(payload).ReadArray(notes.entries))
                    return notes;
            }
            at += owner + text;
        }
    }
    notes.readable = true;
    return notes;
}

// The sonames the notes name for a feature, in the order of the notes.
inline std::vector<std::string> PdDlopenNoteSonames(const PdDlopenNotes& notes, const std::string& feature)
{
    std::vector<std::string> sonames;
    for (const PdDlopenNoteEntry& entry : notes.entries) {
        const auto found = entry.texts.find("feature");
        const auto list = entry.lists.find("soname");
        if (found != entry.texts.end() && found->second == feature && list != entry.lists.end())
            sonames.insert(sonames.end(), list->second.begin(), list->second.end());
    }
    return sonames;
}
