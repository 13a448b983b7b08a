/*
 * Edits, saves and prints a report file from the league folder in a rich-text editor. The
 * constructor loads the report, as plain text or parsed RTF, and activate then applies the
 * settings stored for this report kind: format, left indent, blank top lines and up to three
 * page-break lines. Closing, through closeEvent or reject, runs UnloadRichText once, which stores
 * the settings with the page breaks found and writes the document back to the report file. Menu
 * and toolbar actions call the slots below. Each Printer/Page-Options item changes m_settings or a
 * flag and then stores the league constants. Printing goes through printRichDocument, or for the
 * direct print through frmPrinterOptions and a print queue.
 */
#include "reports/windows/frmRichText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "print/ReportOutput.h"
#include "print/ReportText.h"
#include "reports/ReportDocument.h"
#include "reports/ReportSettings.h"
#include "reports/ReportWindowRules.h"
#include "reports/Rtf.h"
#include "reports/windows/ReportPrinting.h"
#include "reports/windows/RtfTextDocument.h"
#include "reports/windows/UserReportSettings.h"
#include "reports/windows/frmPrinterOptions.h"
#include "session/StoreConstants.h"
#include "session/windows/CalculatorHook.h"
#include "session/windows/Codec.h"
#include "session/windows/FileDialogs.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// The order matters: fileSaveAs casts the index of the chosen filter, 0..2, straight to SaveType.
// "All Files" at index 3 saves by the typed name.
const char* const FileFilters[] = {
    "Rich Text Document (*.Rtf) (*.rtf *.Rtf *.RTF)",
    "Plain Text Format(*.Txt;*.txt) (*.Txt *.txt *.TXT)",
    "Html for the web (*.htm) (*.htm *.Htm *.HTM)",
    "All Files (*.*) (*)",
};

// Joined with ";;" as Qt file dialogs expect; fileSaveAs splits the same string to find the chosen
// filter's index.
QString fileFilter() {
    QStringList filters;
    for (const char* f : FileFilters)
        filters << toQString(f);
    return filters.join(QStringLiteral(";;"));
}

QString nativeName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

std::string bytesOf(const QString& text) {
    return fromQString(text);
}

// Plain text is shown in monospaced Courier New 10, the same font buildWindow and fileNew set as
// the document default.
QTextCharFormat reportTextFormat() {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{QStringLiteral("Courier New")});
    f.setFontPointSize(10);
    return f;
}

// howToInsertFormfeeds joins these lines with newlines into one message.
const char* const HowToLines[] = {
    "To insert Page Break. Click on the line to insert the page break and press the HOME KEY",
    "to bring the cursor to the beginning of that line and press CTRL ENTER. ",
    "Or click on the white icon that says page break to insert the page break",
    "Pressing the F7 key will also insert a page break above the current line.",
    "A line will be inserted __________________<< Page Break >>_____________.",
    "Indicating that a page break will occure at this location.",
};

} // namespace

