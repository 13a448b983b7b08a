// tolvane-mkguide MARKDOWN PDF: writes the user guide as a PDF at build time, with Qt's own
// Markdown reader and PDF writer. Run it on the offscreen platform (QT_QPA_PLATFORM=offscreen).

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tolvane-mkguide MARKDOWN PDF\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    QTextDocument guide;
    guide.setDefaultFont(QFont("Liberation Sans", 11));
    guide.setMarkdown(QString::fromUtf8(in.readAll()));

    const QString target = QString::fromLocal8Bit(argv[2]);
    QPdfWriter pdf(target);
    pdf.setTitle("Tolvane User Guide");
    pdf.setCreator("Tolvane");
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    guide.print(&pdf);
    if (!QFile::exists(target)) {
        std::fprintf(stderr, "%s: not written\n", argv[2]);
        return 1;
    }
    return 0;
}
