#pragma once
// The report window: shows Screen.Txt or Screen.Rtf of the league folder, lets the secretary edit
// and format it, set page breaks and margins, print it and save it. The settings of the four named
// report kinds (font, size, style, colour, margins, paper, copies, the first three page breaks)
// are read from RtPrintIni.Ini on opening and written back on closing.

#include <QDialog>
#include <QTextCursor>
#include <array>
#include <functional>
#include <optional>

#include "reports/ReportViewer.h"
#include "reports/ReportWindowRules.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"
#include "store/PrintSettings.h"

class QAction;
class QLabel;
class QPrinter;
class QTextEdit;
class QTextCharFormat;
class QToolBar;

namespace tolvane {

class frmRichText : public QDialog {
    Q_OBJECT

public:
    using SaveType = SaveAsType;

    frmRichText(League& league, Session& session, Prompter& prompter, const ReportRequest& request,
                QWidget* parent = nullptr);
    ~frmRichText() override;

    QTextEdit* textBox() const { return m_text; }
    int reportKind() const { return m_kind; }
    const PrintSettings& settings() const { return m_settings; }
    int topLines() const { return m_topLines; }
    int leftIndentTwips() const { return m_indentTwips; }
    int pauseCopies() const { return m_pauseCopies; }

    // Print output goes to this PDF file instead of the printer (an empty path: the printer).
    void setPrintToPdf(const QString& path) { m_pdfPath = path; }
    // Enables the calculator button with what it opens.
    void setCalculator(std::function<void()> open);

    // Commands without their dialogs (the dialogs' commands call these).
    bool openFile(const QString& path);
    bool saveFile(const QString& path);
    bool saveFileAs(QString path, SaveType type);
    bool saveAsPdf(const QString& path);
    // Where Save as PDF proposes to write: a name that says which league, report and week, in
    // the folder the last PDF went to (the documents folder before the first).
    QString proposedPdfPath() const;
    void applyColor(const QColor& color);
    void applyFont(const QFont& font);
    bool insertPictureFile(const QString& path);

public slots:
    void fileOpen();
    // Explain (only when the report gives the explanations): the figures of the team or bowler
    // on the cursor's line.
    void explainAtCursor();
    void fileSave();
    void fileSaveAs();
    void fileSavePdf();
    void fileNew();
    void filePrint();
    void printDirectlyToPrinter();
    void printSetup();
    void editCut();
    void editCopy();
    void editPaste();
    void editSelectAll();
    void editFind();
    void editFindNext();
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void chooseColor();
    void chooseFont();
    void enlargeText();
    void shrinkText();
    void topMarginPlus();
    void topMarginMinus();
    void leftMarginPlus();
    void leftMarginMinus();
    void insertPageBreak();
    void insertPicture();
    void openCalculator();
    void runPaintbrush();
    // Printer/Page-Options
    void pauseAfterCopies();
    void togglePausePages();
    void removePageBreaks();
    void howToInsertFormfeeds();
    void numberOfCopies();
    void togglePrintSelection();
    void toggleLegalPaper();
    void toggleHideMessage();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QAction* addAction(QMenu* menu, const char* objectName, const QString& text,
                       void (frmRichText::*slot)(), const QKeySequence& key = {});
    void loadReport();
    void activate();
    void LoadSettings();
    void InsertFormFeed(const std::array<int, 3>& breaks);
    void insertBreakLineBefore(int blockNumber);
    std::array<int, 3> FindPageBreak() const;
    void SaveSettings(const std::array<int, 3>& breaks);
    void UnloadRichText();
    void saveReportBack();
    bool MultipleCopies(QPrinter& printer);
    void PrintRichText(QPrinter& printer);
    void preparePrinter(QPrinter& printer);
    void afterPageOptionsItem();
    // The selection, or the whole text when nothing is selected.
    QTextCursor selectSomeOrAll() const;
    void mergeFormat(const QTextCharFormat& format);
    void changeSize(double step);
    void applyIndent();
    bool writeFile(const QString& path, const std::string& bytes);
    bool findText(const QString& text, int from);
    // The window's text as its text copies hold it (reportTextForm).
    std::string textForm() const;

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    ReportRequest m_request;
    int m_kind = 5;
    PrintSettings m_settings;
    int m_topLines = 0;
    int m_indentTwips = 0;
    int m_pauseCopies = 0;
    bool m_closed = false;
    bool m_rich = false; // the text came from a rich report: its lines begin with a blank
    QString m_fileName;  // the file Save writes
    QString m_lastFind;
    QString m_pdfPath;
    std::function<void()> m_calculator;

    QTextEdit* m_text = nullptr;
    QLabel* m_insertLabel = nullptr;
    QAction* m_pausePages = nullptr;
    QAction* m_printSelection = nullptr;
    QAction* m_legalPaper = nullptr;
    QAction* m_hideMessage = nullptr;
    QAction* m_calculatorButton = nullptr;
};

} // namespace tolvane
