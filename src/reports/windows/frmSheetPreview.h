#pragma once
// "Print Score Sheets" preview: the drawn sheets (pre-printed form A, card stock) as they will
// come off the printer, page by page. Controls: the preview (PrintPreview), Command1 "&Print"
// (the printer dialog, then the sheets), Command2 "Save as PD&F", Command3 "&Close".

#include <QDialog>
#include <QPrinter>

#include "reports/SheetDrawing.h"
#include "session/Prompter.h"

class QPrintPreviewWidget;

namespace tolvane {

class frmSheetPreview : public QDialog {
    Q_OBJECT
public:
    // `pdfName` is the file name Save as PDF proposes.
    frmSheetPreview(SheetDrawing drawing, QString pdfName, Prompter& prompter,
                    QWidget* parent = nullptr);

    // Writes the sheets to a PDF and says so; false (after saying why) when it failed.
    bool saveAsPdf(const QString& path);
    int pageCount() const { return static_cast<int>(m_drawing.pages.size()); }

private:
    void print();
    void savePdf();

    SheetDrawing m_drawing;
    QString m_pdfName;
    Prompter& m_prompter;
    QPrinter m_previewPrinter;
    QPrintPreviewWidget* m_preview = nullptr;
};

} // namespace tolvane
