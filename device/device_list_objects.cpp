#include "device/device_list_objects.h"

#include "util/text/utf8_text.h"

std::string PdCellOid(const char* column, long long index)
{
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

std::map<std::uint64_t, int> PdAnsweredNumbers(const char* column, std::uint64_t rows, const PdSnmpBindings_t& answers)
{
    std::map<std::uint64_t, int> numbers;
    for (std::uint64_t row = 1; row <= rows; ++row) {
        int number = 0;
        if (GetFromResult(FormFullOid(column, row), answers, number))
            numbers[row] = number;
    }
    return numbers;
}

void PdCellQuery::Add(const std::string& oid, std::uint64_t expectedSize)
{
    HostManager::SnmpAnswer answer(oid, expectedSize);
    if (answer.IsValid() && m_asked.insert(oid).second)
        m_answers.push_back(std::move(answer));
}

bool PdGetNameCell(const std::string& oid, const PdSnmpBindings_t& answers, char* field, unsigned long size)
{
    std::string text;
    if (!GetFromResult(oid, answers, size, text) || text.empty())
        return false;
    TlUtf8Copy(field, text.c_str(), size);
    return field[0] != '\0';
}
