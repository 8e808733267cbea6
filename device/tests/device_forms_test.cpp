/*
 * Runs the stored-forms code at two levels. The parser, the comparison and the query builders are
 * called directly, without a printer. The DeviceForms tests send real requests to the loopback
 * test device: a scenario fixes what its web server answers, the call under test runs, and the
 * recorded requests show what went out. The scenario must therefore be set before the call and the
 * requests read after it.
 */
#include "device/device_forms.h"

#include "device/tests/device_fixture.h"

namespace {

const char sc_host[] = "127.0.0.1";

TEST(FormsList, LinesGiveFormsInIdOrder)
{
    std::vector<PdDeviceForm> forms;
    PdParseFormsList("12\tInvoice\t3\tA4\t600\t8\tColor\r\n"
                     "7\t\tLogo\t2\n"
                     "5\tX\n"
                     "abc\tX\t1\n"
                     "\n"
                     "9\tLetterhead\t1\tLetter\t1200\t1\tGray\textra\r"
                     "4\tPlain\t0\tA3\t300\t2\tSepia\n"
                     "4294967296\tHuge\t1\n",
                     forms);
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_EQ(forms[0].id, 4u);
    EXPECT_EQ(forms[0].resolution, PdDeviceForm::Resolution_e::Dpi1200) << "another resolution reads as 1200 dpi";
    // Screening 8 and 2 both read as Fixed, and 1 as Custom; the unknown colour name Sepia becomes
    // Auto and does not cost the line.
    EXPECT_EQ(forms[0].screening, PdDeviceForm::Screening_e::Fixed);
    EXPECT_EQ(forms[0].colorMode, PdDeviceForm::ColorMode_e::Auto);

    EXPECT_EQ(forms[1].id, 7u);
    EXPECT_EQ(forms[1].name, "Logo");
    EXPECT_EQ(forms[1].pageCount, 2u);
    EXPECT_EQ(forms[1].pageSize, "");

    EXPECT_EQ(forms[2].id, 9u);
    EXPECT_EQ(forms[2].pageSize, "Letter");
    EXPECT_EQ(forms[2].resolution, PdDeviceForm::Resolution_e::Dpi1200);
    EXPECT_EQ(forms[2].screening, PdDeviceForm::Screening_e::Custom);
    EXPECT_EQ(forms[2].colorMode, PdDeviceForm::ColorMode_e::GrayScale);

    EXPECT_EQ(forms[3].id, 12u);
    EXPECT_EQ(forms[3].name, "Invoice");
    EXPECT_EQ(forms[3].pageCount, 3u);
    EXPECT_EQ(forms[3].pageSize, "A4");
    EXPECT_EQ(forms[3].resolution, PdDeviceForm::Resolution_e::Dpi600);
    EXPECT_EQ(forms[3].screening, PdDeviceForm::Screening_e::Fixed);
    EXPECT_EQ(forms[3].colorMode, PdDeviceForm::ColorMode_e::Color);
}

TEST(FormsList, EqualIdsKeepTheirOrderAndTheListIsBounded)
{
    std::vector<PdDeviceForm> forms;
    // Sorting must be stable: the two lines with id 4 come out as a, then second, ahead of 17 and
    // 30.
    PdParseFormsList("30\tc\t1\n4\ta\t1\n17\tb\t1\n4\tsecond\t1\n", forms);
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_EQ(forms[0].name, "a");
    EXPECT_EQ(forms[1].name, "second");
    EXPECT_EQ(forms[2].id, 17u);
    EXPECT_EQ(forms[3].id, 30u);

    std::string many;
    // The ids run down from 1500 to 1, so the kept lines hold 1500 to 501 and sorting puts 501
    // first. Had the list been sorted before the cut, 1 would stand there.
    for (int i = 0; i < 1500; ++i)
        many += std::to_string(1500 - i) + "\tf\t1\n";
    PdParseFormsList(many, forms);
    ASSERT_EQ(forms.size(), sc_pdMaxDeviceForms);
    EXPECT_EQ(forms.front().id, 501u) << "the first thousand lines are kept";

    PdParseFormsList("", forms);
    EXPECT_TRUE(forms.empty());
}

// Two forms are the same only when every field is: a refreshed list keeps a held copy only then.
TEST(FormsList, AFormIsTheSameOnlyWithEveryFieldEqual)
{
    PdDeviceForm form;
    form.id = 12;
    form.name = "Invoice";
    form.pageSize = "A4";
    form.pageCount = 3;
    EXPECT_TRUE(PdIsSameDeviceForm(form, form));
    EXPECT_TRUE(PdIsSameDeviceForm(form, PdDeviceForm(form)));
    // Each change moves one field away from the form above. Resolution, colour mode and screening
    // keep their defaults there, so these rows count on defaults other than Dpi600, Color and
    // Custom. A field added to the form needs a row of its own.
    void (*const changes[])(PdDeviceForm&) = {
        [](PdDeviceForm& f) { f.id = 13; },
        [](PdDeviceForm& f) { f.name = "invoice"; },
        [](PdDeviceForm& f) { f.pageSize = "A3"; },
        [](PdDeviceForm& f) { f.resolution = PdDeviceForm::Resolution_e::Dpi600; },
        [](PdDeviceForm& f) { f.colorMode = PdDeviceForm::ColorMode_e::Color; },
        [](PdDeviceForm& f) { f.screening = PdDeviceForm::Screening_e::Custom; },
        [](PdDeviceForm& f) { f.pageCount = 4; },
    };
    for (std::size_t field = 0; field < std::size(changes); ++field) {
        PdDeviceForm changed = form;
        changes[field](changed);
        EXPECT_FALSE(PdIsSameDeviceForm(form, changed)) << "field " << field;
    }
}

TEST(FormsPaths, ThumbnailAndDeleteQueries)
{
    // The path has no leading slash; it is added when the request is sent. The largest 32-bit id
    // below must come out unsigned, as 4294967295.
    EXPECT_EQ(PdFormThumbnailPath(12, 1, PdFormThumbnailSize_e::Preview), "wcd/cgi-bin/get_bitmap.cgi?job=12&page=1&type=M");
    EXPECT_EQ(PdFormThumbnailPath(4294967295u, 7, PdFormThumbnailSize_e::Small),
              "wcd/cgi-bin/get_bitmap.cgi?job=4294967295&page=7&type=S");
    EXPECT_EQ(PdFormDeletePath(12, "0A1b"), "wcd/cgi-bin/delete_archive_job.cgi?id=12&pwd=0A1b");
}

class DeviceForms : public DeviceTest {
protected:
    std::vector<PdRecordedRequest> Requests() { return m_device->Web().Requests(); }
    void ServeForms(const std::string& list, int deleteStatus = 200)
    {
        PdHttpScenario scenario = m_device->DefaultHttpScenario();
        scenario.formsList = list;
        scenario.deleteStatus = deleteStatus;
        m_device->SetHttpScenario(scenario);
    }
};

TEST_F(DeviceForms, ListIsReadAndAFailedReadKeepsTheOldOne)
{
    ServeForms("12\tInvoice\t3\tA4\t600\t8\tColor\n");
    std::vector<PdDeviceForm> forms(2);
    ASSERT_TRUE(PdReadFormsList(sc_host, forms));
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].name, "Invoice");
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].target, "/wcd/cgi-bin/get_archive_jobs.cgi");

    ServeForms("");
    ASSERT_TRUE(PdReadFormsList(sc_host, forms));
    EXPECT_TRUE(forms.empty()) << "an empty page is an empty list";

    forms.resize(3);
    // True picks the TLS side, false the plain one. Both refuse, as a read that falls back to port
    // 80 could otherwise still get a list.
    m_device->Web().SetConnections(true, PdHttpResponder::Connections::Refuse);
    m_device->Web().SetConnections(false, PdHttpResponder::Connections::Refuse);
    EXPECT_FALSE(PdReadFormsList(sc_host, forms));
    EXPECT_EQ(forms.size(), 3u);
}

