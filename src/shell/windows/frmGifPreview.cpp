/*
 * Draws the open league's standing sheet as a picture and lets the user save it as a PNG file.
 * SheetPicture turns the sheet's text into lines and measures them once in a monospaced font. From
 * these it draws any rectangle of the picture. PictureView inside the scroll area asks it only for
 * the exposed rectangle. The dialog builds the full QImage only when saving, and keeps it after
 * the first build.
 */
#include "shell/windows/frmGifPreview.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "print/ReportText.h"
#include "reports/ReportDocument.h"
#include "reports/StandingSheet.h"
#include "session/windows/Codec.h"
#include "session/windows/FileDialogs.h"

namespace tolvane {

SheetPicture::SheetPicture(const League& league) {
    // The sheet's RTF form is turned back into plain text and split into lines, each kept as a
    // QString.
    for (const std::string& line :
         splitLines(richSheetText(standingSheetForLeague(league, false).rtf())))
        m_lines.push_back(toQString(line));
    m_font = QFont(QStringLiteral("Liberation Mono"));
    m_font.setStyleHint(QFont::Monospace);
    m_font.setPixelSize(14);
    const QFontMetrics metrics(m_font);
    qsizetype widest = 0;
    for (const QString& line : m_lines)
        widest = std::max(widest, line.size());
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    // A sheet with no lines still gets one line's height, so the picture never collapses to its
    // margins.
    const int lineCount = std::max(static_cast<int>(m_lines.size()), 1);
    // For example, a 90-character widest line gives a width of 32 + 90 × advance('M'). With 300
    // lines of 17 pixels the height is 32 + 5100.
    m_size = QSize(2 * Margin + metrics.horizontalAdvance(QString(widest, 'M')),
                   2 * Margin + m_lineHeight * lineCount);
}

void SheetPicture::draw(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, Qt::white);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    // Only the lines that reach into the area.
    const int first = std::max((area.top() - Margin) / m_lineHeight, 0);
    const int last =
        std::min((area.bottom() - Margin) / m_lineHeight + 1, static_cast<int>(m_lines.size()) - 1);
    for (int i = first; i <= last; ++i)
        painter.drawText(Margin, Margin + m_ascent + i * m_lineHeight,
                         m_lines[static_cast<std::size_t>(i)]);
}

QImage SheetPicture::image() const {
    // Black text on white needs no colour: a grey picture takes a quarter of the memory.
    QImage picture(m_size.expandedTo(QSize(1, 1)), QImage::Format_Grayscale8);
    QPainter painter(&picture);
    // The image's pixels start uninitialised. draw fills the whole rectangle white before it
    // writes any text.
    draw(painter, picture.rect());
    return picture;
}

namespace {

// Shows the picture by drawing only the part in view. A full-size league's sheet is a picture
// some twenty thousand pixels high; drawn whole before the window opens it cost more than the
// rest of opening the window.
class PictureView : public QWidget {
public:
    explicit PictureView(const SheetPicture& picture) : m_picture(picture) {
        // The fixed size is the full picture, so the scroll area scrolls over all of it. Each
        // paint event then carries only the rectangle in view.
        setFixedSize(picture.size());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // The view's coordinates are the picture's coordinates, so the exposed rectangle is passed
        // through unchanged.
        m_picture.draw(painter, event->rect());
    }

private:
    // Refers to the dialog's m_sheet and holds no copy of the lines.
    const SheetPicture& m_picture;
};

} // namespace

frmGifPreview::frmGifPreview(const League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter), m_sheet(league) {
    setObjectName("frmGifPreview");
    setWindowTitle("Standing Sheet Picture");
    auto* image = new PictureView(m_sheet);
    image->setObjectName("Image1");
    auto* scroll = new QScrollArea;
    scroll->setWidget(image);
    auto* save = new QPushButton("&Save as PNG...");
    save->setObjectName("Command1");
    auto* close = new QPushButton("&Close");
    close->setObjectName("Command2");
    connect(save, &QPushButton::clicked, this, &frmGifPreview::saveAs);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // The dialog is the picture's width plus 60 pixels, at most 1000, and 700 high. A 700-pixel
    // sheet gives 760; a 1200-pixel sheet gives 1000.
    resize(std::min(m_sheet.size().width() + 60, 1000), 700);
}

const QImage& frmGifPreview::picture() {
    // A null image means the picture was not built yet.
    if (m_picture.isNull()) m_picture = m_sheet.image();
    return m_picture;
}

bool frmGifPreview::savePng(const QString& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding into memory first means a picture that cannot be encoded leaves the file untouched.
    // The file is then written in a single call.
    buffer.open(QIODevice::WriteOnly);
    if (!picture().save(&buffer, "PNG")) {
        m_prompter.message("The picture could not be made.", "", Icon::Exclamation);
        return false;
    }
    // writeFileAtomic reports failure as a non-empty message, which is shown after the file's
    // name.
    const std::string error = writeFileAtomic(
        pathFromQString(file),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!error.empty()) {
        m_prompter.message(fileNameFromQString(file) + ": " + error, "", Icon::Exclamation);
        return false;
    }
    return true;
}

void frmGifPreview::saveAs() {
    QString file = fileDialogs().saveFileName(this, "Save the Standing Sheet as a Picture",
                                              pathToQString(m_league.folder / "Standings.png"),
                                              "PNG pictures (*.png)");
    if (file.isEmpty()) return;
    // A name typed without the extension gets ".png" added. "Sheet.PNG" is kept as it is, since
    // the check ignores case.
    if (!file.endsWith(".png", Qt::CaseInsensitive)) file += ".png";
    // Only success is reported here; savePng has already reported any failure.
    if (savePng(file)) m_prompter.message("Saved " + fileNameFromQString(file));
}

} // namespace tolvane
