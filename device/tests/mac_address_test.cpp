/*
 * Checks how PdReadMacAddress picks one hardware address from a printer's SNMP interface table.
 * Serve replaces the fixture device's interface subtree with a count and rows, and Read then
 * queries that device over loopback and returns the six bytes. A failed read shows up as the 0xEE
 * filling Read put there beforehand, so one comparison covers both the result and the untouched
 * buffer.
 */
#include "device/mac_address.h"

#include <array>

#include "device/tests/device_fixture.h"

namespace {

const char sc_table[] = "1.3.6.1.2.1.2.2.1.";
using Mac_t = std::array<unsigned char, 6>;

// One row of the interface table; an empty index, type or address is missing from the agent.
struct Row {
    int index;
    int type;
    std::string address;
    // False leaves column 6 unanswered; true with an empty address answers it with a text of no
    // bytes. The two have different outcomes in the cases below.
    bool hasAddress = true;
};

class MacQuery : public DeviceTest {
protected:
    void Serve(int ifNumber, const std::vector<Row>& rows)
    {
        PdSnmpScenario scenario = PdSnmpScenario::Default();
        scenario.RemoveSubtree("1.3.6.1.2.1.2");
        scenario.SetInteger("1.3.6.1.2.1.2.1.0", ifNumber);
        std::uint32_t row = 1;
        for (const Row& r : rows) {
            if (r.index != 0) {
                scenario.SetInteger(std::string(sc_table) + "1." + std::to_string(row), r.index);
                // Column 1 is keyed by row position, but type and address are keyed by the index
                // that column answers. Row {5, 6, sc_mac2} in first place gives 1.1 = 5, 3.5 = 6
                // and the address at 6.5.
                scenario.SetInteger(std::string(sc_table) + "3." + std::to_string(r.index), r.type);
                if (r.hasAddress)
                    scenario.SetText(std::string(sc_table) + "6." + std::to_string(r.index), r.address);
            }
            // Counts skipped rows too, so an index of 0 leaves a gap and the next row keeps its
            // own position.
            ++row;
        }
        ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    }
    PdSnmpHost Host() const
    {
        PdSnmpHost host;
        host.host = "127.0.0.1";
        host.community = m_device->Community();
        return host;
    }
    // The address read, or all 0xEE when the read failed (the buffer must stay untouched).
    Mac_t Read()
    {
        unsigned char mac[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        const bool found = PdReadMacAddress(Host(), mac);
        Mac_t result;
        std::copy(mac, mac + 6, result.begin());
        EXPECT_EQ(found, (result != Mac_t{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
        return result;
    }
};

// The length is needed because the first byte is zero; without it the string would end up empty.
const std::string sc_mac2("\x00\x20\x6B\x11\x22\x33", 6);
const std::string sc_mac3("\x00\x20\x6B\x44\x55\x66", 6);
const Mac_t sc_expected2 = {0x00, 0x20, 0x6B, 0x11, 0x22, 0x33};
const Mac_t sc_expected3 = {0x00, 0x20, 0x6B, 0x44, 0x55, 0x66};
const Mac_t sc_untouched = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};

TEST_F(MacQuery, FirstEthernetInterfaceGivesTheAddress)
{
    // An Ethernet row (type 6) with no address answer is passed over, but one that answers 0 or 8
    // bytes ends the search with a failure, even though row 3 holds a good address.
    const struct {
        const char* name;
        int ifNumber;
        std::vector<Row> rows;
        Mac_t expected;
    } cases[] = {
        {"loopback, then two Ethernet", 3, {{1, 24, ""}, {2, 6, sc_mac2}, {3, 6, sc_mac3}}, sc_expected2},
        {"Ethernet without an address is passed over", 3,
         {{1, 24, ""}, {2, 6, "", false}, {3, 6, sc_mac3}}, sc_expected3},
        {"row without an index is left out", 3, {{1, 24, ""}, {0, 0, ""}, {3, 6, sc_mac3}}, sc_expected3},
        {"index other than the row", 1, {{5, 6, sc_mac2}}, sc_expected2},
        {"first Ethernet address empty", 3, {{1, 24, ""}, {2, 6, ""}, {3, 6, sc_mac3}}, sc_untouched},
        {"first Ethernet address of 8 bytes", 3,
         {{1, 24, ""}, {2, 6, sc_mac2 + "\x01\x02"}, {3, 6, sc_mac3}}, sc_untouched},
        {"no Ethernet interface", 1, {{1, 24, sc_mac2}}, sc_untouched},
        {"no interfaces", 0, {}, sc_untouched},
        {"negative count", -4, {{1, 6, sc_mac2}}, sc_untouched},
    };
    for (const auto& c : cases) {
        Serve(c.ifNumber, c.rows);
        EXPECT_EQ(Read(), c.expected) << c.name;
    }
}

TEST_F(MacQuery, NoInterfaceCountOrNoHostGivesFalse)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    scenario.Remove("1.3.6.1.2.1.2.1.0");
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    EXPECT_EQ(Read(), sc_untouched);

    unsigned char mac[6] = {1, 2, 3, 4, 5, 6};
    PdSnmpHost host = Host();
    host.host.clear();
    EXPECT_FALSE(PdReadMacAddress(host, mac));
    EXPECT_EQ(mac[0], 1);
}

}  // namespace