// The order is needed: the kind and a fresh settings record must exist before buildWindow, and the
// report must be loaded before activate formats it and inserts its page breaks.
frmRichText::frmRichText(League& league, Session& session, Prompter& prompter,
                         const ReportRequest& request, QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_request(request) {
    installReportFontSubstitutions();
    setObjectName(QStringLiteral("frmRichText"));
    m_kind = reportKindForTitle(session.ReportTitle);
    m_settings = PrintSettings::newFileRecord();
    buildWindow();
    if (QScreen* screen = QApplication::primaryScreen()) {
        // The full screen width at the left edge, the height less a little.
        QRect area = screen->availableGeometry();
        // Uses the available screen width, and the height less ten pixels but never below 200.
        setGeometry(area.left(), area.top(), area.width(), std::max(200, area.height() - 10));
    }
    loadReport();
    activate();
}

frmRichText::~frmRichText() = default;

// A shortcut is set only when one is given, so most menu items have none.
QAction* frmRichText::addAction(QMenu* menu, const char* objectName, const QString& text,
                                void (frmRichText::*slot)(), const QKeySequence& key) {
    QAction* action = menu->addAction(text);
    action->setObjectName(toQString(objectName));
    if (!key.isEmpty()) action->setShortcut(key);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Builds the menus, the toolbar, the editor and the insert label. The checkable menu items are
// kept in members because the toggle slots and the print code read their checked state.
void frmRichText::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    layout->setMenuBar(bar);

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addAction(file, "mnuOpen", QStringLiteral("Open"), &frmRichText::fileOpen);
    addAction(file, "mnuSave", QStringLiteral("&Save"), &frmRichText::fileSave);
    addAction(file, "mnuSaveAs", QStringLiteral("S&ave As"), &frmRichText::fileSaveAs);
    addAction(file, "mnuSavePdf", QStringLiteral("Save as PD&F..."), &frmRichText::fileSavePdf);
    addAction(file, "mnuNew", QStringLiteral("&New"), &frmRichText::fileNew);
    file->addSeparator();
    addAction(file, "mnuPrint", QStringLiteral("Print..."), &frmRichText::filePrint);
    addAction(file, "mnuPrintDirect",
              QStringLiteral("Print &Directly To Printer, No Fonts Or Color"),
              &frmRichText::printDirectlyToPrinter);
    addAction(file, "mnuPrintSetup", QStringLiteral("Print Setup/ Selection..."),
              &frmRichText::printSetup);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QDialog::close);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    addAction(edit, "mnuCut", QStringLiteral("Cu&t"), &frmRichText::editCut);
    addAction(edit, "mnuCopy", QStringLiteral("&Copy"), &frmRichText::editCopy);
    addAction(edit, "mnuPaste", QStringLiteral("&Paste"), &frmRichText::editPaste);
    addAction(edit, "mnuSelectAll", QStringLiteral("&Select All"), &frmRichText::editSelectAll);
    addAction(edit, "mnuFind", QStringLiteral("&Find"), &frmRichText::editFind);
    addAction(edit, "mnuFindNext", QStringLiteral("Find &Next"), &frmRichText::editFindNext);

    QMenu* format = bar->addMenu(QStringLiteral("F&ormat"));
    format->setObjectName(QStringLiteral("mnuFormat"));
    addAction(format, "mnuEnlarge", QStringLiteral("&Enlarge Text"), &frmRichText::enlargeText,
              Qt::Key_F8);
    addAction(format, "mnuShrink", QStringLiteral("&Shrink Text"), &frmRichText::shrinkText,
              Qt::Key_F9);
    addAction(format, "mnuTopMargin", QStringLiteral("&Top Margin"), &frmRichText::topMarginPlus,
              Qt::Key_F4);
    addAction(format, "mnuLeftPlus", QStringLiteral("&Left Margin +"), &frmRichText::leftMarginPlus,
              Qt::Key_F5);
    addAction(format, "mnuLeftMinus", QStringLiteral("Left &Margin -"),
              &frmRichText::leftMarginMinus, Qt::Key_F6);
    addAction(format, "mnuPageBreak", QStringLiteral("&Insert Page Break"),
              &frmRichText::insertPageBreak, Qt::Key_F7);

    QMenu* options = bar->addMenu(QStringLiteral("&Printer/Page-Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    addAction(options, "mnuPauseCopies", QStringLiteral("&Pause After x Number Of Copies"),
              &frmRichText::pauseAfterCopies);
    m_pausePages = addAction(options, "mnuPausePages", QStringLiteral("Pause &After Each New Page"),
                             &frmRichText::togglePausePages);
    addAction(options, "mnuRemoveBreaks", QStringLiteral("&Remove Page Breaks"),
              &frmRichText::removePageBreaks);
    addAction(options, "mnuHowTo", QStringLiteral("&How To Insert Formfeeds"),
              &frmRichText::howToInsertFormfeeds);
    addAction(options, "mnuCopies", QStringLiteral("&Number of Copies"),
              &frmRichText::numberOfCopies);
    m_printSelection = addAction(options, "mnuPrintSelection", QStringLiteral("Print &Selection"),
                                 &frmRichText::togglePrintSelection);
    m_legalPaper = addAction(options, "mnuLegal", QStringLiteral("&Use Legal Size Paper"),
                             &frmRichText::toggleLegalPaper);
    m_hideMessage = addAction(options, "mnuHideMessage", QStringLiteral("Hide Print Message Box"),
                              &frmRichText::toggleHideMessage);
    for (QAction* a : {m_pausePages, m_printSelection, m_legalPaper, m_hideMessage})
        a->setCheckable(true);

    QMenu* graphic = bar->addMenu(QStringLiteral("&Graphic"));
    graphic->setObjectName(QStringLiteral("mnuGraphic"));
    addAction(graphic, "mnuPaint", QStringLiteral("&Run Paintbrush"), &frmRichText::runPaintbrush);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("Toolbar1"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct Button {
        const char* name;
        const char* text;
        const char* tip;
        void (frmRichText::*slot)();
    };
    const Button buttons[] = {
        {"tbOpen", "Open", "Open a file", &frmRichText::fileOpen},
        {"tbSave", "Save", "Save", &frmRichText::fileSave},
        {"tbPrint", "Print", "Print", &frmRichText::filePrint},
        {"tbCut", "Cut", "Cut", &frmRichText::editCut},
        {"tbCopy", "Copy", "Copy", &frmRichText::editCopy},
        {"tbPaste", "Paste", "Paste", &frmRichText::editPaste},
        {"tbBold", "B", "Bold", &frmRichText::toggleBold},
        {"tbItalic", "I", "Italic", &frmRichText::toggleItalic},
        {"tbUnderline", "U", "Underline", &frmRichText::toggleUnderline},
        {"tbColor", "Colour", "Text colour", &frmRichText::chooseColor},
        {"tbFont", "Font", "Font", &frmRichText::chooseFont},
        {"tbEnlarge", "A+", "Enlarge text (F8)", &frmRichText::enlargeText},
        {"tbShrink", "A-", "Shrink text (F9)", &frmRichText::shrinkText},
        {"tbTopPlus", "Top+", "Top margin (F4)", &frmRichText::topMarginPlus},
        {"tbTopMinus", "Top-", "Top margin minus", &frmRichText::topMarginMinus},
        {"tbLeftPlus", "Left+", "Left margin + (F5)", &frmRichText::leftMarginPlus},
        {"tbLeftMinus", "Left-", "Left margin - (F6)", &frmRichText::leftMarginMinus},
        {"tbPageBreak", "Page Break", "Insert a page break (F7)", &frmRichText::insertPageBreak},
        {"tbPicture", "Picture", "Insert a picture", &frmRichText::insertPicture},
        {"tbCalculator", "Calculator", "Calculator", &frmRichText::openCalculator},
    };
    for (const Button& b : buttons) {
        QAction* a = tools->addAction(toQString(b.text));
        a->setObjectName(toQString(b.name));
        a->setToolTip(toQString(b.tip));
        connect(a, &QAction::triggered, this, b.slot);
        // The calculator action is kept so it can be enabled or disabled below. This relies on
        // "tbCalculator" being in the buttons table.
        if (std::string_view(b.name) == "tbCalculator") m_calculatorButton = a;
    }
    // Explain, for a report that can tell how the figures of a line were reached.
    if (m_request.explainLine) {
        QAction* explain = tools->addAction(QStringLiteral("Explain"));
        explain->setObjectName(QStringLiteral("tbExplain"));
        explain->setToolTip(
            QStringLiteral("How the figures of the team or bowler at the cursor were reached"));
        connect(explain, &QAction::triggered, this, &frmRichText::explainAtCursor);
    }
    QAction* exitButton = tools->addAction(QStringLiteral("Exit"));
    exitButton->setObjectName(QStringLiteral("tbExit"));
    connect(exitButton, &QAction::triggered, this, &QDialog::close);
    // The calculator comes from the program around the report window.
    if (calculatorAvailable())
        setCalculator([this] { tolvane::openCalculator(this); });
    else
        m_calculatorButton->setEnabled(false);
    layout->addWidget(tools);

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("RichTextBox1"));
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->document()->setDefaultFont(QFont(QStringLiteral("Courier New"), 10));
    // The filter on the editor is what makes Ctrl+Enter and the Insert key work; see eventFilter.
    m_text->installEventFilter(this);
    layout->addWidget(m_text, 1);

    // eventFilter compares this text with "Insert off". The first Insert press turns "Insert On"
    // into "Insert off", and later presses alternate with "Insert on". Only the label text
    // changes.
    m_insertLabel = new QLabel(QStringLiteral("Insert On"), this);
    m_insertLabel->setObjectName(QStringLiteral("lblInsert"));
    layout->addWidget(m_insertLabel);

    // An empty report title gives the window the title "Report".
    setWindowTitle(m_session.ReportTitle.empty() ? QStringLiteral("Report")
                                                 : toQString(m_session.ReportTitle));
}

// A paragraph can hold several lines separated by U+2028, so the line under the cursor is cut out
// and passed with the cursor's column within that line. For the block "AB⸱CD" (separator at 2)
// with the cursor at 4, start becomes 3 and end becomes 5, so "CD" and column 1 are passed. An
// empty answer gives a hint instead.
void frmRichText::explainAtCursor() {
    // The line the cursor is on: a paragraph of the document may hold several lines.
    const QTextCursor cursor = m_text->textCursor();
    const QString block = cursor.block().text();
    const int inBlock = cursor.positionInBlock();
    int start = 0;
    for (int at = 0; at < inBlock && at < block.size(); ++at)
        if (block[at] == QChar::LineSeparator) start = at + 1;
    int end = static_cast<int>(block.indexOf(QChar::LineSeparator, start));
    if (end < 0) end = static_cast<int>(block.size());
    const std::string text =
        m_request.explainLine(fromQString(block.mid(start, end - start)), inBlock - start);
    if (text.empty())
        m_prompter.message("Put the cursor on the line of a team or a bowler first.", "Explain");
    else
        m_prompter.message(text, "Explain");
}

// The calculator action is enabled exactly when the function is non-empty.
void frmRichText::setCalculator(std::function<void()> open) {
    m_calculator = std::move(open);
    m_calculatorButton->setEnabled(static_cast<bool>(m_calculator));
}

// ------------------------------------------------------------------------------- opening

void frmRichText::loadReport() {
    // m_fileName is always set to Screen.Txt in the league folder, whatever was loaded; that is
    // the name Save uses. A plain-text request with a missing file gives an empty document. A
    // missing rich report leaves the document empty. Bytes that fail to parse as RTF are shown as
    // plain text. Only parsed RTF sets m_rich.
    const fs::path& folder = m_league.folder;
    InitPrinterSettings(folder); // a failure leaves the initial values in force
    m_fileName = pathToQString(folder / "Screen.Txt");
    QTextDocument* doc = m_text->document();
    auto bytes = readWholeFile(reportFilePath(folder, m_request.plainText));
    if (m_request.plainText) {
        setDocumentPlainText(*doc, bytes.value_or(std::string{}), reportTextFormat());
        return;
    }
    if (!bytes) return;
    auto rtf = readRtf(*bytes);
    if (!rtf) {
        setDocumentPlainText(*doc, *bytes, reportTextFormat());
        return;
    }
    dropLeadingEmptyParagraphs(*rtf);
    rtfToDocument(*rtf, *doc);
    m_rich = true;
}

// The underline is merged over the whole text and each block's character format, switched on or
// off as the request says. The indent is first taken from the first block's margin, converted from
// pixels to twips, and LoadSettings may replace it. The stored break lines are inserted with the
// cursor at the start. Clearing the modified flag keeps these setup edits from counting as user
// changes.
void frmRichText::activate() {
    QTextCursor all(m_text->document());
    all.select(QTextCursor::Document);
    QTextCharFormat underline;
    underline.setFontUnderline(m_request.underlineAll);
    all.mergeCharFormat(underline);
    all.mergeBlockCharFormat(underline);
    m_indentTwips = static_cast<int>(
        std::lround(m_text->document()->firstBlock().blockFormat().leftMargin() * TwipsPerPixel));
    LoadSettings();
    QTextCursor start(m_text->document());
    m_text->setTextCursor(start);
    InsertFormFeed({m_settings.RtBreak1(), m_settings.RtBreak2(), m_settings.RtBreak3()});
    m_text->setTextCursor(QTextCursor(m_text->document()));
    m_text->document()->setModified(false);
}

// Kinds without settings, or with none stored, keep the new record from the constructor. A stored
// record brings the format, the indent, three menu checks and the number of blank lines to put at
// the top. That count is kept in m_topLines for SaveSettings and reportForSaving.
void frmRichText::LoadSettings() {
    if (!kindHasSettings(m_kind)) return;
    auto stored = LoadPrintSettings(m_league.folder, m_kind);
    if (!stored) return;
    m_settings = *stored;
    ReportWindowSettings applied = applySettingsRecord(
        m_settings, m_league.constants.ColorStandings() != 0, m_request.underlineAll);

    QTextCharFormat f = toQtFormat(applied.format);
    QTextCursor all(m_text->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(f);
    all.mergeBlockCharFormat(f);

    m_indentTwips = applied.leftIndentTwips;
    applyIndent();

    m_pausePages->setChecked(applied.pausePages);
    m_legalPaper->setChecked(applied.legalPaper);
    m_hideMessage->setChecked(applied.hideMessage);

    QTextCursor top(m_text->document());
    for (int i = 0; i < applied.topLines; ++i)
        top.insertBlock();
    m_topLines = applied.topLines;
}

// Does nothing for a block number outside the document. A new block is split off at the start of
// the target block, carrying its block format and the format of its first character (the block's
// own format when it is empty). The cursor then steps back into the new empty block and writes
// PageBreakText there, so the marker line is formatted like the line it precedes.
void frmRichText::insertBreakLineBefore(int blockNumber) {
    QTextBlock block = m_text->document()->findBlockByNumber(blockNumber);
    if (!block.isValid()) return;
    QTextCursor c(block);
    QTextCharFormat format = block.length() > 1 ? c.charFormat() : block.charFormat();
    c.insertBlock(block.blockFormat(), format);
    c.movePosition(QTextCursor::PreviousBlock);
    c.insertText(toQString(PageBreakText), format);
}

// Each block's text length goes to pageBreakInsertLines, and a marker is inserted before each
// block number it returns, in the order returned.
void frmRichText::InsertFormFeed(const std::array<int, 3>& breaks) {
    std::vector<std::size_t> lengths;
    for (QTextBlock b = m_text->document()->begin(); b.isValid(); b = b.next())
        lengths.push_back(static_cast<std::size_t>(b.text().size()));
    for (int at : pageBreakInsertLines(lengths, breaks))
        insertBreakLineBefore(at);
}

// ------------------------------------------------------------------------------- closing

std::array<int, 3> frmRichText::FindPageBreak() const {
    // Reads the document's lines back to find the three page-break positions that SaveSettings
    // stores.
    return tolvane::FindPageBreak(documentLines(*m_text->document()));
}

// The format stored is the one at the text cursor, with the document's default font as the
// fallback. The flags changed by the page-option toggles reach the file only through this call.
void frmRichText::SaveSettings(const std::array<int, 3>& breaks) {
    if (!kindHasSettings(m_kind)) return;
    RtfCharFormat f =
        fromQtFormat(m_text->textCursor().charFormat(), m_text->document()->defaultFont());
    storeWindowSettings(m_settings, f, m_league.constants.ColorStandings() != 0, m_topLines,
                        m_indentTwips, breaks);
    SavePrintSettings(m_league.folder, m_kind, m_settings);
}

// Writes to the same report file loadReport read: plain text of the document for a plain-text
// request, RTF otherwise. A failed write is only reported.
void frmRichText::saveReportBack() {
    RtfDocument saved = reportForSaving(documentToRtf(*m_text->document()), m_topLines);
    fs::path path = reportFilePath(m_league.folder, m_request.plainText);
    std::string bytes = m_request.plainText ? plainTextOf(saved) : writeRtf(saved);
    if (!writeFileAtomic(path, bytes).empty())
        m_prompter.message("Can't save file " + path.string());
}

// m_closed makes this run once: closing a QDialog can pass through both closeEvent and reject, and
// the settings and file must not be written twice.
void frmRichText::UnloadRichText() {
    if (m_closed) return;
    m_closed = true;
    SaveSettings(FindPageBreak());
    saveReportBack();
}

void frmRichText::closeEvent(QCloseEvent* event) {
    UnloadRichText();
    QDialog::closeEvent(event);
}

void frmRichText::reject() {
    UnloadRichText();
    QDialog::reject();
}

// Ctrl with Return or keypad Enter inserts a page-break line instead of a new line. Insert only
// flips the label. Both keys are consumed; other keys and other widgets go on to QDialog.
bool frmRichText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            insertPageBreak(); // the Enter itself is not typed
            return true;
        }
        if (key->key() == Qt::Key_Insert) {
            bool on =
                m_insertLabel->text().compare(QStringLiteral("Insert off"), Qt::CaseSensitive) == 0;
            m_insertLabel->setText(on ? QStringLiteral("Insert on") : QStringLiteral("Insert off"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------- files

bool frmRichText::writeFile(const QString& path, const std::string& bytes) {
    // writeFileAtomic returns an error text, which is empty on success.
    if (!writeFileAtomic(pathFromQString(path), bytes).empty()) {
        m_prompter.message("Can't save file " + bytesOf(nativeName(path)));
        return false;
    }
    return true;
}

// The dialog starts in the league folder; cancelling leaves the document as it is.
void frmRichText::fileOpen() {
    QString path = fileDialogs().openFileName(this, QStringLiteral("Open"),
                                              pathToQString(m_league.folder), fileFilter());
    if (!path.isEmpty()) openFile(path);
}

// A file counts as rich only when its name ends in "RTF" in any case, and only such files are
// parsed; .htm and others load as plain text. An unreadable file, or RTF that does not parse, is
// reported and the document is left unchanged. On success the top-line count is reset to 0 and the
// indent is re-read from the first block.
bool frmRichText::openFile(const QString& path) {
    auto bytes = readWholeFile(pathFromQString(path));
    QTextDocument* doc = m_text->document();
    std::optional<RtfDocument> rtf;
    if (bytes && path.endsWith(QStringLiteral("RTF"), Qt::CaseInsensitive)) rtf = readRtf(*bytes);
    bool rich = path.endsWith(QStringLiteral("RTF"), Qt::CaseInsensitive);
    if (!bytes || (rich && !rtf)) {
        m_prompter.message("Can't open file " + bytesOf(nativeName(path)));
        return false;
    }
    if (rich)
        rtfToDocument(*rtf, *doc);
    else
        setDocumentPlainText(*doc, *bytes, reportTextFormat());
    m_rich = rich;
    m_fileName = path;
    m_topLines = 0;
    m_indentTwips =
        static_cast<int>(std::lround(doc->firstBlock().blockFormat().leftMargin() * TwipsPerPixel));
    return true;
}

void frmRichText::fileSave() {
    saveFile(m_fileName);
}

// The format comes from the file name through saveRuleForName. For HTML, the plain text form is
// wrapped with the league name, read raw from the constants record at that field's offset and
// width. On success the message is the path followed by the rule's own wording.
bool frmRichText::saveFile(const QString& path) {
    QTextDocument& doc = *m_text->document();
    SaveRule rule = saveRuleForName(fileNameFromQString(path));
    std::string bytes;
    switch (rule.format) {
    case SaveFormat::Rich:
        bytes = writeRtf(documentToRtf(doc));
        break;
    case SaveFormat::Html: {
        const FieldInfo* name = findField(LeagueConstants::fields(), "LeagueName");
        bytes = AddHtmlCode(textForm(), m_league.constants.rawText(name->offset, name->width));
        break;
    }
    case SaveFormat::Text:
        bytes = textForm();
        break;
    }
    if (!writeFile(path, bytes)) return false;
    m_prompter.message(bytesOf(nativeName(path)) + std::string(rule.said));
    return true;
}

// Proposes Screen.Rtf in the league folder. A chosen filter at index 0..2 saves as that type
// through saveFileAs, which also makes the path the new Save name. "All Files" or an unmatched
// filter (-1) saves by the typed name without changing m_fileName.
void frmRichText::fileSaveAs() {
    QString chosenFilter;
    const QString path = fileDialogs().saveFileName(
        this, QStringLiteral("Save As"),
        QDir(pathToQString(m_league.folder)).filePath(QStringLiteral("Screen.Rtf")), fileFilter(),
        &chosenFilter);
    if (path.isEmpty()) return; // nothing is saved
    QStringList filters = fileFilter().split(QStringLiteral(";;"));
    int type = static_cast<int>(filters.indexOf(chosenFilter));
    if (type >= 0 && type <= 2)
        saveFileAs(path, static_cast<SaveType>(type));
    else
        saveFile(path);
}

// The name is first adjusted by saveAsName for the chosen type, then becomes the Save name before
// being written.
bool frmRichText::saveFileAs(QString path, SaveType type) {
    path = fileNameToQString(saveAsName(fileNameFromQString(path), type));
    m_fileName = path;
    return saveFile(path);
}

// The folder is tried in order: the last PDF folder, then Documents, then home, each only if it
// exists. The league name is trimmed and falls back to the league folder's name when empty. The
// file name is built by reportPdfName from the league name, the report title and the week number.
QString frmRichText::proposedPdfPath() const {
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    std::string league = TrimName(m_league.constants.LeagueName());
    if (league.empty()) league = fromQString(pathToQString(m_league.folder.filename()));
    return QDir(folder).filePath(
        toQString(reportPdfName(league, m_session.ReportTitle, m_league.WeekNo)));
}

void frmRichText::fileSavePdf() {
    QString path =
        fileDialogs().saveFileName(this, QStringLiteral("Save as PDF"), proposedPdfPath(),
                                   QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty()) saveAsPdf(path);
}

// Uses a default RichPrintOptions, so copies, pauses and selection-only from the window do not
// apply to the PDF. The folder is remembered only after a successful write.
bool frmRichText::saveAsPdf(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    makePdfPrinter(printer, path);
    setReportPaper(printer, m_legalPaper->isChecked());
    RichPrintOptions once;
    if (!printRichDocument(printer, *m_text->document(), m_text->textCursor(), once, m_prompter)) {
        m_prompter.message("Can't save file " + bytesOf(nativeName(path)));
        return false;
    }
    rememberPdfFolder(QFileInfo(path).absolutePath());
    m_prompter.message(bytesOf(nativeName(path)) + " Saved in PDF format");
    return true;
}

// m_rich tells reportTextForm whether the text came from a rich document or a plain one.
std::string frmRichText::textForm() const {
    return reportTextForm(documentPlainText(*m_text->document()), m_rich);
}

// m_fileName and the indent are not reset, so a later Save writes the new text under the last file
// name.
void frmRichText::fileNew() {
    m_text->clear();
    m_rich = false;
    m_text->document()->setDefaultFont(QFont(QStringLiteral("Courier New"), 10));
    m_topLines = 0;
}

// ------------------------------------------------------------------------------- printing

void frmRichText::preparePrinter(QPrinter& printer) {
    // When m_pdfPath holds a path, the print goes to a PDF file there instead of a printer.
    if (!m_pdfPath.isEmpty()) makePdfPrinter(printer, m_pdfPath);
}

// Returns true to go on printing. With "Hide Print Message Box" checked there is no question;
// otherwise Cancel stops the print.
bool frmRichText::MultipleCopies(QPrinter&) {
    if (m_hideMessage->isChecked()) return true;
    return m_prompter.askOkCancel(
               "Click OK to continue printing",
               "To change paper size or number of copies, use the Printer/Page-Options above") ==
           Answer::Ok;
}

// The number of copies normally comes from the settings record. A count above 1 from the print
// dialog replaces it and the printer's own count is set back to 1, so printRichDocument makes the
// copies and the driver does not repeat them. For example, settings 2 and dialog 3 print 3 copies.
// Selection-only is on if either the menu item or the dialog's range asks for it.
void frmRichText::PrintRichText(QPrinter& printer) {
    RichPrintOptions options;
    options.copies = copiesToPrint(m_settings);
    options.pauseEachPage = m_pausePages->isChecked();
    options.pauseCopies = m_pauseCopies;
    options.selectionOnly =
        m_printSelection->isChecked() || printer.printRange() == QPrinter::Selection;
    if (printer.copyCount() > 1) { // copies chosen in the print dialog
        options.copies = printer.copyCount();
        printer.setCopyCount(1);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool printed =
        printRichDocument(printer, *m_text->document(), m_text->textCursor(), options, m_prompter);
    QApplication::restoreOverrideCursor();
    if (!printed)
        m_prompter.message("Printer may be off line or out of paper.", "Printer Error", Icon::Stop);
}

// Prints to the default printer with no dialog, only the confirmation from MultipleCopies.
void frmRichText::filePrint() {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    setReportPaper(printer, m_legalPaper->isChecked());
    if (!MultipleCopies(printer)) return;
    PrintRichText(printer);
}

// When text is selected, the dialog offers printing the selection and preselects it.
void frmRichText::printSetup() {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    setReportPaper(printer, m_legalPaper->isChecked());
    QPrintDialog dialog(&printer, this);
    if (m_text->textCursor().hasSelection()) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
        printer.setPrintRange(QPrinter::Selection);
    }
    if (dialog.exec() != QDialog::Accepted) return;
    // The paper chosen in the dialog stands.
    if (!MultipleCopies(printer)) return;
    PrintRichText(printer);
}

// The plain text form is first written to the league's plain report file, and a failed write stops
// everything before any window appears. Then the port and copies are chosen and a confirmation is
// asked. The lines, repeated for the copies by portPrintBytes, go to the chosen queue, raw if that
// row was marked raw.
void frmRichText::printDirectlyToPrinter() {
    std::string text = textForm();
    const fs::path textFile = reportFilePath(m_league.folder, true);
    if (std::string error = writeFileAtomic(textFile, text); !error.empty()) {
        m_prompter.message(textFile.filename().string() + " could not be written (" + error + ").",
                           "", Icon::Stop);
        return;
    }
    auto choice = frmPrinterOptions::choose(this);
    if (!choice) return;
    if (m_prompter.askOkCancel("Print Option", "Prepare printer and press OK") != Answer::Ok)
        return;
    QString error = sendToPrintQueue(choice->queue,
                                     portPrintBytes(splitLines(text), choice->copies), choice->raw);
    if (!error.isEmpty()) m_prompter.message(bytesOf(error), "Printer Error", Icon::Stop);
}

// ------------------------------------------------------------------------------- editing

void frmRichText::editCut() {
    m_text->cut();
}
void frmRichText::editCopy() {
    m_text->copy();
}
void frmRichText::editPaste() {
    m_text->paste();
}
void frmRichText::editSelectAll() {
    m_text->selectAll();
}

// Whole words only, starting at `from`. A match is selected and reported. When nothing is found
// the cursor stays where it was.
bool frmRichText::findText(const QString& text, int from) {
    QTextCursor found = m_text->document()->find(text, from, QTextDocument::FindWholeWords);
    if (found.isNull()) {
        m_prompter.message(bytesOf(text) + " not found.");
        return false;
    }
    m_text->setTextCursor(found);
    m_prompter.message("Found " + bytesOf(text));
    return true;
}

// The selected text is offered as the default. Cancelling or entering nothing leaves the last
// search text unchanged. Searching from the selection start lets the selected word itself be
// found.
void frmRichText::editFind() {
    auto typed =
        m_prompter.input("Find what?", "Find", bytesOf(m_text->textCursor().selectedText()));
    if (!typed || typed->empty()) return;
    m_lastFind = toQString(*typed);
    findText(m_lastFind, m_text->textCursor().selectionStart());
}

// Searching from the selection end skips the match just found. With no earlier search, this
// behaves as Find.
void frmRichText::editFindNext() {
    if (m_lastFind.isEmpty()) {
        editFind();
        return;
    }
    findText(m_lastFind, m_text->textCursor().selectionEnd());
}

// Works on a copy of the cursor, so selecting the whole document here does not change what the
// user sees selected.
QTextCursor frmRichText::selectSomeOrAll() const {
    QTextCursor c = m_text->textCursor();
    if (!c.hasSelection()) c.select(QTextCursor::Document);
    return c;
}

// With no selection the whole text is changed, and each block's own character format is merged
// too, as activate and LoadSettings do, so empty lines and text typed at block ends follow the
// change.
void frmRichText::mergeFormat(const QTextCharFormat& format) {
    bool whole = !m_text->textCursor().hasSelection();
    QTextCursor c = selectSomeOrAll();
    c.mergeCharFormat(format);
    if (whole) c.mergeBlockCharFormat(format);
}

namespace {

// A cursor's charFormat is that of the character before it, so position + 1 reads the character at
// `position`. The upper clamp keeps that inside the document: for an empty document,
// characterCount() is 1 and the cursor stays at 0.
QTextCharFormat formatAt(QTextDocument* doc, int position) {
    QTextCursor c(doc);
    c.setPosition(std::min(position + 1, std::max(0, doc->characterCount() - 1)));
    return c.charFormat();
}

} // namespace

// The state is read at the first character of the selection, or of the whole text. DemiBold or
// heavier counts as bold and turns to Normal; anything lighter turns to Bold.
void frmRichText::toggleBold() {
    QTextCharFormat f;
    bool bold = formatAt(m_text->document(), selectSomeOrAll().selectionStart()).fontWeight() >=
                QFont::DemiBold;
    f.setFontWeight(bold ? QFont::Normal : QFont::Bold);
    mergeFormat(f);
}

void frmRichText::toggleItalic() {
    QTextCharFormat f;
    f.setFontItalic(!formatAt(m_text->document(), selectSomeOrAll().selectionStart()).fontItalic());
    mergeFormat(f);
}

void frmRichText::toggleUnderline() {
    QTextCharFormat f;
    f.setFontUnderline(
        !formatAt(m_text->document(), selectSomeOrAll().selectionStart()).fontUnderline());
    mergeFormat(f);
}

void frmRichText::applyColor(const QColor& color) {
    QTextCharFormat f;
    f.setForeground(color);
    mergeFormat(f);
}

void frmRichText::chooseColor() {
    QColor current =
        formatAt(m_text->document(), selectSomeOrAll().selectionStart()).foreground().color();
    QColor chosen = QColorDialog::getColor(current, this);
    if (chosen.isValid()) applyColor(chosen);
}

void frmRichText::applyFont(const QFont& font) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{font.family()});
    // Fonts without a point size, for example pixel-sized ones, keep the sizes the text already
    // has.
    if (font.pointSizeF() > 0) f.setFontPointSize(font.pointSizeF());
    f.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic());
    f.setFontUnderline(font.underline());
    f.setFontStrikeOut(font.strikeOut());
    mergeFormat(f);
}

void frmRichText::chooseFont() {
    // Static, so the dialog offers the last font chosen in any report window while the program
    // runs.
    static QFont last(QStringLiteral("Courier New"), 10); // what the dialog offers first
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, last, this);
    if (!ok) return;
    last = chosen;
    applyFont(chosen);
}

