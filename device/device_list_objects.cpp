/*
 * Builds the SNMP queries for the printer's tables and looks up their answers. A list read asks
 * the number column for all rows, indexes the bindings by OID, collects the numbers that were
 * answered, then asks the other cells through a query that drops duplicates. The index holds
 * pointers into the bindings, so those have to stay in place while it is used.
 */
#include "device/device_list_objects.h"

#include "util/text/utf8_text.h"

std::string PdCellOid(const char* column, long long index)
{
    // The cast to 32 bits comes first, so -2 becomes arc 4294967294 and not a 64-bit value.
    return FormFullOid(column, static_cast<std::uint64_t>(static_cast<std::uint32_t>(index)));
}

std::vector<HostManager::SnmpAnswer> PdNumberColumnQuery(const char* column, std::uint64_t rows)
{
    std::vector<HostManager::SnmpAnswer> query;
    query.reserve(static_cast<std::size_t>(rows));
    for (std::uint64_t row = 1; row <= rows; ++row)
        query.emplace_back(FormFullOid(column, row), sc_pdIntegerSize);
    return query;
}

PdAnswerIndex::PdAnswerIndex(const PdSnmpBindings_t& answers)
{
    m_first.reserve(answers.size());
    for (const PdSnmpBinding& binding : answers)
        if (!binding.oid.empty())
            m_first.emplace(binding.oid, &binding);
}

bool PdAnswerIndex::Get(const std::string& oid, int& value) const
{
    const auto it = m_first.find(oid);
    return it != m_first.end() && VarBindGetValue(*it->second, value);
}

bool PdAnswerIndex::Get(const std::string& oid, std::uint64_t sizeHint, std::string& text) const
{
    const auto it = m_first.find(oid);
    return it != m_first.end() && VarBindGetValue(*it->second, sizeHint, text);
}

std::map<std::uint64_t, int> PdAnsweredNumbers(const char* column, std::uint64_t rows, const PdAnswerIndex& answers)
{
    std::map<std::uint64_t, int> numbers;
    for (std::uint64_t row = 1; row <= rows; ++row) {
        int number = 0;
        // A row without a usable number gets no entry, so the keys may have gaps.
        if (answers.Get(FormFullOid(column, row), number))
            numbers[row] = number;
    }
    return numbers;
}

void PdCellQuery::Add(const std::string& oid, std::uint64_t expectedSize)
{
    HostManager::SnmpAnswer answer(oid, expectedSize);
    // Validity is tested first, so an OID that cannot be fetched is never remembered as asked.
    if (answer.IsValid() && m_asked.insert(oid).second)
        m_answers.push_back(std::move(answer));
}

bool PdGetNameCell(const std::string& oid, const PdAnswerIndex& answers, char* field, unsigned long size)
{
    std::string text;
    if (!answers.Get(oid, size, text) || text.empty())
        return false;
    TlUtf8Copy(field, text.c_str(), size);
    return field[0] != '\0';
}