// A list page that ends before its announced length (the server closes the connection part-way)
// is no list: the old one stays, not the forms that came before the cut.
TEST_F(DeviceForms, AListCutShortKeepsTheOldOne)
{
    // The forty lines are whole ones, so the text alone does not show that anything is missing.
    // The announced length, 100 bytes more than what arrives, is the sign of the cut.
    std::string list;
    for (int id = 1; id <= 40; ++id)
        list += std::to_string(id) + "\tForm " + std::to_string(id) + "\t1\n";
    PdHttpScenario scenario = m_device->DefaultHttpScenario();
    // Announced longer than it is: the server sends what it has and closes.
    scenario.documents["/wcd/cgi-bin/get_archive_jobs.cgi"] = {
        200, "OK", {{"Content-Length", std::to_string(list.size() + 100)}}, list, false};
    m_device->SetHttpScenario(scenario);
    std::vector<PdDeviceForm> forms(3);
    EXPECT_FALSE(PdReadFormsList(sc_host, forms));
    EXPECT_EQ(forms.size(), 3u);
}

TEST_F(DeviceForms, ThumbnailAsksThePageInItsSize)
{
    PdDeviceImage image;
    // Pages count from 1, and page 0 is turned down before a connection is made.
    EXPECT_FALSE(PdReadFormThumbnail(sc_host, 12, 0, PdFormThumbnailSize_e::Preview, image));
    EXPECT_TRUE(Requests().empty()) << "page 0 sends nothing";

    ASSERT_TRUE(PdReadFormThumbnail(sc_host, 12, 2, PdFormThumbnailSize_e::Preview, image));
    EXPECT_EQ(image.type, PdDeviceImage::Type_e::Png);
    ASSERT_TRUE(PdReadFormThumbnail(sc_host, 12, 2, PdFormThumbnailSize_e::Small, image));
    const std::vector<PdRecordedRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/wcd/cgi-bin/get_bitmap.cgi?job=12&page=2&type=M");
    EXPECT_EQ(requests[1].target, "/wcd/cgi-bin/get_bitmap.cgi?job=12&page=2&type=S");

    PdHttpScenario scenario = m_device->DefaultHttpScenario();
    scenario.thumbnail = PdHttpScenario::Thumbnail::LengthZero;
    m_device->SetHttpScenario(scenario);
    // Three marker bytes: an image announced with length zero fails the read and must leave them
    // in place.
    PdDeviceImage kept;
    kept.bytes = {1, 2, 3};
    EXPECT_FALSE(PdReadFormThumbnail(sc_host, 12, 1, PdFormThumbnailSize_e::Small, kept));
    EXPECT_EQ(kept.bytes.size(), 3u);
}

