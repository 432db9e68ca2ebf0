#pragma once
// What poppler's tools read of a PDF that the printer wrote: the page count, the page size and
// how much of the first page is inked. Poppler is an independent reader, not our writer.
#include <QImage>
#include <QString>

#include <cstdio>
#include <regex>
#include <string>

namespace vcltest {

/// The standard output of a shell command (empty when it cannot run).
inline std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

/// A PDF as poppler reads it; Pages stays -1 when pdfinfo cannot read the file.
struct TPdfView {
    int Pages = -1;
    double Width = 0;  // points
    double Height = 0;
    double Inked = 0;  // share of the rendered first page that is not white
};

/// Reads pdf with pdfinfo and renders its first page with pdftoppm at dpi dots per inch (to
/// pdf + ".render.png") to count the inked pixels.
inline TPdfView ReadPdfView(const std::string& pdf, int dpi)
{
    TPdfView v;
    const std::string info = RunCommand("pdfinfo '" + pdf + "' 2>/dev/null");
    std::smatch m;
    if (std::regex_search(info, m, std::regex(R"(Pages:\s*(\d+))"))) v.Pages = std::stoi(m[1]);
    if (std::regex_search(info, m, std::regex(R"(Page size:\s*([0-9.]+) x ([0-9.]+) pts)"))) {
        v.Width = std::stod(m[1]);
        v.Height = std::stod(m[2]);
    }
    const std::string png = pdf + ".render";
    (void)RunCommand("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf + "' '" + png +
                     "' 2>/dev/null");
    const QImage page(QString::fromStdString(png + ".png"));
    if (!page.isNull()) {
        long inked = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 200) ++inked;
        v.Inked = static_cast<double>(inked) / (static_cast<double>(page.width()) * page.height());
    }
    return v;
}

}  // namespace vcltest