// Changes each overlapping text piece by `step` points, with unset sizes (0) counting as the
// document default, and never below 1. The whole text changes even when sizes differ: 10 pt body
// text with a 12 pt heading becomes 10.5 and 12.5 after one enlarge. A selection holding those two
// sizes is left unchanged. The pieces are collected before any edit; format changes do not move
// positions, so the recorded ranges stay valid.
void frmRichText::changeSize(double step) {
    QTextDocument* doc = m_text->document();
    QTextCursor range = selectSomeOrAll();
    bool whole = !m_text->textCursor().hasSelection();
    int from = range.selectionStart(), to = range.selectionEnd();
    double fallback = doc->defaultFont().pointSizeF();
    auto sizeOf = [&](const QTextCharFormat& f) {
        return f.fontPointSize() > 0 ? f.fontPointSize() : fallback;
    };
    auto resized = [&](const QTextCharFormat& f) {
        QTextCharFormat change;
        change.setFontPointSize(std::max(1.0, sizeOf(f) + step));
        return change;
    };
    struct Piece {
        int from, to;
        QTextCharFormat change;
    };
    std::vector<Piece> pieces;
    bool uniform = true;
    double firstSize = 0;
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            int a = std::max(from, fragment.position());
            int b = std::min(to, fragment.position() + fragment.length());
            if (a >= b) continue;
            double size = sizeOf(fragment.charFormat());
            if (pieces.empty())
                firstSize = size;
            else if (size != firstSize)
                uniform = false;
            pieces.push_back({a, b, resized(fragment.charFormat())});
        }
    }
    // The whole text changes piece by piece; a selection only when its size is one size.
    if (!whole && !uniform) return;
    QTextCursor c(doc);
    // One edit block makes the whole change a single undo step.
    c.beginEditBlock();
    for (const Piece& p : pieces) {
        c.setPosition(p.from);
        c.setPosition(p.to, QTextCursor::KeepAnchor);
        c.mergeCharFormat(p.change);
    }
    if (whole) {
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            QTextCursor b(block);
            b.mergeBlockCharFormat(resized(block.charFormat()));
        }
    }
    c.endEditBlock();
}

