#pragma once
// "Create And Preview Gif File": the open week's standing sheet as a picture, saved as a PNG
// file (the picture format mail programs and browsers take). The picture is the sheet's text form
// drawn in a monospaced font on white.

#include <QDialog>
#include <QImage>

#include "session/Prompter.h"
#include "store/League.h"

class QLabel;

namespace tolvane {

// The standing sheet's text drawn as a picture.
QImage standingSheetPicture(const League& league);

class frmGifPreview : public QDialog {
    Q_OBJECT
public:
    frmGifPreview(const League& league, Prompter& prompter, QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    // Writes the picture as PNG to `file` (whole, atomically); false after saying why.
    bool savePng(const QString& file);

private:
    void saveAs();

    const League& m_league;
    Prompter& m_prompter;
    QImage m_picture;
};

} // namespace tolvane
