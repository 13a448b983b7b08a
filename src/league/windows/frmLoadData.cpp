#include "league/windows/frmLoadData.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windows/DialogButtons.h"
#include "store/LeagueFolder.h"

namespace tolvane {

frmLoadData::frmLoadData(const Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_files(listWeekFiles(session.leagueFolderPath())) {
    setObjectName("frmLoadData");
    setWindowTitle("Load Data");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* folder =
        new QLineEdit(QFile::decodeName(QByteArray::fromStdString(session.LeagueFolder)));
    folder->setObjectName("Text1");
    folder->setReadOnly(true);
    folder->setFocusPolicy(Qt::NoFocus);

    m_list = new QListWidget;
    m_list->setObjectName("File1");
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const std::string& f : m_files)
        m_list->addItem(QFile::decodeName(QByteArray::fromStdString(f)));
    m_list->installEventFilter(this);

    m_selected = new QLabel;
    m_selected->setObjectName("Label1");

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "&Load", [this] { load(); }, true},
                                                 {"Command2", "&Cancel", [this] { reject(); }},
                                                 {"Command3", "Rename file", {}},
                                                 {"Command4", "&Preview", {}},
                                                 helpButton("Command5", HelpTopicNo::LoadData)},
                                                ButtonPlacement::Column);
    // Renaming needs the Rename File window and previewing needs the standing sheet; both
    // arrive with their own windows.
    QPushButton* rename = buttons.buttons[2];
    rename->setEnabled(false);
    rename->setToolTip("Renaming a week file is not available in this version.");
    QPushButton* preview = buttons.buttons[3];
    preview->setEnabled(false);
    preview->setToolTip(
        "Previewing a week needs the standing sheet, which is not available in this version.");
    auto* left = new QVBoxLayout;
    left->addWidget(folder);
    left->addWidget(m_list);
    left->addWidget(m_selected);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons.layout);
    resize(420, 340);

    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmLoadData::load);
    connect(m_list, &QListWidget::currentRowChanged, this, &frmLoadData::showSelected);

    // The latest week is the last name in sorted order.
    if (m_list->count() > 0) m_list->setCurrentRow(m_list->count() - 1);
    m_list->setFocus();
}

int frmLoadData::exec() {
    if (m_files.empty()) {
        m_prompter.message("No Files were found");
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool frmLoadData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            load();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoadData::showSelected() {
    QListWidgetItem* item = m_list->currentItem();
    m_selected->setText(item ? item->text().toUpper() : QString());
}

void frmLoadData::load() {
    int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_chosen = m_files[static_cast<std::size_t>(row)];
    accept();
}

std::optional<std::string> frmLoadData::choose(const Session& session, Prompter& prompter,
                                               QWidget* parent) {
    frmLoadData window(session, prompter, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
