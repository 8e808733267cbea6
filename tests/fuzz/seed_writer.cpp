// Writes the seed corpus of every fuzz target from the project's own writers: settings text, job
// tickets, schema descriptions with record images, encoded lists, job options, job-settings
// comments, the print panel's record pieces and pipe frames, the application's stored settings
// and the general panel's stored rows, peer-link messages, start environments and text records. Run by hand when a writer's format
// changes:
//   pd_fuzz_seed_writer tests/fuzz/corpus <source root>
#include "app_model/app_model.h"
#include "app_model/stored/app_setting_store.h"
#include "app_model/device_data/color_data_streams.h"
#include "app_model/device_data/device_data_streams.h"
#include "app_model/plix/job_file_processing.h"
#include "app_model/stored/saved_settings_file.h"
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/definitions/feature_definitions.h"
#include "core/engine/constrained_set.h"
#include "core/paper/custom_papers.h"
#include "core/paper/page_size_data.h"
#include "core/paper/platform_data.h"
#include "core/record/installable_options.h"
#include "core/pjl/pjl_ticket.h"
#include "core/postscript/job_settings_comments.h"
#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/page_range_bytes.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/schema/description_writer.h"
#include "model_ppds/model_ppd.h"
#include "core/settings_text/settings_text_writer.h"
#include "platform/peer_message.h"
#include "print_panel/keychain_request.h"
#include "print_panel/pipe_channel.h"
#include "ui/panels/general_panel_store.h"
#include "util/config/config.h"
#include "util/wx/base64_wx.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/fileconf.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

using namespace std::string_literals;

