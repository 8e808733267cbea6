#pragma once
// A small PDF of the test's own, a user's document as the print system's filters take it.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// One A4 page per line, each with its line in Helvetica, and the file's cross-reference table.
inline std::string PdSmallPdf(const std::vector<std::string>& lines)
{
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    for (const std::string& line : lines) {
        const std::size_t page = objects.size() + 1;
        const std::string content = "BT /F1 24 Tf 72 720 Td (" + line + ") Tj ET\n";
        kids += (kids.empty() ? "" : " ") + std::to_string(page) + " 0 R";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " +
                          std::to_string(page + 1) + " 0 R /Resources << /Font << /F1 " +
                          std::to_string(2 * lines.size() + 3) + " 0 R >> >> >>");
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(lines.size()) + " >>";
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

// `line` in Helvetica on one A4 page.
inline std::string PdSmallPdf(const std::string& line)
{
    return PdSmallPdf(std::vector<std::string>{line});
}
