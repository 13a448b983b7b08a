#pragma once
// "Create And Preview Gif File": the open week's standing sheet as a picture, saved as a PNG
// file (the picture format mail programs and browsers take). The picture is the sheet's text form
// drawn in a monospaced font on white.

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "session/Prompter.h"
#include "store/League.h"

class QPainter;

namespace tolvane {

// The standing sheet's text laid out for a picture: its lines in a monospaced font on white.
class SheetPicture {
public:
    explicit SheetPicture(const League& league);
    QSize size() const { return m_size; }
    // Draws the part of the picture inside `area` (picture coordinates).
    void draw(QPainter& painter, const QRect& area) const;
    // The whole picture.
    QImage image() const;

private:
    static constexpr int Margin = 16;
    std::vector<QString> m_lines;
    QFont m_font;
    int m_lineHeight = 1, m_ascent = 0;
    QSize m_size;
};

class frmGifPreview : public QDialog {
    Q_OBJECT
public:
    frmGifPreview(const League& league, Prompter& prompter, QWidget* parent = nullptr);

    QSize pictureSize() const { return m_sheet.size(); }
    // The whole picture, drawn the first time it is asked for (saving, not showing, needs it).
    const QImage& picture();
    // Writes the picture as PNG to `file` (whole, atomically); false after saying why.
    bool savePng(const QString& file);

private:
    void saveAs();

    const League& m_league;
    Prompter& m_prompter;
    SheetPicture m_sheet;
    QImage m_picture;
};

} // namespace tolvane
