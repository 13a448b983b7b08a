#include "shell/windows/frmGifPreview.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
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

QImage standingSheetPicture(const League& league) {
    const std::vector<std::string> lines =
        splitLines(richSheetText(standingSheetForLeague(league, false).rtf()));
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    std::size_t widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, line.size());
    const int margin = 16;
    const int lineHeight = metrics.lineSpacing();
    const int width =
        2 * margin + metrics.horizontalAdvance(QString(static_cast<int>(widest), 'M'));
    const int height =
        2 * margin + lineHeight * static_cast<int>(std::max<std::size_t>(lines.size(), 1));
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = margin + metrics.ascent();
    for (const std::string& line : lines) {
        painter.drawText(margin, y, toQString(line));
        y += lineHeight;
    }
    return picture;
}

frmGifPreview::frmGifPreview(const League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter),
      m_picture(standingSheetPicture(league)) {
    setObjectName("frmGifPreview");
    setWindowTitle("Standing Sheet Picture");
    auto* image = new QLabel;
    image->setObjectName("Image1");
    image->setPixmap(QPixmap::fromImage(m_picture));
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
    resize(std::min(m_picture.width() + 60, 1000), 700);
}

bool frmGifPreview::savePng(const QString& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_picture.save(&buffer, "PNG")) {
        m_prompter.message("The picture could not be made.", "", Icon::Exclamation);
        return false;
    }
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
    if (!file.endsWith(".png", Qt::CaseInsensitive)) file += ".png";
    if (savePng(file)) m_prompter.message("Saved " + fileNameFromQString(file));
}

} // namespace tolvane
