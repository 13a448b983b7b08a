#include "files/windows/frmWeekPreview.h"

#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/WeekPreview.h"
#include "shell/windows/Codec.h"
#include "shell/windows/DialogButtons.h"

namespace tolvane {

frmWeekPreview::frmWeekPreview(const std::string& fileName, const std::string& text,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmWeekPreview");
    setWindowTitle("Preview " + fileNameToQString(fileName));
    auto* view = new QPlainTextEdit(toQString(text));
    view->setObjectName("Text1");
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&Close", [this] { accept(); }, true}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(buttons.layout);
    resize(560, 600);
}

void previewWeekWindow(Shell& shell, const std::string& fileName, QWidget* parent) {
    WeekPreview preview = previewWeek(shell.league.folder, fileName, shell.league.constants);
    if (!preview.ok()) {
        shell.prompter.message(preview.message, "Preview", Icon::Exclamation);
        return;
    }
    frmWeekPreview window(fileName, preview.text, parent);
    window.exec();
}

} // namespace tolvane