// The password goes only over TLS, to the described TLS port or to 443, and only as hex digits;
// only status 200 counts.
TEST_F(DeviceForms, DeleteSendsThePasswordOnlyOverTlsAndNeedsStatus200)
{
    // The sent column tells whether the delete reached the printer, result what the caller gets;
    // with status 403 the request arrives and the call still fails. An empty password goes out as
    // an empty pwd. The last password stops the call before sending: & and = are no hex digits,
    // and in the query they would read as a second id.
    const struct {
        const char* label;
        bool description;
        bool descriptionTls;
        PdHttpResponder::Certificate certificate;
        int status;
        const char* password;
        bool sent;
        bool result;
    } cases[] = {
        {"TLS described", true, true, PdHttpResponder::Certificate::Trusted, 200, "0A1b", true, true},
        {"plain described", true, false, PdHttpResponder::Certificate::Trusted, 200, "0A1b", true, true},
        {"no description", false, false, PdHttpResponder::Certificate::Trusted, 200, "", true, true},
        {"refused", true, true, PdHttpResponder::Certificate::Trusted, 403, "0A1b", true, false},
        {"untrusted certificate", true, true, PdHttpResponder::Certificate::UnknownAuthority, 200, "0A1b", false,
         false},
        {"password not hex", true, true, PdHttpResponder::Certificate::Trusted, 200, "0A1b&id=3", false, false},
    };
    for (const auto& c : cases) {
        // The count of deletes below holds for one row, so the requests of the row before have to
        // be gone.
        ASSERT_TRUE(m_device->Reset());
        PdHttpScenario scenario = m_device->DefaultHttpScenario();
        scenario.description = c.description;
        scenario.descriptionTls = c.descriptionTls;
        scenario.deleteStatus = c.status;
        m_device->SetHttpScenario(scenario);
        m_device->Web().SetCertificate(c.certificate);
        EXPECT_EQ(PdDeleteForm(sc_host, 12, c.password), c.result) << c.label;
        // Other requests, such as one for the description, may be recorded as well, so the deletes
        // are picked out by their path without the query.
        std::vector<PdRecordedRequest> deletes;
        for (const PdRecordedRequest& request : Requests())
            if (request.Path() == "/wcd/cgi-bin/delete_archive_job.cgi")
                deletes.push_back(request);
        ASSERT_EQ(deletes.size(), c.sent ? 1u : 0u) << c.label;
        if (c.sent) {
            EXPECT_TRUE(deletes[0].tls) << c.label;
            EXPECT_EQ(deletes[0].target, std::string("/wcd/cgi-bin/delete_archive_job.cgi?id=12&pwd=") + c.password)
                << c.label;
        }
    }
}

}  // namespace