void frmRichText::enlargeText() {
    changeSize(0.5);
}
void frmRichText::shrinkText() {
    changeSize(-0.5);
}

// The empty block goes at the very start and is counted in m_topLines, which SaveSettings stores.
void frmRichText::topMarginPlus() {
    QTextCursor top(m_text->document());
    top.insertBlock();
    ++m_topLines;
}

// Removes a top line only when the first block is empty and is not the only block; deleting at its
// start joins it to the next block. Otherwise it beeps and the count is reset to 0. The count
// never drops below 0 here.
void frmRichText::topMarginMinus() {
    QTextDocument* doc = m_text->document();
    QTextBlock first = doc->firstBlock();
    if (first.text().isEmpty() && doc->blockCount() > 1) {
        QTextCursor c(first);
        c.deleteChar();
        if (m_topLines > 0) --m_topLines;
    } else {
        m_topLines = 0;
        m_prompter.beep();
    }
}

// The indent is kept in twips and converted to pixels for every block's left margin.
void frmRichText::applyIndent() {
    QTextCursor all(m_text->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setLeftMargin(m_indentTwips / TwipsPerPixel);
    all.mergeBlockFormat(f);
}

// Each step is 100 twips.
void frmRichText::leftMarginPlus() {
    m_indentTwips += 100;
    applyIndent();
}

void frmRichText::leftMarginMinus() {
    // Stops once the indent is under 99 twips; from 250 the steps go 150, then 50, then nothing.
    if (m_indentTwips < 99) return;
    m_indentTwips -= 100;
    applyIndent();
}

// The marker goes above the block where the selection starts, whatever the selection's end.
void frmRichText::insertPageBreak() {
    QTextCursor c = m_text->textCursor();
    c.setPosition(c.selectionStart());
    insertBreakLineBefore(c.blockNumber());
}

// The dialog opens in the Clipart5 folder found under the program folder only when it holds at
// least one .bmp file in any case; otherwise it opens in the league folder. The error_code
// overloads keep a missing or unreadable folder from throwing.
void frmRichText::insertPicture() {
    QString folder = pathToQString(m_league.folder);
    fs::path clipart = findInFolder(m_session.ProgramDir, "Clipart5");
    std::error_code ec;
    if (fs::is_directory(clipart, ec)) {
        for (const auto& entry : fs::directory_iterator(clipart, ec)) {
            if (equalsIgnoreCase(entry.path().extension().string(), ".bmp")) {
                folder = pathToQString(clipart);
                break;
            }
        }
    }
    QString path = fileDialogs().openFileName(
        this, QStringLiteral("Insert Image"), folder,
        QStringLiteral("Bitmap Image(*.Bmp;*.bmp) (*.Bmp *.bmp *.BMP);;Pictures (*.png *.jpg "
                       "*.jpeg *.gif *.bmp)"));
    if (!path.isEmpty()) insertPictureFile(path);
}

// A file QImage cannot read is reported and nothing is inserted. Each picture is stored in the
// document under a "picture:N" name that is new for every insertion while the program runs, and is
// placed at the cursor at its pixel size.
bool frmRichText::insertPictureFile(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        m_prompter.message("Can't open file " + bytesOf(nativeName(path)));
        return false;
    }
    static int serial = 0;
    QString name = QStringLiteral("picture:%1").arg(++serial);
    m_text->document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(image.width());
    f.setHeight(image.height());
    m_text->textCursor().insertImage(f);
    return true;
}