namespace {
// The corpus folder from the command line. main sets it before the first writer runs, and Write
// puts each seed below it.
std::string g_root;

// Stores one seed as <root>/<target>/<name>. The target must be the name the replay test's table
// uses, or the seed is never replayed. Opening truncates, so a second run replaces a seed of the
// same name; a seed whose name is no longer written stays on disk until it is deleted by hand.
void Write(const std::string& target, const std::string& name, const std::string& bytes)
{
    // The error is dropped because a folder that could not be made shows up just below: the file
    // does not open, the write fails and the path is printed.
    std::error_code ignored;
    std::filesystem::create_directories(g_root + "/" + target, ignored);
    const std::string path = g_root + "/" + target + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// The explicit size keeps zero bytes, which a string built from the pointer alone would end at.
std::string Bytes(const unsigned char* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Two bytes, high byte first: 999 gives 03 E7 and 631 gives 02 77. Only the low 16 bits are kept,
// so a length or port passed here must not exceed 65535.
std::string Word(unsigned int value)
{
    return std::string{static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

// A record that differs from the default in a few common settings.
PdCoreData BusyRecord()
{
    // The copy count is what changes here, to 3, through the constrained setter instead of a
    // direct write. The seeds built from this record therefore have at least one value that
    // differs from those built from the plain defaults.
    PdCoreData record = PdGetCoreDefaults();
    PdConstrainedSet<DtNumCopies>(record, 3, nullptr, nullptr, PdConstrainedSetFlags_None, nullptr);
    return record;
}

// The record's memory as it stands, sizeof(PdCoreData) bytes. Seeds built on it follow this
// build's layout, so they have to be written again when the record's members change.
std::string ImageOf(const PdCoreData& record)
{
    return Bytes(record.GetImage(), sizeof(PdCoreData));
}

// The default record is written in the host form and in the file form, so the two can be compared;
// the changed record follows in the host form. The last seed is typed by hand and stays the same
// when the writer changes.
void SettingsText()
{
    Write("settings_text", "default_host", PdCoreData2String(PdGetCoreDefaults(), PdSettingsTextForHost));
    Write("settings_text", "default_file", PdCoreData2String(PdGetCoreDefaults(), PdSettingsTextForFile));
    Write("settings_text", "busy_host", PdCoreData2String(BusyRecord(), PdSettingsTextForHost));
    Write("settings_text", "short", "NumCopies=2\nPageSize=A4\n");
}

void Pjl()
{
    // The same call as in JobSeeds but in filter mode. The arguments "job", "user" and "17" end up
    // in the ticket text, so changing them changes the seed.
    const std::string ticket = PdGetPjlCode(BusyRecord(), "job", "user", "17", PdJobTicketLanguage_PostScript,
                                            PdSetupCodeMode_Filter);
    // One byte stands ahead of the PJL text in each seed of this target; it is part of the input
    // and not of the ticket.
    Write("pjl", "ticket_postscript", std::string(1, '\x01') + ticket);
    // The other side of the first ticket: default record, other language, job-file mode, and null
    // where the first one passes "17".
    Write("pjl", "ticket_jobfile", std::string(1, '\x11') +
                                       PdGetPjlCode(PdGetCoreDefaults(), "job", "user", nullptr,
                                                    PdJobTicketLanguage_Other, PdSetupCodeMode_JobFile));
    // A header typed by hand instead of taken from the ticket writer: PJL lines ended by CR LF,
    // then the switch to PDF and the first line of a PDF.
    Write("pjl", "job_header", std::string(1, '\x02') +
                                   "\x1b%-12345X@PJL JOB NAME=\"a\"\r\n@PJL SET COPIES=2\r\n@PJL SET USERNAME=\"u\"\r\n"
                                   "@PJL ENTER LANGUAGE=PDF\r\n%PDF-1.4\n");
}

// Each seed is a zero byte, the description's length as two bytes, the description itself and then
// a record image. The length must count exactly the text that follows, because it marks where the
// image begins.
void Schema()
{
    const PdCoreData& defaults = PdGetCoreDefaults();
    // The description of this build's own version, so the text and the image after it describe the
    // same layout.
    const std::string text = PdGetCoreDataDescriptionText(defaults.GetVersion());
    Write("schema", "this_build", std::string(1, '\0') + Word(static_cast<unsigned int>(text.size())) + text +
                                      ImageOf(BusyRecord()));
    // An older layout: the first entries only, and the image cut to match.
    const std::string part = text.substr(0, text.find(' ', 400));
    // The text was cut at the first space at or after position 400, so it ends between two words.
    // The length is taken from the cut text and not from the whole one, and the image stops after
    // 200 bytes.
    Write("schema", "fewer_features", std::string(1, '\0') + Word(static_cast<unsigned int>(part.size())) + part +
                                          ImageOf(defaults).substr(0, 200));
}

// Each seed of this target is a two-byte number followed by the encoded text.
void Codecs()
{
    const std::string sample = "The quick brown fox\0jumps";
    const std::string base64 = TlBase64Encode(reinterpret_cast<const unsigned char*>(sample.data()), sample.size());
    Write("codecs", "base64", Word(7) + base64);
    // The first 300 bytes of the default record's image. 300 is a multiple of three, so the Base64
    // text needs no padding at its end.
    Write("codecs", "base64_record", Word(100) + TlBase64Encode(PdGetCoreDefaults().GetImage(), 300));
    // Upper and lower case digits are mixed and a space stands before the last pair, forms a
    // hexadecimal writer would not itself produce side by side.
    Write("codecs", "hex", Word(3) + "00FFa1b2C3 d4");
}

// Each seed has the same head: one byte, two two-byte numbers and one more byte, six bytes in all,
// then the ranges as text or as encoded bytes.
void PageRanges()
{
    // The byte before the ranges stands in an operand of its own. Written in one literal with
    // "1-3", the hex escape would run on into the digit 1 and make a different byte.
    Write("page_ranges", "typed", std::string("\x01", 1) + Word(0) + Word(999) + "\x01" + "1-3,5,8-10");
    // The length 1 is needed because a string made from "\x00" alone would be empty and shift the
    // whole head by one byte. The text holds a range running backwards, a blank, an empty item
    // between two commas and a range without an end.
    Write("page_ranges", "limited", std::string("\x00", 1) + Word(20) + Word(50) + "\x02" + "10-1, 7,,30-");
    PdPageRanges_t ranges{PdPageRange(1, 3), PdPageRange(5), PdPageRange(8, 10)};
    // Two bytes and four more for each range: 14 for the three ranges here.
    std::vector<unsigned char> bytes(2 + 4 * ranges.size());
    std::size_t position = 0;
    // The call advances position past what it wrote. The "bytes" seed takes just that many bytes,
    // so unused room at the buffer's end does not get into it.
    PdWriteRangeToBuffer(ranges, bytes.data(), bytes.size(), position);
    // The digits, the hyphen and the comma are multi-byte UTF-8 characters, followed by a plain "
    // p.7", so a parser that looks at single ASCII bytes sees none of the first range.
    Write("page_ranges", "full_width", std::string("\x01", 1) + Word(0) + Word(999) + "\x01" +
                                           "\xef\xbc\x91\xef\xbc\x8d\xef\xbc\x93\xef\xbc\x8c\xef\xbc\x95 p.7");
    Write("page_ranges", "bytes", std::string("\x01", 1) + Word(0) + Word(999) + "\x01" + Bytes(bytes.data(), position));
}

// Trays and forms go through overloads of the same encoder into a buffer of fixed size. The seeds
// contain the whole buffer, with the zeros left after the encoded list, behind one leading byte.
void ListCodecs()
{
    PdTrayRanges_t trays;
    // Both entries use default tray data; they differ in their page ranges, one with a single
    // range and one with a single page and a range.
    trays.emplace_back(PdTrayData(), PdPageRanges_t{PdPageRange(2, 4)});
    trays.emplace_back(PdTrayData(), PdPageRanges_t{PdPageRange(7), PdPageRange(9, 12)});
    std::vector<unsigned char> bytes(2048);
    PdEncodeFromList(trays, bytes.data(), bytes.size(), nullptr);
    // The same encoded trays four times, with the leading byte 0, 1, 2 or 4. The number goes into
    // the name too, giving trays_0, trays_1, trays_2 and trays_4, so no seed overwrites another.
    for (const char choices : {'\x00', '\x01', '\x02', '\x04'})
        Write("list_codecs", std::string("trays_") + std::to_string(static_cast<int>(choices)),
              std::string(1, choices) + Bytes(bytes.data(), bytes.size()));
    PdFormRanges_t forms;
    forms.emplace_back(3u, PdPageRanges_t{PdPageRange(1, 2)});
    // The second form number has four different bytes, so a reader that takes them in another
    // order gets a different number; the small 3 covers the ordinary case.
    forms.emplace_back(0x01020304u, PdPageRanges_t{PdPageRange(5)});
    std::vector<unsigned char> formBytes(64);
    PdEncodeFromList(forms, formBytes.data(), formBytes.size(), nullptr);
    Write("list_codecs", "forms", std::string(1, '\0') + Bytes(formBytes.data(), formBytes.size()));
}

// The record as the print dialog stores it: Base64 in pieces of 255 characters.
std::string RecordOptions(const PdCoreData& record)
{
    // The whole image is encoded first and the text is cut afterwards, so a piece can end inside a
    // Base64 group. The pieces have to be joined in order before they are decoded.
    const std::string text = TlBase64Encode(record.GetImage(), sizeof(PdCoreData));
    std::string options;
    // n numbers the pieces from S_PCD0000 upwards. A text of 600 characters gives pieces of 255,
    // 255 and 90, since substr stops at the text's end.
    for (std::size_t start = 0, n = 0; start < text.size(); start += 255, ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "S_PCD%04zu", n);
        // Each piece ends with a space, the last one too, so a caller can append its further
        // options without adding a separator.
        options += std::string(name) + "=" + text.substr(start, 255) + " ";
    }
    return options;
}

// The option strings a print job may carry: the driver's own record with a few standard options,
// standard options alone, the driver's PPD keywords, and IPP attributes.
void FilterIntake()
{
    // The record asks for 3 copies and the options after it add a paper and an orientation, so
    // both sources have to be brought together.
    Write("filter_intake", "record", RecordOptions(BusyRecord()) + "media=A4 orientation-requested=4");
    // No record at all: a custom size, a bare keyword without a value, a quoted value with a blank
    // in it, and options in the print system's own spelling.
    Write("filter_intake", "options_only", "media=Custom.200x300mm landscape job-name='a b' PMCopies=2 "
                                           "PMJobOwner=u com.apple.print.PMOrientation=2");
    Write("filter_intake", "letter", RecordOptions(PdGetCoreDefaults()) + "media=Letter,Tray1 orientation-requested=3");
    // QXStaple comes twice, first with a real choice and at the end of its run with "Bogus", and
    // qxpunch is in lower case, so repeated, unknown and differently spelt options meet in one
    // input.
    Write("filter_intake", "driver_options",
          "QXStaple=1Staple(Left) qxpunch=2HOLES QXLayout=Booklet PageSize=OVB5 QXCbJobCharSize=12 QXStaple=Bogus "
          "QXThirdPartyFinisherMode=Middle QXOffset=True QXOpStapler=ZV-207 PageRegion=Custom.100x150mm");
    // The paper is named twice and the two agree: IPP counts media-size in hundredths of a
    // millimetre, so 14800 by 21000 is 148 by 210 mm, as in the media name. The tray differs,
    // tray-2 in media and tray-3 in media-col, and media-source names a third one.
    Write("filter_intake", "attributes",
          "sides=two-sided-short-edge media=iso_a5_148x210mm,tray-2,stationery finishings=4,5,93,12 "
          "media-col={media-size={x-dimension=14800 y-dimension=21000} media-source=tray-3} print-quality=3 "
          "print-color-mode=monochrome output-bin=stacker-1-main media-type=coated-g media-source=by-pass-tray "
          "job-originating-user-name=u copies=2 orientation-requested=4");
}

// Binary, so line ends and bytes above 127 arrive unchanged. A path that cannot be opened gives an
// empty string and no message.
std::string ReadSource(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// CheckStreamPass reads the first byte as flags and the second as the largest piece its source
// hands out, 0 meaning no limit. The flags are 1 for the test PPD, 2 for pending pairs, 4 for
// three copies, 8 for no generator code and 16 for a read error at the end; the top three bits
// choose the sink's batch size.
void StreamPass(const std::string& sources)
{
    // Paths below the source root given on the command line. The seeds are numbered by position,
    // so putting a job in the middle renames those after it.
    const char* jobs[] = {"filter/samples/sample_job.ps", "filter/tests/fixtures/embedded_document.ps",
                          "filter/tests/fixtures/own_page_trailers.ps", "filter/tests/fixtures/two_pages.ps"};
    int n = 0;
    for (const char* job : jobs) {
        const std::string text = ReadSource(sources + "/" + job);
        // No flag and no piece limit: no PPD, no pairs, no copies, the generators in place, and
        // the first batch size of the check's table, 1 byte.
        Write("stream_pass", "job" + std::to_string(n) + "_plain", std::string("\x00\x00", 2) + text);
        // 7 is 1 + 2 + 4: PPD, pending pairs and three copies together. The second byte, 0x10,
        // hands the job out in pieces of at most 16 bytes, so most lines arrive split.
        Write("stream_pass", "job" + std::to_string(n) + "_ppd_pairs", std::string("\x07\x10", 2) + text);
        ++n;
    }
    // 3 is 1 + 2: PPD and pairs but no copies. The job sets *QXStaple in its own setup, and the
    // check's pending pairs name the same option with another value, so the pass has to deal with
    // both.
    Write("stream_pass", "setup_block", std::string("\x03\x00", 2) +
                                            "%!PS-Adobe-3.0\n%%BeginSetup\n%%BeginFeature: *QXStaple None\n"
                                            "<< >> setpagedevice\n%%EndFeature\n%%EndSetup\n%%Page: 1 1\nshowpage\n"
                                            "%%Trailer\n%%EOF\n");
    // What the print system's own PostScript filter writes: its copies block and the end-of-job byte.
    Write("stream_pass", "prepared_copies", std::string("\x00\x00", 2) +
                                                "%!PS-Adobe-3.0\n%RBINumCopies: 2\n%%EndComments\n%%BeginSetup\n"
                                                "%RBIBeginNonPPDFeature: *NumCopies 2\n"
                                                "2/languagelevel where{pop languagelevel 2 ge}{false}ifelse\n"
                                                "{1 dict begin/NumCopies exch def currentdict end setpagedevice}\n"
                                                "{userdict/#copies 3 -1 roll put}ifelse\n%RBIEndNonPPDFeature\n"
                                                "%%EndSetup\n%%Page: 1 1\nshowpage\n%%EOF\n\x04");
    // Three copies the print system's filter collated into the data itself.
    Write("stream_pass", "prepared_collated", std::string("\x04\x00", 2) +
                                                  "%!PS-Adobe-3.0\n%RBINumCopies: 1\n%%EndComments\n%%BeginSetup\n"
                                                  "%%EndSetup\n%%Page: 1 1\nshowpage\n%%Page: 2 2\nshowpage\n"
                                                  "%%Page: 3 3\nshowpage\n%%EOF\n\x04");
    // The same job with a read error after its bytes, read in pieces of five.
    Write("stream_pass", "setup_block_read_error", std::string("\x13\x05", 2) +
                                                       "%!PS-Adobe-3.0\n%%BeginSetup\n%%BeginFeature: *QXStaple None\n"
                                                       "<< >> setpagedevice\n%%EndFeature\n%%EndSetup\n%%Page: 1 1\n"
                                                       "showpage\n%%Trailer\n%%EOF\n");
}

// Three bytes stand ahead of each answer; they belong to the input and not to the HTTP text.
void Http()
{
    // The length says 5 while ten bytes follow the header: "hello" is the body, and " tail" lies
    // beyond it.
    Write("http", "ok_length", std::string("\x00\x00\x10", 3) + "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"
                                                                  "Content-Type: text/xml\r\n\r\nhello tail");
    // The X-A header is folded over two lines and then given again, and no Content-Length follows,
    // so the end of the body can come only from the end of the data.
    Write("http", "continued", std::string("\x03\x00\x04", 3) + "HTTP/1.0 404 Not Found\r\nX-A: one\r\n two\r\n"
                                                                  "X-A: three\r\n\r\nbody without length");
}

// One seed takes the job-settings comments from the project's writer and sets them in a small
// PostScript file; the other is typed by hand.
void PsComments()
{
    Write("ps_comments", "job_file", "%!PS-Adobe-3.0\n" + PdGetCommentsCode(BusyRecord()) +
                                         "%%EndComments\n%%Page: 1 1\nshowpage\n%%EOF\n");
    // The value runs over three comment lines joined by "%%+". The line ends are mixed, CR, CR LF
    // and LF, with an empty line between two continuations.
    Write("ps_comments", "continuations", "%!PS\r%%TALMO-JobSettings: QUJD\r\n%%+ REVG\n\n%%+ R0g=\n");
}
// The print panel's pieces: which piece is a number, the piece length (0: 255), then the text.
void PanelRestore()
{
    // Default record as one Base64 text; the check cuts it into pieces, so the seeds need to hold
    // only the text and the two bytes in front.
    const std::string defaults = TlBase64Encode(PdGetCoreDefaults().GetImage(), sizeof(PdCoreData));
    Write("panel_restore", "defaults", std::string(2, '\0') + defaults);
    // 0x40 makes the pieces 64 characters long instead of 255, so the same amount of text gives
    // about four times as many pieces.
    Write("panel_restore", "busy_short_pieces",
          std::string("\0\x40", 2) + TlBase64Encode(BusyRecord().GetImage(), sizeof(PdCoreData)));
    // The first byte picks piece 3 to be handed over as a number instead of a text.
    Write("panel_restore", "number_in_piece_3", std::string("\x03\0", 2) + defaults);
    PdCoreData other = BusyRecord();
    // One version above this build's own, whatever that is, so the seed stays a foreign version
    // after each bump once it has been written again.
    other.SetVersion(PdGetCoreDataVersion() + 1);
    Write("panel_restore", "other_version",
          std::string(2, '\0') + TlBase64Encode(other.GetImage(), sizeof(PdCoreData)));
    // 1000 characters is a multiple of four, so the text ends on a whole Base64 group and what is
    // short is the record, not the encoding.
    Write("panel_restore", "cut", std::string(2, '\0') + defaults.substr(0, 1000));
}

// Writes the records one after another with the ToStream overload of their type. No count, length
// or version goes in front; DeviceCaches adds the version word itself. The text is what the
// application's own stream code writes, so the seeds follow that code when it changes.
template <class Record>
std::string Streamed(const std::vector<Record>& records)
{
    wxMemoryOutputStream memory;
    wxDataOutputStream out(memory);
    for (const Record& record : records)
        ToStream(record, out);
    // The string gets its full size before the copy, because CopyTo fills existing memory and does
    // not make the string grow.
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The colour caches' records as the application writes them, without the caches' version words.
void ColorStreams()
{
    // Nine profiles, one for each kind from 0 to 8. The loop takes names[kind] for each, so the
    // name table needs as many entries as the vector.
    std::vector<PdColorProfileData> profiles(9);
    // The first name is empty and one holds a character of two bytes, so both a zero length and a
    // length in bytes instead of characters are covered.
    const char* names[] = {"", "Vivid", "sRGB", "Press CMYK", "Fogra 39", "Printer \xC3\xA9", "Soft", "Corp", "Spots"};
    for (unsigned int kind = 0; kind < profiles.size(); ++kind)
        profiles[kind].Set(static_cast<PdColorProfileData::ProfileType_e>(kind), names[kind]);
    Write("color_profile", "every_kind", Streamed(profiles));
    PdColorProfileData longName;
    // 130 characters, far longer than any name in the list above.
    longName.SetToneCurve(std::string(130, 'n').c_str());
    Write("color_profile", "long_name", Streamed(std::vector<PdColorProfileData>{longName}));
    // Typed by hand because its kind lies one past the last of every_kind: two four-byte words, 9
    // and the length 4, low byte first, then the four letters. The size 12 is given because zeros
    // stand inside.
    Write("color_profile", "kind_9", std::string("\x09\0\0\0\x04\0\0\0Nine", 12));

    // One default-built record with nothing set on it, the counterpart to the filled one below.
    Write("color_defaults", "unset", Streamed(std::vector<PdColorManagementDefaults>(1)));
    // Sets numbers, names and flags of different members, so a reader that slips by one field
    // meets a value of another kind.
    PdColorManagementDefaults device;
    device.SetRGBConversion(1);
    device.SetCMYKConversion(2);
    device.SetPureBlack(0);
    device.SetPdfxOutputIntent(1);
    device.SetRGBDeviceLinkProfileImage("Vivid");
    device.SetCMYKSimulationProfile("Fogra 39");
    device.SetDestinationProfile("Printer \xC3\xA9");
    device.SetToneCurveTextGraphics("Soft");
    // 3 sets the two lowest flag bits together.
    device.SpotColor.flags.SetTo(static_cast<ColorManagementFeatureFlags_e>(3));
    Write("color_defaults", "device", Streamed(std::vector<PdColorManagementDefaults>{device}));
}

void CustomPapers()
{
    // Sizes are in micrometres: 215900 by 279400 is 215.9 by 279.4 mm.
    PdPageSizeData paper;
    paper.pageSize = static_cast<PdPageSize_e>(26);
    paper.width = 215900;
    paper.height = 279400;
    paper.kind = 1;
    std::strcpy(paper.name, "Letter Plus");
    std::string text = PdFormatCustomPaper(paper);
    Write("custom_papers", "one", text);
    // The same object is used again, so the second paper keeps each member that is not set anew,
    // its page size among them.
    paper.kind = 0;
    paper.width = 330200;
    paper.height = 1300000;
    // Brackets, a backslash and a line break have a meaning in a text of [sections] and lines, so
    // the formatter has to write this name in a way that does not end the section or the line
    // early.
    std::strcpy(paper.name, "Banner [long]\\\n\xC3\xA9");
    // Added to the first paper's text, so that the seed "two" holds both sections one after the
    // other.
    text += PdFormatCustomPaper(paper);
    // The written papers stand between a line that belongs to no section and a section whose width
    // is not a number, so a reader has to pass over bad text on both sides.
    Write("custom_papers", "two", "top=outside\n" + text + "[Bare]\nwidth=x\n");
}

// The device-list caches as the application stores them before its Base64 layers: the version
// word, then the records; one cut short inside its last record.
void DeviceCaches()
{
    // The version word is four bytes, low byte first, with the upper two fixed at zero: 312
    // becomes 38 01 00 00.
    const auto cache = [](unsigned int version, const std::string& records) {
        const char word[] = {static_cast<char>(version & 0xFF), static_cast<char>((version >> 8) & 0xFF), 0, 0};
        return std::string(word, 4) + records;
    };
    // The first profile fills the fixed members and has two favourites, of which the second keeps
    // its default values. The second profile has a special paper instead, so both nested lists
    // occur with entries and without.
    PdPaperProfileData coated;
    coated.number = 3;
    std::strcpy(coated.name, "Coated \xC3\xA9");
    coated.pageSize = PdPageSize_A4;
    coated.width = 210000;
    coated.height = 297000;
    coated.hidden = false;
    std::strcpy(coated.media.customColorName, "Sand");
    coated.favorites.resize(2);
    coated.favorites[0].number = 1;
    std::strcpy(coated.favorites[0].name, "Office");
    PdPaperProfileData custom;
    custom.number = 500;
    std::strcpy(custom.name, "Banner");
    custom.specials.resize(1);
    custom.specials[0].number = 4;
    std::strcpy(custom.specials[0].name, "Heavy");
    const std::string profiles = Streamed(std::vector<PdPaperProfileData>{coated, custom});
    Write("paper_profile_cache", "two", cache(312, profiles));
    // Three bytes are missing at the end, so the first profile is whole and the reading stops
    // inside the last record.
    Write("paper_profile_cache", "cut", cache(312, profiles.substr(0, profiles.size() - 3)));

    // Mode 2 is in the middle of the range CheckTrimmingProfileCache allows and mode 5 is its
    // upper end. The second name ends in a character of several bytes.
    std::vector<PdTrimmingProfile> trims(2);
    trims[0].index = 1;
    std::strcpy(trims[0].name, "Edge");
    trims[0].mode = 2;
    trims[1].index = 9;
    std::strcpy(trims[1].name, "Booklet \xE2\x82\xAC");
    trims[1].mode = 5;
    Write("trimming_profile_cache", "two", cache(208, Streamed(trims)));

    std::vector<PdTargetSettings> targets(2);
    targets[0].number = 4;
    std::strcpy(targets[0].name, "Proof");
    targets[1].number = 5;
    std::strcpy(targets[1].name, "Press");
    // 204 is the version CheckTargetSettingsCache passes to the reader.
    Write("target_settings_cache", "two", cache(204, Streamed(targets)));
    // The same records under version 203, so the version word is the one difference between the
    // two seeds.
    Write("target_settings_cache", "other_version", cache(203, Streamed(targets)));
}

// The peer link's messages: a PLIX call with a caller description and parameters, a record, a
// keychain answer.
void PeerMessages()
{
    const unsigned char mac[6] = {0x00, 0x80, 0x92, 0x01, 0x02, 0x03};
    // Twelve entries whose meaning lies in their position: the number 48 first, the MAC address as
    // raw data at index 10. The outside_interface seed below changes entries by index, so a new
    // entry in the middle would shift what it changes.
    const PlixArray caller = {PlixMakeNumber(48), PlixMakeString("Front office"), PlixMakeString("X7700_queue"),
                              PlixMakeString(""), PlixMakeString("Report.ps"), PlixMakeNumber(0x0407),
                              PlixMakeString("settings"), PlixMakeString("vendor"), PlixMakeString("group"),
                              PlixMakeNumber(5), PlixMakeData(mac, sizeof(mac)), PlixMakeString("Dravopress X7700")};
    // Two numbers side by side, passed on as their raw memory. Their size and byte order are those
    // of the machine that writes the seeds.
    const long long range[2] = {100, 2000};
    const unsigned int revision = 1;
    // Parameters are keyed by number and not by name. Key 3 holds the two numbers of the range as
    // one block of data.
    const PlixDictionary parameters = {{1, PlixMakeData(&revision, sizeof(revision))},
                                       {2, PlixMakeString("start", true)},
                                       {3, PlixMakeData(range, sizeof(range), true)}};
    PdPeerMessage plix;
    plix.method = PdPeerMethod_e::PlixCallFunctionEx;
    // The field order is part of the message: function name, parameters, a flag and the caller.
    // PeerRequests builds the same call with an empty dictionary and Nil for the caller.
    plix.fields = {PdPeerField::Text("GetInterfaceRevisionCrc"), PdPeerField::Dictionary(parameters),
                   PdPeerField::Bool(true), PdPeerField::Array(caller)};
    Write("peer_message", "plix_call", PdEncodePeerMessage(plix));
    PdPeerMessage record;
    record.method = PdPeerMethod_e::SetCoreData;
    const PdCoreData defaults = PdGetCoreDefaults();
    // The whole record goes in as one field of raw bytes.
    record.fields = {PdPeerField::Bytes(defaults.GetImage(), sizeof(PdCoreData))};
    Write("peer_message", "set_core_data", PdEncodePeerMessage(record));
    PdPeerMessage keychain;
    keychain.method = PdPeerMethod_e::Reply;
    // The answer to a keychain request that brought no password: Nil stands where PeerRequests'
    // keychain seed has the text "pw", and a negative code follows.
    keychain.fields = {PdPeerField::Bool(true), PdPeerField::Nil(), PdPeerField::Integer(-25300)};
    Write("peer_message", "keychain_reply", PdEncodePeerMessage(keychain));

    // The array and then the dictionary, without a message around them. The two targets get the
    // same bytes.
    std::string values;
    PlixAppendArray(values, caller);
    PlixAppendDictionary(values, parameters);
    Write("plix_values", "call", values);
    Write("plix_functions", "call", values);
    std::string broken;
    // A copy, so that the caller used in the valid seeds stays as it is.
    PlixArray shortMac = caller;
    // Five of the six address bytes.
    shortMac[10] = PlixMakeData(mac, 5);
    shortMac[0] = PlixMakeNumber(82);
    PlixAppendArray(broken, shortMac);
    // Here the revision has two bytes instead of a whole unsigned int, and key 3 is a string where
    // the valid call has a block of two numbers. The text still decodes as values; it is their
    // sizes and kinds that do not fit.
    PlixAppendDictionary(broken, {{1, PlixMakeData(&revision, 2)}, {3, PlixMakeString("range")}});
    Write("plix_values", "outside_interface", broken);
}
}  // namespace

// Saved-settings files of this build: the default record, one from another platform, and one whose
// page setup is two digits short.
void SavedSettings()
{
    // A model in its starting state, so the first file shows what the application writes before a
    // user has changed anything.
    PdAppModel model;
    const std::string file = PdMakeSavedSettingsFile(model);
    Write("saved_settings", "default", file);
    std::string settings;
    // The settings are put together entry by entry, the way a file of another platform or version
    // would hold them, because the writer above only makes files of this build.
    AddSettingToSettings(settings, "SavedSettingsVersionNumber", "3");
    // 12 is the length of "NumCopies=4" with its line break and without the closing zero.
    AddSettingToSettings(settings, "CoreData", TlHexEncode(reinterpret_cast<const unsigned char*>("NumCopies=4\n"), 12));
    AddSettingToSettings(settings, "Platform", "Other");
    Write("saved_settings", "other_platform", TlBase64Encrypt(settings));
    // AddSettingToSettings adds to the text it is given, so without clearing, the first file's
    // entries would stand in the second as well.
    settings.clear();
    AddSettingToSettings(settings, "SavedSettingsVersionNumber", "2");
    AddSettingToSettings(settings, "CoreData", TlHexEncode(reinterpret_cast<const unsigned char*>("Orientation=Land\n"), 17));
    AddSettingToSettings(settings, "Platform", "OSX");
    // 280 hexadecimal digits stand for 140 bytes. The count is fixed here, so a change of the page
    // setup's size would make this seed short by another amount.
    AddSettingToSettings(settings, "PlatformData", std::string(280, 'F'));
    Write("saved_settings", "short_platform_data", TlBase64Encrypt(settings));
}

// Stored user-data texts: numbers, texts cut inside a character, hexadecimal bytes.
void StoredUserData()
{
    // A blank, a digit and a letter, so the number does not stand alone. Three characters are an
    // odd length, for which CheckStoredUserData expects no bytes.
    Write("stored_user_data", "choice", " 7x");
    // The check's member takes 8 bytes and a zero. Here a character of two bytes begins at
    // position 7, so a cut after 8 would split it; the text has to end after the 7 digits.
    Write("stored_user_data", "text", "1234567\xc3\xa4x");
    // Four digits, two of them letters in different case. The length is even, so the check expects
    // the bytes to parse.
    Write("stored_user_data", "bytes", "0a1B");
    // 1768 digits are 884 bytes, exactly the size of the buffer the check parses into.
    Write("stored_user_data", "relay", std::string(1768, '0'));
}

// Stored authentication descriptions: a new one, one with a masked string control, and one with
// a control of every kind and two servers.
void AuthDescription()
{
    // The image of a newly made description. The changes below are made to its raw bytes at fixed
    // offsets, so they have to be counted anew when the image's layout changes.
    VantApiUi::Image_t image = VantApiUi().GetImage();
    Write("auth_description", "new", TlBase64Encode(image.data(), image.size()));
    // 53 is where the first control begins in the image. This sets its first byte, the next line
    // the byte at offset 577 inside it, and the third puts a letter at offset 63.
    image[53] = 1;
    image[53 + 577] = 1;
    image[53 + 63] = 'p';
    Write("auth_description", "masked_control", TlBase64Encode(image.data(), image.size()));

    std::vector<VantApiControl> controls(6);
    const char* const ids[] = {"user", "code", "keep", "until", "note", "site"};
    // Kinds count from 1 while the vector counts from 0, hence the kind - 1 in both lookups. The
    // two arrays need one entry for each kind.
    for (int kind = 1; kind <= 6; ++kind) {
        VantApiControl& control = controls[static_cast<std::size_t>(kind - 1)];
        control.kind = kind;
        control.id = ids[kind - 1];
        control.name = "Field";
    }
    // From here each control gets the members that suit its kind, and the rest keep their
    // defaults.
    controls[0].text = "anna";
    controls[1].number = -2;
    controls[2].toggle = true;
    controls[2].trueLabel = "Yes";
    // The last two numbers are negative, so the signs have to survive being stored and read.
    controls[3].date = {2027, 3, 14, 9, 26, -5, -30};
    controls[4].text = "Ask the front desk";
    controls[5].selections = {{"a", "Head office"}, {"b", "Plant"}};
    // "b" is the id of the second selection, "Plant", so the chosen value is one the list really
    // offers.
    controls[5].text = "b";
    VantApiUi full;
    full.SetAuthType(SoapAuthType_MiddleServer);
    full.SetRenewalValue(3);
    full.SetScreenId("screen-7");
    full.SetControls(controls);
    full.SetServers({{3, "ldap.example"}, {9, "kerberos.example"}});
    const VantApiUi::Image_t fullImage = full.GetImage();
    // The image goes into the corpus twice: here as Base64 text, the stored form, and below as raw
    // bytes, so that mutations can reach the fields without first keeping the Base64 valid.
    Write("auth_description", "every_kind", TlBase64Encode(fullImage.data(), fullImage.size()));

    // The same as the image itself, and an image whose counts pass the slots and whose texts fill
    // their fields without a zero byte.
    Write("auth_description", "every_kind_image", Bytes(fullImage.data(), fullImage.size()));
    VantApiUi::Image_t over = fullImage;
    // One more than the six controls the image has room for. The slots begin at 53 and take 3022
    // bytes each, so they end at 53 + 6 * 3022 = 18185.
    over[45] = 7;
    // 18185 is the first byte after the six control slots, and the servers' part begins there.
    over[18185] = 21;
    // Offset 101 inside the sixth and last control, whose slot begins at 53 + 5 * 3022 = 15163.
    over[53 + 5 * 3022 + 101] = 200;
    // Fills 17 bytes, offsets 28 to 44, right up to the count at 45, so no zero ends the text
    // within its field.
    std::memset(over.data() + 28, 's', 17);
    // The same for the first control: offsets 46 to 62 of its slot, up to the text that begins at
    // 63.
    std::memset(over.data() + 53 + 46, 'i', 17);
    // 129 letters from offset 2 of the servers' list, so this name has no zero of its own either.
    std::memset(over.data() + 18193 + 2, 'n', 129);
    Write("auth_description", "over_counts_image", Bytes(over.data(), over.size()));
}

// A preferences file as the configuration store writes it: application settings at the top level,
// the queue "Office" with its installed options and panel order, and the queue's MAC address line.
void AppSettings()
{
    // An empty input, so the configuration starts without any entries and the seed holds just what
    // is written below.
    wxMemoryInputStream nothing(nullptr, 0);
    wxFileConfig file(nothing, wxConvUTF8);  // no file behind it, so nothing is flushed into $HOME
    {
        // The two TlConfig objects live in this block and are gone before the file is saved to the
        // string. They write through a pointer to file, which must outlive them.
        const TlConfig top(&file, L"/");
        top.Write(1L, L"TargetRipMode");
        top.Write(wxString(L"192.0.2.5"), L"ManualPrinterIp", true);
        top.Write(1L, L"Metric");
        top.Write(7L, L"KeyChain");
        top.Write(2L, L"SnmpVersion");
        top.Write(wxString(L"admin"), L"SnmpReadUserName", true);
        // The address is kept at the top level under the queue's name, not in the queue's own
        // group that follows.
        top.Write(wxString(L"00:80:92:01:02:03"), L"Office", false);
        const TlConfig office(&file, L"/Office");
        PdInstallableOptions options;
        // Two single bytes of the options' image are set, at positions 0 and 7, and the rest stay
        // at their defaults; the whole image is then stored as Base64.
        options.GetImage()[0] = 1;
        options.GetImage()[7] = 1;
        office.Write(TlBase64EncodeX(options.GetImage(), sizeof(PdInstallableOptions)), L"InstallableOptions", true);
        // The panel order is a count and, for each index, one entry for the name and one for
        // whether it is shown. The count is written separately, so it has to match the number of
        // turns the loop makes.
        static const TlConfig::ConfigPath sc_count = {L"PanelOrder", L"Count"};
        static const TlConfig::ConfigPath sc_name = {L"PanelOrder", L"Name%%%"};
        static const TlConfig::ConfigPath sc_shown = {L"PanelOrder", L"Shown%%%"};
        office.Write(2L, sc_count, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
        const char* const names[] = {"PdGeneralPanel", "PdColorPanel"};
        for (unsigned long i = 0; i < 2; ++i) {
            // The panel names are stored as Base64 and not as plain text.
            const wxString encoded = TlBase64EncodeX(reinterpret_cast<const unsigned char*>(names[i]), std::strlen(names[i]));
            office.Write(encoded, sc_name, TlConfig::sc_invalidId, i, true);
            // i == 0 makes the first panel shown and the second hidden, so both values occur.
            office.Write(i == 0, sc_shown, TlConfig::sc_invalidId, i);
        }
    }
    // The configuration is saved into a string in UTF-8 and that string becomes the seed, so it
    // has the exact form of a stored file.
    wxStringOutputStream text;
    file.Save(text, wxConvUTF8);
    Write("app_settings", "stored", std::string(text.GetString().utf8_str()));
    // Typed by hand, because the values written through TlConfig above are ordinary ones: a large
    // and a negative number, a letter for a number, options that do not fill the image and an
    // address whose first pair is not hexadecimal.
    Write("app_settings", "out_of_range", "TargetRipMode=200\nKeyChain=-4\nMetric=x\n[Office]\nInstallableOptions=////\n"
                                          "Office=zz:80:92:01:02:03\n");
}

// The general panel's rows of the queue "Office" as the panel stores them, and a damaged copy: a
// huge count, an index without its name, an unknown panel, a name that is not Base64, ids out of
// range and an id twice.
void GeneralPanelRows()
{
    wxMemoryInputStream nothing(nullptr, 0);
    wxFileConfig file(nothing, wxConvUTF8);  // no file behind it, so nothing is flushed into $HOME
    {
        const TlConfig office(&file, L"/Office");
        // Makes one row from a panel's name and a control's id. The cast takes any number, so the
        // list below must use ids the panel really knows if the seed is to count as a valid one.
        const auto row = [](const wchar_t* panel, std::uint32_t id) {
            return CustomGeneralPanelControlData(panel, static_cast<CustomGeneralPanelFeature_e>(id), true);
        };
        // The rows go through the panel's own writer, with an empty second list. Their order mixes
        // the panels and puts id 2 before 1, so the stored order cannot be mistaken for a sorted
        // one.
        PdWriteGeneralPanelRows(office,
                                {row(L"GenericPanel", 5), row(L"FinishingPanel", 26), row(L"LayoutPanel", 24),
                                 row(L"FinishingPanel", 58), row(L"GenericPanel", 2), row(L"GenericPanel", 1)},
                                CustomGeneralPanelControlDatas_t());
    }
    wxStringOutputStream text;
    file.Save(text, wxConvUTF8);
    Write("general_panel_rows", "stored", std::string(text.GetString().utf8_str()));
    // 4000000000 fits an unsigned 32-bit number but not a signed one, and it is far above the few
    // rows that exist, so a reader must not reserve memory or loop by the count alone. The rows at
    // 1023 and 1024 lie far beyond the others.
    Write("general_panel_rows", "damaged",
          "[Office/CustomPanel]\nCount=4000000000\nFeature0=26\nName0=RmluaXNoaW5nUGFuZWw=\nFeature1=53\n"
          "Feature2=54\nName2=Tm9QYW5lbA==\nFeature3=55\nName3=%%%not base64\nFeature4=0\n"
          "Name4=RmluaXNoaW5nUGFuZWw=\nFeature5=518\nName5=RmluaXNoaW5nUGFuZWw=\nFeature6=26\n"
          "Name6=TGF5b3V0UGFuZWw=\nFeature1023=24\nName1023=TGF5b3V0UGFuZWw=\nFeature1024=25\n"
          "Name1024=TGF5b3V0UGFuZWw=\n");
}

// The locale environment: LANGUAGE, LC_ALL, LC_MESSAGES, LANG, separated by zero bytes.
void OsLanguages()
{
    // The s suffix keeps the zeros inside the literal. LANGUAGE has an empty item between two
    // colons, LC_ALL and LC_MESSAGES are empty, and LANG is en_US.UTF-8.
    Write("os_languages", "list_and_locale", "de_DE.UTF-8:fr::pt_BR@euro\0\0\0en_US.UTF-8"s);
    // LANGUAGE has three entries and LC_ALL differs from them all. The text ends after LC_ALL's
    // zero, so nothing is given for LANG.
    Write("os_languages", "chinese", "zh_TW:zh_HK:zh\0zh_CN.GB2312\0"s);
    // LANGUAGE is empty, LC_ALL is C and LC_MESSAGES is POSIX, the two names of the locale without
    // a language; the one real language stands last, in LANG.
    Write("os_languages", "posix_then_lang", "\0C\0POSIX\0ja_JP"s);
}

// The print dialog's page setup: flags, orientation, language, width and height in points, then
// the paper's name, its PPD name, the input slot and the copies.
void PageSetup()
{
    // Builds the fixed head of 19 bytes, three single bytes and two doubles of eight, and appends
    // the texts. The language byte is 3 in each seed, and the doubles are in the byte order of the
    // machine that writes them.
    const auto setup = [](unsigned char flags, unsigned char orientation, double width, double height,
                          const std::string& texts) {
        std::string bytes{static_cast<char>(flags), static_cast<char>(orientation), '\x03'};
        bytes += Bytes(reinterpret_cast<const unsigned char*>(&width), sizeof width);
        bytes += Bytes(reinterpret_cast<const unsigned char*>(&height), sizeof height);
        return bytes + texts;
    };
    // The names come from the feature tables, so the seed follows them. A missing code is null,
    // and the seed then falls back to "A4" or "Tray1".
    const char* a4 = gc_dfPageSize.options[0].languages.ppdCode;
    // The second input slot, if the table has one; the count is tested before index 1 is read.
    const char* slot = gc_dfInputSlot.optionCount > 1 ? gc_dfInputSlot.options[1].languages.ppdCode : nullptr;
    // 595 by 842 points is A4, in agreement with the paper's name.
    Write("page_setup", "standard", setup(0x13, 2, 595.0, 842.0, std::string("A4") + '\0' + (a4 ? a4 : "A4") + '\0' +
                                                              (slot ? slot : "Tray1") + '\0' + "\x03"));
    // Two zeros in a row leave the PPD name empty. The size is not a whole number of points, and
    // "Nowhere" is not a slot's name.
    Write("page_setup", "custom", setup(0x07, 1, 300.5, 1200.25, std::string("Poster \xc3\xa4") + '\0' + '\0' +
                                                             "Nowhere" + '\0' + "12"));
    // Three zeros are three empty texts, so only the copies are given. A negative width and a
    // height of 1e300 are valid doubles but no paper, and converting the latter to an integer
    // would overflow.
    Write("page_setup", "no_format", setup(0x01, 4, -1.0, 1e300, std::string(3, '\0') + "2"));
}

// Queue PPDs: the supported model's sample and the stream test's, and one with sizes of its own.
void QueuePpds(const std::string& sources)
{
    // These PPDs are taken over unchanged, each under its file name without the extension, so the
    // two names must differ.
    for (const char* file : {"filter/samples/dravopress_x7700_sample.ppd", "filter/tests/fixtures/stream_test.ppd"}) {
        std::ifstream in(sources + "/" + file, std::ios::binary);
        // The extra brackets around the first argument are needed: without them the line would
        // declare a function and not a string.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = std::filesystem::path(file).stem().string();
        Write("queue_ppd", name, text);
    }
    // A PPD just large enough to name three sizes. Banner and Custom are sizes of its own, and
    // Custom measures one point by one.
    Write("queue_ppd", "own_sizes",
          "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: German\n*Manufacturer: \"ORVANTI\"\n"
          "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4: \"\"\n*PageSize Banner/Banner: \"\"\n"
          "*PageSize Custom: \"\"\n*CloseUI: *PageSize\n*PaperDimension A4: \"595 842\"\n"
          "*PaperDimension Banner: \"300 3000\"\n*PaperDimension Custom: \"1 1\"\n");
}

// Text records: a host choice, a port, then the strings as the resolver gives them.
void TxtValues()
{
    // Puts each string behind one length byte, the form CheckTxtValues takes apart again. One byte
    // counts to 255, so longer strings do not fit here.
    const auto record = [](std::initializer_list<std::string> strings) {
        std::string bytes;
        for (const std::string& entry : strings)
            bytes += static_cast<char>(entry.size()) + entry;
        return bytes;
    };
    Write("txt_values", "shared_queue", "\x00"s + Word(631) +
                                            record({"txtvers=1", "rp=printers/Office", "ty=Dravopress X7700"}));
    // Host 2 is the IPv6 address with a zone. rp comes twice, and the check expects the first one,
    // whose path holds an escaped blank.
    Write("txt_values", "escaped_ipv6", "\x02"s + Word(8631) + record({"rp=printers/A%20B", "rp=x"}));
    // Host 1 and port 0. The first string is "rp" without "=", which counts as an empty value, so
    // the rp after it is not looked at and no address may come out. The note's value itself
    // contains "rp=".
    Write("txt_values", "not_shared", "\x01"s + Word(0) + record({"rp", "rp=ipp/print", "note=rp=printers/"}));
}

// Pipe frames of every type from the helper, and one of an unknown type.
void PipeOperations()
{
    const std::string magic = "TALMOPDE1";
    // Wraps a payload in the project's own frame, so a change of the frame format reaches these
    // seeds when they are written again.
    const auto frame = [&magic](std::int32_t type, const void* payload, std::size_t size) {
        const std::vector<unsigned char> bytes = PdCreatePipeFrame(magic, type, payload, size);
        return Bytes(bytes.data(), bytes.size());
    };
    const long long level = 8;
    const std::int32_t pid = 4242;
    KeyChainPasswordInfo request;
    // Cleared as a whole before the texts go in: the frame carries the structure's raw memory, so
    // the unused ends of the texts would otherwise differ from run to run.
    std::memset(&request, 0, sizeof request);
    std::strcpy(request.service, "Other_Service");
    std::strcpy(request.account, "Office/user");
    const PdCoreData defaults = PdGetCoreDefaults();
    // All frames stand one after another in a single input, so each has to be taken off at its
    // exact length for the next one to be found.
    Write("pipe_operations", "every_type",
          frame(PdPipeFrame_WindowLevel, &level, sizeof level) + frame(PdPipeFrame_IsAppActive, nullptr, 0) +
              frame(PdPipeFrame_PdeWindowLevel, nullptr, 0) + frame(PdPipeFrame_UiProcessId, &pid, sizeof pid) +
              frame(PdPipeFrame_GetKeyChainPassword, &request, sizeof request) +
              frame(PdPipeFrame_SetKeyChainPassword, &request, sizeof request) + frame(PdPipeFrame_None, nullptr, 0) +
              frame(9, "x", 1));
    // A whole record and then a frame of the same type with 100 of its bytes, so a wrong size
    // follows directly on a right one.
    Write("pipe_operations", "record", frame(PdPipeFrame_CoreData, defaults.GetImage(), sizeof(PdCoreData)) +
                                           frame(PdPipeFrame_CoreData, defaults.GetImage(), 100));
}

// The helper's start environment: connection, record, page setup, queue, window level, user.
void HelperStart()
{
    const PdPlatformData platform;
    // The order is fixed, as the values are told apart only by their place. The record and the
    // page setup go in as hexadecimal text because their raw bytes could contain the zero that
    // separates the values.
    const std::string values[] = {"TALMOPDE5",
                                  TlHexEncode(BusyRecord().GetImage(), sizeof(PdCoreData)),
                                  TlHexEncode(reinterpret_cast<const unsigned char*>(&platform), sizeof platform),
                                  "Office",
                                  "3",
                                  "user"};
    std::string joined;
    for (const std::string& value : values)
        joined += value + '\0';
    // Removes the zero after the last value, which leaves five separators between six values.
    joined.pop_back();
    Write("helper_start", "whole", joined);
    // The literal is split after the zeros because an octal escape takes up to three digits:
    // "\012" would be a line feed and not a zero followed by 12. The values are a record of two
    // bytes, a page setup that is not hexadecimal, an empty queue, a level with a letter in it and
    // no user.
    Write("helper_start", "bad_values", "TALMOPDE5\0" "0A0B\0zz\0\0" "12x"s);
}

// Requests of both protocols, then a reply; the first byte picks the call that reads the reply.
void PeerRequests()
{
    // Each call gives one complete message, so messages can be joined into a stream simply by
    // adding the strings.
    const auto encoded = [](PdPeerMethod_e method, std::vector<PdPeerField> fields) {
        PdPeerMessage message;
        message.method = method;
        message.fields = std::move(fields);
        return PdEncodePeerMessage(message);
    };
    const PdCoreData defaults = PdGetCoreDefaults();
    // Requests without fields, with one field and with several follow each other. The call to
    // PlixCallFunctionEx passes an empty dictionary and no caller.
    const std::string requests =
        encoded(PdPeerMethod_e::GetCoreData, {}) + encoded(PdPeerMethod_e::GetPrinterId, {}) +
        encoded(PdPeerMethod_e::SetCoreData, {PdPeerField::Bytes(defaults.GetImage(), sizeof(PdCoreData))}) +
        encoded(PdPeerMethod_e::RaiseUI, {PdPeerField::Integer(8)}) +
        encoded(PdPeerMethod_e::PlixCallFunctionEx,
                {PdPeerField::Text("GetSupportedFileTypes"), PdPeerField::Dictionary({}), PdPeerField::Bool(true),
                 PdPeerField::Nil()}) +
        encoded(PdPeerMethod_e::ShowLoadSaveDialog, {PdPeerField::Text("Settings|*.pdcfg"), PdPeerField::Bool(true)});
    // The reply takes the first 27738 bytes of the record. The number is fixed while the request
    // above uses sizeof, so the record must be at least this long.
    Write("peer_requests", "core_data", "\x00"s + requests +
                                            encoded(PdPeerMethod_e::Reply, {PdPeerField::Bytes(defaults.GetImage(), 27738)}));
    // Just a reply and no request before it, as in the two seeds that follow.
    Write("peer_requests", "window_level", "\x02"s + encoded(PdPeerMethod_e::Reply, {PdPeerField::Integer(3)}));
    // A successful keychain answer in the order flag, password, code.
    Write("peer_requests", "keychain", "\x03"s +
                                           encoded(PdPeerMethod_e::Reply, {PdPeerField::Bool(true), PdPeerField::Text("pw"),
                                                                           PdPeerField::Integer(0)}));
    // The reply's dictionary has one entry, a single byte of data under key 0.
    Write("peer_requests", "plix_reply", "\x05"s +
                                             encoded(PdPeerMethod_e::Reply, {PdPeerField::Bool(true),
                                                                             PdPeerField::Dictionary({{0, PlixMakeData("\x01", 1)}})}));
}

// A job file with a header and settings after the PLIX values, for GetSettings; and a host's
// status buffer as the file (and status) of a job.
void JobSeeds()
{
    // The same values as the ticket in Pjl, but in job-file mode.
    const std::string ticket = PdGetPjlCode(BusyRecord(), "job", "user", "17", PdJobTicketLanguage_PostScript,
                                            PdSetupCodeMode_JobFile);
    std::string values;
    // Twelve entries at the positions PeerMessages uses for its caller, with null for those that
    // are not given, so the encoder's way of writing a missing entry gets into the corpus.
    PlixAppendArray(values, {PlixMakeNumber(48), PlixMakeString("Front office"), nullptr, nullptr, nullptr,
                             PlixMakeNumber(0x0407), nullptr, nullptr, nullptr, PlixMakeNumber(5), nullptr,
                             PlixMakeString("Dravopress X7700")});
    // An entry that is present but holds no data, unlike the null entries of the array above.
    PlixAppendDictionary(values, {{2, PlixMakeData("", 0, true)}});
    // The order matters: the values come first, and the job file begins right where they end.
    Write("plix_functions", "job_file_after", values + ticket + "%!PS-Adobe-3.0\n" + PdGetCommentsCode(BusyRecord()) +
                                               "showpage\n");
    PdJobDataStatus status;
    status.state = PdJobDataStatus::Scanning;
    status.position = 40;
    std::vector<unsigned char> buffer;
    // The status writes itself into the buffer, so the seed has the form a host would hand over.
    status.Write(buffer);
    // Six zero bytes stand ahead of the status, as the head of this target's input.
    Write("job_file", "status_as_file", std::string(6, '\0') + Bytes(buffer.data(), buffer.size()));
}

// A printer's text pages: labelled UTF-8, unlabelled UTF-8, and a line in another encoding.
void DeviceText()
{
    // The literal is split before the "e" because e is a hexadecimal digit and would be taken into
    // the escape.
    Write("device_text", "labelled", std::string("\x01", 1) + "<html>Gr\xc3\xbc\xc3\x9f" "e</html>\r\n");
    Write("device_text", "unlabelled", std::string("\x00", 1) + "eins\n\xc3\xa4\nzwei");
    // The single byte 0xFC is not valid UTF-8, while the last line is, so the encoding has to be
    // judged line by line. The line ends differ as well.
    Write("device_text", "latin_line", std::string("\x00", 1) + "eins\ng\xfcn\r\ndrei \xc3\xb6");
}

// A BER element: tag, definite length (short or two-byte long form) and contents.
std::string Ber(unsigned char tag, const std::string& contents)
{
    // Contents below 128 bytes get one length byte. From there on the byte 0x82 announces two
    // more, high byte first: 300 gives 82 01 2C. Two bytes reach to 65535, the most this helper
    // can describe.
    std::string element(1, static_cast<char>(tag));
    if (contents.size() < 0x80) {
        element += static_cast<char>(contents.size());
    } else {
        element += '\x82';
        element += static_cast<char>((contents.size() >> 8) & 0xFF);
        element += static_cast<char>(contents.size() & 0xFF);
    }
    return element + contents;
}

// One variable binding: a sequence, tag 0x30, of an object identifier, tag 0x06, and the value
// under the tag that gives its type.
std::string BerBinding(const std::string& oid, unsigned char type, const std::string& value)
{
    return Ber(0x30, Ber(0x06, oid) + Ber(type, value));
}

// Answer PDUs as agents send them, parsed by net-snmp: every value type the device reads or meets
// (an octet string, an integer, the unsigned types at their largest, an address, an OID, a 64-bit
// counter, the three exceptions, a NULL), a general error, and an answer cut in its last binding.
void SnmpBindings()
{
    // The lengths are given because the identifiers end in a zero byte, which would otherwise be
    // lost.
    const std::string sysDescr("\x2b\x06\x01\x02\x01\x01\x01\x00", 8);
    const std::string ifNumber("\x2b\x06\x01\x02\x01\x02\x01\x00", 8);
    const std::string column("\x2b\x06\x01\x04\x01\x8f\x1e\x01\x01\x01\x4d\x01\x01", 13);
    // Request number 42, error status 0 and error index 0, the three integers in front of an
    // answer's bindings. The zeros are made with a count, since "\0" as a plain literal would be
    // an empty value.
    const std::string head = Ber(0x02, "\x2a") + Ber(0x02, std::string(1, '\0')) + Ber(0x02, std::string(1, '\0'));
    // The largest 32-bit values have a zero byte in front, because BER integers are signed: 00 FF
    // FF FF FF is 4294967295, the upper bound CheckSnmpBindings allows, and without the zero it
    // would be -1. The signed integer FF 85 is -123.
    const std::string every =
        BerBinding(sysDescr, 0x04, "ORVANTI Dravopress X7700") + BerBinding(ifNumber, 0x02, "\x03") +
        BerBinding(column, 0x02, "\xff\x85") + BerBinding(column, 0x41, std::string("\x00\xff\xff\xff\xff", 5)) +
        BerBinding(column, 0x42, std::string("\x00\xff\xff\xff\xff", 5)) + BerBinding(column, 0x43, "\x01\x00") +
        BerBinding(column, 0x40, std::string("\x7f\x00\x00\x01", 4)) + BerBinding(column, 0x06, ifNumber) +
        BerBinding(column, 0x46, std::string("\x01\x00\x00\x00\x00\x00\x00\x00\x00", 9)) +
        BerBinding(column, 0x80, std::string()) + BerBinding(column, 0x81, std::string()) +
        BerBinding(column, 0x82, std::string()) + BerBinding(column, 0x05, std::string());
    // 0xA2 is the tag of an SNMP response.
    Write("snmp_bindings", "every_type", Ber(0xA2, head + Ber(0x30, every)));
    // Error status 5 is SNMP's general error. The binding names the object and has a NULL for its
    // value.
    Write("snmp_bindings", "general_error",
          Ber(0xA2, Ber(0x02, "\x2a") + Ber(0x02, "\x05") + Ber(0x02, std::string(1, '\0')) +
                        Ber(0x30, BerBinding(ifNumber, 0x05, std::string()))));
    const std::string whole = Ber(0xA2, head + Ber(0x30, BerBinding(sysDescr, 0x04, "text") +
                                                            BerBinding(ifNumber, 0x04, std::string(300, 'x'))));
    // The last value has 300 letters, so taking off 100 bytes leaves its header and 200 of them.
    // The first binding stays whole, while the lengths written further out promise more than is
    // there.
    Write("snmp_bindings", "cut_in_the_last_binding", whole.substr(0, whole.size() - 100));
}

// The printer's HTTP answers to a text page's and an image's GET: flags (1: the connection is
// reset after the answer), the size of the pieces it is sent in, then the answer: whole with its
// Content-Length, cut short of it, without one, and reset after a whole one.
void HttpAnswers()
{
    // A PNG signature of 8 bytes and 24 filler bytes make 32, the number the Content-Length of the
    // whole answers states. The two have to be changed together.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(24, '\x01');
    Write("http_answers", "whole", std::string("\x00\x00", 2) + "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                                                              "Content-Length: 32\r\n\r\n" + png);
    // 100 bytes are promised and 32 come, in pieces of seven.
    Write("http_answers", "cut_short", std::string("\x00\x07", 2) + "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n" + png);
    // Without a length the end of the connection is what ends the body. Pieces of three bytes can
    // split the two-byte characters.
    Write("http_answers", "no_length", std::string("\x00\x03", 2) + "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n"
                                                                  "<html>Gr\xc3\xbc\xc3\x9f" "e</html>\r\n");
    // The body is complete before the reset, so the answer and the broken connection have to be
    // told apart.
    Write("http_answers", "reset_after_whole", std::string("\x01\x00", 2) + "HTTP/1.1 200 OK\r\nContent-Length: 32\r\n\r\n" + png);
}

// Each installed unit the queue's PPD names, by its definition, in the table's order.
template <typename Visit>
void ForEachUnitOfThePpd(const Visit& visit)
{
// The table's rows are expanded with these macros. PD_ENUM_FEATURE pastes a row's Where to
// PD_PPD_UNIT_, so rows marked Option become a visit of their definition and the two other kinds
// become nothing. A new kind of Where does not compile until it gets a macro here.
#define PD_PPD_UNIT_Option(Name) visit(gc_df##Name);
#define PD_PPD_UNIT_OptionWithoutLookup(Name)
#define PD_PPD_UNIT_None(Name)
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) PD_PPD_UNIT_##Where(Name)
#include "core/definitions/tables/enum_installable_options.def"
#undef PD_ENUM_FEATURE
#undef PD_PPD_UNIT_None
#undef PD_PPD_UNIT_OptionWithoutLookup
#undef PD_PPD_UNIT_Option
}

// The options of one printer's unit for the queue's PPD, as a queue made for a printer with every
// unit would name them, each at its first choice (no unit).
std::string EveryUnitOptions()
{
    std::string text;
    const auto add = [&text](const PdEnumFeature& unit) {
        const char* keyword = unit.languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
        // Units without a PPD keyword or without choices are passed over. The null test has to
        // come before the string is made from the keyword.
        if (keyword == nullptr || keyword[0] == '\0' || unit.optionCount == 0)
            return;
        const std::string name = keyword;
        text += "*OpenUI *" + name + "/" + name + ": PickOne\n";
        // The default is choice 0, the first of those listed below, so the PPD by itself has no
        // unit installed.
        text += "*Default" + name + ": " + unit.options[0].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd) + "\n";
        // Bounded by the array's size as well as by the count, so the loop cannot read past the
        // options.
        for (unsigned int index = 0; index < unit.optionCount && index < PdEnumFeature::sc_maxOptions; ++index) {
            const std::string choice = unit.options[index].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
            text += "*" + name + " " + choice + "/" + choice + ": \"\"\n";
        }
        text += "*CloseUI: *" + name + "\n";
    };
    ForEachUnitOfThePpd(add);
    return text;
}

// Every unit at its last choice, as a job's own options set them.
std::string EveryUnitAtItsLast()
{
    std::string text;
    const auto add = [&text](const PdEnumFeature& unit) {
        const char* keyword = unit.languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
        if (keyword == nullptr || keyword[0] == '\0' || unit.optionCount == 0)
            return;
        // The same two bounds as in EveryUnitOptions, so the choice named here is the last one
        // listed there: a count of 3 gives index 2. A count of 0 has been passed over, as the
        // subtraction would wrap around.
        const unsigned int last = std::min(unit.optionCount, PdEnumFeature::sc_maxOptions) - 1;
        // A space goes before each entry except the first, so the text begins and ends without one
        // and the caller adds its own before further options.
        text += std::string(text.empty() ? "" : " ") + keyword + "=" +
                unit.options[last].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
    };
    ForEachUnitOfThePpd(add);
    return text;
}

// The job's options, a zero byte and the queue's PPD: the driver's PPD as the build writes it, with
// an option for every unit (at their defaults, and each set by the job), and without any.
void QueueUnits()
{
    // Set before the PPD is written, with the same fixed provider CheckStreamPass uses. It stays
    // in place for the writers that run after this one.
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    std::string error;
    const std::string driver = PdWriteModelPpd(sc_modelPpdFiles[0], PdMakeCoreDefaults(), error);
    const std::string group = "*CloseGroup: InstallableOptions";
    // The end of the group of installable options in the driver's PPD. The text must be exactly
    // what the PPD writer prints, because the units are put in by searching for it.
    const std::size_t at = driver.find(group);
    // Without a PPD or without the group there is nothing to put the units into, so the function
    // ends before its first seed.
    if (driver.empty() || at == std::string::npos) {
        std::fprintf(stderr, "no driver PPD for the queue units' seeds: %s\n", error.c_str());
        return;
    }
    std::string units = driver;
    // Put in front of the closing line, so the units become part of the group. The copy in units
    // is changed and driver stays without them for the third seed.
    units.insert(at, EveryUnitOptions());
    // A string with one zero byte; adding the literal "\0" would add nothing, and the options
    // would run into the PPD.
    const std::string zero(1, '\0');
    Write("queue_units", "every_unit", "QXStaple=1Staple(Left) media=A4" + zero + units);
    Write("queue_units", "every_unit_set_by_the_job", EveryUnitAtItsLast() + " QXStaple=1Staple(Left)" + zero + units);
    Write("queue_units", "driver_ppd_without_units", "QXOpStapler=ZV-207 QXStaple=1Staple(Left)" + zero + driver);
    // Neither a zero byte nor a PPD: the options are all there is.
    Write("queue_units", "no_ppd", "QXOpStapler=ZV-207 QXStaple=1Staple(Left)");
}

// SNMP answers: two requested objects, their exact answers, a repeated binding and a neighbour.
void SnmpAnswer()
{
    // item count, item OIDs; binding count, then per binding OID, type, number, length, octets.
    Write("snmp_answer", "exact", std::string("\x02\x00\x02\x03\x00\x02\x00\x05\x00\x02\x04\x00\x00\x06", 14) +
                                      std::string("\x00\x20\x6b\x11\x22\x33", 6) +
                                      std::string("\x01\x02\x00\x07\x00", 5) + "1.3.6.1.2.1.2.2.1.1.");
    Write("snmp_answer", "neighbour", std::string("\x01\x00\x03\x01\x02\x00\x01\x00\x01\x02\x00\x01\x00", 13) +
                                          "1.3.0");
}

// Web-service answers: an acknowledged Login, a fault, another prefix and a document type.
void SoapAnswer()
{
    // The beginning of a well-formed answer with the "e:" prefix, the root and body names
    // CheckSoapAnswer expects. Each user has to close both elements itself.
    const std::string open = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\"><e:Body>";
    Write("soap_answer", "ack", open + "<m:AppResLogin xmlns:m=\"urn:m\"><Result>Ack</Result><AuthKey>k1</AuthKey>"
                                       "</m:AppResLogin></e:Body></e:Envelope>");
    // The error text lies several levels below the body, so it is found only by a search that goes
    // down into the elements.
    Write("soap_answer", "fault", open + "<e:Fault><detail><ErrorDetails>AuthServerBusy</ErrorDetails></detail>"
                                         "</e:Fault></e:Body></e:Envelope>");
    // Well-formed XML whose root is not called "e:Envelope", so no body may come back: the check
    // compares the name with its prefix and not the namespace.
    Write("soap_answer", "prefix", "<s:Envelope xmlns:s=\"urn:e\"><s:Body><Result>Ack</Result></s:Body></s:Envelope>");
    // The root and body names are right, but the check demands no body from a text with a document
    // type, so the entity is never used.
    Write("soap_answer", "doctype", "<!DOCTYPE e:Envelope [<!ENTITY a \"b\">]><e:Envelope><e:Body>&a;</e:Body>"
                                    "</e:Envelope>");
}

// The authentication exchanges' answers: capabilities of each kind of authentication, a relay
// server's fields of every kind, and the Login's session, refusal and fault.
std::string SoapResponse(const std::string& action, const std::string& elements)
{
    // The action's name goes into the opening and the closing tag, so "Login" gives m:AppResLogin.
    // Unlike the seeds in SoapAnswer, Result has a child here instead of its own text.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\"><e:Body><m:AppRes" + action +
           " xmlns:m=\"urn:m\"><Result><ResultInfo>Ack</ResultInfo></Result>" + elements + "</m:AppRes" + action +
           "></e:Body></e:Envelope>";
}

// type and kind are independent, so a seed can give a number and an element that do not belong
// together, as bad_type does. The id is put into the XML as it is and must not contain markup.
std::string RelayField(const std::string& id, int type, const std::string& kind)
{
    return "<Control><CustomName>Field " + id + "</CustomName><Message>Fill in</Message><Id>" + id +
           "</Id><UsageType>1</UsageType><EditType>2</EditType><Icon><No>1</No></Icon><Type>" + std::to_string(type) +
           "</Type>" + kind + "</Control>";
}

void AuthenticationAnswers()
{
    // A device that does its own authentication, with no server list. The flag is written TRUE
    // here and in lower case in the next two.
    Write("auth_capabilities", "device",
          SoapResponse("GetAuthCapability", "<AuthType>Device</AuthType><TrackType>None</TrackType><Public>TRUE</Public>"));
    // Three servers: an ordinary one, one whose index 70000 does not fit 16 bits, and one with an
    // empty name.
    Write("auth_capabilities", "servers",
          SoapResponse("GetAuthCapability",
                       "<AuthType>Server</AuthType><TrackType>AccountPassword</TrackType><Public>false</Public>"
                       "<AuthenticationServerInfoList><AuthenticationServerInfo><Index>3</Index><ServerName>ldap"
                       "</ServerName></AuthenticationServerInfo><AuthenticationServerInfo><Index>70000</Index>"
                       "<ServerName>far</ServerName></AuthenticationServerInfo><AuthenticationServerInfo><Index>5"
                       "</Index><ServerName></ServerName></AuthenticationServerInfo></AuthenticationServerInfoList>"));
    Write("auth_capabilities", "relay",
          SoapResponse("GetAuthCapability", "<AuthType>MiddleServer</AuthType><TrackType>Password</TrackType>"
                                            "<Public>true</Public><MiddleServerRenewalFlag>7</MiddleServerRenewalFlag>"));
    // One field for each kind of control, behind one leading byte. The numbers are 1 to 4, 12 and
    // 6: the text field has 12 and not 5, the number RelayControls gives its text control.
    Write("relay_server_settings", "every_kind",
          "\x01" + SoapResponse("GetMiddleServerSetting",
                                "<ControlList>" +
                                    RelayField("UsrName", 1,
                                               "<StringControl><Value></Value><DisplayType>2</DisplayType>"
                                               "<KeyBoardType>3</KeyBoardType><Min>1</Min><Max>32</Max></StringControl>") +
                                    RelayField("n", 2, "<NumericControl><Value>-3</Value><Min>-9</Min><Max>9</Max>"
                                                       "</NumericControl>") +
                                    RelayField("t", 3, "<ToggleControl><TrueButtonName>On</TrueButtonName>"
                                                       "<FalseButtonName>Off</FalseButtonName><Value>TRUE</Value>"
                                                       "</ToggleControl>") +
                                    RelayField("d", 4, "<DateAndTimeControl><Value>2024</Value></DateAndTimeControl>") +
                                    RelayField("l", 12, "<TextControl><Value>Ask the desk</Value></TextControl>") +
                                    RelayField("c", 6, "<StaticSelectionControl><Value>b</Value><ListType>3</ListType>"
                                                       "<SelectionList><ArraySize>2</ArraySize><Selection><Id>a</Id>"
                                                       "<Name>A</Name></Selection><Selection><Id>b</Id><Name>B</Name>"
                                                       "</Selection></SelectionList></StaticSelectionControl>") +
                                    "</ControlList><Screen><Id>Screen01</Id></Screen>"));
    Write("relay_server_settings", "bad_type",
          "\x00" + SoapResponse("GetMiddleServerSetting",
                                "<ControlList>" + RelayField("a", 9, "<StringControl><Value>v</Value></StringControl>") +
                                    "<Control><CustomName>x</CustomName><Message>m</Message><Id>b</Id><UsageType>1"
                                    "</UsageType><EditType>1</EditType><Icon><No>1</No></Icon><Type>x</Type>"
                                    "<StringControl><Value>v</Value></StringControl></Control></ControlList>"));
    // The smallest session answer, a key and nothing else; the next seed is the same answer
    // without the key, and the last a fault in place of the answer.
    Write("login_answer", "session", SoapResponse("Login", "<AuthKey>k-1</AuthKey>"));
    Write("login_answer", "no_key", SoapResponse("Login", ""));
    Write("login_answer", "fault",
          "<e:Envelope xmlns:e=\"urn:e\"><e:Body><e:Fault><faultcode>e:Client</faultcode><detail><ErrorDetails>"
          "AuthIllegalPassword</ErrorDetails></detail></e:Fault></e:Body></e:Envelope>");
}

// Relay-server control streams: every kind once, and a stream cut inside its second control.
void RelayControls()
{
    // A count of two bytes, then for each control its kind, its id with a closing zero and a value
    // in the form of that kind. The literals are split so that no escape runs on into a letter,
    // and the size 47 is needed because of the zeros inside.
    Write("relay_controls", "all_kinds",
          std::string("\x00\x06" "\x01" "s\0" "text\0" "\x02" "n\0" "\xff\xff\xff\xfe" "\x03" "t\0" "\x01"
                      "\x04" "d\0" "\x07\xea\x0c\x12\x0b\x3b\xfb\xe2" "\x05" "l\0" "note\0" "\x06" "c\0" "opt\0",
                      47));
    // Two controls are announced. The first is a number, -2 in four bytes, and is whole; the
    // second ends after "id", before the zero that would close the name.
    Write("relay_controls", "cut", std::string("\x00\x02\x02" "abc\0" "\xff\xff\xff\xfe" "\x01" "id", 14));
}

// Stored-forms lists: full lines, an empty field, short and malformed lines.
void DeviceForms()
{
    // Fields are separated by tabs. The second line has an empty second field, the third stops
    // after two fields and the last has letters for its number.
    Write("device_forms", "lines", "12\tInvoice\t3\tA4\t600\t8\tColor\r\n7\t\tLogo\t2\n5\tX\nabc\tX\t1\n");
    // Numbers 30, 4, 17 and 4 again, so the list is neither sorted nor free of repeats. Lines end
    // in CR or in LF, and one has empty fields before its last.
    Write("device_forms", "unsorted", "30\tc\t1\r4\ta\t1\n17\tb\t1\n4\tsecond\t1\t\t\t\tGray\n");
}

// Device lists: answers naming the readers' columns (the check's column list: paper profile
// columns 0 to 10, trimming 11 to 14, target settings 15 and 16, favourite and special papers 17 to
// 22, colour tables 23 to 32, then the 28 colour-management defaults). Per binding: column, index,
// kind (0 integer, 1 octets), then a value below 200, or 200 and four bytes, or a length and bytes.
std::string ListInt(unsigned char column, unsigned char index, long value)
{
    // The short form is for 0 to 199. The byte 200 is kept as the mark of the long form, so a
    // value of 200 has to be written long.
    if (value >= 0 && value < 200)
        return std::string{static_cast<char>(column), static_cast<char>(index), '\0', static_cast<char>(value)};
    // Keeps the low 32 bits, which makes a negative number its two's complement: -1 gives FF FF FF
    // FF after the mark, and 210000 gives 00 03 34 50.
    const auto bits = static_cast<unsigned long>(value) & 0xFFFFFFFFul;
    return std::string{static_cast<char>(column), static_cast<char>(index), '\0', static_cast<char>(200),
                       static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
                       static_cast<char>(bits)};
}

// Kind 1 and one byte for the length, so the text may have at most 255 bytes.
std::string ListText(unsigned char column, unsigned char index, const std::string& text)
{
    return std::string{static_cast<char>(column), static_cast<char>(index), '\1', static_cast<char>(text.size())} +
           text;
}

void DeviceLists()
{
    // The value of a list column is the index its other columns use: column 17 at index 1 says 2,
    // and columns 18 and 19 follow at index 2. Column 20 says 1, so 21 and 22 stay at 1. The
    // sizes, 210000 by 297000, and 0x104 need the long form.
    Write("device_lists", "paper_profile",
          ListInt(0, 1, 1) + ListText(1, 1, "Profile 1") + ListInt(2, 1, 12) + ListText(3, 1, "Sky") +
              ListInt(8, 1, 0x104) + ListInt(9, 1, 210000) + ListInt(10, 1, 297000) + ListInt(6, 1, 113) +
              ListInt(17, 1, 2) + ListInt(18, 2, 1) + ListText(19, 2, "Favourite") + ListInt(20, 1, 1) +
              ListInt(21, 1, 1) + ListText(22, 1, "Special"));
    // Column 23 leads to index 7 and column 29 to index 2 in the same way. Column 27 has the high
    // index 250 of its own and leads back to 1, where column 28 has an empty name.
    Write("device_lists", "color_tables",
          ListInt(23, 1, 7) + ListText(24, 7, "Curve 7") + ListInt(29, 1, 2) + ListText(30, 2, "Source") +
              ListInt(31, 2, 1) + ListInt(32, 2, 6) + ListInt(27, 250, 1) + ListText(28, 1, ""));
    // These columns are single values and not lists, so the index is 0. They run from 33 to 60,
    // and the last one is among those set.
    Write("device_lists", "defaults",
          ListInt(33, 0, 2) + ListText(36, 0, "") + ListInt(49, 0, 3) + ListInt(48, 0, 3) + ListText(60, 0, "Press"));
    // 65537 does not fit 16 bits and goes out in the long form. The second target's number is -1,
    // and no name follows for it.
    Write("device_lists", "trimming_targets",
          ListInt(11, 1, 3) + ListInt(12, 3, 65537) + ListText(13, 3, "Trim") + ListInt(14, 3, 4) +
              ListInt(15, 1, 5) + ListText(16, 5, "Target 5") + ListInt(15, 2, -1));
}

int main(int argc, char** argv)
{
    // Both arguments are needed: the folder that gets the seeds and the source root, from which
    // StreamPass and QueuePpds read their samples.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <source root>\n", argv[0]);
        return 2;
    }
    // Has to come before the first writer. Apart from this folder the writers share no data here,
    // but QueueUnits leaves its measurement provider installed, so moving it changes what the
    // writers after it run with.
    g_root = argv[1];
    SettingsText();
    Pjl();
    Schema();
    Codecs();
    PageRanges();
    ListCodecs();
    FilterIntake();
    StreamPass(argv[2]);
    Http();
    PsComments();
    PanelRestore();
    ColorStreams();
    CustomPapers();
    DeviceCaches();
    SavedSettings();
    StoredUserData();
    AuthDescription();
    PeerMessages();
    AppSettings();
    GeneralPanelRows();
    OsLanguages();
    PageSetup();
    QueuePpds(argv[2]);
    TxtValues();
    SnmpBindings();
    HttpAnswers();
    QueueUnits();
    PipeOperations();
    HelperStart();
    PeerRequests();
    JobSeeds();
    DeviceText();
    SnmpAnswer();
    SoapAnswer();
    AuthenticationAnswers();
    RelayControls();
    DeviceForms();
    DeviceLists();
    return 0;
}
