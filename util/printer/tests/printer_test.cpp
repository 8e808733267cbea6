/*
 * Checks opening, reopening and closing a TlPrinter against a private cupsd with two queues, one
 * with a description and one without. The fixture starts that server for each test and then
 * directs the CUPS library to it, so the machine's own printers play no part.
 */
#include "util/printer/printer.h"

#include "tests/support/private_cupsd.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        PdPrivateCupsd::Setup setup;
        setup.queues = {{"Office", "Office Printer on Floor 2", "socket://127.0.0.1"},
                        {"Plain", "", "socket://127.0.0.1"}};
        ASSERT_TRUE(m_cupsd.Start(setup, error)) << error;
        m_server = std::make_unique<PdScopedCupsServer>(m_cupsd.Server());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp. When the server failed to start the pointer is
        // still null, and reset accepts that.
        m_server.reset();
        m_cupsd.Stop();
    }

    PdPrivateCupsd m_cupsd;
    std::unique_ptr<PdScopedCupsServer> m_server;
};

}  // namespace

TEST_F(PrinterTest, OpensAQueueByItsId)
{
    TlPrinter printer("Office");
    ASSERT_TRUE(printer.IsValid());
    EXPECT_EQ(printer.GetId(), "Office");
    EXPECT_EQ(printer.GetName(), "Office Printer on Floor 2");

    // Opening again replaces the queue; a queue without a description is named by its id.
    EXPECT_TRUE(printer.Open("Plain"));
    EXPECT_EQ(printer.GetId(), "Plain");
    EXPECT_EQ(printer.GetName(), "Plain");

    printer.Close();
    EXPECT_FALSE(printer.IsValid());
    EXPECT_EQ(printer.GetName(), "");
    EXPECT_EQ(printer.GetId(), "");
    EXPECT_EQ(printer.GetHostName(), "");
}

TEST_F(PrinterTest, AnUnknownOrEmptyIdLeavesTheHandleClosed)
{
    TlPrinter printer("Office");
    ASSERT_TRUE(printer.IsValid());
    // The handle held "Office" until now; a failed Open gives that queue up as well and does not
    // fall back to it.
    EXPECT_FALSE(printer.Open("NoSuchQueue"));
    EXPECT_FALSE(printer.IsValid());
    EXPECT_EQ(printer.GetName(), "");
    // An empty id is no queue, not the default one.
    EXPECT_FALSE(TlPrinter("").IsValid());
    EXPECT_FALSE(TlPrinter().IsValid());
}