void frmRichText::openCalculator() {
    if (m_calculator) m_calculator();
}

void frmRichText::runPaintbrush() {
    // Tries these programs in order and stops at the first one that is found and starts; the
    // message is shown only if none of them does.
    for (const char* program : {"kolourpaint", "pinta", "mtpaint", "gimp"}) {
        QString path = QStandardPaths::findExecutable(toQString(program));
        if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
    }
    m_prompter.message("No paint program was found on this computer.");
}

// -------------------------------------------------------------------------------
// Printer/Page-Options

// Each page option ends with the league's record stored as it stands.
void frmRichText::afterPageOptionsItem() {
    // Stores the league's constants record. The changes made to m_settings by these items are
    // written separately, by SaveSettings.
    storeConstants(m_league, m_league.constants, m_prompter);
}

void frmRichText::pauseAfterCopies() {
    // A cancelled question keeps the previous count, which PrintRichText then uses.
    if (auto n = askPauseCopies(m_prompter)) m_pauseCopies = *n;
    afterPageOptionsItem();
}

void frmRichText::togglePausePages() {
    // The record stores -1 for on and 0 for off; the same holds for the other toggles below.
    m_settings.setRtPausePages(m_pausePages->isChecked() ? -1 : 0);
    afterPageOptionsItem();
}

