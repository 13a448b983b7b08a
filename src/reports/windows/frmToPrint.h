#pragma once
// "Print directly to the printer": the report's lines printed in one font, as many copies as set,
// without going through the report window.

#include <QDialog>
#include <QFont>
#include <string>
#include <vector>

#include "reports/ReportViewer.h"
#include "session/Prompter.h"
#include "store/League.h"

class QLabel;
class QLineEdit;

namespace tolvane {

class frmToPrint : public QDialog {
    Q_OBJECT

public:
    frmToPrint(League& league, Prompter& prompter, const ReportRequest& request,
               QWidget* parent = nullptr);

    // Print output goes to this PDF file instead of the printer (an empty path: the printer).
    void setPrintToPdf(const QString& path) { m_pdfPath = path; }
    int copies() const;
    const QFont& printFont() const { return m_font; }
    void setPrintFont(const QFont& font);

public slots:
    void copiesUp();
    void copiesDown();
    void setFonts();
    void print();

private:
    League& m_league;
    Prompter& m_prompter;
    ReportRequest m_request;
    QFont m_font;
    QString m_pdfPath;
    QLabel* m_fontLabel = nullptr;
    QLineEdit* m_copies = nullptr;
};

} // namespace tolvane