// Unlike the other items, this one writes the settings and the report file at once, so the removed
// breaks do not come back at the next opening.
void frmRichText::removePageBreaks() {
    removePageBreakLines(*m_text->document(), false);
    SaveSettings(FindPageBreak());
    saveReportBack();
    afterPageOptionsItem();
}

void frmRichText::howToInsertFormfeeds() {
    std::string text;
    for (const char* line : HowToLines) {
        if (!text.empty()) text += "\n";
        text += line;
    }
    m_prompter.message(text);
    afterPageOptionsItem();
}

void frmRichText::numberOfCopies() {
    // The current count is offered, and the answer is narrowed to the record's 16-bit field.
    if (auto n = askNumberOfCopies(m_prompter, m_settings.RtCopies()))
        m_settings.setRtCopies(static_cast<std::int16_t>(*n));
    afterPageOptionsItem();
}

void frmRichText::togglePrintSelection() {
    // Nothing goes into the record here; PrintRichText reads the check state at print time.
    afterPageOptionsItem();
}

void frmRichText::toggleLegalPaper() {
    m_settings.setRtLegalPaper(m_legalPaper->isChecked() ? -1 : 0);
    afterPageOptionsItem();
}

void frmRichText::toggleHideMessage() {
    m_settings.setRtHideMessage(m_hideMessage->isChecked() ? -1 : 0);
    afterPageOptionsItem();
}

} // namespace tolvane
